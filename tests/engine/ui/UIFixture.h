#pragma once
// A headless engine on a 540 x 960 screen with an event system, the log captured, and pointer
// helpers that inject input into the next frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/platform/null/NullPlatform.h"
#include "engine/ui/UIFactory.h"

class UITest : public ::testing::Test {
protected:
    UITest() {
        eng::Log::SetEcho(false);
        // One frame so the screen size reaches the engine before canvases are made.
        engine.Frame();
        events = eng::UIFactory::CreateEventSystem();
    }
    ~UITest() override { eng::Log::SetEcho(true); }

    static eng::ScreenInfo Portrait() {
        eng::ScreenInfo s;
        s.width = 540;
        s.height = 960;
        s.safeArea = {0, 0, 540, 960};
        return s;
    }
    void Frames(int n = 1) { engine.RunFrames(n); }
    void Tap(float x, float y) {
        platform.Press(0, x, y);
        Frames();
        platform.Release(0, x, y);
        Frames();
    }
    // Press, move in equal steps over `frames` frames, release.
    void Drag(eng::Vector2 from, eng::Vector2 to, int frames = 5) {
        platform.Press(0, from.x, from.y);
        Frames();
        for (int i = 1; i <= frames; ++i) {
            float t = static_cast<float>(i) / frames;
            platform.Move(from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t);
            Frames();
        }
        platform.Release(0, to.x, to.y);
        Frames();
    }

    eng::LogCapture log;
    eng::NullPlatform platform = [] {
        eng::NullPlatform p;
        p.SetScreen(Portrait());
        return p;
    }();
    eng::Engine engine{platform};
    eng::EventSystem* events = nullptr;
};
