/*
 * Checks how blocks get at their data: references that hold either a constant or a shared
 * variable, flag masks decoded into enumerator lists, and layer masks. The first tests use
 * references on their own, then inside a component, where a failed access has to end up in the log
 * and not stop the world. The last tests read references and flags from JSON through the
 * registered field types, with a table standing in for the asset lookup.
 */
#include <climits>
#include <map>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/toolkit_core/toolkit_probe.h"
#include "toolkit/core/getset/value_setters.h"
#include "toolkit/core/timers/timers.h"
#include "toolkit/core/variables/enum_flags.h"
#include "toolkit/core/variables/references.h"

namespace quorvel {
namespace {

using rim::Json;

TEST(Reference, ConstantIgnoresVariableAndWritesOnlyItself) {
    Var_Float shared;
    shared.Value = 7;
    Reference_Float r;
    r.setConstant(2.5f);
    // Assigning the variable directly leaves useConstant true, so it is ignored. useVariable, used
    // in the tests below, is what also switches the mode.
    r.variable = &shared;
    EXPECT_EQ(r.Value(), 2.5f);
    r.SetValue(4);
    EXPECT_EQ(r.Value(), 4.0f);
    EXPECT_EQ(shared.Value, 7.0f);
}

TEST(Reference, DefaultsReadAsZeroConstants) {
    EXPECT_EQ(Reference_Boolean{}.Value(), false);
    EXPECT_EQ(Reference_Float{}.Value(), 0.0f);
    EXPECT_EQ(Reference_Integer{}.Value(), 0);
    EXPECT_EQ(Reference_String{}.Value(), "");
    EXPECT_EQ(Reference_Vector2{}.Value(), rim::Vec2(0, 0));
    EXPECT_EQ(Reference_Vector3{}.Value(), rim::Vec3(0, 0, 0));
    EXPECT_TRUE(Reference_Float{}.useConstant);
}

TEST(Reference, TwoReferencesShareOneVariable) {
    Var_Integer shared;
    Reference_Integer a, b;
    a.useVariable(&shared);
    b.useVariable(&shared);
    a.SetValue(41);
    EXPECT_EQ(b.Value(), 41);
    // b reads the 41 that a wrote and stores 42, which a then sees: neither reference keeps a copy
    // of its own.
    b.SetValue(b.Value() + 1);
    EXPECT_EQ(a.Value(), 42);
    EXPECT_EQ(shared.Value, 42);
}

TEST(Reference, VectorWritesAllComponents) {
    Var_Vector3 v3;
    Reference_Vector3 r3;
    r3.useVariable(&v3);
    r3.SetValue({1, 2, 3});
    EXPECT_EQ(v3.Value, rim::Vec3(1, 2, 3));
    Var_Vector2 v2;
    Reference_Vector2 r2;
    r2.useVariable(&v2);
    r2.SetValue({4, 5});
    EXPECT_EQ(v2.Value, rim::Vec2(4, 5));
}

TEST(Reference, VariableModeWithoutVariableFailsAndNeverFallsBack) {
    Reference_String r;
    r.constantValue = "fallback";
    // In variable mode with no variable, reading and writing both throw. The constant is neither
    // returned nor overwritten, so a forgotten asset shows up as an error and not as a plausible
    // value.
    r.useConstant = false;
    EXPECT_THROW(r.Value(), rim::MissingReferenceError);
    EXPECT_THROW(r.SetValue("x"), rim::MissingReferenceError);
    EXPECT_EQ(r.constantValue, "fallback");

    // A variable that has been unloaded reads the same as none.
    auto gone = std::make_unique<Var_String>();
    r.variable = gone.get();
    // The handle notices that its target has been destroyed, so the read throws instead of
    // following a dangling pointer.
    gone.reset();
    EXPECT_THROW(r.Value(), rim::MissingReferenceError);
}

TEST(Reference, FailingAccessAbandonsOnlyThatOperation) {
    rim::testing::TestWorld w;
    // The lambda sets the fields before the component wakes. That matters for the flags, because
    // the list of chosen events is built at wake and later changes to the mask are not picked up.
    auto& setter = testing::makeWith<G_AddSetString>(w, "setter", [](G_AddSetString& s) {
        s.selectTriggerEvent = 1 << 3;         // OnTrigger
        s.targetVariable.useConstant = false;  // but no variable
        s.newValue.setConstant("hello");
    });
    setter.OnTriggerSetString();
    w.step(10);
    // One trigger gives exactly one error even over ten frames: the failed write is dropped, not
    // retried, and the world keeps stepping.
    ASSERT_EQ(w.log().errorCount(), 1u) << w.log().joined();
    EXPECT_TRUE(testing::onlyMissingReferenceErrors(w.log())) << w.log().joined();
    EXPECT_TRUE(w.log().contains("Var_String"));

    // The next operation tries again and succeeds once the variable is there.
    Var_String v;
    // useConstant is already false, so supplying the variable is enough for the next trigger to
    // succeed. The error count stays at 1.
    setter.targetVariable.variable = &v;
    setter.OnTriggerSetString();
    w.step(10);
    EXPECT_EQ(v.Value, "hello");
    EXPECT_EQ(w.log().errorCount(), 1u);
}

struct FlagCase {
    int32_t stored;
    std::vector<int> chosen;
};

// Runs each stored mask through the decoding function directly and through a timer's wake, so that
// both paths must agree.
class FlagList : public ::testing::TestWithParam<FlagCase> {};

TEST_P(FlagList, ThreeEnumerators) {
    EXPECT_EQ(chosenEnumerators(GetParam().stored, 3), GetParam().chosen);

    // The same through a component's wake.
    rim::testing::TestWorld w;
    auto& timer = testing::makeWith<G_AddSetTimer>(
        w, "timer", [s = GetParam().stored](G_AddSetTimer& t) { t.selectTriggerEvent = s; });
    EXPECT_EQ(timer.selectedEnums, GetParam().chosen);
}

// Bit n selects enumerator n. 6 is binary 110 and gives 1 and 2; -1 has every bit set but yields
// only the three that exist; 8 is bit 3, past the last enumerator, and yields nothing.
INSTANTIATE_TEST_SUITE_P(Stored, FlagList,
                         ::testing::Values(FlagCase{6, {1, 2}}, FlagCase{-1, {0, 1, 2}},
                                           FlagCase{8, {}}, FlagCase{0, {}}, FlagCase{1, {0}}));

TEST(FlagList, FixedAtWake) {
    rim::testing::TestWorld w;
    auto& timer = w.make<G_AddSetTimer>("timer");
    EXPECT_TRUE(timer.selectedEnums.empty());
    // The mask changes but selectedEnums was already built empty, so the trigger below finds
    // OnTrigger not chosen and does nothing.
    timer.selectTriggerEvent = 1 << 2;  // OnTrigger, after wake
    testing::Probe& p = testing::makeProbe(w);
    testing::bind(timer.targetEvents, p);
    timer.OnTriggerActivateTimer();
    w.step(30);
    EXPECT_EQ(p.hits(), 0);
}

TEST(Layers, MaskToList) {
    std::vector<int> none;
    GetSelectedLayers(0, none);
    EXPECT_TRUE(none.empty());

    std::vector<int> all;
    // -1 sets all 32 bits, including the sign bit, so layer 31 has to be found too, and the layers
    // come out in ascending order.
    GetSelectedLayers(-1, all);
    ASSERT_EQ(all.size(), 32u);
    for (int i = 0; i < 32; ++i) EXPECT_EQ(all[i], i);

    std::vector<int> two{3};  // appended to, not cleared
    GetSelectedLayers((1 << 8) | (1 << 9), two);
    EXPECT_EQ(two, (std::vector<int>{3, 8, 9}));
}

TEST(Layers, SingleLayerFromMask) {
    // For a positive mask the result is its highest set bit: 6 gives 2, 1024 gives 10 and INT_MAX
    // gives 30. Zero and negative masks give 31.
    const std::pair<int32_t, int> cases[] = {{1, 0},        {2, 1},      {6, 2},
                                             {1024, 10},    {0, 31},     {-1, 31},
                                             {INT_MIN, 31}, {-1024, 31}, {INT_MAX, 30}};
    for (auto [mask, layer] : cases) EXPECT_EQ(GetSingleLayerIndex(mask), layer) << mask;
}

// Resolves {"asset": name} from a table, as the scene loader does from content/.
class TableContext : public rim::ReadContext {
public:
    std::map<std::string, rim::Object*> assets;
    void resolve(const Json& j, const rim::TypeInfo* expected,
                 std::function<void(rim::Object*)> assign) override {
        auto it = assets.find(j.value("asset", ""));
        // fail must not return, since the following lines dereference the iterator.
        if (it == assets.end()) fail("unknown asset");
        // A null expected type accepts an asset of any type.
        if (expected && !it->second->typeInfo().isA(*expected)) fail("wrong asset type");
        assign(it->second);
    }
    const std::string& file() const override { return file_; }

private:
    std::string file_ = "test.json";
};

TEST(ReferenceFile, ShortAndFullForms) {
    Var_Float score;
    Var_Integer wrongType;
    TableContext ctx;
    ctx.assets["vars/score"] = &score;
    ctx.assets["vars/count"] = &wrongType;
    const rim::FieldType& type = rim::fieldTypeOf<Reference_Float>();

    Reference_Float r;
    // The reader works on an untyped pointer, so the object passed must really be a
    // Reference_Float. A bare number selects constant mode; a bare asset object, read next into
    // the same reference, switches it to variable mode.
    type.read(&r, Json(2.5), ctx);
    EXPECT_TRUE(r.useConstant);
    EXPECT_EQ(r.Value(), 2.5f);

    type.read(&r, Json::parse(R"({"asset": "vars/score"})"), ctx);
    EXPECT_FALSE(r.useConstant);
    EXPECT_EQ(r.variable.get(), &score);

    Reference_Float full;
    // The full form sets the three fields separately, so the constant 3 is kept even though the
    // variable is the one in use.
    type.read(&full, Json::parse(R"({"useConstant": false, "constantValue": 3,
                                     "variable": {"asset": "vars/score"}})"),
              ctx);
    EXPECT_FALSE(full.useConstant);
    EXPECT_EQ(full.constantValue, 3.0f);
    EXPECT_EQ(full.variable.get(), &score);

    // Three inputs are refused: a value of the wrong JSON type, an asset that holds an integer
    // variable, and an object with an unknown key.
    EXPECT_THROW(type.read(&r, Json("text"), ctx), rim::SceneFileError);
    EXPECT_THROW(type.read(&r, Json::parse(R"({"asset": "vars/count"})"), ctx),
                 rim::SceneFileError);
    EXPECT_THROW(type.read(&r, Json::parse(R"({"constant": 1})"), ctx), rim::SceneFileError);
}

TEST(FlagFile, NumberOrNames) {
    TableContext ctx;
    const rim::FieldType& type = rim::fieldTypeOf<EnumFlags<G_AddSetInteger::TimerEvent>>();
    EnumFlags<G_AddSetInteger::TimerEvent> f;
    type.read(&f, Json(6), ctx);
    EXPECT_EQ(f.bits, 6);
    // Names turn into bits by their position: OnEnable is bit 1 and OnTrigger bit 3, which makes 2
    // + 8 = 10. Numbers are stored as given, so -1 below is not cut down to the declared
    // enumerators.
    type.read(&f, Json::parse(R"(["OnEnable", "OnTrigger"])"), ctx);
    EXPECT_EQ(f.bits, (1 << 1) | (1 << 3));
    type.read(&f, Json(-1), ctx);
    EXPECT_EQ(f.bits, -1);
    // A misspelt name is an error, not an ignored entry, and so is a number with a fraction.
    EXPECT_THROW(type.read(&f, Json::parse(R"(["OnEnabled"])"), ctx), rim::SceneFileError);
    EXPECT_THROW(type.read(&f, Json(1.5), ctx), rim::SceneFileError);
}

}  // namespace
}  // namespace quorvel
