/*
 * Checked setters for the clock settings: a refused value leaves the previous one in place, and
 * the negated comparisons also turn away NaN, for which >= and > are false.
 */
#include "platform/core/time.h"

#include <cmath>

#include "platform/core/log.h"

namespace rim {

void Time::setTimeScale(float scale) {
    if (!(scale >= 0.0f) || std::isinf(scale)) {
        Log::error("Time scale must be a finite number of 0 or more");
        return;
    }
    timeScale_ = scale;
}

void Time::setFixedDeltaTime(float step) {
    if (!(step > 0.0001f)) {
        Log::error("Fixed time step must be above 0.0001 s");
        return;
    }
    fixedDeltaTime_ = step;
}

void Time::setMaximumDeltaTime(float max) {
    if (!(max > 0.0f)) return;
    maximumDeltaTime_ = max;
}

}  // namespace rim
