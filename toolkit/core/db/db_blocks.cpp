/*
 * Copies single values between designer variables and the preferences store, and removes stored
 * entries. Every operation works at once: it fetches the store through prefsStore, resolves the
 * key from targetKey where one is needed, and makes a single store call. No store pointer is kept
 * between calls, so a missing service shows up when an operation runs, not when the component is
 * created. The registrations tie the text names of fields and operations to the members.
 */
#include "toolkit/core/db/db_blocks.h"

#include "platform/core/prefs/prefs_store.h"
#include "platform/core/reflect/type_builder.h"

namespace quorvel {

// Turns a missing service into a missing-reference failure here, so callers can chain a call on
// the result without a null check of their own.
rim::PrefsStore& prefsStore(rim::Runtime& rt) {
    auto* store = rt.services().get<rim::PrefsStore>();
    if (!store) rim::throwMissingReference("PrefsStore (no preferences store installed)");
    return *store;
}

RIM_ENUM_NAMES(G_AddDBDeleteValue::deleteType, "deleteType",
               ({{"Nothing", 0}, {"DeleteKey", 1}, {"DeketeAll", 2}}));

RIM_REGISTER(G_AddDBFloat, rim::Component, "Quorvel.DB.G_AddDBFloat") {
    t.field("targetKey", &G_AddDBFloat::targetKey);
    t.field("targetVariable", &G_AddDBFloat::targetVariable);
    t.op("OnTriggerSetValue", &G_AddDBFloat::OnTriggerSetValue);
    t.op("OnTriggerGetValue", &G_AddDBFloat::OnTriggerGetValue);
}
RIM_REGISTER(G_AddDBInteger, rim::Component, "Quorvel.DB.G_AddDBInteger") {
    t.field("targetKey", &G_AddDBInteger::targetKey);
    t.field("targetVariable", &G_AddDBInteger::targetVariable);
    t.op("OnTriggerSetValue", &G_AddDBInteger::OnTriggerSetValue);
    t.op("OnTriggerGetValue", &G_AddDBInteger::OnTriggerGetValue);
    t.op("OnTriggerClearDB", &G_AddDBInteger::OnTriggerClearDB);
}
RIM_REGISTER(G_AddDBString, rim::Component, "Quorvel.DB.G_AddDBString") {
    t.field("targetKey", &G_AddDBString::targetKey);
    t.field("targetVariable", &G_AddDBString::targetVariable);
    t.op("OnTriggerSetValue", &G_AddDBString::OnTriggerSetValue);
    t.op("OnTriggerGetValue", &G_AddDBString::OnTriggerGetValue);
}
RIM_REGISTER(G_AddDBDeleteValue, rim::Component, "Quorvel.DB.G_AddDBDeleteValue") {
    t.field("selectDeleteType", &G_AddDBDeleteValue::selectDeleteType);
    t.field("targetKey", &G_AddDBDeleteValue::targetKey);
    t.op("OnTriggerDeleteValue", &G_AddDBDeleteValue::OnTriggerDeleteValue);
}

void G_AddDBFloat::OnTriggerSetValue() {
    prefsStore(runtime()).setFloat(targetKey.Value(), targetVariable.Value());
}
void G_AddDBFloat::OnTriggerGetValue() {
    // The variable is assigned on every call, with 0.0f handed to the store as the fallback, so
    // whatever it held before the call is not kept.
    targetVariable.SetValue(prefsStore(runtime()).getFloat(targetKey.Value(), 0.0f));
}

void G_AddDBInteger::OnTriggerSetValue() {
    prefsStore(runtime()).setInt(targetKey.Value(), targetVariable.Value());
}
void G_AddDBInteger::OnTriggerGetValue() {
    targetVariable.SetValue(prefsStore(runtime()).getInt(targetKey.Value(), 0));
}
void G_AddDBInteger::OnTriggerClearDB() {
    // This call takes no key, so targetKey does not narrow it: entries written by the other blocks
    // go as well.
    prefsStore(runtime()).deleteAll();
}

void G_AddDBString::OnTriggerSetValue() {
    prefsStore(runtime()).setString(targetKey.Value(), targetVariable.Value());
}
void G_AddDBString::OnTriggerGetValue() {
    targetVariable.SetValue(prefsStore(runtime()).getString(targetKey.Value(), ""));
}

void G_AddDBDeleteValue::OnTriggerDeleteValue() {
    // The store is fetched inside the cases, so Nothing returns without needing a PrefsStore
    // service at all.
    switch (selectDeleteType) {
        case deleteType::DeleteKey:
            prefsStore(runtime()).deleteKey(targetKey.Value());
            break;
        case deleteType::DeketeAll:
            prefsStore(runtime()).deleteAll();
            break;
        default:
            break;
    }
}

}  // namespace quorvel
