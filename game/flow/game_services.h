#pragma once

namespace rim {
class Runtime;
class PrefsStore;
class Analytics;
}  // namespace rim

namespace game {

// The engine services the game's own components use. Missing ones raise the engine's
// missing-reference error, so the operation that needed them is abandoned and logged.
rim::PrefsStore& prefs(rim::Runtime& rt);
rim::Analytics& analytics(rim::Runtime& rt);

}  // namespace game
