#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/random.h"

namespace rim {

// A value drawn uniformly between min and max each time (a constant when they are equal).
struct ParticleRange {
    RIM_STRUCT(ParticleRange)
    float min = 0;
    float max = 0;
    float sample(Random& rng) const { return min == max ? min : rng.range(min, max); }
};

enum class ParticleSimulationSpace { Local = 0, World = 1 };
enum class ParticleShapeType {
    None = 0,
    Sphere = 1,
    Hemisphere = 2,
    Cone = 3,
    Box = 4,
    Circle = 5
};
enum class ParticleStopBehavior { StopEmittingAndClear = 0, StopEmitting = 1 };

struct ParticleBurst {
    RIM_STRUCT(ParticleBurst)
    float time = 0;  // seconds into each cycle of the system
    int count = 30;
    int cycles = 1;  // 0: every `interval` for ever
    float interval = 0.01f;
    float probability = 1;  // chance that a cycle emits
};

struct ParticleMain {
    RIM_STRUCT(ParticleMain)
    float duration = 5;
    bool looping = true;
    float startDelay = 0;
    ParticleRange startLifetime{5, 5};
    ParticleRange startSpeed{5, 5};
    ParticleRange startSize{1, 1};
    ParticleRange startRotation{0, 0};  // degrees
    Color startColor = Color::white();
    float gravityModifier = 0;
    ParticleSimulationSpace simulationSpace = ParticleSimulationSpace::Local;
    float simulationSpeed = 1;
    bool useUnscaledTime = false;
    bool playOnAwake = true;
    int maxParticles = 1000;
};

struct ParticleEmission {
    RIM_STRUCT(ParticleEmission)
    bool enabled = true;
    float rateOverTime = 10;     // particles per second
    float rateOverDistance = 0;  // particles per world unit the system moves
    std::vector<ParticleBurst> bursts;
};

// Where particles start and which way they go, in the system's local space (+z forward).
struct ParticleShape {
    RIM_STRUCT(ParticleShape)
    bool enabled = true;
    ParticleShapeType shapeType = ParticleShapeType::Cone;
    float angle = 25;  // cone half-angle, degrees
    float radius = 1;
    Vec3 boxSize{1, 1, 1};
    bool randomDirection = false;
};

struct ParticleColorOverLifetime {
    RIM_STRUCT(ParticleColorOverLifetime)
    bool enabled = false;
    Gradient color;
};

struct ParticleSizeOverLifetime {
    RIM_STRUCT(ParticleSizeOverLifetime)
    bool enabled = false;
    float start = 1;  // multipliers of the start size, blended over the lifetime
    float end = 1;
};

// One live particle. Position and velocity are in the system's simulation space.
struct Particle {
    Vec3 position;
    Vec3 velocity;
    float remainingLifetime = 0;
    float startLifetime = 0;
    float startSize = 1;
    float rotation = 0;
    Color startColor = Color::white();
    uint32_t randomSeed = 0;

    // 0 when born, 1 when it dies.
    float normalizedAge() const {
        return startLifetime > 0 ? 1.0f - remainingLifetime / startLifetime : 1.0f;
    }
};

// A simulated particle effect, stepped in the frame tick with the frame's (scaled, or
// unscaled when asked) time. Emission is deterministic: each play draws one seed from the
// runtime's random numbers unless randomSeed is set. Playing, paused and stopped states
// follow the usual effect controls; a stopped system lets its live particles run out
// (unless cleared), and a non-looping one stops by itself once its duration has passed and
// its last particle has died.
class ParticleSystem : public Component {
    RIM_OBJECT(ParticleSystem)
public:
    ParticleMain main;
    ParticleEmission emission;
    ParticleShape shape;
    ParticleColorOverLifetime colorOverLifetime;
    ParticleSizeOverLifetime sizeOverLifetime;
    int randomSeed = 0;  // 0: a fresh seed from the runtime at every play

    // With children: also the particle systems below this object.
    void play(bool withChildren = true);
    void stop(bool withChildren = true,
              ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
    void pause(bool withChildren = true);
    void clear(bool withChildren = true);
    // Emits `count` particles now, whatever the state (within maxParticles).
    void emit(int count);

    bool isPlaying() const { return state_ == State::Playing; }
    bool isPaused() const { return state_ == State::Paused; }
    bool isStopped() const { return state_ == State::Stopped; }
    bool isEmitting() const;
    int particleCount() const { return static_cast<int>(particles_.size()); }
    // Seconds into the current cycle.
    float playbackTime() const { return time_; }

    // Copies live particles into `out`; returns how many were copied.
    int getParticles(std::span<Particle> out) const;
    // Replaces the live particles (up to maxParticles).
    void setParticles(std::span<const Particle> in);
    std::span<const Particle> particles() const { return particles_; }

    Color currentColor(const Particle& p) const;
    float currentSize(const Particle& p) const;

    // Steps the simulation by dt seconds (what the frame tick does).
    void simulate(float dt);

    void onEnable() override;
    void onDisable() override;
    void update() override;

    // Bindable controls.
    void Play() { play(); }
    void Stop() { stop(); }
    void Pause() { pause(); }
    void Clear() { clear(); }
    void Emit(int count) { emit(count); }

private:
    enum class State { Stopped, Playing, Paused };
    template <class F>
    void forTree(bool withChildren, F&& f);
    void beginPlaying();
    void emitOne();
    void fireBursts(float from, float to);

    State state_ = State::Stopped;
    float time_ = 0;
    float delayLeft_ = 0;
    float emitAccumulator_ = 0;
    float distanceAccumulator_ = 0;
    bool finishedCycle_ = false;  // non-looping: the duration has passed
    Vec3 lastPosition_;
    Random rng_;
    std::vector<Particle> particles_;
};

}  // namespace rim
