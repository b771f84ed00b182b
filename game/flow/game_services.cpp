/*
 * Fetches the preferences store or analytics service from the runtime on every call, caching
 * nothing, and raises an error naming the service when it is not installed.
 */
#include "game/flow/game_services.h"

#include "platform/core/errors.h"
#include "platform/core/prefs/prefs_store.h"
#include "platform/core/runtime.h"
#include "platform/services/analytics.h"

namespace game {

rim::PrefsStore& prefs(rim::Runtime& rt) {
    auto* store = rt.services().get<rim::PrefsStore>();
    if (!store) rim::throwMissingReference("PrefsStore (no preferences store installed)");
    return *store;
}

rim::Analytics& analytics(rim::Runtime& rt) {
    auto* a = rt.services().get<rim::Analytics>();
    if (!a) rim::throwMissingReference("Analytics (no analytics service installed)");
    return *a;
}

}  // namespace game
