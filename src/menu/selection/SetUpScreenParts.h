#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Node.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "menu/selection/MatchSetUpScript.h"
#include "menu/templates/MenuButton.h"

// The pieces both match set-up templates are built from: the top bar, the colour picker with the
// token preview, rows of choice buttons with ticks, captions and the translucent panel. Stateless.
class SetUpScreenParts {
public:
    static constexpr engine::Color kPanel = engine::Color::FromHex(0x1b0940, 0.55f);
    static constexpr engine::Color kGold = engine::Color::FromHex(0xffd54f);

    // "TopBar" with its "Back" button (bound by the caller) and "Header"; returns the back button.
    static engine::UiBuilder TopBar(engine::Node& root, const std::string& title,
                                    engine::Ref<engine::Text>* header);
    // "ColorPanel" centred at `y`: four colour buttons with a token preview, a tick and a label each,
    // wired to script.OnSelectColor and filling its colour fields.
    static engine::UiBuilder ColourPicker(engine::Node& parent, MatchSetUpScript& script, float y);
    // A tick picture, hidden until chosen.
    static engine::UiBuilder Tick(engine::Node& parent, engine::Vec2 at);
    // A centred line of white text across the top of `parent`, `y` below its top edge.
    static engine::UiBuilder Caption(engine::Node& parent, const char* name, const std::string& text,
                                     float y);

    // A row of wide buttons, each with a tick; `captions` gives their names and texts; the tap on
    // button i calls call(script, i).
    template <class Script, size_t N, class F>
    static void ChoiceButtons(engine::Node& parent, const std::array<const char*, N>& captions,
                              const char* eventPrefix, float width, Script& script,
                              std::vector<engine::Ref<engine::Button>>& buttons,
                              std::vector<engine::Ref<engine::Image>>& ticks, F call) {
        const float step = width + 24;
        for (int i = 0; i < static_cast<int>(N); ++i) {
            auto button =
                engine::UiBuilder::Child(parent, captions[i])
                    .Size({width, 84})
                    .At({(static_cast<float>(i) - (N - 1) / 2.0f) * step, 0})
                    .Sprite("Buttons/purple")
                    .Label(captions[i], 30, engine::Color::White(), engine::TextAlign::Center, true);
            MenuButton::Call(button, eventPrefix + std::to_string(i), script,
                             [call, i](Script& s, const std::string&) { call(s, i); });
            buttons.emplace_back(&button.GetButton());
            ticks.emplace_back(&Tick(button, {width / 2 - 16, 30}).GetImage());
        }
    }
};
