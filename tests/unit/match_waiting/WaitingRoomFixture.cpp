/*
 * Builds an application with a sound manager and the in-game canvas, opens the waiting room on it
 * and reads back what the canvas shows. Open fills the match details in the fake links before it
 * shows the screen, runs one frame and returns the room through its static instance. List passes
 * players to that same instance, and the query methods look nodes up by path or slot number,
 * answering "(none)" or false when a node is not found.
 */
#include "WaitingRoomFixture.h"

#include "core/sound/SoundManager.h"
#include "engine/audio/AudioSource.h"
#include "match/ui/InGameCanvasTemplate.h"

namespace waitingtest {

namespace {

void MakeSound(engine::Application& app) {
    engine::Node& node = app.GetScene().CreateRoot("SoundManager", true);
    auto& sound = node.AddComponent<SoundManager>();
    sound.sounds.push_back(std::make_shared<engine::AudioClip>(engine::AudioClip{"Click", "", 0.05}));
}

engine::Node& MakeRoot(engine::Application& app) {
    MakeSound(app);
    return app.GetScene().CreateRoot("InGame");
}

}  // namespace

// Members are initialised in the order the header declares them, so the log capture and the scoped
// fake links are in place before root and ui are built.
WaitingRoomTest::WaitingRoomTest(engine::ApplicationOptions options)
    : app(std::move(options), engine::Settings{}),
      root(MakeRoot(app)),
      ui(InGameCanvasTemplate::Build(root)) {
    Frames(1);
}

SearchingScreenManager& WaitingRoomTest::Open(GameMode mode, int players) {
    links.match.gameMode = mode;
    links.match.numberOfPlayers = players;
    links.match.entryAmount = "10.00";
    links.match.winnigAmount = "18.00";
    ui.ShowScreen(InGameScreens::SearchingScreen);
    Frames(1);
    EXPECT_TRUE(SearchingScreenManager::instance);
    return *SearchingScreenManager::instance;
}

void WaitingRoomTest::Wait(double seconds) {
    // The 1e-9 in the loop absorbs rounding in the summed frame times, which could otherwise cost
    // one extra frame.
    const double until = app.Time().Time() + seconds;
    while (app.Time().Time() + 1e-9 < until) app.RunFrame();
}

void WaitingRoomTest::List(const nlohmann::json& players) {
    ASSERT_TRUE(SearchingScreenManager::instance);
    SearchingScreenManager::instance->OnServerResponseFound(players);
}

nlohmann::json WaitingRoomTest::Player(const std::string& id, const std::string& name) {
    return {{"userId", id}, {"userName", name}, {"image", "http://127.0.0.1:3001/pics/" + id + ".png"}};
}

bool WaitingRoomTest::Active(const std::string& path) const {
    const engine::Node* node = ui.canvas->Find("Layer1/SearchingScreen/" + path);
    return node && node->ActiveInHierarchy();
}

std::string WaitingRoomTest::TextAt(const std::string& path) const {
    const engine::Node* node = ui.canvas->Find("Layer1/SearchingScreen/" + path);
    const auto* text = node ? node->GetComponent<engine::Text>() : nullptr;
    return text ? text->GetText() : "(none)";
}

std::string WaitingRoomTest::SlotName(int n) const {
    const auto* room = SearchingScreenManager::instance;
    // Slots are children named by number under the layout in use, so slot 2's name is found at
    // "2/Name".
    const engine::Node* name =
        room && room->currentTransform ? room->currentTransform->Find(std::to_string(n) + "/Name") : nullptr;
    return name ? name->GetComponent<engine::Text>()->GetText() : "(none)";
}

bool WaitingRoomTest::SlotBusy(int n) const {
    const auto* room = SearchingScreenManager::instance;
    const engine::Node* busy = room && room->currentTransform
                                   ? room->currentTransform->Find(std::to_string(n) + "/Loading")
                                   : nullptr;
    return busy && busy->ActiveSelf();
}

size_t WaitingRoomTest::Clicks() const {
    size_t n = 0;
    // The comparison adds 0 or 1, so a log line counts once however often it holds the text.
    for (const auto& line : log.Lines()) n += line.find("play sound name = Click") != std::string::npos;
    return n;
}

}  // namespace waitingtest
