#pragma once

#include "platform/core/engine.h"
#include "toolkit/core/variables/references.h"
#include "toolkit/level/active_scene.h"

namespace quorvel {

// Records the running scene's build index and the display number under designer keys, and
// advances both once per scene when told the level is done.
class G_AddLevel_Controller : public rim::Component {
    RIM_OBJECT(G_AddLevel_Controller)
public:
    Reference_String loadIndexName;
    Reference_Integer loadIndex;
    Reference_String displayIndexName;
    Reference_Integer displayIndex;
    ActiveScene scene;
    bool isAlreadyUapdatedValue = false;

    void onEnable() override;
    void OnTriggerUpdateValues();
    void OnTriggerResetGame();
};

// Sits in a start scene and jumps to the first level (build index 1) at start. The index
// fields are kept for the designer's notes; nothing reads them.
class G_AddLevel_Initializer : public rim::Component {
    RIM_OBJECT(G_AddLevel_Initializer)
public:
    Reference_String loadIndexName;
    Reference_Integer loadIndex;
    Reference_String displayIndexName;
    Reference_Integer displayIndex;

    void start() override;
};

}  // namespace quorvel
