/*
 * Builds the template of one winners row: a near-opaque white card with a left-aligned name label
 * and a yellow badge for the round. Both labels start empty, so the code that fills a row must
 * find them by their child names.
 */
#include "menu/tournament/WinnerRowTemplate.h"

#include "engine/scene/Node.h"
#include "engine/ui/UiBuilder.h"

engine::Template WinnerRowTemplate::Make() {
    using engine::Color;
    using engine::TextAlign;
    return {"WinnerRow", [](engine::Node& root) {
                engine::UiBuilder(root).Size({600, 76}).Fill(Color::White().WithAlpha(0.94f), 20);
                engine::UiBuilder::Child(root, "Text")
                    .Size({380, 60})
                    .At({-90, 0})
                    .Label("", 32, Color::FromHex(0x2a0f5c), TextAlign::Left, true);
                engine::UiBuilder::Child(root, "round")
                    .Size({160, 44})
                    .At({200, 0})
                    .Fill(Color::FromHex(0xffd54f), 22)
                    .Label("", 24, Color::FromHex(0x2a0f5c), TextAlign::Center, true);
            }};
}
