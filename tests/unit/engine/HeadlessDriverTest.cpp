#include <gtest/gtest.h>

#include <sstream>

#include "EngineFixture.h"
#include "engine/app/HeadlessDriver.h"
#include "engine/input/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using namespace engine;
using enginetest::EngineTest;

namespace {

// A login-like screen: a mobile field, a button that echoes the field after 1 s, and a world token.
class Screen : public Behaviour {
public:
    int tokenTaps = 0;
    void Update() override {
        if (App().GetInput().PointerDown()) {
            // Tokens are picked by a world ray cast, as the board does.
            ++tokenTaps;
        }
    }
};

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
        field = &mobile.AddComponent<InputField>();
        field->contentType = ContentType::IntegerNumber;
        field->characterLimit = 10;
        Node& status = login.CreateChild("Status");
        status.AddComponent<RectTransform>().SetSize({400, 80}).SetAnchoredPosition({0, -200});
        status.AddComponent<Text>();
        for (const char* name : {"Send", "Other"}) {
            Node& b = login.CreateChild(name);
            b.AddComponent<RectTransform>().SetSize({200, 80}).SetAnchoredPosition(
                {0, name[0] == 'S' ? -300.f : 300.f});
            b.AddComponent<Image>();
            b.AddComponent<Button>().Bind(
                name[0] == 'S' ? "send" : "other", [this, &status](const std::string&) {
                    screen->Invoke("Echo", 1.0, [this, &status] {
                        status.GetComponent<Text>()->SetText("Sent " + field->GetText());
                    });
                });
        }
        Node& world = Root("Board");
        world.CreateChild("Camera").AddComponent<Camera>();
        Node& token = world.CreateChild("Token");
        token.SetLocalPosition({1, 1});
        token.AddComponent<CircleCollider2D>();
    }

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
        out.str("");
        EXPECT_EQ(Run(c.script), 1) << c.script;
        EXPECT_NE(out.str().find(c.failure), std::string::npos) << out.str();
    }
}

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
    Node& cover = login.CreateChild("Cover");
    cover.AddComponent<RectTransform>().SetSize({300, 120}).SetAnchoredPosition({0, 300});
    cover.AddComponent<Image>();
    EXPECT_EQ(Run("press send\n"), 0) << out.str();
}

TEST_F(DriverTest, StateChecksFindHiddenNodes) {
    app.GetScene().Roots()[0]->Find("Layer1/Login/Status")->SetActive(false);
    EXPECT_EQ(Run("expect Login/Status inactive\n"), 0) << out.str();
    EXPECT_EQ(Run("expect Login/Status active\n"), 1);
    EXPECT_NE(out.str().find("\"Login/Status\" is not active"), std::string::npos) << out.str();
}

TEST_F(DriverTest, DumpListsVisibleNodesAsJsonLines) {
    EXPECT_EQ(Run("dump Login/Send\n"), 0);
    EXPECT_EQ(out.str(),
              "{\"path\":\"Layer1/Login/Send\",\"kind\":\"Button\",\"active\":true,\"text\":\"\","
              "\"event\":\"send\",\"interactable\":true}\n");
}

TEST_F(DriverTest, NetworkAndAppCommandsReachTheApplication) {
    EXPECT_EQ(Run("network off\n"), 0);
    EXPECT_FALSE(app.Network().IsInternetAvailable());
    EXPECT_EQ(Run("network on\napp pause\napp resume\napp quit\nframes 5\n"), 0);
    EXPECT_TRUE(app.QuitRequested());
}
