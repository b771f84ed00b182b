#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/prefs/prefs_store.h"

namespace app {

// What a recording's first line says about the session it holds:
//   recording version=V seed=S scene=NAME size=WxH step=fixed|clock
// A replay starts from the same seed, scene and screen size; `step=clock` says the
// session stepped by the wall clock, so its times only come close on replay.
// The runtime's random seed when none is given.
constexpr uint32_t kDefaultSeed = 0x5eed;

struct RecordingHeader {
    std::string version;
    uint32_t seed = 0;
    std::string scene = "0";  // as --scene takes it
    int width = 0, height = 0;
    bool fixedStep = true;
};

std::string formatRecordingHeader(const RecordingHeader& h);
// `rest` is the line after the verb; false with `error` naming the faulty field.
bool parseRecordingHeader(std::string_view rest, RecordingHeader& h, std::string& error);

// A stored value the session started from, one a line after the header:
//   stored int "CurrentLevel" 3
//   stored text "parametername" "Level 4"
// Keys and texts are JSON strings ('#' written as \u0023, so no comment cuts them).
std::string formatStoredLine(const rim::PrefsEntry& e);
bool parseStoredLine(std::string_view rest, rim::PrefsEntry& e, std::string& error);

// Seconds with up to six decimals and no trailing zeros ("0.05", "2", "1.016667").
std::string formatSeconds(double seconds);

// The recording's own trace is kept beside it under this name.
std::string traceBeside(const std::string& recordingPath);

}  // namespace app
