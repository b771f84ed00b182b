#pragma once

// The tween service's storage, shared by its source files; not for use elsewhere.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/tween/ease.h"
#include "platform/tween/spline_path.h"
#include "platform/tween/tween_modes.h"
#include "platform/tween/tweens.h"

namespace rim::tween_detail {

inline constexpr uint32_t kNoSlot = 0xffffffffu;

// Reads (write false) or writes (write true) a plain value as up to four floats.
using Accessor = std::function<void(bool write, float* values)>;

enum class Prop : uint8_t {
    None,  // a delayed call: nothing is animated
    Position,
    LocalPosition,
    PositionAxis,
    LocalPositionAxis,
    Rotation,
    LocalRotation,
    LocalScale,
    Value,
    Path,
    Sequence,
};

enum class ItemPhase : uint8_t { Before, Running, After };

// One entry of a sequence's timeline: a child tween or a callback.
struct SequenceItem {
    uint32_t slot = kNoSlot;  // kNoSlot for a callback
    float start = 0;
    float length = 0;
    ItemPhase phase = ItemPhase::Before;
    std::function<void()> callback;
};

struct Slot {
    // Frequently read per frame first.
    uint32_t generation = 1;
    bool inUse = false;
    bool dead = false;
    bool started = false;    // the delay has passed and the start value was taken
    bool sequenced = false;  // owned and driven by a sequence
    Prop prop = Prop::None;
    uint8_t dims = 0;  // floats in start/change for vector values
    uint8_t axis = 0;  // for single-axis moves
    Ease ease = kDefaultEase;
    LoopType loopType = LoopType::Restart;
    RotateMode rotateMode = RotateMode::Fast;
    bool unscaled = false;
    bool relative = false;
    bool snapping = false;
    bool hasFrom = false;
    bool instant = false;  // zero length: its end value was applied at launch
    int loops = 1;         // passes; kEndless repeats for ever
    float duration = 0;    // one pass
    float delay = 0;
    float overshoot = kDefaultOvershoot;
    float period = 0;
    double elapsed = 0;  // since launch, delay included
    int64_t createdFrame = 0;
    ObjectId subject;  // the transform written, if any
    ObjectId target;   // lifetime and kill/query by target
    float start[4] = {};
    float change[4] = {};
    Accessor access;
    ObjectId owner;  // the scene object of the target, for queries by scene object
    uint32_t parent = kNoSlot;

    float given[4] = {};  // end value, or change when relative / added
    float from[4] = {};
    Quat q0, q1;
    Quat frame;  // parent's world rotation, for world-axis adds to a local rotation

    int uid = 0;  // given at launch, see Tween::uid
    int intId = 0;
    bool hasIntId = false;
    bool hasTextId = false;
    std::string textId;
    std::function<void()> onComplete;
    SplinePath path;

    // Sequences.
    std::vector<SequenceItem> items;
    float seqDuration = 0;
    float lastInsert = 0;
    long long seqPass = 0;
};

}  // namespace rim::tween_detail

namespace rim::tween_detail {

// The scene object a target belongs to (itself when it is one), for queries by object.
ObjectId ownerOf(const Object* target);

// False once the transform written or the target has been destroyed.
bool targetsAlive(const Slot& s);

// The progress a pass reaches at `fraction`, after easing and looping.
float progress(const Slot& s, long long pass, float fraction);

}  // namespace rim::tween_detail

namespace rim {
inline tween_detail::Slot& Tweens::at(uint32_t index) const {
    return chunks_[index >> kChunkBits][index & (kChunkSize - 1)];
}
}  // namespace rim
