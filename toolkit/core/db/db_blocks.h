#pragma once

#include "platform/core/engine.h"
#include "toolkit/core/variables/references.h"

namespace rim {
class PrefsStore;
}

namespace quorvel {

// Copy values to and from the preferences store under designer keys, at once. The store
// is the runtime's PrefsStore service; without one the operation fails as a missing
// reference.
rim::PrefsStore& prefsStore(rim::Runtime& rt);

class G_AddDBFloat : public rim::Component {
    RIM_OBJECT(G_AddDBFloat)
public:
    Reference_String targetKey;
    Reference_Float targetVariable;

    void OnTriggerSetValue();
    void OnTriggerGetValue();
};

class G_AddDBInteger : public rim::Component {
    RIM_OBJECT(G_AddDBInteger)
public:
    Reference_String targetKey;
    Reference_Integer targetVariable;

    void OnTriggerSetValue();
    void OnTriggerGetValue();
    void OnTriggerClearDB();
};

class G_AddDBString : public rim::Component {
    RIM_OBJECT(G_AddDBString)
public:
    Reference_String targetKey;
    Reference_String targetVariable;

    void OnTriggerSetValue();
    void OnTriggerGetValue();
};

class G_AddDBDeleteValue : public rim::Component {
    RIM_OBJECT(G_AddDBDeleteValue)
public:
    enum class deleteType { Nothing = 0, DeleteKey = 1, DeketeAll = 2 };

    deleteType selectDeleteType = deleteType::Nothing;
    Reference_String targetKey;

    void OnTriggerDeleteValue();
};

}  // namespace quorvel
