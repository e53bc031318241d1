#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

#include "engine/engine.h"
#include "engine/prelude.h"

namespace qm {

// The shipped content and the built assets, with no display.
EngineOptions TestEngineOptions(uint64_t seed = 1);

// A fresh engine for each test. An error that the engine catches fails the test, unless it is expected.
class EngineTest : public testing::Test {
protected:
    EngineTest();
    // A fixture that adds to the run must let this shut the engine down before it tears down its own part.
    void TearDown() override;

    void RunFrames(int count = 1);
    // Real seconds.
    void RunFor(double seconds);
    // Runs until the condition holds; false when `timeout` real seconds pass first.
    [[nodiscard]] bool RunUntil(FunctionRef<bool()> condition, double timeout = 60);

    // Builds a node tree from JSON, in the format of templates, and puts a copy in the scene.
    Ref<Node> Spawn(std::string_view json, Ref<Node> parent = nullptr);
    template <class T>
    Ref<T> Spawn(std::string_view json, Ref<Node> parent = nullptr) {
        return Spawn(json, parent)->GetInChildren<T>(Search::IncludeInactive);
    }
    // A new node that carries just a T.
    template <class T>
    Ref<T> Make(std::string name = "Subject") {
        return Node::Create(std::move(name))->Add<T>();
    }

    // Checks that the engine has caught an error whose message holds `text`, and forgives what it caught.
    void ExpectError(std::string_view text);

    std::optional<Engine> engine;
};

}  // namespace qm
