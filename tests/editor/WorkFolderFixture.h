#pragma once
// A generator working in a fresh folder that holds the package folder, removed afterwards; the log
// stays quiet while a test runs. The folder carries the process id: two test runs at once (two
// build folders) must not share it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "editor/EditGenerator.h"
#include "engine/Log.h"

namespace zellora {

class WorkFolderFixture : public ::testing::Test {
protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() /
              ("zellora_work_" +
               std::string(::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name() + "_" +
               std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir / "Assets/LevelData/Level");
        gen.workDir = dir;
        eng::Log::SetEcho(false);
    }
    void TearDown() override {
        std::filesystem::remove_all(dir);
        eng::Log::SetEcho(true);
    }
    std::filesystem::path dir;
    EditGenerator gen;
};

}  // namespace zellora
