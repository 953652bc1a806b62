#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/log.h"
#include "engine/assets/asset_types.h"
#include "platform/simulated/simulated_device.h"
#include "support/inline_content.h"

namespace pellowin {

/// An empty scene with the game's content at hand. An error that is logged and not taken fails the test.
class SceneTest : public testing::Test {
protected:
    SceneTest() { StartScene(); }
    ~SceneTest() override {
        scene.reset();
        EXPECT_THAT(errors, testing::IsEmpty());
    }

    /// Replaces the scene with a new one. Types must be added again.
    void StartScene(std::uint64_t seed = 0) {
        scene.reset();
        scene = std::make_unique<Scene>(seed);
        scene->Store().Emplace<Device>(device.AsDevice());
        scene->Store().Emplace<Assets>(ContentPaths::BesideExecutable());
        AddAssetTypes(Types());
    }

    static TypeRegistry& Types() { return Shared<TypeRegistry>(); }

    /// Each frame is exactly one fixed step long.
    void RunFrames(int count = 1) {
        for (int i = 0; i < count; ++i) {
            device.clock->Advance(std::chrono::milliseconds(20));
            scene->RunFrame(0.02);
        }
    }
    void RunSeconds(double seconds) { RunFrames(RoundToInt(seconds / 0.02)); }

    std::vector<std::string> TakeErrors() { return std::exchange(errors, {}); }

    std::vector<std::string> logged;
    /// Outlives each scene, as a real device outlives a run of the app.
    SimulatedDevice device;

private:
    std::vector<std::string> errors;
    LogSink sink{[this](LogLevel level, std::string_view text) {
        (level == LogLevel::Error ? errors : logged).emplace_back(text);
    }};

protected:
    std::unique_ptr<Scene> scene;
};

}  // namespace pellowin
