/*
 * Supplies the row template for picture lists and fills a list from plain data. BuildList gives a
 * spawner its container and row template; Fill then clears the container, spawns one row per entry
 * and finds the row's children by name. Those names are the only link between the template and
 * Fill.
 */
#include "menu/templates/MenuListRows.h"

#include "core/ui/ScrollList.h"
#include "core/ui/ScrollViewSpawner.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"

namespace {

using engine::Color;
using engine::UiBuilder;

constexpr Color kInk = Color::FromHex(0x2a0f5c);
constexpr float kRowHeight = 120;

// A row without that child, or whose child has no Image, is left as it is.
void SetSprite(engine::Node& row, const char* child, const engine::SpriteRef& sprite) {
    engine::Node* node = row.Find(child);
    if (auto* image = node ? node->GetComponent<engine::Image>() : nullptr) image->SetSprite(sprite);
}

}  // namespace

engine::Template MenuListRows::RowTemplate() {
    return {"Row", [](engine::Node& row) {
                // The row's picture ignores touches, so they go to whatever lies behind it.
                UiBuilder(row).Size({0, kRowHeight}).Sprite("Panels/row").GetImage().raycastTarget = false;
                UiBuilder::Child(row, "Image")
                    .Size({96, 96})
                    .Anchors({0, 0.5f}, {0, 0.5f})
                    .At({70, 0})
                    .Sprite("user_icon/user");
                // The side insets clear the pictures: the left one ends at 70 + 48 = 118, before
                // the text's 140, and the button begins 75 + 48 = 123 from the right edge, inside
                // the text's 150.
                UiBuilder::Child(row, "Text")
                    .Stretch(140, 0, 150, 0)
                    .Label("", 34, kInk, engine::TextAlign::Left, true);
                UiBuilder::Child(row, "Button")
                    .Size({96, 96})
                    .Anchors({1, 0.5f}, {1, 0.5f})
                    .At({-75, 0})
                    .Sprite("Buttons/square_grey");
            }};
}

void MenuListRows::Fill(ScrollViewSpawner& list, const std::vector<Row>& rows) {
    list.ClearContainer();
    for (size_t i = 0; i < rows.size(); ++i) {
        engine::Node* row = list.SpawnElement();
        // Without a spawned row the filling stops; rows added so far stay.
        if (!row) return;
        if (auto* background = row->GetComponent<engine::Image>())
            background->SetColor(i % 2 == 1 ? Color{1, 1, 1, 1} : Color{0, 0, 0, 0});
        SetSprite(*row, "Image", rows[i].picture);
        SetSprite(*row, "Button", rows[i].buttonPicture);
        if (engine::Node* text = row->Find("Text"))
            if (auto* label = text->GetComponent<engine::Text>()) label->SetText(rows[i].text);
    }
}

void MenuListRows::BuildList(engine::Node& parent, ScrollViewSpawner& list) {
    list.Container = &BuildScroll(parent);
    list.rowTemplate = RowTemplate();
}

engine::Node& MenuListRows::BuildScroll(engine::Node& parent) { return ScrollList::Build(parent); }
