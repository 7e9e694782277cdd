/*
 * Exercises the widgets through the calls game code would make: typing, clicks, queued pointer
 * events, layout and scrolling. Most tests build a small node tree under a Canvas and compare
 * world rectangles, whose origin is the middle of the canvas with y pointing up. Pointer input is
 * queued first and takes effect when a frame runs, and layout groups are applied by an explicit
 * ApplyLayout call. The typing rules are table driven, one row per input and expected text.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiBuilder.h"

using namespace engine;
using enginetest::EngineTest;

// One row of the typing table; a limit of 0 means the text may have any length.
struct TypingCase {
    ContentType type;
    int limit;
    const char* typed;
    const char* expected;
};

class InputFieldTyping : public EngineTest, public ::testing::WithParamInterface<TypingCase> {};

TEST_P(InputFieldTyping, KeepsOnlyWhatTheContentTypeAllows) {
    const TypingCase& c = GetParam();
    auto& field = Root().AddComponent<InputField>();
    field.contentType = c.type;
    field.characterLimit = c.limit;
    field.Type(c.typed);
    EXPECT_EQ(field.GetText(), c.expected);
}

// The limit counts what survives the filter: "98a76-54 3210" has 13 characters, but its ten digits
// all fit a limit of 10. A minus is kept only at the front and a second decimal point is dropped.
// Names get a capital at each word and lose doubled spaces; the e-mail row drops the repeated dot,
// the second @ and the trailing space. The rupee sign takes three bytes in UTF-8, so a limit
// counted in bytes would cut the second row short.
INSTANTIATE_TEST_SUITE_P(
    ContentTypes, InputFieldTyping,
    ::testing::Values(TypingCase{ContentType::Standard, 0, "Hello, ₹ world", "Hello, ₹ world"},
                      TypingCase{ContentType::Standard, 5, "₹₹₹₹₹₹₹", "₹₹₹₹₹"},  // limit counts characters
                      TypingCase{ContentType::IntegerNumber, 10, "98a76-54 3210", "9876543210"},
                      TypingCase{ContentType::IntegerNumber, 0, "-12-3", "-123"},
                      TypingCase{ContentType::DecimalNumber, 0, "10.5.0x", "10.50"},
                      TypingCase{ContentType::Alphanumeric, 0, "AB-12 cd!", "AB12cd"},
                      TypingCase{ContentType::Name, 0, "rAHUL  kumar", "Rahul Kumar"},
                      TypingCase{ContentType::EmailAddress, 0, "a..b@@c.in ", "a.b@c.in"},
                      TypingCase{ContentType::Password, 4, "secret", "secr"}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST_F(EngineTest, InputFieldEventsReadOnlyAndMasking) {
    auto& field = Root().AddComponent<InputField>();
    std::vector<std::string> changes, ends;
    field.AddValueChangedListener([&](const std::string& v) { changes.push_back(v); });
    field.AddEndEditListener([&](const std::string& v) { ends.push_back(v); });
    field.Type("ab");
    field.Backspace();
    field.EndEdit();
    // Typing two characters in one call raises one change event, not two, and ending the edit
    // reports the text as it stands after the backspace.
    EXPECT_EQ(changes, (std::vector<std::string>{"ab", "a"}));
    EXPECT_EQ(ends, (std::vector<std::string>{"a"}));
    // Read-only stops typing, while SetText from code still goes through.
    field.readOnly = true;
    field.Type("zzz");
    EXPECT_EQ(field.GetText(), "a");
    field.SetText("ignored limit from code");
    EXPECT_EQ(field.GetText(), "ignored limit from code");
    field.contentType = ContentType::Password;
    field.SetText("pä55");
    // One asterisk per character: the text is four characters but five bytes in UTF-8.
    EXPECT_EQ(field.DisplayText(), "****");
}

TEST_F(EngineTest, ToggleGroupKeepsExactlyOneOn) {
    Node& root = Root();
    auto& group = root.AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    for (int i = 0; i < 3; ++i) {
        auto& t = root.CreateChild(std::string(1, static_cast<char>('A' + i))).AddComponent<Toggle>();
        // Joining the group is what links the toggles; being siblings in the tree is not tested as
        // a link.
        t.SetGroup(&group);
        toggles.push_back(&t);
    }
    toggles[0]->SetIsOn(true);
    // Turning the third toggle on must turn the first off through the group.
    toggles[2]->Click();
    EXPECT_FALSE(toggles[0]->IsOn());
    EXPECT_TRUE(toggles[2]->IsOn());
    toggles[2]->Click();  // tapping the one that is on keeps it on
    EXPECT_TRUE(toggles[2]->IsOn());
    EXPECT_EQ(group.ActiveToggle(), toggles[2]);
    // With this flag the same click that was refused above now switches the last toggle off,
    // leaving none on.
    group.allowSwitchOff = true;
    toggles[2]->Click();
    EXPECT_FALSE(group.AnyTogglesOn());
    // A toggle that is not interactable ignores clicks, even though the group has none on.
    toggles[1]->SetInteractable(false);
    toggles[1]->Click();
    EXPECT_FALSE(toggles[1]->IsOn());
}

TEST_F(EngineTest, RectAnchorsAndLayoutGroups) {
    Node& canvasNode = Root("Canvas");
    Canvas::AddTo(canvasNode);
    Node& panel = canvasNode.CreateChild("Panel");
    panel.AddComponent<RectTransform>().Stretch(20, 40, 20, 40);
    // Insets of 20 at the sides and 40 at top and bottom leave 680 x 1200, so the canvas measures
    // 720 x 1280 and its left edge is at -360.
    EXPECT_EQ(panel.GetRectTransform()->WorldRect(), (Rect{-340, -600, 680, 1200}));

    Node& corner = panel.CreateChild("Corner");
    corner.AddComponent<RectTransform>().SetAnchor({1, 1}).SetSize({100, 50});
    // The widget's own top right corner lands on the panel's, at (340, 600): 240 + 100 and 550 +
    // 50.
    EXPECT_EQ(corner.GetRectTransform()->WorldRect(), (Rect{240, 550, 100, 50}));

    Node& list = panel.CreateChild("List");
    list.AddComponent<RectTransform>().SetAnchor({0.5f, 1}).SetSize({400, 0});
    auto& layout = list.AddComponent<VerticalLayoutGroup>();
    layout.spacing = 10;
    // The list starts with height 0 and has to grow to fit its rows.
    layout.fitContent = true;
    for (int i = 0; i < 3; ++i) list.CreateChild("Row").AddComponent<RectTransform>().SetSize({50, 100});
    // An inactive row takes up neither height nor spacing.
    list.GetChild(1)->SetActive(false);
    app.ApplyLayout();
    // Two active rows of 100 and one gap of 10 give 210.
    EXPECT_FLOAT_EQ(list.GetRectTransform()->Size().y, 210);
    // The list hangs from y = 600: the first row fills 500 to 600, the gap ends at 490, and this
    // row starts at 390. Its width has been stretched from 50 to the list's 400.
    EXPECT_EQ(list.GetChild(2)->GetRectTransform()->WorldRect(), (Rect{-200, 390, 400, 100}));
}

TEST_F(EngineTest, TapsGoToTheTopmostWidgetAndPanelsBlock) {
    Node& canvasNode = Root("Canvas");
    Canvas::AddTo(canvasNode);
    // Later children lie on top of earlier ones, so the order of the calls decides which button
    // gets a tap.
    auto addButton = [&](Node& parent, const char* name, Vec2 size) -> Button& {
        Node& n = parent.CreateChild(name);
        n.AddComponent<RectTransform>().SetSize(size);
        n.AddComponent<Image>();
        return n.AddComponent<Button>();
    };
    int under = 0, over = 0;
    addButton(canvasNode, "Under", {200, 200}).AddListener([&] { ++under; });
    Button& top = addButton(canvasNode, "Over", {100, 100});
    top.AddListener([&] { ++over; });
    // Press and release go into separate frames, so each is handled on its own.
    auto tap = [&](Vec2 p) {
        app.GetInput().QueuePointerDown(p);
        app.RunFrame();
        app.GetInput().QueuePointerUp(p);
        app.RunFrame();
    };
    // Both buttons cover (0, 0), yet only the upper one may count it. The next tap at (80, 80) is
    // outside the 100-wide button, which reaches to 50, but inside the 200-wide one, which reaches
    // to 100.
    tap({0, 0});
    tap({80, 80});
    EXPECT_EQ(over, 1);
    EXPECT_EQ(under, 1);
    // A full-screen panel on top blocks both.
    Node& blocker = canvasNode.CreateChild("Blocker");
    blocker.AddComponent<RectTransform>().Stretch();
    // The panel has an image but no button, so it stops the tap without handling it.
    blocker.AddComponent<Image>();
    tap({0, 0});
    EXPECT_EQ(over, 1);
    // A press that drags away is not a tap.
    blocker.SetActive(false);
    app.GetInput().QueuePointerDown({0, 0});
    app.RunFrame();
    // The release point is outside both buttons, so the press that began on the upper one must not
    // become a click.
    app.GetInput().QueuePointerUp({300, 300});
    app.RunFrame();
    EXPECT_EQ(over, 1);
}

TEST_F(EngineTest, ScrollRectClampsToItsContent) {
    Node& canvasNode = Root("Canvas");
    Canvas::AddTo(canvasNode);
    Node& view = canvasNode.CreateChild("View");
    view.AddComponent<RectTransform>().SetSize({300, 400});
    Node& content = view.CreateChild("Content");
    content.AddComponent<RectTransform>().SetAnchor({0, 1}).SetSize({300, 1000});
    content.GetRectTransform()->SetPivot({0, 1});
    auto& scroll = view.AddComponent<ScrollRect>();
    scroll.content = &content;
    EXPECT_FLOAT_EQ(scroll.NormalizedPosition().y, 1);
    // Far more than the content can travel, which is 1000 - 400 = 600, so the position must stop
    // there. The normalised y runs the other way, from 1 at the top to 0 at the bottom, and 0.5
    // means 300.
    scroll.ScrollBy({0, 10000});
    EXPECT_FLOAT_EQ(content.LocalPosition().y, 600);
    EXPECT_FLOAT_EQ(scroll.NormalizedPosition().y, 0);
    scroll.SetVerticalNormalizedPosition(0.5f);
    EXPECT_FLOAT_EQ(content.LocalPosition().y, 300);
    scroll.ScrollBy({0, -10000});
    EXPECT_FLOAT_EQ(scroll.NormalizedPosition().y, 1);
}

TEST_F(EngineTest, UiBuilderSetsUpANodeInOneExpression) {
    Node& canvasNode = Root("Canvas");
    Canvas::AddTo(canvasNode);
    std::string heard;
    // The chain ends as the finished node, with image, text and button all on that one node.
    Node& send = UiBuilder::Child(canvasNode, "Send")
                     .Size({240, 80})
                     .At({0, -300})
                     .Sprite("Buttons/green")
                     .Label("Send", 30)
                     .OnClick("send", [&](const std::string& e) { heard = e; });
    // The size is centred on the given position: 0 - 240 / 2 = -120 and -300 - 80 / 2 = -340.
    EXPECT_EQ(send.GetRectTransform()->WorldRect(), (Rect{-120, -340, 240, 80}));
    EXPECT_EQ(send.GetComponent<Image>()->Sprite().path, "Buttons/green");
    EXPECT_EQ(send.GetComponent<Text>()->GetText(), "Send");
    // The listener is handed the event name that was registered with it.
    send.GetComponent<Button>()->Click();
    EXPECT_EQ(heard, "send");
}
