/*
 * Builds the scene that the friends tests run in and gives them control of time and input. The
 * member order in the fixture puts the fake links in place before the in-game canvas is built.
 * Wait runs whole frames until a target time, and Script feeds its lines to the headless driver.
 */
#include "unit/match_friends/FriendsFixture.h"

#include <algorithm>

#include "core/sound/SoundManager.h"
#include "engine/audio/AudioSource.h"
#include "match/ui/InGameCanvasTemplate.h"

namespace friendstest {

namespace {

engine::Node& MakeRoot(engine::Application& app) {
    engine::Node& node = app.GetScene().CreateRoot("SoundManager", true);
    auto& sound = node.AddComponent<SoundManager>();
    sound.sounds.push_back(std::make_shared<engine::AudioClip>(engine::AudioClip{"Click", "", 0.05}));
    return app.GetScene().CreateRoot("InGame");
}

}  // namespace

size_t FakeFriendsLinks::Count(const std::string& call) const {
    return static_cast<size_t>(std::count(calls.begin(), calls.end(), call));
}

FriendsTest::FriendsTest()
    : app(engine::ApplicationOptions{}, engine::Settings{}),
      root(MakeRoot(app)),
      ui(InGameCanvasTemplate::Build(root)) {
    // Calls recorded before this line, while the canvas is built, carry time 0.
    links.app = &app;
    Frames(1);
}

void FriendsTest::Wait(double seconds) {
    // The tolerance keeps floating-point rounding from adding one frame too many.
    const double until = app.Time().Time() + seconds;
    while (app.Time().Time() + 1e-9 < until) app.RunFrame();
}

bool FriendsTest::Script(const std::string& lines) {
    std::istringstream in(lines);
    return driver.Run(in) == 0;
}

}  // namespace friendstest
