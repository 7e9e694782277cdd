#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/scene/Node.h"

namespace enginetest {

// A fresh headless application per test, virtual time at 30 frames per second.
class EngineTest : public ::testing::Test {
protected:
    EngineTest() : app(engine::ApplicationOptions{}, engine::Settings{}) {}

    engine::Node& Root(const std::string& name = "Root") { return app.GetScene().CreateRoot(name); }

    std::vector<std::string>
        j;  // journal of Probe calls; outlives the app, whose teardown still writes to it
    engine::Application app;
};

// A behaviour that records its lifecycle calls into a shared journal and runs optional hooks.
class Probe : public engine::Behaviour {
public:
    explicit Probe(std::vector<std::string>& journal, std::string tag = "p")
        : journal_(journal), tag_(std::move(tag)) {}
    std::function<void(Probe&)> onUpdate;
    std::function<void(Probe&)> onStart;

    void Awake() override { journal_.push_back(tag_ + ".Awake"); }
    void OnEnable() override { journal_.push_back(tag_ + ".OnEnable"); }
    void Start() override {
        journal_.push_back(tag_ + ".Start");
        if (onStart) onStart(*this);
    }
    void Update() override {
        journal_.push_back(tag_ + ".Update");
        if (onUpdate) onUpdate(*this);
    }
    void OnDisable() override { journal_.push_back(tag_ + ".OnDisable"); }
    void OnDestroy() override { journal_.push_back(tag_ + ".OnDestroy"); }

private:
    std::vector<std::string>& journal_;
    std::string tag_;
};

}  // namespace enginetest
