/*
 * Runs the real program once under its built-in driver and turns what it leaves behind into data
 * that level tests can check. The JSON-lines trace supplies scene loads, finished levels,
 * preference writes and errors; the printed output supplies the level lines; a second command
 * lists the stored preferences. These sources are gathered separately so that tests can compare
 * one against another. The exit code and logged errors are only recorded, so a test checks them
 * itself before relying on the rest, then can pass the run to the retry check.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "level_content.h"
#include "tests/app/app_test_support.h"

namespace leveltest {

// One run of the real program with the built-in driver, read back from its trace, its level
// lines and the store it left behind.
struct PlayedRun {
    struct Load {
        int64_t frame;
        int index;
        std::string name;
        int display;  // "_currentDisplayIndex" as stored when the scene loaded
    };
    struct Finish {
        int64_t frame;
        bool success;
        std::string level;
    };
    // The value stays text whatever its type, so a reader must look at the type before comparing:
    // floats need a numeric tolerance, other values can match exactly.
    struct Set {
        int64_t frame;
        std::string key, type, value;
    };
    struct LevelLine {
        int display, scene;
        bool complete;
        double money;
    };
    struct Stored {
        std::string type, value;
    };

    apptest::Result result;
    std::vector<Load> loads;  // the start scene included
    std::vector<Finish> finishes;
    // Holds each write in trace order, including those to keys deleted later, unlike the
    // last-write map.
    std::vector<Set> sets;
    std::vector<std::string> errors;  // error lines logged during the run
    std::vector<LevelLine> levels;
    std::map<std::string, Stored> store;  // `prefs list` after the run
    std::map<std::string, Set> lastSet;   // the trace's last word on each key
    int failures() const {
        int n = 0;
        for (const auto& f : finishes) n += f.success ? 0 : 1;
        return n;
    }
    // Counts only what a load has shown: a win with no scene load after it does not raise this
    // number.
    int lastDisplay() const { return loads.empty() ? 0 : loads.back().display; }
};

inline std::string describe(const PlayedRun::Load& l) {
    return "scene " + std::to_string(l.index) + " (" + l.name + ") at display " +
           std::to_string(l.display) + ", frame " + std::to_string(l.frame);
}

// Plays `args` (the level count, seed, driver options) from the empty data folder `data`.
inline PlayedRun play(const apptest::TempDir& tmp, const std::string& args) {
    PlayedRun run;
    std::string data = apptest::quoted((tmp / "data").string());
    std::string trace = (tmp / "trace.jsonl").string();
    run.result =
        apptest::run(apptest::rimrush("run --headless --autoplay --data-dir " + data + " --trace " +
                                          apptest::quoted(trace) + " " + args,
                                      contentDir()),
                     tmp);

    // The trace's load events are not asked for a display number, so the latest write is carried
    // along. A load before the first write gets 0.
    int display = 0;
    std::istringstream lines(apptest::readFile(trace));
    std::string line;
    // Order matters here: a write of 5 followed by a load gives that load display 5, while a load
    // placed before the write keeps the old number. A malformed line or a missing field throws.
    while (std::getline(lines, line)) {
        nlohmann::json l = nlohmann::json::parse(line);
        const std::string& event = l.at("event").get_ref<const std::string&>();
        int64_t frame = l.at("frame");
        if (event == "scene_load") {
            run.loads.push_back({frame, l.at("index"), l.at("name"), display});
        } else if (event == "analytics" && l.at("name") == "level_finished") {
            run.finishes.push_back({frame, l.at("success"), l.at("level")});
        } else if (event == "prefs_set") {
            PlayedRun::Set s{frame, l.at("key"), l.at("type"), l.at("value")};
            if (s.key == "_currentDisplayIndex") display = std::stoi(s.value);
            run.sets.push_back(s);
            run.lastSet[s.key] = s;
        } else if (event == "prefs_delete") {
            // Deletions are mirrored so that the map can be compared with the final store;
            // otherwise a deleted key would look like a lost write.
            if (l.contains("all"))
                run.lastSet.clear();
            else
                run.lastSet.erase(l.at("key").get<std::string>());
        } else if (event == "log" && l.at("level") == "error") {
            run.errors.push_back("frame " + std::to_string(frame) + ": " +
                                 l.at("text").get<std::string>());
        }
    }

    // The money must be whole digits followed by a space. A line with display=5 scene=21
    // result=failed and money=120 becomes display 5, scene 21, not complete, 120.0.
    std::regex level(
        R"(level display=(\d+) scene=(\d+) result=(complete|failed) .* money=(-?\d+) )");
    std::istringstream out(run.result.out);
    while (std::getline(out, line)) {
        std::smatch m;
        if (std::regex_search(line, m, level))
            run.levels.push_back(
                {std::stoi(m[1]), std::stoi(m[2]), m[3] == "complete", std::stod(m[4])});
    }

    apptest::TempDir listing;
    apptest::Result list =
        apptest::run(apptest::rimrush("prefs --data-dir " + data + " list", contentDir()), listing);
    std::istringstream rows(list.out);
    while (std::getline(rows, line)) {
        // Rows are key, type and value split at the first two tabs, so further tabs stay in the
        // value. Rows with fewer than two tabs are skipped.
        size_t a = line.find('\t'), b = line.find('\t', a + 1);
        if (a == std::string::npos || b == std::string::npos) continue;
        run.store[line.substr(0, a)] = {line.substr(a + 1, b - a - 1), line.substr(b + 1)};
    }
    return run;
}

// A failed level is retried: the same scene at the same display number. A won one moves the
// display number on by one. Every load after the first level is preceded by exactly one
// finished level.
inline void expectRetriesAndAdvances(const PlayedRun& run) {
    size_t finish = 0;
    const PlayedRun::Load* previous = nullptr;
    for (const auto& load : run.loads) {
        if (load.index == 0) continue;
        if (previous) {
            std::vector<const PlayedRun::Finish*> between;
            // The cursor only moves forward, so a finish is charged to one load. A finish in the
            // same frame as the load counts as before it; finishes after the last load are not
            // examined.
            while (finish < run.finishes.size() && run.finishes[finish].frame <= load.frame)
                between.push_back(&run.finishes[finish++]);
            if (between.size() != 1) {
                ADD_FAILURE() << between.size() << " level(s) finished between "
                              << describe(*previous) << " and " << describe(load);
                // Moving on from this load keeps one missing or extra finish from spoiling the
                // later comparisons.
                previous = &load;
                continue;
            }
            // After a win at display 4 the next load must show 5, and its scene is left to the
            // caller; after a failure both scene and display 4 must repeat.
            if (between[0]->success) {
                EXPECT_EQ(load.display, previous->display + 1)
                    << "after winning " << describe(*previous) << " came " << describe(load);
            } else {
                EXPECT_EQ(load.index, previous->index)
                    << "the retry of " << describe(*previous) << " loaded " << describe(load);
                EXPECT_EQ(load.display, previous->display)
                    << "the retry of " << describe(*previous) << " loaded " << describe(load);
            }
        }
        previous = &load;
    }
}

}  // namespace leveltest
