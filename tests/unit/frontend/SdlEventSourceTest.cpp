/*
 * Feeds synthetic events into SDL's own queue and checks what the application makes of them: key
 * names and edges, typed text, pointer positions and clicks, pause, focus and quit. The fixture
 * installs an SdlEventSource; a test pushes a batch, runs a frame to have it consumed, and reads
 * the outcome from the input state, a widget or the Recorder behaviour. The queue belongs to the
 * process, not to the fixture, so a batch left without a frame after it could leak into the next
 * test. Events pushed before one frame arrive together in that frame, which several tests rely on.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "FrontEndTestSupport.h"
#include "engine/input/SdlEventSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"

namespace {

using engine::SdlEventSource;

class Recorder : public engine::Behaviour {
public:
    std::vector<std::string> heard;
    void OnApplicationPause(bool paused) override { heard.push_back(paused ? "pause" : "resume"); }
    void OnApplicationFocus(bool focused) override { heard.push_back(focused ? "focus" : "blur"); }
    void OnApplicationQuit() override { heard.push_back("quit"); }
};

class SdlEvents : public ::testing::Test {
protected:
    void SetUp() override {
        app_ = frontend_test::MakeApp();
        app_->View().SetWindowSize(450, 800);  // 0.625 pixels per canvas unit, no bars
        app_->SetEventSource(std::make_unique<SdlEventSource>());
        canvas_ = &app_->GetScene().CreateRoot("Canvas");
        engine::Canvas::AddTo(*canvas_);
    }

    // SDL copies the event, so a local one will do. It returns 1 when the event was queued, 0 when
    // a filter dropped it and a negative number on error.
    static void Push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
    static void Key(Uint32 type, SDL_Keycode key, bool repeat = false) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = key;
        e.key.repeat = repeat;
        Push(e);
    }
    static void Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.which = which;
        e.button.x = x;
        e.button.y = y;
        Push(e);
    }
    // SDL gives finger positions as fractions of the window, 0 to 1, unlike the mouse's pixels.
    static void Finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        Push(e);
    }
    static void Window(Uint8 event, int a = 0, int b = 0) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = event;
        e.window.data1 = a;
        e.window.data2 = b;
        Push(e);
    }
    engine::Button& AddButton(engine::Vec2 at, int& clicks) {
        auto& image =
            sample::AddImage(*canvas_, "Button", {0.5f, 0.5f}, at, {100, 60}, engine::Color::White());
        auto& button = image.GetNode().AddComponent<engine::Button>();
        // The listener keeps a reference to the caller's counter, which therefore has to outlive
        // the frames that may click the button.
        button.AddListener([&clicks] { ++clicks; });
        return button;
    }

    std::unique_ptr<engine::Application> app_;
    // Points into the scene that app_ owns.
    engine::Node* canvas_ = nullptr;
};

TEST(SdlKeyNames, AreTheNamesScriptsUse) {
    struct Case {
        SDL_Keycode key;
        const char* name;
    };
    // Several keys may share one name, as Escape and Android's back key do, and a code without a
    // name gives an empty string.
    for (const Case& c :
         {Case{SDLK_ESCAPE, "back"}, Case{SDLK_AC_BACK, "back"}, Case{SDLK_SPACE, "space"},
          Case{SDLK_RETURN, "return"}, Case{SDLK_KP_ENTER, "return"}, Case{SDLK_BACKSPACE, "backspace"},
          Case{SDLK_a, "a"}, Case{SDLK_z, "z"}, Case{SDLK_0, "0"}, Case{SDLK_9, "9"}, Case{SDLK_TAB, "tab"},
          Case{SDLK_LEFT, "left"}, Case{SDLK_PAGEDOWN, "pagedown"}, Case{SDLK_LSHIFT, "left-shift"},
          Case{0x40000fff, ""}})
        EXPECT_EQ(SdlEventSource::KeyName(c.key), c.name) << c.key;
}

TEST_F(SdlEvents, KeysArriveByNameOncePerPress) {
    Key(SDL_KEYDOWN, SDLK_ESCAPE);
    Key(SDL_KEYDOWN, SDLK_s);
    app_->RunFrame();
    EXPECT_TRUE(app_->GetInput().BackKeyDown());
    EXPECT_TRUE(app_->GetInput().GetKeyDown("s"));
    Key(SDL_KEYDOWN, SDLK_ESCAPE, true);  // held: the system's repeat is no new press
    app_->RunFrame();
    EXPECT_FALSE(app_->GetInput().BackKeyDown());
    EXPECT_TRUE(app_->GetInput().GetKey("back"));
    Key(SDL_KEYUP, SDLK_ESCAPE);
    app_->RunFrame();
    EXPECT_TRUE(app_->GetInput().GetKeyUp("back"));
}

TEST_F(SdlEvents, TypedTextGoesIntoTheFocusedFieldAndTextInputFollowsFocus) {
    auto& bg = sample::AddImage(*canvas_, "Amount", {0.5f, 0.5f}, {}, {300, 60}, engine::Color::White());
    auto& field = bg.GetNode().AddComponent<engine::InputField>();
    std::string ended;
    field.AddEndEditListener([&](const std::string& v) { ended = v; });
    app_->RunFrame();
    EXPECT_FALSE(SDL_IsTextInputActive()) << "no keyboard without a focused field";

    app_->Ui().QueueClick(&field);
    app_->RunFrame();
    ASSERT_TRUE(field.IsFocused());
    // Focus came during the previous frame; this one gives the event source the chance to see it
    // and switch SDL's text input on.
    app_->RunFrame();
    EXPECT_TRUE(SDL_IsTextInputActive());

    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    // The rupee sign takes three bytes in UTF-8, so this text is five bytes long. The backspace
    // further down must remove a whole character, not one byte.
    std::strcpy(text.text.text, "₹50");
    Push(text);
    app_->RunFrame();
    EXPECT_EQ(field.GetText(), "₹50");
    Key(SDL_KEYDOWN, SDLK_BACKSPACE);
    app_->RunFrame();
    EXPECT_EQ(field.GetText(), "₹5");
    Key(SDL_KEYDOWN, SDLK_RETURN);
    app_->RunFrame();
    EXPECT_EQ(ended, "₹5");
    // As with gaining focus, one more frame passes before text input is checked to be off.
    app_->RunFrame();
    EXPECT_FALSE(SDL_IsTextInputActive());
}

// Backspace acts once per key event: five quick presses within one frame delete five characters, and
// a held key deletes once more with every repeat the system sends.
TEST_F(SdlEvents, EveryBackspaceEventDeletesOneCharacter) {
    auto& bg = sample::AddImage(*canvas_, "Name", {0.5f, 0.5f}, {}, {300, 60}, engine::Color::White());
    auto& field = bg.GetNode().AddComponent<engine::InputField>();
    field.SetText("abcdefghij");
    app_->Ui().QueueClick(&field);
    app_->RunFrame();
    ASSERT_TRUE(field.IsFocused());

    for (int i = 0; i < 5; ++i) {  // 12 ms apart: all inside one 33 ms frame
        Key(SDL_KEYDOWN, SDLK_BACKSPACE);
        Key(SDL_KEYUP, SDLK_BACKSPACE);
    }
    app_->RunFrame();
    EXPECT_EQ(field.GetText(), "abcde");

    Key(SDL_KEYDOWN, SDLK_BACKSPACE);
    app_->RunFrame();
    EXPECT_EQ(field.GetText(), "abcd");
    // Two repeats within one frame count separately: "abcd" becomes "ab".
    Key(SDL_KEYDOWN, SDLK_BACKSPACE, true);
    Key(SDL_KEYDOWN, SDLK_BACKSPACE, true);
    app_->RunFrame();
    EXPECT_EQ(field.GetText(), "ab");
    Key(SDL_KEYDOWN, SDLK_BACKSPACE, true);
    app_->RunFrame();
    EXPECT_EQ(field.GetText(), "a");
    EXPECT_FALSE(app_->GetInput().GetKeyDown("backspace")) << "a repeat is no fresh press";
    Key(SDL_KEYUP, SDLK_BACKSPACE);
    app_->RunFrame();
    EXPECT_EQ(field.GetText(), "a");
}

TEST_F(SdlEvents, MouseMapsThroughTheLetterboxToCanvasUnits) {
    // The scale is the smaller of 800 / 720 and 800 / 1280, so 0.625; 720 units become 450 pixels
    // and leave (800 - 450) / 2 = 175 on either side.
    app_->View().SetWindowSize(800, 800);  // canvas 450 px wide from x = 175
    int clicks = 0;
    // Height 600 is 40 units below the top edge at 640, and 40 × 0.625 = 25 pixels.
    AddButton({0, 600}, clicks);  // pixel (400, 25)
    Mouse(SDL_MOUSEBUTTONDOWN, 400, 25);
    app_->RunFrame();
    Mouse(SDL_MOUSEBUTTONUP, 400, 25);
    app_->RunFrame();
    EXPECT_EQ(clicks, 1);

    SDL_Event move{};
    move.type = SDL_MOUSEMOTION;
    // The canvas's bottom-left corner: x = 175 is where the bar ends, and 800 / 0.625 = 1280 units
    // down from 640 gives -640.
    move.motion.x = 175;
    move.motion.y = 800;
    Push(move);
    app_->RunFrame();
    EXPECT_NEAR(app_->GetInput().PointerPosition().x, -360, 0.01);
    EXPECT_NEAR(app_->GetInput().PointerPosition().y, -640, 0.01);

    Mouse(SDL_MOUSEBUTTONDOWN, 400, 25);
    app_->RunFrame();
    Mouse(SDL_MOUSEBUTTONUP, 700, 700);  // released elsewhere: no tap
    app_->RunFrame();
    EXPECT_EQ(clicks, 1);
}

TEST_F(SdlEvents, TheFirstFingerDrivesThePointerAndItsMouseEchoIsIgnored) {
    int clicks = 0;
    AddButton({0, 0}, clicks);  // the middle of the window
    Finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f);
    Mouse(SDL_MOUSEBUTTONDOWN, 225, 400, SDL_TOUCH_MOUSEID);
    Finger(SDL_FINGERDOWN, 8, 0.9f, 0.9f);  // a second finger
    app_->RunFrame();
    EXPECT_TRUE(app_->GetInput().PointerDown());
    // The second finger at 0.9 would have put the pointer at 640 - 720 / 0.625 = -512, so a height
    // of 0 shows that the first one still leads.
    EXPECT_NEAR(app_->GetInput().PointerPosition().y, 0, 0.01);
    Finger(SDL_FINGERUP, 8, 0.9f, 0.9f);
    app_->RunFrame();
    EXPECT_TRUE(app_->GetInput().PointerHeld()) << "lifting the second finger does not release the first";
    Finger(SDL_FINGERUP, 7, 0.5f, 0.5f);
    Mouse(SDL_MOUSEBUTTONUP, 225, 400, SDL_TOUCH_MOUSEID);
    app_->RunFrame();
    // The finger and its mouse echo both went down and up over the button, yet they make a single
    // click.
    EXPECT_EQ(clicks, 1);
}

TEST_F(SdlEvents, WindowEventsReachBehavioursOnceEach) {
    auto& recorder = app_->GetScene().CreateRoot("Recorder").AddComponent<Recorder>();
    Window(SDL_WINDOWEVENT_FOCUS_LOST);
    // Minimizing and the background event that follows both mean a pause, but the recorder must
    // hear one. All six events are handled in a single frame, so their order has to survive too.
    Window(SDL_WINDOWEVENT_MINIMIZED);
    SDL_Event background{};
    background.type = SDL_APP_WILLENTERBACKGROUND;
    Push(background);
    Window(SDL_WINDOWEVENT_RESTORED);
    Window(SDL_WINDOWEVENT_FOCUS_GAINED);
    Window(SDL_WINDOWEVENT_SIZE_CHANGED, 600, 900);
    app_->RunFrame();
    EXPECT_EQ(recorder.heard, (std::vector<std::string>{"blur", "pause", "resume", "focus"}));
    EXPECT_EQ(app_->View().WindowWidth(), 600);
    EXPECT_EQ(app_->View().WindowHeight(), 900);
    EXPECT_FALSE(app_->QuitRequested());

    // Closing the window and SDL's quit event are two requests for the same end; behaviours must
    // hear of it once.
    Window(SDL_WINDOWEVENT_CLOSE);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);
    app_->RunFrame();
    EXPECT_TRUE(app_->QuitRequested());
    EXPECT_EQ(recorder.heard.back(), "quit");
    EXPECT_EQ(std::count(recorder.heard.begin(), recorder.heard.end(), "quit"), 1);
}

}  // namespace
