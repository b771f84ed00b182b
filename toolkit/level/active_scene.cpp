#include "toolkit/level/active_scene.h"

#include "platform/core/reflect/type_builder.h"
#include "platform/core/runtime.h"
#include "platform/core/scene.h"

namespace quorvel {

RIM_REGISTER(ActiveScene, void, "Quorvel.Levels.ActiveScene") {
    t.field("name", &ActiveScene::name);
    t.field("buildIndex", &ActiveScene::buildIndex);
}

ActiveScene ActiveScene::of(const rim::Runtime& rt) {
    ActiveScene s;
    if (const rim::Scene* scene = rt.activeScene()) {
        s.name = scene->name();
        s.buildIndex = scene->buildIndex();
    }
    return s;
}

}  // namespace quorvel
