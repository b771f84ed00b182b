/*
 * Looks up clips by name for the sound components, loading each from the content folder on first
 * request and answering from a cache afterwards. installAudio() creates the service and registers
 * it with the runtime, where of() finds it again.
 */
#include "platform/audio/audio_system.h"

#include <cstdlib>

#include "platform/audio/audio_recorder.h"
#include "platform/core/log.h"
#include "platform/core/math/mathf.h"
#include "platform/core/runtime.h"

namespace rim {

namespace {

// Judged on the path text alone: "a/../../b" normalises to "../b", drops to depth -1 and is
// refused, while "sounds/../hit.wav" stays inside. Absolute paths and drive names are refused
// first, since joining one could discard the root.
bool leavesRoot(const std::filesystem::path& p) {
    if (p.is_absolute() || p.has_root_name()) return true;
    int depth = 0;
    for (const auto& part : p.lexically_normal()) {
        if (part == "..")
            --depth;
        else if (part != ".")
            ++depth;
        if (depth < 0) return true;
    }
    return false;
}

}  // namespace

// A null output is replaced by a recorder, so output() can dereference without a check.
AudioSystem::AudioSystem(std::shared_ptr<AudioOutput> output, std::filesystem::path contentRoot)
    : output_(output ? std::move(output) : std::make_shared<AudioRecorder>()),
      root_(std::move(contentRoot)) {}

std::shared_ptr<const AudioClip> AudioSystem::clip(const std::string& name) {
    if (name.empty()) return nullptr;
    if (auto it = clips_.find(name); it != clips_.end()) return it->second;
    std::shared_ptr<const AudioClip> loaded;
    std::filesystem::path rel(name);
    if (leavesRoot(rel)) {
        Log::error("audio: clip path \"" + name + "\" leaves the content folder; refused");
    } else {
        std::string error;
        loaded = AudioClip::loadWav(root_ / rel, error);
        if (!loaded) Log::warning("audio: " + error);
    }
    clips_[name] = loaded;  // a failure is remembered too, so it is logged once
    return loaded;
}

// Replaces any entry of that name, including a remembered failure, and clip() then finds it
// without touching a file.
void AudioSystem::addClip(const std::string& name, std::shared_ptr<const AudioClip> clip) {
    clips_[name] = std::move(clip);
}

void AudioSystem::setMasterVolume(float v) {
    masterVolume_ = mathf::clamp01(v);
}

AudioSystem* AudioSystem::of(const Runtime& rt) {
    return rt.service<AudioSystem>();
}

AudioSystem& installAudio(Runtime& rt, std::shared_ptr<AudioOutput> output,
                          std::filesystem::path contentRoot) {
    if (contentRoot.empty()) {
        const char* env = std::getenv("RIMRUSH_CONTENT");
        // A variable that is set but empty counts as unset.
        contentRoot = env && *env ? env : "content";
    }
    auto sys = std::make_shared<AudioSystem>(std::move(output), std::move(contentRoot));
    rt.services().set<AudioSystem>(sys);
    return *sys;
}

}  // namespace rim
