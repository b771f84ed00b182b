#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace rim {
class Runtime;
}

namespace app {

// `play --watch`: looks at the running scene's files (the scene, and every prefab and asset
// it refers to) a few times a second and, when one changed, reloads the scene in place.
// An edit with faults leaves the last good scene running; the faults are logged and kept
// here for the window to show until a later edit reads cleanly. One thread: the files are
// looked at from the frame loop, never from a watcher thread.
class SceneWatcher {
public:
    static constexpr float kPollSeconds = 0.25f;

    explicit SceneWatcher(rim::Runtime& rt);

    // After each frame, with the frame's real time.
    void afterFrame(float realSeconds);
    // Looks now; true when a reload was started (it happens at the next frame's start).
    bool poll();

    // The faults of the last edit that did not read; empty while the scene is good.
    const std::vector<std::string>& faults() const { return faults_; }
    int reloads() const { return reloads_; }
    // The running scene's file ("scenes/level01"); empty when it has none.
    const std::string& sceneFile() const { return scene_; }

private:
    struct Stamp {
        std::string logical;
        std::filesystem::path file;
        std::filesystem::file_time_type time{};
        uintmax_t size = 0;
        bool exists = false;
        bool operator==(const Stamp& o) const {
            return time == o.time && size == o.size && exists == o.exists;
        }
    };
    std::string runningSceneFile() const;
    void watch(const std::string& scene);
    Stamp stampOf(const std::string& logical) const;

    rim::Runtime& rt_;
    std::string scene_;
    std::vector<Stamp> stamps_;
    std::vector<std::string> faults_;
    float sinceLook_ = kPollSeconds;  // the first frame looks at once
    int reloads_ = 0;
};

}  // namespace app
