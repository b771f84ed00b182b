#include "app/prefs_notice.h"

#include <string>

#include "platform/core/gui.h"
#include "platform/core/prefs/prefs_store.h"
#include "platform/core/runtime.h"

namespace app {

void PrefsNotice::onFrameEnd(rim::Runtime& rt) {
    rim::PrefsStore* store = rt.services().get<rim::PrefsStore>();
    if (!store) return;
    rim::PrefsHealth health = store->health();
    double now = rt.time().unscaledTimeAsDouble();
    if (health.persistent && health.pendingWrites > 0 && now >= nextRetry_) {
        nextRetry_ = now + kRetryEvery;
        store->retryPendingWrites();
        health = store->health();
    }
    if (health.saving()) return;
    // Short for the player; the log names the file and the cause.
    const char* why = health.persistent ? "another program has the save file locked"
                                        : "the save file cannot be used";
    rim::Vec2 screen = rim::Gui::screenSize(rt);
    rim::GuiStyle style;
    style.alignment = rim::TextAnchor::MiddleCenter;
    style.textColor = rim::Color{1.0f, 0.85f, 0.2f, 1.0f};
    // Over the road below the top bar, clear of the level's own texts.
    rim::Gui::label({8, screen.y * 0.2f, screen.x - 16, 64}, std::string(kPrefix) + why, style);
}

}  // namespace app
