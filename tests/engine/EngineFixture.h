#pragma once
// A headless engine at 60 frames per second with the log captured and not echoed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/platform/null/NullPlatform.h"

class EngineTest : public ::testing::Test {
protected:
    EngineTest() { eng::Log::SetEcho(false); }
    ~EngineTest() override { eng::Log::SetEcho(true); }

    eng::GameObject* Make(const std::string& name, eng::GameObject* parent = nullptr) {
        return engine.GetScene().CreateObject(name, parent ? parent->GetTransform() : nullptr);
    }
    void Frames(int n) { engine.RunFrames(n); }

    eng::LogCapture log;
    // Lifecycle journal; outlives the engine, whose teardown still writes to it.
    std::vector<std::string> j;
    eng::NullPlatform platform;
    eng::Engine engine{platform};
};

// Appends "<name>.<step>" to a shared journal for every lifecycle step.
class Journal : public eng::Component {
public:
    explicit Journal(std::vector<std::string>* out, std::string label = "")
        : _out(out), _label(std::move(label)) {}

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }

private:
    void Note(const char* step) { _out->push_back((_label.empty() ? Name() : _label) + "." + step); }
    std::vector<std::string>* _out;
    std::string _label;
};
