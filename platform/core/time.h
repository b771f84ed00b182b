#pragma once

#include <cstdint>

namespace rim {

// The frame clocks. Scaled time follows timeScale; unscaled time follows the frame time
// the loop was given. Inside a physics tick deltaTime() reads the fixed step.
class Time {
public:
    float deltaTime() const { return inFixedStep_ ? fixedDeltaTime_ : deltaTime_; }
    float unscaledDeltaTime() const { return unscaledDeltaTime_; }
    float fixedDeltaTime() const { return fixedDeltaTime_; }
    float maximumDeltaTime() const { return maximumDeltaTime_; }
    float timeScale() const { return timeScale_; }
    float time() const { return static_cast<float>(inFixedStep_ ? fixedTime_ : time_); }
    double timeAsDouble() const { return time_; }
    float unscaledTime() const { return static_cast<float>(unscaledTime_); }
    double unscaledTimeAsDouble() const { return unscaledTime_; }
    float fixedTime() const { return static_cast<float>(fixedTime_); }
    float realtimeSinceStartup() const { return static_cast<float>(unscaledTime_); }
    // Game time since the last single-mode scene load (or since the runtime started).
    float timeSinceLevelLoad() const { return static_cast<float>(time_ - levelLoadTime_); }
    int64_t frameCount() const { return frameCount_; }
    int64_t fixedStepCount() const { return fixedSteps_; }
    bool inFixedStep() const { return inFixedStep_; }
    // -1: the platform's default (the app runs at 60 then).
    int targetFrameRate() const { return targetFrameRate_; }

    // Negative scales are refused (kept at the previous value).
    void setTimeScale(float scale);
    void setFixedDeltaTime(float step);
    void setMaximumDeltaTime(float max);
    void setTargetFrameRate(int fps) { targetFrameRate_ = fps; }

private:
    friend class Runtime;
    float deltaTime_ = 0;
    float unscaledDeltaTime_ = 0;
    float fixedDeltaTime_ = 0.02f;
    float maximumDeltaTime_ = 1.0f / 3.0f;
    float timeScale_ = 1;
    double time_ = 0;
    double unscaledTime_ = 0;
    double fixedTime_ = 0;
    double levelLoadTime_ = 0;
    double accumulator_ = 0;
    int64_t frameCount_ = 0;
    int64_t fixedSteps_ = 0;
    bool inFixedStep_ = false;
    int targetFrameRate_ = -1;
};

}  // namespace rim
