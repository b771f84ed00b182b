// Scene-file text from the fuzzer into a fresh runtime whose content folder holds a few
// assets and prefabs. Whatever the text, the loader must not crash, must leave nothing
// behind when it refuses, and a scene it accepts must write out as a file it accepts.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/core/engine.h"
#include "platform/core/reflect/type_builder.h"
#include "platform/core/scenes/asset_database.h"
#include "platform/core/scenes/scene_file_loader.h"
#include "platform/core/scenes/scene_file_writer.h"

namespace fuzz {

enum class Mode { Slow, Fast };

// A plain struct that holds references in a list, so the loader also has to resolve references
// nested inside values and inside lists of values.
struct Range {
    RIM_STRUCT(Range)
    float min = 0, max = 1;
    std::vector<rim::Ref<rim::Transform>> marks;
};

class Var : public rim::Asset {
    RIM_OBJECT(Var)
public:
    int Value = 0;
};

// An asset that can point to other assets, to a prefab and to action targets. The content files
// use it to build a cycle.
class Link : public rim::Asset {
    RIM_OBJECT(Link)
public:
    rim::Ref<rim::Asset> other;
    rim::Ref<rim::SceneObject> prefab;
    rim::ActionList calls;
};

class Counter : public rim::Component {
    RIM_OBJECT(Counter)
public:
    int count = 0;
    rim::Ref<Var> total;
    rim::ActionList onChanged;
    void Add(int n) { count += n; }
    void Ping() {}
};

// Mixes many kinds of field, from numbers and nested lists to references to objects, components
// and assets, so that fuzzed text can reach many of the loader's conversions.
class Probe : public rim::Component {
    RIM_OBJECT(Probe)
public:
    bool flag = false;
    int number = 0;
    float speed = 0;
    std::string label;
    rim::Vec2 v2;
    rim::Vec3 v3;
    rim::Vec4 v4;
    rim::Quat spin;
    rim::Color tint;
    rim::Gradient gradient;
    Mode mode = Mode::Slow;
    Range range;
    std::vector<Range> ranges;
    std::vector<std::vector<float>> grid;
    std::vector<bool> flags;
    rim::Ref<rim::SceneObject> object;
    rim::Ref<rim::Transform> transform;
    rim::Ref<Counter> counter;
    rim::Ref<Var> variable;
    rim::Ref<rim::Asset> anyAsset;
    std::vector<rim::Ref<rim::Component>> components;
    rim::ActionList actions;
    int hiddenState = 0;
    // The operations differ in argument type and do nothing, so action lists are tried against
    // several signatures without side effects.
    void Say(const std::string&) {}
    void Aim(rim::Transform*) {}
    void Toggle(bool) {}
    void Scale(float) {}
};

// The numbers must match the enumerators' values, which start at 0 for Slow.
RIM_ENUM_NAMES(Mode, "Mode", ({{"Slow", 0}, {"Fast", 1}}));
// Registered with no base type, since Range is a plain struct and not an object.
RIM_REGISTER(Range, void, "Fuzz.Range") {
    t.field("min", &Range::min);
    t.field("max", &Range::max);
    t.field("marks", &Range::marks);
}
RIM_REGISTER(Var, rim::Asset, "Fuzz.Var") {
    t.field("Value", &Var::Value);
}
RIM_REGISTER(Link, rim::Asset, "Fuzz.Link") {
    t.field("other", &Link::other);
    t.field("prefab", &Link::prefab);
    t.field("calls", &Link::calls);
}
RIM_REGISTER(Counter, rim::Component, "Fuzz.Counter") {
    t.field("count", &Counter::count);
    t.field("total", &Counter::total);
    t.field("onChanged", &Counter::onChanged);
    t.op("Add", &Counter::Add);
    t.op("Ping", &Counter::Ping);
}
RIM_REGISTER(Probe, rim::Component, "Fuzz.Probe") {
    t.field("flag", &Probe::flag);
    t.field("number", &Probe::number);
    t.field("speed", &Probe::speed);
    t.field("label", &Probe::label);
    t.field("v2", &Probe::v2);
    t.field("v3", &Probe::v3);
    t.field("v4", &Probe::v4);
    t.field("spin", &Probe::spin);
    t.field("tint", &Probe::tint);
    t.field("gradient", &Probe::gradient);
    t.field("mode", &Probe::mode);
    t.field("range", &Probe::range);
    t.field("ranges", &Probe::ranges);
    t.field("grid", &Probe::grid);
    t.field("flags", &Probe::flags);
    t.field("object", &Probe::object);
    t.field("transform", &Probe::transform);
    t.field("counter", &Probe::counter);
    t.field("variable", &Probe::variable);
    t.field("anyAsset", &Probe::anyAsset);
    t.field("components", &Probe::components);
    t.field("actions", &Probe::actions);
    // Registered through hidden and not field, so text that names it meets a different kind of
    // member than those above.
    t.hidden("hiddenState", &Probe::hiddenState);
    t.op("Say", &Probe::Say);
    t.op("Aim", &Probe::Aim);
    t.op("Toggle", &Probe::Toggle);
    t.op("Scale", &Probe::Scale);
}

namespace {

std::filesystem::path gContent;

// Takes the path without its extension and makes the folders first, since an output stream does
// not create them. The temporary stream closes at the end of the statement, so the text is on disk
// on return.
void write(const std::string& path, const std::string& text) {
    std::filesystem::path file = gContent / (path + ".json");
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

// Drops all messages: refused input is the normal case here, and logging it would slow the runs
// and flood the output.
class Silent : public rim::LogSink {
public:
    void write(rim::LogLevel, std::string_view) override {}
};

}  // namespace
}  // namespace fuzz

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // One fixed folder, written afresh at every start: libFuzzer may leave without running
    // exit handlers, so a fresh folder per run would pile up.
    fuzz::gContent = std::filesystem::temp_directory_path() / "rim-fuzz-scene-loader" / "content";
    std::error_code ec;
    // The error_code overload reports a failure without throwing. The result is not needed,
    // because the files below are written over whatever is left.
    std::filesystem::remove_all(fuzz::gContent, ec);
    using fuzz::write;
    write("vars/score", R"({"type": "Fuzz.Var", "fields": {"Value": 3}})");
    // This asset and the next refer to each other, so loading either must cope with a cycle. The
    // second also leads on to a prefab, and from there to vars/score.
    write("vars/a", R"({"type": "Fuzz.Link", "fields": {"other": {"asset": "vars/b"}}})");
    write("vars/b", R"({"type": "Fuzz.Link", "fields": {"other": {"asset": "vars/a"},
        "prefab": {"asset": "prefabs/car"}, "calls": [{"target": {"asset": "vars/a"}, "op": "x"}]}})");
    // Text where an integer belongs, and below it JSON that stops halfway: a scene can be well
    // formed and still fail on an asset it refers to.
    write("vars/bad", R"({"type": "Fuzz.Var", "fields": {"Value": "x"}})");
    write("vars/broken", "{\"type\": ");
    write("prefabs/wheel", R"({"objects": [{"id": "w", "name": "Wheel", "components": [
        {"type": "Fuzz.Counter", "fields": {"total": {"asset": "vars/score"}}}]}]})");
    // Its first object refers to "fl" and "body" before they are declared, so references can only
    // be resolved once all objects are known. It also refers to its own prefab as an asset and
    // overrides a value inside the nested wheel.
    write("prefabs/car", R"({"objects": [
        {"id": "root", "name": "Car", "components": [{"type": "Fuzz.Probe", "fields": {
            "object": {"asset": "prefabs/car"}, "counter": {"ref": "fl"}, "transform": {"ref": "body"}}}]},
        {"id": "body", "name": "Body", "parent": "root"},
        {"prefab": "prefabs/wheel", "id": "fl", "name": "FL", "parent": "body",
         "overrides": {"": {"components": [{"type": "Fuzz.Counter", "fields": {"count": 2}}]}}}]})");
    // A prefab that contains itself; expanding it without a check would never end.
    write("prefabs/loop",
          R"({"objects": [{"id": "r"}, {"prefab": "prefabs/loop", "parent": "r"}]})");
    write("prefabs/bad", R"({"objects": [{"id": "r", "components": [{"type": "Nope"}]}]})");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Static, so the sink set by pointer on the next line stays alive after this call returns.
    static fuzz::Silent silent;
    rim::Log::setSink(&silent);
    // Taken before the runtime exists, so that objects living outside it do not count as leaks.
    const size_t baseline = rim::Object::liveCount();
    {
        rim::Runtime rt;
        rim::AssetDatabase& db = rim::AssetDatabase::install(rt, rim::ContentRoot(fuzz::gContent));
        rim::Scene& scene = rt.createScene("fuzz");
        rim::SceneFileLoader loader(rt, db);
        // The input has no terminating zero, so its length must travel with it; the view is valid
        // for this call.
        std::string_view text(reinterpret_cast<const char*>(data), size);
        if (loader.loadText(scene, text, "fuzz.json")) {
            // Activated before writing, so the round trip covers the state of live objects and not
            // just freshly loaded values.
            rt.activate(loader.objects());
            std::string written = rim::writeSceneJson(scene, &db).dump();
            rim::Scene& again = rt.createScene("again");
            if (!loader.loadText(again, written, "written.json")) {
                // The fuzzer keeps the input it supplied, not the text written from it, so that
                // text is printed before aborting.
                fprintf(stderr, "the written scene does not read back:\n%s\n%s\n", written.c_str(),
                        loader.errors().front().what());
                abort();
            }
        } else {
            if (loader.errors().empty()) abort();  // refused without saying why
            // A refusal must be complete: objects, assets and prefabs loaded before the error was
            // met have to be taken out again, even if they were valid themselves.
            if (scene.objectCount() != 0 || db.assetCount() != 0 || db.prefabCount() != 0) abort();
        }
        // One frame runs after a refusal as well, so anything left half-built gets a chance to
        // fail.
        rt.step(1.0f / 60);
    }
    // Must stay after the block, whose closing brace destroys the runtime and what it owns.
    // Aborting is what makes libFuzzer save the input as a finding.
    if (rim::Object::liveCount() != baseline) abort();  // something outlived its runtime
    return 0;
}
