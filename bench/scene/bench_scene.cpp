// Reading a scene of 2,000 objects from JSON: each object has a transform, a parent for
// nine in ten, and two components whose fields hold numbers, a vector, references by id,
// an asset reference and an ActionList. The baseline is parsing the same text as JSON
// alone, measured in the same run; "x_parse" is the load time over the parse time.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/core/engine.h"
#include "platform/core/reflect/type_builder.h"
#include "platform/core/scenes/asset_database.h"
#include "platform/core/scenes/content_json.h"
#include "platform/core/scenes/scene_file_loader.h"

namespace bench {

class Score : public rim::Asset {
    RIM_OBJECT(Score)
public:
    int Value = 0;
};

class Mover : public rim::Component {
    RIM_OBJECT(Mover)
public:
    float speed = 1;
    int lane = 0;
    rim::Vec3 offset;
    rim::Ref<rim::Transform> target;
    rim::Ref<Score> score;
    // Does nothing itself; it is the op that every onHit entry in the generated scene names.
    void Go() {}
};

class Trigger : public rim::Component {
    RIM_OBJECT(Trigger)
public:
    bool once = true;
    std::string label;
    rim::ActionList onHit;
};

// The type and field names registered here and below are the ones the JSON uses, so a rename must
// also be made in sceneText() and in the score file that Content writes.
RIM_REGISTER(Score, rim::Asset, "Bench.Score") {
    t.field("Value", &Score::Value);
}
RIM_REGISTER(Mover, rim::Component, "Bench.Mover") {
    t.field("speed", &Mover::speed);
    t.field("lane", &Mover::lane);
    t.field("offset", &Mover::offset);
    t.field("target", &Mover::target);
    t.field("score", &Mover::score);
    t.op("Go", &Mover::Go);
}
RIM_REGISTER(Trigger, rim::Component, "Bench.Trigger") {
    t.field("once", &Trigger::once);
    t.field("label", &Trigger::label);
    t.field("onHit", &Trigger::onHit);
}

namespace {

constexpr int kObjects = 2000;

std::string sceneText() {
    rim::Json objects = rim::Json::array();
    for (int i = 0; i < kObjects; ++i) {
        std::string id = "o" + std::to_string(i);
        // Every tenth object is a root and the nine after it are its children: 27 gets parent o20.
        // A parent therefore comes before its children in the text.
        int root = i - i % 10;
        // In nlohmann/json a brace list becomes an object when every element is a pair led by a
        // string, and an array otherwise. So the transform is an object and its position an array
        // of three numbers.
        rim::Json o = {
            {"id", id},
            {"name", "Object " + std::to_string(i)},
            {"transform", {{"position", {i * 0.5, 0, i % 7}}, {"rotation", {0, i % 360, 0}}}}};
        if (i != root) o["parent"] = "o" + std::to_string(root);
        // 7919 shares no factor with 2000, so each object is the target of exactly one other or of
        // itself. Object 1 points to o1919 and object 2 to o1838, while object 0 points to itself.
        // The largest product is under 16 million, well within int.
        std::string other = "o" + std::to_string((i * 7919) % kObjects);  // often forward
        o["components"] = rim::Json::array(
            {{{"type", "Bench.Mover"},
              {"fields",
               {{"speed", 1.5 + i % 3},
                {"lane", i % 4},
                {"offset", {0, 1, 0}},
                {"target", {{"ref", other}}},
                {"score", {{"asset", "vars/score"}}}}}},
             {{"type", "Bench.Trigger"},
              {"fields",
               {{"label", "trigger " + std::to_string(i)},
                {"onHit",
                 {{{"target", {{"ref", other}, {"component", "Bench.Mover"}}}, {"op", "Go"}}}}}}}});
        objects.push_back(std::move(o));
    }
    return rim::Json{{"objects", objects}}.dump(1);
}

// Owns a temporary content folder holding the one asset the scene refers to: the reference
// "vars/score" stands for vars/score.json under folder(). It must outlive the loads that read from
// it.
class Content {
public:
    Content() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "rim-bench-XXXXXX").string();
        // mkdtemp replaces the X's in place, so the string must be writable and is kept as the
        // base only after the call succeeds.
        if (!mkdtemp(pattern.data())) abort();
        base_ = pattern;
        std::filesystem::create_directories(base_ / "content" / "vars");
        // The stream is a temporary, closed at the end of this statement, so the text is written
        // out before a load opens the file.
        std::ofstream(base_ / "content" / "vars" / "score.json")
            << R"({"type": "Bench.Score", "fields": {"Value": 0}})";
    }
    ~Content() {
        std::error_code ec;
        // The error_code overload reports failure without throwing a filesystem error out of the
        // destructor.
        std::filesystem::remove_all(base_, ec);
    }
    std::filesystem::path folder() const { return base_ / "content"; }

private:
    std::filesystem::path base_;
};

// Mean seconds for one parse over ten rounds, through the same checking parser as
// BM_ParseJsonOnly. Freeing each document counts towards the time.
double parseSeconds(const std::string& text) {
    using clock = std::chrono::steady_clock;
    constexpr int kRounds = 10;
    auto start = clock::now();
    for (int i = 0; i < kRounds; ++i) {
        std::vector<rim::SceneFileError> errors;
        auto doc = rim::parseContentJson(text, "bench.json", errors);
        benchmark::DoNotOptimize(doc);
    }
    return std::chrono::duration<double>(clock::now() - start).count() / kRounds;
}

void BM_ParseJsonOnly(benchmark::State& state) {
    std::string text = sceneText();
    for (auto _ : state) {
        std::vector<rim::SceneFileError> errors;
        auto doc = rim::parseContentJson(text, "bench.json", errors);
        benchmark::DoNotOptimize(doc);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

// Plain parsing without the duplicate-key check, for scale.
void BM_ParsePlainJson(benchmark::State& state) {
    std::string text = sceneText();
    for (auto _ : state) {
        auto doc = rim::Json::parse(text);
        benchmark::DoNotOptimize(doc);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

void BM_LoadScene2000(benchmark::State& state) {
    std::string text = sceneText();
    Content content;
    rim::LogCapture quiet;
    // Measured before the loop on the very text that is loaded, so both sides of the x_parse ratio
    // come from the same input.
    double parse = parseSeconds(text);
    double total = 0;
    for (auto _ : state) {
        // A new runtime for each round keeps the objects of earlier loads out of this one. Its
        // set-up comes before the clock starts.
        auto rt = std::make_unique<rim::Runtime>();
        rim::AssetDatabase& db =
            rim::AssetDatabase::install(*rt, rim::ContentRoot(content.folder()));
        rim::Scene& scene = rt->createScene("bench");
        rim::SceneFileLoader loader(*rt, db);
        auto start = std::chrono::steady_clock::now();
        bool ok = loader.loadText(scene, text, "bench.json");
        double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (!ok) state.SkipWithError(loader.errors().front().what());
        // Only the loadText() call is reported; this works together with UseManualTime() in the
        // registration, without which set-up and teardown would count too.
        state.SetIterationTime(seconds);
        total += seconds;
        rt.reset();  // not timed
    }
    state.counters["objects"] = kObjects;
    // Mean load time over mean parse time: loads of 30 ms against parses of 10 ms give 3.
    state.counters["x_parse"] = (total / static_cast<double>(state.iterations())) / parse;
    state.SetItemsProcessed(state.iterations() * kObjects);
}

BENCHMARK(BM_ParsePlainJson)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseJsonOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadScene2000)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench

BENCHMARK_MAIN();
