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
    rim::Vec2 screen = rim::Gui::screenSize(rt);
    rim::GuiStyle style;
    style.alignment = rim::TextAnchor::UpperCenter;
    style.textColor = rim::Color{1.0f, 0.85f, 0.2f, 1.0f};
    rim::Gui::label({8, 8, screen.x - 16, 48}, kPrefix + health.problem, style);
}

}  // namespace app
