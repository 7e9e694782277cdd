/*
 * Builds the stage for the in-game screen tests: a sound manager with one music clip and one
 * click, the canvas from its template, and fake seats, with helpers that step frames and read
 * results back. A test adds seats, acts on a screen, advances time and then looks at the node
 * tree, the log or what the fake links recorded.
 */
#include "MatchUiFixture.h"

#include <memory>

#include "core/ui/ScreenScript.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "match/ui/ChatAndGiftDisplay.h"
#include "match/ui/InGameCanvasTemplate.h"
#include "match/ui/ScreenFrame.h"

namespace matchuitest {

std::optional<InGameLinks::SeatOverlay> FakeInGameLinks::FindSeat(const std::string& userId) {
    const auto it = seats.find(userId);
    if (it == seats.end()) return std::nullopt;
    return it->second;
}

void FakeInGameLinks::SendMessage(const std::string& receiverId, const std::string& title,
                                  const std::string& desc) {
    // Recorded before it is shown, so a message counts as sent even when the display then shows
    // nothing for it.
    sent.push_back({receiverId, title, desc});
    ChatAndGiftDisplay::WaitAndShowChatsAndGifts(ownUserId, receiverId, title, desc);
}

namespace {

std::shared_ptr<const engine::AudioClip> Clip(std::string name, double length) {
    return std::make_shared<engine::AudioClip>(engine::AudioClip{std::move(name), "", length});
}

SoundManager& MakeSound(engine::Application& app) {
    engine::Node& node = app.GetScene().CreateRoot("SoundManager", true);
    auto& sound = node.AddComponent<SoundManager>();
    auto& music = node.CreateChild("BgMusic").AddComponent<engine::AudioSource>();
    music.clip = Clip("Music", 12);
    music.loop = true;
    sound.bgMusic = &music;
    sound.sounds.push_back(Clip("Click", 0.05));
    return sound;
}

}  // namespace

// Members are initialised in the order the class declares them, so the log capture and both scoped
// fake links are in place before the sound manager and the canvas are built.
MatchUiTest::MatchUiTest()
    : app(engine::ApplicationOptions{}, engine::Settings{}),
      sound(MakeSound(app)),
      root(app.GetScene().CreateRoot("InGame")),
      ui(InGameCanvasTemplate::Build(root)) {}

void MatchUiTest::InFrame(std::function<void()> step) {
    ui.Invoke("test step", 0, std::move(step));
    Frames(1);
}

void MatchUiTest::Wait(double seconds) {
    // The small tolerance keeps rounding in the summed frame times from costing an extra frame;
    // the wait can still overshoot by part of a frame.
    const double until = app.Time().Time() + seconds;
    while (app.Time().Time() + 1e-9 < until) app.RunFrame();
}

std::vector<InGameScreens> MatchUiTest::Screens(ScreenLayers layer) const {
    std::vector<InGameScreens> ids;
    // A closed screen stays a child of its layer until it is destroyed, so nodes marked for that
    // are left out.
    for (const auto& child : ui.GetLayers()[static_cast<size_t>(layer)]->Children())
        if (auto* screen = child->GetComponent<ScreenScript>(); screen && !child->IsMarkedForDestroy())
            ids.push_back(screen->inGameScreens);
    return ids;
}

size_t MatchUiTest::Clicks() const {
    size_t n = 0;
    for (const auto& line : log.Lines()) n += line.find("play sound name = Click") != std::string::npos;
    return n;
}

engine::Node& MatchUiTest::AddSeat(const std::string& userId, engine::Vec2 giftPos) {
    engine::Node& seat = engine::UiBuilder::Child(*ui.canvas, "Seat_" + userId).Size({260, 110});
    engine::UiBuilder bubble =
        engine::UiBuilder::Child(seat, "Bubble").Size({260, 110}).Sprite("Panels/chat_bubble");
    engine::UiBuilder::Child(bubble, "Text").Stretch(12, 12, 12, 12).Label("", 26, ScreenFrame::kInk);
    bubble.GetNode().SetActive(false);
    seat.SetSiblingIndex(ui.GetLayers()[0]->SiblingIndex());  // under the screens
    // giftPos is only stored for the links and does not place the seat node. The bubble is what
    // the caller gets back, not the seat.
    links.seats[userId] = {&bubble.GetNode(), giftPos};
    return bubble;
}

void MatchUiTest::StubScreen(InGameScreens screen) {
    // Replaces the table entry at the id's own index, so call it before the screen is shown.
    ui.screens[static_cast<size_t>(screen)] = {
        std::string(NameOf(screen)), [screen](engine::Node& node) { ScreenFrame::MakeScreen(node, screen); }};
}

}  // namespace matchuitest
