#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>

namespace rim {
class Runtime;
class AudioOutput;
class Haptics;
class PrefsStore;
}  // namespace rim

namespace app {

struct EngineConfig {
    // The player's data folder (preferences, analytics); empty: the default folder.
    std::filesystem::path dataDir;
    // In-memory preferences instead of the file (tests).
    bool memoryPrefs = false;
    std::optional<uint32_t> seed;
    // The build list to play (a content path without .json); empty: "build".
    std::string buildList;
    // Real backends from the app; null: the headless recorders.
    std::shared_ptr<rim::AudioOutput> audio;
    std::shared_ptr<rim::Haptics> haptics;
};

// Everything a scene needs, installed on one runtime in frame order: preferences, input,
// physics (3D, 2D), navigation, the UI event system, tweens, audio, haptics, analytics and
// the content folder with its build list. False (logged) when the content folder is missing.
bool installEngine(rim::Runtime& rt, const EngineConfig& config);

std::filesystem::path dataDirOf(const EngineConfig& config);

}  // namespace app
