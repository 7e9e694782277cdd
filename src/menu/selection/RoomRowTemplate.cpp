/*
 * Builds the node tree of a room row in a timed and an untimed layout. Make returns a named
 * template whose builder lays out the background, the button, two amount blocks and the right-hand
 * column. Value texts start empty and are found later by child name, so renaming a child here
 * breaks whoever fills it.
 */
#include "menu/selection/RoomRowTemplate.h"

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiBuilder.h"

namespace {

constexpr engine::Color kInk = engine::Color::FromHex(0x2a0f5c);
constexpr engine::Color kPrize = engine::Color::FromHex(0x1e8449);
constexpr engine::Color kMuted = engine::Color::FromHex(0x6c5a8e);

// A caption over an amount; untimed rows carry the rupee sign as a picture, timed rows in the text.
void Amount(engine::Node& row, const char* caption, const char* value, float x, engine::Color color,
            bool rupeeIcon) {
    // The value's name doubles as prefix, giving "EntryCaption" and "EntryRupee" beside "Entry",
    // so the two blocks of a row don't share child names.
    engine::UiBuilder::Child(row, std::string(value) + "Caption")
        .Size({180, 34})
        .At({x, 26})
        .Label(caption, 24, kMuted, engine::TextAlign::Center);
    if (rupeeIcon)
        engine::UiBuilder::Child(row, std::string(value) + "Rupee")
            .Size({34, 34})
            .At({x - 56, -18})
            .Sprite("Icons/rupee");
    // With the icon the text is narrower and moves right to make room: for x = -220 the icon sits
    // at -276 and the text at -202, while a timed row keeps a 180-wide text at -220.
    engine::UiBuilder::Child(row, value)
        .Size({rupeeIcon ? 110.0f : 180.0f, 48})
        .At({rupeeIcon ? x + 18 : x, -18})
        .Label("", 36, color, engine::TextAlign::Center, true);
}

}  // namespace

engine::Template RoomRowTemplate::Make(bool timed) {
    // The flag is captured by value, so the builder does not depend on Make's argument still
    // existing when it runs.
    return {timed ? "pref_bet_select_timer" : "pref_bet_select", [timed](engine::Node& root) {
                engine::UiBuilder(root).Size({660, 120}).Sprite("Panels/row");
                root.AddComponent<engine::Button>();
                Amount(root, "Entry", "Entry", -220, kInk, !timed);
                Amount(root, "Prize", "winamt", -20, kPrize, !timed);
                // Timed rows stack the players online, the variant and the duration in the right column.
                const float right = timed ? 34 : 26;
                engine::UiBuilder::Child(root, "playercount")
                    .Size({200, 30})
                    .At({210, right})
                    .Label("", 24, kMuted, engine::TextAlign::Center);
                // In timed rows this sits at 2, between the player count at 34 and the clock at
                // -32; without a clock it drops to -18 and gets larger text.
                engine::UiBuilder::Child(root, "mode")
                    .Size({200, 30})
                    .At({210, timed ? 2.0f : -18.0f})
                    .Label("", timed ? 20.0f : 26.0f, kInk);
                auto clock = engine::UiBuilder::Child(root, "time_img")
                                 .Size({130, 40})
                                 .At({150, -32})
                                 .Fill(engine::Color::FromHex(0xffd54f), 20);
                auto time = engine::UiBuilder::Child(root, "time")
                                .Size({130, 40})
                                .At({150, -32})
                                .Label("", 24, kInk, engine::TextAlign::Center, true);
                // Untimed rows keep both clock children but inactive, and return before "Player"
                // is added, so that child exists in timed rows only.
                if (!timed) {
                    clock.Active(false);
                    time.Active(false);
                    return;
                }
                engine::UiBuilder::Child(root, "Player").Size({100, 40}).At({272, -32}).Label("", 22, kInk);
            }};
}
