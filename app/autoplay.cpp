#include "app/autoplay.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "app/input_access.h"
#include "game/flow/game_manager.h"
#include "game/run/bricks_wall.h"
#include "game/run/player_collective.h"
#include "game/run/player_controller.h"
#include "game/run/run_layers.h"
#include "game/screens/car_update_manager.h"
#include "platform/core/prefs/prefs_store.h"
#include "platform/core/runtime.h"
#include "platform/core/scene_object.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"

namespace app {

namespace {

constexpr float kLookAhead = 70.0f;         // track units the driver plans pickups over
constexpr float kShrinkLookAhead = 160.0f;  // how far ahead breakers and walls are counted
constexpr float kWallCalm = 25.0f;          // no steering this close before a wall
constexpr float kWallLineUp = 60.0f;        // head for the middle this close before a wall
constexpr float kLateralSpeed = 8.0f;       // units per second the car can move across
constexpr float kLaneLimit = 6.0f;
constexpr float kPickupReach = 2.2f;     // |car x - pickup x| that still collects it
constexpr float kBlockClearance = 3.4f;  // |car x - block x| that still touches it
constexpr float kBlockReachZ = 3.8f;     // half the block's length plus half the car's
constexpr float kPlanPastBlock = 18.0f;  // pickups this far past a block still count
constexpr int kMaxPlanned = 32;          // pickups one lane plan remembers
constexpr float kReaction = 0.15f;       // seconds the car keeps its way across

// Where across the road the car is in t seconds when it heads for lane: it keeps its
// present speed across for a moment, then moves at the speed it can manage.
float predictX(float x, float vx, float lane, float t) {
    if (t <= 0) return x;
    float r = std::min(t, kReaction);
    float start = x + vx * r;
    float travel = std::min(std::fabs(lane - start), kLateralSpeed * (t - r));
    return start + (lane > start ? travel : -travel);
}

// A visible, pressable button whose click list calls an operation with this name.
rim::Button* buttonCalling(rim::Runtime& rt, std::string_view op) {
    rim::Button* found = nullptr;
    rt.forEachObject([&](rim::SceneObject& o) {
        if (found || !o.activeInHierarchy()) return;
        auto* b = o.getComponent<rim::Button>();
        if (!b || !b->isActiveAndEnabled() || !b->interactable()) return;
        for (const rim::ActionCall& c : b->onClick.calls)
            if (c.operation == op) found = b;
    });
    return found;
}

bool centreOf(rim::Button& b, float& x, float& y) {
    auto* rect = b.getComponent<rim::RectTransform>();
    if (!rect) return false;
    rim::Rect r = rect->worldRect();
    x = r.x + r.width * 0.5f;
    y = r.y + r.height * 0.5f;
    return r.width > 0 && r.height > 0;
}

// A pickup, breaker or wall still waiting on the track: its trigger is on until the car
// has been through it.
bool waiting(rim::SceneObject& o) {
    auto* c = o.getComponent<rim::Collider>();
    return c && c->enabled();
}

}  // namespace

bool Autoplay::tapButton(rim::Runtime& rt, const char* op) {
    rim::Button* b = buttonCalling(rt, op);
    if (!b || !centreOf(*b, pointerX_, pointerY_)) return false;
    rim::InputInjector& in = injectorOf(rt);
    if (pressed_) in.pointerUp({pointerX_, pointerY_});
    pressed_ = false;
    in.pointerMove({pointerX_, pointerY_});
    in.pointerDown({pointerX_, pointerY_});
    releaseNext_ = true;
    cooldown_ = 20 + random_.range(0, 20);
    return true;
}

void Autoplay::idle(rim::Runtime& rt) {
    // Before play, the cheaper upgrade that the cash covers; smash power on a tie.
    auto* prefs = rt.services().get<rim::PrefsStore>();
    auto* shop = rt.findObjectOfType<game::CarUpdateManager>();
    if (prefs && shop) {
        float money = prefs->getFloat("Money");
        int smash = shop->NextSmashUpdateCost();
        int wall = shop->NextWallUpdateCost();
        bool smashFirst = smash <= wall;
        int first = smashFirst ? smash : wall, second = smashFirst ? wall : smash;
        const char* firstOp = smashFirst ? "OnSmashButtonPressed" : "OnMaxWallButtonPressed";
        const char* secondOp = smashFirst ? "OnMaxWallButtonPressed" : "OnSmashButtonPressed";
        if (money >= static_cast<float>(first) && tapButton(rt, firstOp)) return;
        if (money >= static_cast<float>(second) && tapButton(rt, secondOp)) return;
    }
    tapButton(rt, "OnTrigger_PlayGame");
}

void Autoplay::gatherTrack(rim::Runtime& rt) {
    track_.clear();
    rt.forEachObject([&](rim::SceneObject& o) {
        int layer = o.layer();
        if (layer == game::layers::kSpeedBreaker || layer == game::layers::kBrickWall ||
            layer == game::layers::kCollectible || layer == game::layers::kMiddleBlock)
            track_.push_back(&o);
    });
}

void Autoplay::look(float carZ) {
    ahead_.clear();
    shrinkAhead_ = 0;
    wallNear_ = false;
    wallAhead_ = false;
    for (const rim::Ref<rim::SceneObject>& ref : track_)
        if (rim::SceneObject* o = ref.get()) see(*o, carZ);
}

void Autoplay::see(rim::SceneObject& o, float carZ) {
    int layer = o.layer();
    bool shrinks = layer == game::layers::kSpeedBreaker || layer == game::layers::kBrickWall;
    if (!shrinks && layer != game::layers::kCollectible && layer != game::layers::kMiddleBlock)
        return;
    if (!o.activeInHierarchy()) return;
    rim::Vec3 q = o.transform().position();
    float ahead = q.z - carZ;
    if (shrinks) {
        if (ahead < 0 || ahead > kShrinkLookAhead || !waiting(o)) return;
        if (layer == game::layers::kSpeedBreaker) {
            shrinkAhead_ += 0.4f;
        } else if (auto* wall = o.getComponent<game::BricksWall>()) {
            shrinkAhead_ += wall->scaleDownValue();
            if (ahead < kWallCalm) wallNear_ = true;
            if (ahead < kWallLineUp) wallAhead_ = true;
        }
        return;
    }
    if (ahead < -kBlockReachZ || ahead > kLookAhead) return;
    if (layer == game::layers::kMiddleBlock) {
        ahead_.push_back({Thing::Block, q.x, q.z});
        return;
    }
    if (ahead < -1.0f) return;
    auto* pickup = o.getComponent<game::PlayerCollective>();
    if (!pickup || !waiting(o)) return;
    switch (pickup->selectCollectiveType) {
        case game::CollectiveType::NormalWheel:
            ahead_.push_back({Thing::Wheel, q.x, q.z});
            break;
        case game::CollectiveType::PowerWheel:
            ahead_.push_back({Thing::PowerWheel, q.x, q.z});
            break;
        case game::CollectiveType::Money:
            ahead_.push_back({Thing::Cash, q.x, q.z});
            break;
        default:
            break;
    }
}

// The lane position worth heading for: pickups the car can still reach count, nearer ones
// more, wheels most when the breakers and walls ahead would eat what the car has; a middle
// block in the way outweighs them all.
float Autoplay::chooseLane(const game::PlayerController& car, float x, float vx, float vz) const {
    // With a wall coming up the middle of the road is worth a little: its bricks give way
    // evenly there.
    float centring = wallAhead_ ? 0.3f : 0.0f;
    bool roomToGrow = car.wheelCurrentScale < car.maxWheelSize - 0.05f;
    float shortBy = car.minWheelSize + 0.5f + shrinkAhead_ - car.wheelCurrentScale;
    float wheelValue = shortBy > 0 ? 6.0f + 6.0f * shortBy : 3.0f;
    float carZ = car.transform().position().z;
    float speed = std::max(vz, 5.0f);
    // Plan only up to the next block: past it the car is free to pick another lane, so
    // what lies beyond must not keep it from the pickups before.
    float horizon = 1e9f;
    for (const Seen& s : ahead_)
        if (s.thing == Thing::Block && s.z + kBlockReachZ > carZ)
            horizon = std::min(horizon, s.z + kPlanPastBlock);
    auto timeTo = [&](float z) { return (z - carZ) / speed; };

    float best = x, bestScore = -1e9f;
    for (float lane = -kLaneLimit; lane <= kLaneLimit + 0.01f; lane += 0.5f) {
        float score = -0.03f * std::fabs(lane - x) - centring * std::fabs(lane);
        // The pickups this lane collects, and when the last one before each block is
        // passed: after it the car may still dodge the block.
        float picked[kMaxPlanned];
        int pickedCount = 0;
        for (const Seen& s : ahead_) {
            if (s.thing == Thing::Block || s.z > horizon) continue;
            float t = std::max(0.0f, timeTo(s.z));
            float reach = kLateralSpeed * std::max(0.0f, t - 0.25f) + kPickupReach;
            if (std::fabs(lane - x) > reach || std::fabs(lane - s.x) > kPickupReach) continue;
            float value = 1.5f;
            if (s.thing == Thing::Wheel) value = roomToGrow ? wheelValue : 1.0f;
            if (s.thing == Thing::PowerWheel) value = roomToGrow ? 2.5f * wheelValue : 1.0f;
            score += value / (1.0f + 1.5f * t);
            if (pickedCount < kMaxPlanned) picked[pickedCount++] = s.z;
        }
        for (const Seen& s : ahead_) {
            if (s.thing != Thing::Block || s.z > horizon) continue;
            float t0 = timeTo(s.z - kBlockReachZ), t1 = timeTo(s.z + kBlockReachZ);
            float weight = 1.0f / (1.0f + 1.5f * std::max(0.0f, t0));
            // Blocked when the car's path across, over the whole time it spends alongside
            // the block, comes within reach of it.
            float x0 = predictX(x, vx, lane, t0), x1 = predictX(x, vx, lane, t1);
            float lo = std::min(x0, x1), hi = std::max(x0, x1);
            float gap = s.x < lo ? lo - s.x : s.x > hi ? s.x - hi : 0.0f;
            if (gap >= kBlockClearance) continue;
            // Still fine if, after the last pickup before the block, there is time to move
            // clear of it on a side that is on the road.
            float lastPick = 0;
            for (int i = 0; i < pickedCount; ++i)
                if (picked[i] < s.z - kBlockReachZ)
                    lastPick = std::max(lastPick, timeTo(picked[i]));
            float from = predictX(x, vx, lane, lastPick);
            float dodge = 1e9f;
            for (float side : {s.x - kBlockClearance, s.x + kBlockClearance})
                if (std::fabs(side) <= kLaneLimit) dodge = std::min(dodge, std::fabs(side - from));
            float spare = kLateralSpeed * (t0 - lastPick - kReaction);
            if (spare > 1.3f * dodge + 0.5f) {
                score -= 8.0f * weight;
                continue;
            }
            // The nearer the path comes, the worse: when every lane touches, the one that
            // only grazes the block is still the best.
            score -= (40.0f + 40.0f * (kBlockClearance - gap) / kBlockClearance) * weight;
        }
        if (score > bestScore + 1e-4f) {
            bestScore = score;
            best = lane;
        }
    }
    return best;
}

void Autoplay::drive(rim::Runtime& rt, game::PlayerController& car) {
    rim::InputInjector& in = injectorOf(rt);
    rim::Vec2 screen = rim::Input::of(rt).screenSize();
    rim::Vec3 p = car.transform().position();
    rim::Vec3 v = car.rigidbody ? car.rigidbody->velocity() : rim::Vec3{};
    look(p.z);
    // A wall is met in the middle of the road, where its bricks give way evenly.
    float want = chooseLane(car, p.x, v.x, v.z);
    // Keep the old aim unless the new one is clearly elsewhere: no dithering between two
    // equal lanes.
    if (std::fabs(want - target_) > 0.75f) target_ = want;

    // Steering is a per-frame finger movement: moving steers, holding still lets the car
    // straighten. Aim at a lateral speed that closes the gap, push only while the car is
    // slower across than that, and push along the car's own right, which turns with it.
    float wantedSpeed = std::clamp((target_ - p.x) * 3.0f, -kLateralSpeed, kLateralSpeed);
    float push = std::clamp((wantedSpeed - v.x) * 0.5f, -2.0f, 2.0f);
    float across = car.transform().right().x;
    float step = std::fabs(push) < 0.5f ? 0.0f : push * (across < 0 ? -1.0f : 1.0f);
    // Hands off while the car is tipped, in the air, turned well away from the road or
    // about to meet a wall: steering then pushes it off the road.
    rim::Vec3 tilt = car.transform().eulerAngles();
    float roll = std::fabs(car.ActualAngleValue(tilt.z));
    float pitch = std::fabs(car.ActualAngleValue(tilt.x));
    if (roll > 8.0f || pitch > 8.0f || std::fabs(v.y) > 1.5f || std::fabs(across) < 0.8f ||
        wallNear_)
        step = 0;

    step += randomSwipe();

    bool offScreen = pointerX_ + step < screen.x * 0.1f || pointerX_ + step > screen.x * 0.9f;
    if (!pressed_ || offScreen) {
        if (pressed_) in.pointerUp({pointerX_, pointerY_});
        pointerX_ = screen.x * 0.5f;
        pointerY_ = screen.y * 0.3f;
        in.pointerMove({pointerX_, pointerY_});
        in.pointerDown({pointerX_, pointerY_});
        pressed_ = true;
        return;
    }
    pointerX_ += step;
    in.pointerMove({pointerX_, pointerY_});
}

float Autoplay::randomSwipe() {
    if (!randomSwipes_) return 0;
    if (swipeFrames_ == 0) {
        if (random_.range(0, 90) != 0) return 0;
        swipeFrames_ = random_.range(3, 30);
        swipeStep_ = random_.range(-8.0f, 8.0f);
    }
    --swipeFrames_;
    return swipeStep_;
}

void Autoplay::beforeFrame(rim::Runtime& rt) {
    rim::InputInjector& in = injectorOf(rt);
    if (releaseNext_) {
        in.pointerUp({pointerX_, pointerY_});
        releaseNext_ = false;
        return;
    }
    game::GameManager* gm = game::GameManager::Instance.get();
    if (!gm) return;
    if (gm != manager_) {
        // A new level: let its screens settle before the first tap.
        manager_ = gm;
        gatherTrack(rt);
        pressed_ = false;
        target_ = 0;
        cooldown_ = 30 + random_.range(0, 30);
    }
    if (cooldown_ > 0) {
        --cooldown_;
        return;
    }
    using S = game::GameManager::GameState;
    switch (gm->currentGameState) {
        case S::game_idle:
            idle(rt);
            return;
        case S::level_complete:
            tapButton(rt, "OnTrigger_LoadNextLevel");
            return;
        case S::level_failed:
            tapButton(rt, "OnTrigger_ReloadCurrentLevel");
            return;
        case S::level_started:
            if (game::PlayerController* car = game::PlayerController::Instance.get())
                drive(rt, *car);
            return;
        default:
            return;
    }
}

}  // namespace app
