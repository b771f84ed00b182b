#pragma once

#include "platform/core/component.h"

namespace game {

// A simpler persistent loader: loads the level stored under "CurrentLevel".
class LoadScene : public rim::Component {
    RIM_OBJECT(LoadScene)
public:
    static inline rim::Ref<LoadScene> Instance;

    bool isMarketingBuild = false;
    int currentLevel = 0;

    void awake() override;
    void LoadLevel();
};

}  // namespace game
