/*
 * Turns one EngineConfig into a ready runtime. Preferences go in first, then input, physics,
 * navigation, UI, tweens, haptics and analytics; the content folder is looked up last, and audio,
 * the build list and the project settings take their paths from it. dataDirOf picks the folder
 * shared by the preferences database and the analytics file, and InputAxes hands the vehicle code
 * the runtime's named axes.
 */
#include "app/engine_setup.h"

#include "app/prefs_notice.h"
#include "app/project_settings.h"

#include "platform/audio/audio_system.h"
#include "platform/core/app_state.h"
#include "platform/core/log.h"
#include "platform/core/prefs/data_dir.h"
#include "platform/core/prefs/memory_prefs_store.h"
#include "platform/core/prefs/sqlite_prefs_store.h"
#include "platform/core/runtime.h"
#include "platform/core/scene_object.h"
#include "platform/core/scenes/content_scene_source.h"
#include "platform/input/input.h"
#include "platform/nav/nav_mesh_world.h"
#include "platform/physics/physics_world.h"
#include "platform/physics2d/physics2d_world.h"
#include "platform/services/analytics.h"
#include "platform/services/haptics.h"
#include "platform/services/json_lines_analytics.h"
#include "platform/tween/tweens.h"
#include "platform/ui/event_system.h"
#include "platform/vehicle/vehicle_axis_source.h"

namespace app {

namespace {
// The vehicle package's keyboard reading, when a scene switches it on, comes from the
// engine's named axes.
class InputAxes : public rim::VehicleAxisSource {
public:
    explicit InputAxes(rim::Runtime& rt) : rt_(rt) {}
    float axis(std::string_view name) const override { return rim::Input::of(rt_).getAxis(name); }

private:
    // Kept by reference: the adapter is registered as a service of this same runtime and must not
    // outlive it.
    rim::Runtime& rt_;
};
}  // namespace

// Creates a configured folder on the way. The error_code overload keeps a failed creation from
// throwing, and the path is returned either way.
std::filesystem::path dataDirOf(const EngineConfig& config) {
    if (config.dataDir.empty()) return rim::defaultDataDir();
    std::error_code ec;
    std::filesystem::create_directories(config.dataDir, ec);
    return config.dataDir;
}

bool installEngine(rim::Runtime& rt, const EngineConfig& config) {
    std::filesystem::path data = dataDirOf(config);
    if (config.memoryPrefs)
        rt.services().set<rim::PrefsStore>(std::make_shared<rim::MemoryPrefsStore>());
    else
        rt.services().set<rim::PrefsStore>(
            std::make_shared<rim::SqlitePrefsStore>(data / "prefs.db"));
    rt.addModule(std::make_shared<PrefsNotice>());
    // Tests for presence, not value, so a seed of 0 still counts.
    if (config.seed) rt.random().seed(*config.seed);

    rim::installInput(rt);
    rim::installAppState(rt);
    rt.services().set<rim::VehicleAxisSource>(std::make_shared<InputAxes>(rt));
    rim::installPhysics(rt);
    rim::installPhysics2D(rt);
    rim::installNavigation(rt);
    rim::installUi(rt);
    rim::installTweens(rt);
    rim::installHaptics(rt, config.haptics);
    // In-memory preferences also mean no analytics file: null is passed instead of a JSON lines
    // writer.
    rim::installAnalytics(rt, config.memoryPrefs ? nullptr
                                                 : std::make_shared<rim::JsonLinesAnalytics>(
                                                       rim::JsonLinesAnalytics::defaultPath(data),
                                                       std::shared_ptr<const rim::DeviceClock>()));

    std::optional<rim::ContentRoot> content = rim::ContentRoot::find();
    if (!content) {
        rim::Log::error("The content folder was not found (set RIMRUSH_CONTENT to its path)");
        // Audio is installed without a folder here, so the runtime has it even when the caller
        // gets false; content and project settings are skipped.
        rim::installAudio(rt, config.audio);
        return false;
    }
    rim::installAudio(rt, config.audio, content->folder());
    rim::installContent(rt, *content,
                        config.buildList.empty() ? rim::BuildList::kPath : config.buildList);
    applyProjectSettings(rt, content->folder());
    return true;
}

}  // namespace app
