/*
 * Keeps one process-wide set of frame clocks, which BeginFrame advances and the getters read. A
 * frame's step is the difference between two real times; it is clamped, then summed into the
 * unscaled clock and, multiplied by the scale, into the game clock. Real time since start is kept
 * apart and is not clamped.
 */
#include "engine/Time.h"

#include <string>

#include "engine/Log.h"

namespace eng {
namespace {
struct TimeState {
    double realStart = -1;
    double realNow = 0;
    double lastReal = 0;
    float delta = 0;
    float unscaledDelta = 0;
    double gameTime = 0;
    double unscaledTime = 0;
    int64_t frame = 0;
    float scale = 1;
    float maxDelta = 1.0f / 3.0f;
    int targetFps = -1;
    int vsync = 1;
};
TimeState& S() {
    static TimeState s;
    return s;
}
}  // namespace

float Time::DeltaTime() {
    return S().delta;
}
float Time::UnscaledDeltaTime() {
    return S().unscaledDelta;
}
float Time::GameTime() {
    return static_cast<float>(S().gameTime);
}
double Time::GameTimeExact() {
    return S().gameTime;
}
float Time::UnscaledTime() {
    return static_cast<float>(S().unscaledTime);
}
float Time::RealtimeSinceStartup() {
    return static_cast<float>(S().realNow);
}
double Time::RealtimeExact() {
    return S().realNow;
}
int64_t Time::FrameCount() {
    return S().frame;
}
float Time::TimeScale() {
    return S().scale;
}
void Time::SetTimeScale(float scale) {
    // Written as a negated test so that NaN, for which any comparison with 0 is false, is refused
    // too.
    if (!(scale >= 0)) {
        Log::Error("Time scale must be 0 or more, not " + std::to_string(scale));
        return;
    }
    S().scale = scale;
}
float Time::MaximumDeltaTime() {
    return S().maxDelta;
}
void Time::SetMaximumDeltaTime(float seconds) {
    if (seconds > 0) S().maxDelta = seconds;
}
int Time::TargetFrameRate() {
    return S().targetFps;
}
void Time::SetTargetFrameRate(int fps) {
    S().targetFps = fps;
}
int Time::VSyncCount() {
    return S().vsync;
}
void Time::SetVSyncCount(int count) {
    S().vsync = count < 0 ? 0 : count;
}

void Time::Start(double realTime) {
    S() = TimeState{};
    S().realStart = realTime;
    S().lastReal = realTime;
}

void Time::BeginFrame(double realTime) {
    TimeState& s = S();
    // Without an earlier Start, the first frame sets the origin itself and has a step of 0.
    if (s.realStart < 0) {
        s.realStart = realTime;
        s.lastReal = realTime;
    }
    s.realNow = realTime - s.realStart;
    double step = realTime - s.lastReal;
    s.lastReal = realTime;
    if (step < 0) step = 0;
    // With a cap of 0.25 and a scale of 0.5, a stall of 2 seconds gives an unscaled delta of 0.25
    // and a delta of 0.125.
    if (step > s.maxDelta) step = s.maxDelta;
    s.unscaledDelta = static_cast<float>(step);
    s.delta = static_cast<float>(step * s.scale);
    s.unscaledTime += step;
    s.gameTime += step * s.scale;
    ++s.frame;
}

}  // namespace eng
