/*
 * Simulates particle effects and binds their settings for reflection. Each update scales the frame
 * time and passes it to simulate, which first ages and moves the live particles and then, while
 * playing, works off the start delay and walks the cycle, emitting from bursts, rate and distance
 * travelled. Emission runs through emit into emitOne, which keeps to maxParticles and draws its
 * random values from rng_. The controls mainly switch state_, and beginPlaying must seed rng_ and
 * reset the counters before a fresh run emits.
 */
#include "platform/render/particle_system.h"

#include <algorithm>
#include <cmath>

#include "platform/core/reflect/type_builder.h"
#include "platform/core/runtime.h"
#include "platform/core/scene_object.h"
#include "platform/core/transform.h"

namespace rim {

RIM_REGISTER(ParticleRange, void, "ParticleRange") {
    t.field("min", &ParticleRange::min);
    t.field("max", &ParticleRange::max);
}

RIM_REGISTER(ParticleBurst, void, "ParticleBurst") {
    t.field("time", &ParticleBurst::time);
    t.field("count", &ParticleBurst::count);
    t.field("cycles", &ParticleBurst::cycles);
    t.field("interval", &ParticleBurst::interval);
    t.field("probability", &ParticleBurst::probability);
}

RIM_REGISTER(ParticleMain, void, "ParticleMain") {
    t.field("duration", &ParticleMain::duration);
    t.field("looping", &ParticleMain::looping);
    t.field("startDelay", &ParticleMain::startDelay);
    t.field("startLifetime", &ParticleMain::startLifetime);
    t.field("startSpeed", &ParticleMain::startSpeed);
    t.field("startSize", &ParticleMain::startSize);
    t.field("startRotation", &ParticleMain::startRotation);
    t.field("startColor", &ParticleMain::startColor);
    t.field("gravityModifier", &ParticleMain::gravityModifier);
    t.field("simulationSpace", &ParticleMain::simulationSpace);
    t.field("simulationSpeed", &ParticleMain::simulationSpeed);
    t.field("useUnscaledTime", &ParticleMain::useUnscaledTime);
    t.field("playOnAwake", &ParticleMain::playOnAwake);
    t.field("maxParticles", &ParticleMain::maxParticles);
}

RIM_REGISTER(ParticleEmission, void, "ParticleEmission") {
    t.field("enabled", &ParticleEmission::enabled);
    t.field("rateOverTime", &ParticleEmission::rateOverTime);
    t.field("rateOverDistance", &ParticleEmission::rateOverDistance);
    t.field("bursts", &ParticleEmission::bursts);
}

RIM_REGISTER(ParticleShape, void, "ParticleShape") {
    t.field("enabled", &ParticleShape::enabled);
    t.field("shapeType", &ParticleShape::shapeType);
    t.field("angle", &ParticleShape::angle);
    t.field("radius", &ParticleShape::radius);
    t.field("boxSize", &ParticleShape::boxSize);
    t.field("randomDirection", &ParticleShape::randomDirection);
}

RIM_REGISTER(ParticleColorOverLifetime, void, "ParticleColorOverLifetime") {
    t.field("enabled", &ParticleColorOverLifetime::enabled);
    t.field("color", &ParticleColorOverLifetime::color);
}

RIM_REGISTER(ParticleSizeOverLifetime, void, "ParticleSizeOverLifetime") {
    t.field("enabled", &ParticleSizeOverLifetime::enabled);
    t.field("start", &ParticleSizeOverLifetime::start);
    t.field("end", &ParticleSizeOverLifetime::end);
}

RIM_ENUM_NAMES(ParticleSimulationSpace, "ParticleSystemSimulationSpace",
               ({{"Local", 0}, {"World", 1}}));
RIM_ENUM_NAMES(
    ParticleShapeType, "ParticleSystemShapeType",
    ({{"None", 0}, {"Sphere", 1}, {"Hemisphere", 2}, {"Cone", 3}, {"Box", 4}, {"Circle", 5}}));

RIM_REGISTER(ParticleSystem, Component, "ParticleSystem") {
    t.field("main", &ParticleSystem::main);
    t.field("emission", &ParticleSystem::emission);
    t.field("shape", &ParticleSystem::shape);
    t.field("colorOverLifetime", &ParticleSystem::colorOverLifetime);
    t.field("sizeOverLifetime", &ParticleSystem::sizeOverLifetime);
    t.field("randomSeed", &ParticleSystem::randomSeed);
    // A member pointer carries no default arguments, so the ops bind the capitalised wrappers.
    // These act on child systems too, and Stop lets live particles run out.
    t.op("Play", &ParticleSystem::Play);
    t.op("Stop", &ParticleSystem::Stop);
    t.op("Pause", &ParticleSystem::Pause);
    t.op("Clear", &ParticleSystem::Clear);
    t.op("Emit", &ParticleSystem::Emit);
}

namespace {
// World-space acceleration; the default gravityModifier of 0 makes particles weightless.
constexpr Vec3 kGravity{0, -9.81f, 0};
}

template <class F>
void ParticleSystem::forTree(bool withChildren, F&& f) {
    if (!withChildren) {
        f(*this);
        return;
    }
    for (ParticleSystem* ps : sceneObject().getComponentsInChildren<ParticleSystem>(true)) f(*ps);
}

// Particles left over from a stop that kept them are not cleared here, so they live on into the
// new run.
void ParticleSystem::beginPlaying() {
    uint32_t seed = randomSeed != 0 ? static_cast<uint32_t>(randomSeed) : runtime().random().next();
    rng_.seed(seed);
    time_ = 0;
    delayLeft_ = std::max(0.0f, main.startDelay);
    emitAccumulator_ = 0;
    distanceAccumulator_ = 0;
    finishedCycle_ = false;
    // Taken at the start so that distance covered while stopped emits nothing.
    lastPosition_ = transform().position();
    // Room for the full cap means emitOne does not reallocate while maxParticles stays the same.
    // The clamp keeps a negative cap from turning into a huge size_t.
    particles_.reserve(static_cast<size_t>(std::max(0, main.maxParticles)));
    state_ = State::Playing;
}

// A paused system resumes with its time, accumulators and random sequence intact, a stopped one
// starts afresh, and one already playing is left alone.
void ParticleSystem::play(bool withChildren) {
    forTree(withChildren, [](ParticleSystem& ps) {
        if (ps.state_ == State::Paused)
            ps.state_ = State::Playing;
        else if (ps.state_ == State::Stopped)
            ps.beginPlaying();
    });
}

// Without clearing, the remaining particles still move and die, because simulate ages them in the
// Stopped state as well.
void ParticleSystem::stop(bool withChildren, ParticleStopBehavior behavior) {
    forTree(withChildren, [behavior](ParticleSystem& ps) {
        ps.state_ = State::Stopped;
        ps.time_ = 0;
        if (behavior == ParticleStopBehavior::StopEmittingAndClear) ps.particles_.clear();
    });
}

void ParticleSystem::pause(bool withChildren) {
    forTree(withChildren, [](ParticleSystem& ps) {
        // A stopped system stays stopped, so a later play still goes through beginPlaying instead
        // of resuming.
        if (ps.state_ == State::Playing) ps.state_ = State::Paused;
    });
}

void ParticleSystem::clear(bool withChildren) {
    forTree(withChildren, [](ParticleSystem& ps) { ps.particles_.clear(); });
}

// Stays true during the start delay, when nothing is emitted yet.
bool ParticleSystem::isEmitting() const {
    return state_ == State::Playing && !finishedCycle_ && emission.enabled;
}

void ParticleSystem::emit(int count) {
    // A direct call may come before the first play has reserved storage.
    if (particles_.capacity() == 0)
        particles_.reserve(static_cast<size_t>(std::max(0, main.maxParticles)));
    for (int i = 0; i < count; ++i) emitOne();
}

// The random draws happen in a set order: shape, lifetime, speed, size, rotation, seed. Reordering
// them changes what a fixed randomSeed produces. A particle refused by the cap draws nothing.
void ParticleSystem::emitOne() {
    if (particleCount() >= main.maxParticles) return;
    Vec3 pos, dir = Vec3::forward();
    if (shape.enabled) {
        switch (shape.shapeType) {
            case ParticleShapeType::None:
                break;
            case ParticleShapeType::Sphere:
            case ParticleShapeType::Hemisphere: {
                pos = rng_.insideUnitSphere() * shape.radius;
                // Folds the lower half of the ball onto the upper one, so z = -0.3 becomes 0.3 and
                // no sample is rejected.
                if (shape.shapeType == ParticleShapeType::Hemisphere) pos.z = std::fabs(pos.z);
                // A point at the centre has no outward direction; with radius 0 every particle
                // goes forward.
                dir = pos.sqrLength() > 1e-12f ? pos.normalized() : Vec3::forward();
                break;
            }
            case ParticleShapeType::Cone: {
                // One disc point sets both start and tilt: the centre flies straight along +z and
                // the rim leans by the full angle. At 25 degrees, q = (1, 0) gives (0.42, 0,
                // 0.91), while q = (0.5, 0) leans only about 13 degrees.
                Vec2 q = rng_.insideUnitCircle();
                float s = std::sin(shape.angle * mathf::kDeg2Rad);
                float c = std::cos(shape.angle * mathf::kDeg2Rad);
                pos = Vec3(q.x * shape.radius, q.y * shape.radius, 0);
                dir = Vec3(q.x * s, q.y * s, c).normalized();
                break;
            }
            case ParticleShapeType::Box:
                pos = Vec3(rng_.range(-0.5f, 0.5f) * shape.boxSize.x,
                           rng_.range(-0.5f, 0.5f) * shape.boxSize.y,
                           rng_.range(-0.5f, 0.5f) * shape.boxSize.z);
                break;
            case ParticleShapeType::Circle: {
                Vec2 q = rng_.insideUnitCircle();
                pos = Vec3(q.x * shape.radius, q.y * shape.radius, 0);
                // Built from q and not from pos, so a radius of 0 still spreads the directions.
                Vec3 radial(q.x, q.y, 0);
                dir = radial.sqrLength() > 1e-12f ? radial.normalized() : Vec3::right();
                break;
            }
        }
        if (shape.randomDirection) dir = rng_.onUnitSphere();
    }
    Particle p;
    p.startLifetime = std::max(0.0f, main.startLifetime.sample(rng_));
    p.remainingLifetime = p.startLifetime;
    float speed = main.startSpeed.sample(rng_);
    p.startSize = main.startSize.sample(rng_);
    p.rotation = main.startRotation.sample(rng_);
    p.startColor = main.startColor;
    p.randomSeed = rng_.next();
    // World particles are placed once, at birth, and stay behind when the system moves. Local ones
    // keep untransformed values and follow it.
    if (main.simulationSpace == ParticleSimulationSpace::World) {
        p.position = transform().transformPoint(pos);
        p.velocity = transform().transformDirection(dir) * speed;
    } else {
        p.position = pos;
        p.velocity = dir * speed;
    }
    if (p.startLifetime <= 0.0f) return;  // born dead
    particles_.push_back(p);
}

// The window is half open so that a burst on the border of two steps fires once, in the later
// step. With time 1, interval 0.5 and 3 cycles the bursts fall at 1, 1.5 and 2, and the window
// [1.4, 1.6) fires only the second.
void ParticleSystem::fireBursts(float from, float to) {
    // Bursts due in [from, to) of the current cycle.
    for (const ParticleBurst& b : emission.bursts) {
        // The floor makes t advance even when the interval is zero or negative.
        float interval = std::max(b.interval, 1e-4f);
        int cycles = b.cycles;
        for (int c = 0; cycles == 0 || c < cycles; ++c) {
            float t = b.time + static_cast<float>(c) * interval;
            if (t >= to) break;
            if (t < from) continue;
            // The chance is rolled anew for each repeat, and a probability of 1 or more uses up no
            // random number.
            if (b.probability >= 1.0f || rng_.value() < b.probability) emit(b.count);
            if (cycles == 0 && c > 100000) break;  // a runaway interval
        }
    }
}

// Live particles move before new ones are emitted, so a newborn keeps its full lifetime until the
// next call. A dt of zero or less changes nothing.
void ParticleSystem::simulate(float dt) {
    if (state_ == State::Paused || dt <= 0.0f) return;

    // Age and move the live particles.
    Vec3 gravity = kGravity * main.gravityModifier;
    // Local particles need gravity in local axes, or a rotated system would make them fall
    // sideways.
    if (main.simulationSpace == ParticleSimulationSpace::Local)
        gravity = transform().inverseTransformDirection(gravity);
    // Compacts in place and keeps the order: when B of A, B, C dies, C moves to slot 1. The write
    // index never passes the read index, so no unread particle is overwritten.
    size_t kept = 0;
    for (size_t i = 0; i < particles_.size(); ++i) {
        Particle& p = particles_[i];
        p.remainingLifetime -= dt;
        if (p.remainingLifetime <= 0.0f) continue;
        // Velocity is updated first and the new value moves the particle; swapping the two lines
        // changes the paths.
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
        particles_[kept++] = p;
    }
    particles_.resize(kept);

    if (state_ != State::Playing) return;
    if (delayLeft_ > 0.0f) {
        delayLeft_ -= dt;
        if (delayLeft_ > 0.0f) return;
        // Time beyond the delay still counts for emission: 0.1 s left and a dt of 0.25 leave 0.15.
        dt = -delayLeft_;
        delayLeft_ = 0;
    }

    // A looping cycle of zero length would make steps of zero and never use up the remaining time.
    float duration = std::max(main.duration, 0.05f);
    float remaining = dt;
    // Splits the time at cycle ends so that bursts restart on time. With duration 5, time_ 4.9 and
    // dt 0.3, a step of 0.1 ends the cycle and one of 0.2 opens the next.
    while (remaining > 0.0f && !finishedCycle_) {
        float step = std::min(remaining, duration - time_);
        if (emission.enabled) {
            fireBursts(time_, time_ + step);
            emitAccumulator_ += emission.rateOverTime * step;
            // Rounding slack, so 0.2 per frame makes exactly one particle every fifth frame.
            int n = static_cast<int>(emitAccumulator_ + 1e-4f);
            // The fraction carries over: at rate 10 and steps of 0.016, the seventh step reaches
            // 1.12, emits one and leaves 0.12. The slack can leave a tiny negative remainder,
            // which later steps make up.
            emitAccumulator_ -= static_cast<float>(n);
            emit(n);
        }
        time_ += step;
        remaining -= step;
        if (time_ >= duration) {
            if (main.looping) {
                time_ = 0;
            } else {
                time_ = duration;
                finishedCycle_ = true;
            }
        }
    }
    if (emission.enabled && emission.rateOverDistance > 0.0f && !finishedCycle_) {
        Vec3 here = transform().position();
        // At 2 per unit, a move of 0.75 adds 1.5: one particle now and 0.5 carried over. Distance
        // is the straight line between the two calls.
        distanceAccumulator_ += Vec3::distance(here, lastPosition_) * emission.rateOverDistance;
        int n = static_cast<int>(distanceAccumulator_ + 1e-4f);
        distanceAccumulator_ -= static_cast<float>(n);
        emit(n);
    }
    // Updated even with distance emission off, so switching it on later does not count old
    // movement.
    lastPosition_ = transform().position();
    // The system counts as playing until its last particle is gone; after that, play starts a new
    // run.
    if (finishedCycle_ && particles_.empty()) state_ = State::Stopped;
}

void ParticleSystem::update() {
    float dt = main.useUnscaledTime ? Component::time().unscaledDeltaTime()
                                    : Component::time().deltaTime();
    simulate(dt * main.simulationSpeed);
}

void ParticleSystem::onEnable() {
    if (main.playOnAwake) {
        // Forcing Stopped first makes play take the beginPlaying path. Only this system starts,
        // since a child has its own playOnAwake setting that a tree-wide play would override.
        state_ = State::Stopped;
        particles_.clear();
        play(false);
    }
}

// With playOnAwake off, the system stays stopped and empty after being enabled again, until play
// is called.
void ParticleSystem::onDisable() {
    state_ = State::Stopped;
    particles_.clear();
}

int ParticleSystem::getParticles(std::span<Particle> out) const {
    size_t n = std::min(out.size(), particles_.size());
    std::copy_n(particles_.begin(), n, out.begin());
    return static_cast<int>(n);
}

// The cap applies before dead entries are dropped, so those use up places. The input must not view
// this system's own particles, because a vector cannot be assigned from its own range.
void ParticleSystem::setParticles(std::span<const Particle> in) {
    size_t n = std::min(in.size(), static_cast<size_t>(std::max(0, main.maxParticles)));
    particles_.assign(in.begin(), in.begin() + static_cast<std::ptrdiff_t>(n));
    std::erase_if(particles_, [](const Particle& p) { return p.remainingLifetime <= 0.0f; });
}

Color ParticleSystem::currentColor(const Particle& p) const {
    if (!colorOverLifetime.enabled) return p.startColor;
    return p.startColor * colorOverLifetime.color.evaluate(p.normalizedAge());
}

// With startSize 2, start 1 and end 0, a particle with 1 of 4 seconds left has age 0.75 and size
// 0.5.
float ParticleSystem::currentSize(const Particle& p) const {
    if (!sizeOverLifetime.enabled) return p.startSize;
    return p.startSize *
           mathf::lerp(sizeOverLifetime.start, sizeOverLifetime.end, p.normalizedAge());
}

}  // namespace rim
