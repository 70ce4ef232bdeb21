#pragma once
// Frame time as the game reads it. The frame loop pushes one step per frame; game code never reads
// the clock itself.
#include <cstdint>

namespace eng {

class Time {
public:
    // Seconds of the last frame, scaled by the time scale.
    static float DeltaTime();
    static float UnscaledDeltaTime();
    // Scaled seconds since start (the sum of DeltaTime).
    static float GameTime();
    static double GameTimeExact();
    static float UnscaledTime();
    // Real seconds since start, unaffected by the time scale.
    static float RealtimeSinceStartup();
    static double RealtimeExact();
    // Frames begun since start; 1 during the first frame.
    static int64_t FrameCount();
    static float TimeScale();
    // Negative values are refused with a logged line.
    static void SetTimeScale(float scale);
    // A frame's step is capped at this many seconds (a stall does not leap the game ahead).
    static float MaximumDeltaTime();
    static void SetMaximumDeltaTime(float seconds);
    // Frames per second the loop paces to; 0 or less: as fast as the backend presents.
    static int TargetFrameRate();
    static void SetTargetFrameRate(int fps);
    // 0: no wait for the display; 1 or more: present on every n-th vertical blank.
    static int VSyncCount();
    static void SetVSyncCount(int count);

private:
    friend class Engine;
    friend class TimeTestAccess;
    // Clears every value and counts real time from `realTime` on.
    static void Start(double realTime);
    // One frame: real seconds since start as the backend reports them.
    static void BeginFrame(double realTime);
};

}  // namespace eng
