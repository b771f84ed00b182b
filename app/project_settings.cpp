/*
 * Reads project.json from the content folder and passes its settings to the 3D and 2D physics
 * worlds and the engine clock. Each section is optional and is checked by itself, so a fault in
 * one does not stop the others. A list of layer pairs is read completely before any of it is
 * applied, so one bad pair discards its whole list.
 */
#include "app/project_settings.h"

#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/core/runtime.h"
#include "platform/core/scenes/content_json.h"
#include "platform/physics/physics_world.h"
#include "platform/physics2d/physics2d_world.h"

namespace app {

namespace {

// [[a, b], ...] of layers 0..31; the first bad entry stops with its location.
bool readPairs(const rim::Json& j, const std::string& where,
               std::vector<std::pair<int, int>>& out) {
    if (!j.is_array()) {
        rim::Log::error(where + ": expected a list of [layer, layer] pairs");
        return false;
    }
    for (size_t i = 0; i < j.size(); ++i) {
        const rim::Json& p = j[i];
        // The types are tested first because get<int>() throws on a value that is not a number. A
        // malformed entry leaves both layers at -1.
        bool ok =
            p.is_array() && p.size() == 2 && p[0].is_number_integer() && p[1].is_number_integer();
        int a = ok ? p[0].get<int>() : -1, b = ok ? p[1].get<int>() : -1;
        if (!ok || a < 0 || a > 31 || b < 0 || b > 31) {
            // The index completes the location: a bad second pair is reported at
            // /physics/ignoreLayerCollisions/1.
            rim::Log::error(where + "/" + std::to_string(i) +
                            ": expected [layer, layer] with layers 0 to 31");
            return false;
        }
        // Pairs read before a bad entry stay in out, so callers must ignore the list when the
        // result is false.
        out.emplace_back(a, b);
    }
    return true;
}

}  // namespace

void applyProjectSettings(rim::Runtime& rt, const std::filesystem::path& contentFolder) {
    std::filesystem::path file = contentFolder / "project.json";
    if (!std::filesystem::exists(file)) return;
    std::string text, why;
    const std::string name = "project.json";
    if (!rim::readTextFile(file, text, why)) {
        rim::Log::error(name + ": " + why);
        return;
    }
    std::vector<rim::SceneFileError> errors;
    std::optional<rim::Json> j = rim::parseContentJson(text, name, errors);
    // Valid JSON whose root is not an object, such as a list, gives no parse errors and so needs a
    // message of its own.
    if (!j || !j->is_object()) {
        for (const auto& e : errors) rim::Log::error(e.what());
        if (errors.empty()) rim::Log::error(name + ": /: expected an object of settings");
        return;
    }
    std::vector<std::pair<int, int>> pairs;
    // The contains() tests must come before the indexing, since operator[] on a non-const Json
    // would insert a missing key. A runtime without this physics world skips the pairs.
    if (j->contains("physics") && (*j)["physics"].contains("ignoreLayerCollisions") &&
        readPairs((*j)["physics"]["ignoreLayerCollisions"],
                  name + ": /physics/ignoreLayerCollisions", pairs))
        if (auto* w = rt.service<rim::PhysicsWorld>())
            for (auto [a, b] : pairs) w->ignoreLayerCollision(a, b);
    // Clears the 3D pairs, including leftovers of a rejected list, so they do not reach the 2D
    // world.
    pairs.clear();
    if (j->contains("physics2d") && (*j)["physics2d"].contains("ignoreLayerCollisions") &&
        readPairs((*j)["physics2d"]["ignoreLayerCollisions"],
                  name + ": /physics2d/ignoreLayerCollisions", pairs))
        if (auto* w = rt.service<rim::Physics2DWorld>())
            for (auto [a, b] : pairs) w->ignoreLayerCollision(a, b);
    if (j->contains("time") && (*j)["time"].contains("fixedDeltaTime")) {
        const rim::Json& step = (*j)["time"]["fixedDeltaTime"];
        if (step.is_number())
            rt.time().setFixedDeltaTime(step.get<float>());
        else
            rim::Log::error(name + ": /time/fixedDeltaTime: expected a number of seconds");
    }
}

}  // namespace app
