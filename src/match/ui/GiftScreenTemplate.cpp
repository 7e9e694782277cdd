/*
 * Builds the gift picker from the catalogue: a grid of tiles, each with a picture, a caption and a
 * tap handler that passes its icon to the GiftManager on the screen's root. The manager gets the
 * gift's name back from that icon's picture path, so the path set here decides what is sent.
 */
#include "match/ui/GiftScreenTemplate.h"

#include <cctype>
#include <string>

#include "engine/scene/Node.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "match/ui/GiftCatalogue.h"
#include "match/ui/GiftManager.h"
#include "match/ui/ScreenFrame.h"

using engine::UiBuilder;

namespace {

// Used for both the column (remainder) and the row (quotient) of a tile; the x offsets below are
// centred for four columns.
constexpr int kColumns = 4;

std::string Caption(std::string_view name) {
    std::string text(name);
    // The cast to unsigned char is needed because std::toupper is undefined for negative values
    // other than EOF, which a plain char can hold.
    if (!text.empty()) text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    return text;
}

void Build(engine::Node& root) {
    auto& gifts = root.AddComponent<GiftManager>();
    const engine::Ref<GiftManager> target(&gifts);
    engine::Node& panel = ScreenFrame::Build(root, InGameScreens::Gift, "Send a gift", {680, 560}, {0, -300},
                                             "back", [target](const std::string& event) {
                                                 if (target) target->OnClickOnButton(event);
                                             });
    engine::Node& grid = UiBuilder::Child(panel, "Gifts").Size({640, 380}).At({0, -40});
    int index = 0;
    for (std::string_view name : GiftCatalogue::kGiftNames) {
        // Index 5 falls in column 1 and row 1, so x is -240 + 160 = -80 and y is 95 - 190 = -95.
        const float x = -240.f + 160.f * static_cast<float>(index % kColumns);
        const float y = 95.f - 190.f * static_cast<float>(index / kColumns);
        UiBuilder tile = UiBuilder::Child(grid, std::string(name))
                             .Size({148, 176})
                             .At({x, y})
                             .Fill(engine::Color::FromHex(0xf1e6fb), 20);
        // The path always has a value here, since the name comes from the very list PicturePath
        // searches.
        engine::Image& icon = UiBuilder::Child(tile, "Icon")
                                  .Size({112, 112})
                                  .At({0, 18})
                                  .Sprite(*GiftCatalogue::PicturePath(name))
                                  .GetImage();
        UiBuilder::Child(tile, "Name")
            .Size({148, 40})
            .At({0, -64})
            .Label(Caption(name), 24, ScreenFrame::kInk);
        // The handler keeps the icon as a Ref; the event string itself is ignored, as the picture
        // already tells which gift was tapped.
        tile.OnClick("gift_" + std::string(name),
                     [target, picture = engine::Ref<engine::Image>(&icon)](const std::string&) {
                         if (target) target->OnClickOnGiftIcon(picture.Get());
                     });
        ++index;
    }
}

}  // namespace

engine::Template GiftScreenTemplate::Make() { return {"Gift", Build}; }
