/*
 * Runs text scripts through HeadlessDriver against a small login scene and checks the exit code,
 * the printed output and the effect on the scene. The fixture builds the scene once per test; Run
 * then feeds a script to a new driver on the same application. Scene changes and output therefore
 * carry over from one Run to the next within a test, and tests that search for a particular
 * failure may clear `out` first. The scripts cover input, waiting, state checks, dumps and
 * application commands.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "EngineFixture.h"
#include "engine/app/HeadlessDriver.h"
#include "engine/input/Collider2D.h"
#include "engine/input/RayCast2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"

using namespace engine;
using enginetest::EngineTest;

namespace {

// A login-like screen: a mobile field, a button that echoes the field after 1 s, and a world token.
class Screen : public Behaviour {
public:
    // Counts pointer presses that landed on a collider; the scene has a single one, the token's.
    int tokenTaps = 0;
    // Polls the pointer instead of using a button, since the token is no UI element. The press
    // position is in canvas units and must be converted to world units before the cast; without a
    // main camera there is no conversion, so the press is ignored.
    void Update() override {
        const Input& input = App().GetInput();
        Camera* camera = Camera::Main(App().GetScene());
        // Tokens are picked by a world ray cast, as the board does.
        if (input.PointerDown() && camera &&
            RayCast2D::Cast(App().GetScene(), camera->CanvasToWorld(input.PointerPosition())))
            ++tokenTaps;
    }
};

// Holds the scene the scripts act on. `screen` and `field` point to components owned by nodes of
// `app`, so they are valid only while those nodes exist.
class DriverTest : public EngineTest {
protected:
    DriverTest() {
        Node& canvasNode = Root("Canvas");
        Canvas::AddTo(canvasNode);
        Node& layer = canvasNode.CreateChild("Layer1");
        layer.AddComponent<RectTransform>().Stretch();
        Node& login = layer.CreateChild("Login");
        login.AddComponent<RectTransform>().Stretch();
        screen = &login.AddComponent<Screen>();
        Node& mobile = login.CreateChild("Mobile");
        mobile.AddComponent<RectTransform>().SetSize({400, 80});
        mobile.AddComponent<Image>();
        field = &mobile.AddComponent<InputField>();
        // These two settings decide what typing leaves behind: "98765x43210999" loses its x, then
        // everything after the tenth digit, giving 9876543210.
        field->contentType = ContentType::IntegerNumber;
        field->characterLimit = 10;
        Node& status = login.CreateChild("Status");
        status.AddComponent<RectTransform>().SetSize({400, 80}).SetAnchoredPosition({0, -200});
        status.AddComponent<Text>();
        // The first letter picks the settings: Send sits at y = -300 with event "send", Other at y
        // = 300 with event "other". They are far enough apart for a panel to cover one alone.
        for (const char* name : {"Send", "Other"}) {
            Node& b = login.CreateChild(name);
            b.AddComponent<RectTransform>().SetSize({200, 80}).SetAnchoredPosition(
                {0, name[0] == 'S' ? -300.f : 300.f});
            b.AddComponent<Image>();
            b.AddComponent<Button>().Bind(
                name[0] == 'S' ? "send" : "other", [this, &status](const std::string&) {
                    // The field is read when the delayed call runs, not when the button is
                    // pressed, so text typed during that second would be echoed too.
                    screen->Invoke("Echo", 1.0, [this, &status] {
                        status.GetComponent<Text>()->SetText("Sent " + field->GetText());
                    });
                });
        }
        // The token lives under its own root, outside the canvas, so only the world ray cast in
        // Screen::Update can pick it.
        Node& world = Root("Board");
        world.CreateChild("Camera").AddComponent<Camera>();
        Node& token = world.CreateChild("Token");
        token.SetLocalPosition({1, 1});
        token.AddComponent<CircleCollider2D>();
    }

    // Returns the driver's exit code: 0 when the script passes, 1 when a line fails. `out` is not
    // cleared here.
    int Run(const std::string& script) {
        std::istringstream in(script);
        HeadlessDriver driver(app, out);
        return driver.Run(in);
    }

    Screen* screen = nullptr;
    InputField* field = nullptr;
    std::ostringstream out;
};

}  // namespace

// The echo comes 1 s after the press, so "Sent" must be absent right after it, and `until` gets 2
// s for it to appear. The `#` line is skipped.
TEST_F(DriverTest, PlayerFlowPasses) {
    EXPECT_EQ(Run("# a comment\n"
                  "type Login/Mobile 98765x43210999\n"
                  "expect Mobile text=9876543210\n"
                  "press send\n"
                  "expect-no-text Sent\n"
                  "until \"Sent 9876543210\" 2\n"
                  "expect Layer1/Login/Send interactable\n"
                  "tap Token\n"
                  "key back\n"
                  "wait 0.5\n"),
              0)
        << out.str();
    EXPECT_EQ(screen->tokenTaps, 1);
}

// Line numbers count from 1 within the script, so the failure in the second line of the first case
// reads "FAIL 2". The cases share one scene, and none of them changes what a later one looks for.
TEST_F(DriverTest, FailuresNameTheirLine) {
    struct Case {
        const char* script;
        const char* failure;
    };
    const Case cases[] = {
        {"frames 1\nexpect-text nowhere\n", "FAIL 2: no visible text contains \"nowhere\""},
        {"until Sent 0.5\n", "FAIL 1: \"Sent\" did not appear within 0.5 s"},
        {"press missing\n", "FAIL 1: no visible interactable button for event \"missing\""},
        {"tap Nope\n", "FAIL 1: no visible node at \"Nope\""},
        {"expect Mobile inactive\n", "FAIL 1: \"Mobile\" is active"},
        {"jump\n", "FAIL 1: unknown command \"jump\""},
    };
    for (const Case& c : cases) {
        // Without this, text left by an earlier case could satisfy the search below.
        out.str("");
        EXPECT_EQ(Run(c.script), 1) << c.script;
        EXPECT_NE(out.str().find(c.failure), std::string::npos) << out.str();
    }
}

// A path may be the tail of a longer one. With the extra node, "Mobile" fits both Login/Mobile and
// Login/Extra/Mobile, while "Login/Mobile" fits only the first.
TEST_F(DriverTest, AmbiguousPathsAndCoveredButtons) {
    Node& login = *app.GetScene().Roots()[0]->Find("Layer1/Login");
    login.CreateChild("Extra").CreateChild("Mobile").AddComponent<RectTransform>();
    EXPECT_EQ(Run("expect Mobile active\n"), 1);
    EXPECT_NE(out.str().find("is ambiguous"), std::string::npos);
    EXPECT_EQ(Run("expect Login/Mobile active\n"), 0) << out.str();

    // Two buttons bound to one event: the one under a covering panel does not count.
    Node& other = *login.Find("Other");
    other.GetComponent<Button>()->eventName = "send";
    out.str("");
    EXPECT_EQ(Run("press send\n"), 1);
    EXPECT_NE(out.str().find("ambiguous"), std::string::npos);
    // The cover is centred on Other and larger (300 by 120 against 200 by 80), so Send is the only
    // reachable button left for the event.
    Node& cover = login.CreateChild("Cover");
    cover.AddComponent<RectTransform>().SetSize({300, 120}).SetAnchoredPosition({0, 300});
    cover.AddComponent<Image>();
    EXPECT_EQ(Run("press send\n"), 0) << out.str();
}

// Taps go through the pointer and the UI's hit test, as a finger's would.
TEST_F(DriverTest, TapsReachOnlyWhatAFingerReaches) {
    Node& login = *app.GetScene().Roots()[0]->Find("Layer1/Login");
    Node& send = *login.Find("Send");
    int sends = 0;
    // Counts clicks at once, unlike the echo, which comes a second later.
    send.GetComponent<Button>()->AddListener([&sends] { ++sends; });
    UiBuilder::Child(send, "Text").Stretch().Label("Send");
    UiBuilder::Child(login, "Caption")
        .Size({300, 60})
        .At({0, 100})
        .Label("Log in")
        .OnClick("caption", [](auto&) {});
    EXPECT_EQ(Run("tap Send/Text\n"), 0) << out.str();  // a label passes the tap to its button
    EXPECT_EQ(sends, 1);

    struct Case {
        const char* script;
        const char* failure;
    };
    // Added last and stretched over the login node, the shade lies above its earlier siblings.
    // Being half transparent does not let taps through.
    Node& shade = UiBuilder::Child(login, "Shade").Stretch().Fill(Color::Black().WithAlpha(0.5f));
    // The caption has a click handler but only a label and no fill, so it is reported as catching
    // no pointer rather than as covered.
    const Case unreachable[] = {
        {"tap Login/Send\n", "FAIL 1: Login/Send is covered by Layer1/Login/Shade"},
        {"press send\n", "FAIL 1: Layer1/Login/Send is covered by Layer1/Login/Shade"},
        {"type Mobile 98\n", "FAIL 1: Mobile is covered by Layer1/Login/Shade"},
        {"tap Caption\n", "FAIL 1: Caption catches no pointer"},
    };
    for (const Case& c : unreachable) {
        out.str("");
        EXPECT_EQ(Run(c.script), 1) << c.script;
        EXPECT_NE(out.str().find(c.failure), std::string::npos) << out.str();
    }
    // The failed commands must leave no trace: no click reached the button and no character
    // reached the field.
    EXPECT_EQ(sends, 1);
    EXPECT_EQ(field->GetText(), "");

    // `invoke` reaches the handler behind the shade, for what no finger can do.
    EXPECT_EQ(Run("invoke send\n"), 0) << out.str();
    EXPECT_EQ(sends, 2);
    shade.SetActive(false);
    EXPECT_EQ(Run("tap Login/Send\n"), 0) << out.str();
    EXPECT_EQ(sends, 3);
}

// `expect` also resolves inactive nodes; otherwise "inactive" could never be confirmed.
TEST_F(DriverTest, StateChecksFindHiddenNodes) {
    app.GetScene().Roots()[0]->Find("Layer1/Login/Status")->SetActive(false);
    EXPECT_EQ(Run("expect Login/Status inactive\n"), 0) << out.str();
    EXPECT_EQ(Run("expect Login/Status active\n"), 1);
    EXPECT_NE(out.str().find("\"Login/Status\" is not active"), std::string::npos) << out.str();
}

// The printed path leaves out the canvas root. The text is empty because this button has no label
// here.
TEST_F(DriverTest, DumpListsVisibleNodesAsJsonLines) {
    EXPECT_EQ(Run("dump Login/Send\n"), 0);
    EXPECT_EQ(out.str(),
              "{\"path\":\"Layer1/Login/Send\",\"kind\":\"Button\",\"active\":true,\"text\":\"\","
              "\"event\":\"send\",\"interactable\":true}\n");
}

// The network state is kept by the application, so it outlasts the driver that set it. Quitting is
// only a request: the `frames 5` after it still succeeds.
TEST_F(DriverTest, NetworkAndAppCommandsReachTheApplication) {
    EXPECT_EQ(Run("network off\n"), 0);
    EXPECT_FALSE(app.Network().IsInternetAvailable());
    EXPECT_EQ(Run("network on\napp pause\napp resume\napp quit\nframes 5\n"), 0);
    EXPECT_TRUE(app.QuitRequested());
}
