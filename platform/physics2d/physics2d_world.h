#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "platform/core/module.h"
#include "platform/physics2d/collider2d.h"
#include "platform/physics2d/collision2d.h"
#include "platform/physics2d/physics2d_types.h"

class b2World;
class b2Body;
class b2Contact;
class b2Fixture;

namespace rim {

class Collider2D;
class Rigidbody2D;
class Scene;
class SceneObject;
class Component;
class Transform;

// The 2D simulation of a runtime. Each physics step it brings bodies and shapes up to
// date with their transforms and fields, steps, writes moving bodies back, then reports
// the contacts that began, lasted and ended to the components of both objects.
class Physics2DWorld : public RuntimeModule {
public:
    Physics2DWorld();
    ~Physics2DWorld() override;
    Physics2DWorld(const Physics2DWorld&) = delete;
    Physics2DWorld& operator=(const Physics2DWorld&) = delete;

    Vec2 gravity() const { return gravity_; }
    void setGravity(Vec2 g);
    // Resting bodies stop being simulated until something touches them (on by default).
    void setAllowSleeping(bool allow);
    int velocityIterations = 8;
    int positionIterations = 3;
    // Whether point and ray queries see trigger shapes.
    bool queriesHitTriggers = true;

    // The layer collision matrix: shapes on ignored layer pairs neither collide nor report.
    void ignoreLayerCollision(int layerA, int layerB, bool ignore = true);
    bool getIgnoreLayerCollision(int layerA, int layerB) const;

    // The shape at a point, of the layers in the mask: the earliest registered when several
    // overlap. Queries see the shapes as of the last physics step (and shapes added since).
    Collider2D* overlapPoint(Vec2 point, int32_t layerMask = kAllLayers2D) const;
    // Every shape at the point, in registration order; returns how many were written.
    size_t overlapPointAll(Vec2 point, std::vector<Collider2D*>& out,
                           int32_t layerMask = kAllLayers2D) const;
    // The nearest shape along the ray. A shape holding the origin is hit at distance 0; a
    // zero distance is a point query.
    RaycastHit2D raycast(Vec2 origin, Vec2 direction,
                         float distance = std::numeric_limits<float>::infinity(),
                         int32_t layerMask = kAllLayers2D) const;

    // Brings the simulation up to date with transforms and fields now (each step does this).
    void syncTransforms();

    void onFixedStep(Runtime& rt, float dt) override;
    void onSceneLoaded(Runtime& rt, Scene& scene) override;
    void onSceneUnloading(Runtime& rt, Scene& scene) override;

    size_t bodyCount() const { return bodies_.size(); }
    size_t colliderCount() const { return colliders_.size(); }
    size_t touchingPairCount() const { return pairs_.size(); }

    // Called by the components as they are enabled and disabled.
    void addBody(Rigidbody2D& body);
    void removeBody(Rigidbody2D& body);
    void addCollider(Collider2D& collider);
    void removeCollider(Collider2D& collider);

    bool layersCollide(int layerA, int layerB) const;

private:
    struct Pair {
        uint64_t lo = 0, hi = 0;  // collider serials, lo < hi
        Collider2D* a = nullptr;  // the collider with serial lo
        Collider2D* b = nullptr;
        bool trigger = false;
        b2Contact* contact = nullptr;  // valid during the step's report only
    };
    enum class Moment { Enter, Stay, Exit };
    struct Event {
        Moment moment = Moment::Enter;
        bool trigger = false;
        Collider2D* a = nullptr;
        Collider2D* b = nullptr;
        uint64_t serialA = 0, serialB = 0;  // to notice a party removed meanwhile
        Vec2 velocityA, velocityB;
        std::array<ContactPoint2D, 2> points{};  // normals point from a to b
        int pointCount = 0;
    };
    class Filter;

    bool fixturesCollide(b2Fixture* a, b2Fixture* b) const;
    Rigidbody2D* carrierOf(const Collider2D& c) const;
    Collider2D::Built placementOf(Collider2D& c, Rigidbody2D* carrier, bool moved);
    static bool sameShape(const Collider2D::Built& a, const Collider2D::Built& b);
    void buildFixture(Collider2D& c, Rigidbody2D* carrier);
    void destroyFixture(Collider2D& c);
    void applyMass(Rigidbody2D& rb);
    void applySettings(Rigidbody2D& rb);
    void reattachAll();
    void syncBody(Rigidbody2D& rb);
    void syncCollider(Collider2D& c);
    void beforeStep(float dt);
    void afterStep();
    void collectContacts();
    Event makeEvent(Moment moment, const Pair& p) const;
    void deliver(const Event& e);
    // Calls the receiver's components (and its body's, when that sits on another object).
    // With requireOther the calls stop once the other party is removed.
    void deliverTo(Collider2D& receiver, Collider2D& other, const Event& e, bool receiverIsA,
                   bool requireOther);
    void refilterAll();

    Vec2 gravity_{0, -9.81f};  // before world_, which starts with it
    std::unique_ptr<b2World> world_;
    std::unique_ptr<Filter> filter_;
    std::array<uint32_t, 32> ignoreMatrix_{};
    std::vector<Rigidbody2D*> bodies_;
    std::vector<Collider2D*> colliders_;
    uint64_t nextSerial_ = 1;
    std::vector<Pair> pairs_;  // touching pairs after the last step, sorted by serials
    std::vector<Pair> scratch_;
    std::vector<Event> events_;
    std::vector<Scene*> unloading_;
};

// Adds a 2D simulation to the runtime (or returns the one it has) and registers the bodies
// and shapes already enabled.
Physics2DWorld& installPhysics2D(Runtime& rt);

}  // namespace rim
