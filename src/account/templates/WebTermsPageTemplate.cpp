/*
 * Builds the terms page: a shade over the whole screen, a card with a title and a notice, and a
 * close button. The WebTermsPage component is added to the root first, because the button's click
 * handler needs a reference to it.
 */
#include "account/templates/WebTermsPageTemplate.h"

#include "account/WebTermsPage.h"
#include "account/templates/AccountPageParts.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"

engine::Template WebTermsPageTemplate::Make() {
    return {"webterms", [](engine::Node& root) {
                root.SetName("webterms");
                engine::UiBuilder(root).Stretch();
                auto& page = root.AddComponent<WebTermsPage>();
                auto shade = engine::UiBuilder::Child(root, "Shade")
                                 .Stretch()
                                 .Fill(engine::Color::FromHex(0x12052b, 0.7f));
                shade.GetImage().raycastTarget = true;  // the form below waits until the page is closed
                auto card = engine::UiBuilder::Child(root, "Card")
                                .Size({640, 900})
                                .At({0, -40})
                                .Fill(engine::Color::White(), 28);
                // Anchored to both top corners of the card, so a width of 0 means the full width
                // of the card; the top pivot makes the 96-unit bar hang down from the edge.
                engine::UiBuilder::Child(card, "Title")
                    .Anchors({0, 1}, {1, 1})
                    .Pivot({0.5f, 1})
                    .Size({0, 96})
                    .Fill(engine::Color::FromHex(0x5b2a9e), 28)
                    .Label("Terms & policies", 36, engine::Color::White(), engine::TextAlign::Center, true);
                // The 140 margin clears the 96-unit title and leaves 44 between them.
                engine::UiBuilder::Child(card, "Body")
                    .Stretch(40, 40, 40, 140)
                    .Label("The page opens in the in-app browser.", 30, engine::Color::FromHex(0x2a0f5c),
                           engine::TextAlign::Top);
                // A child of the root, not of the card, so its position does not follow the
                // card's. The card's top right corner is at (320, -40 + 450 = 410), and the button
                // at (290, 400) overlaps it.
                engine::UiBuilder::Child(root, "cclose_terms_wb")
                    .Size({72, 72})
                    .At({290, 400})
                    .Sprite("Buttons/close")
                    .OnClick("close", [handle = engine::Ref<WebTermsPage>(&page)](const std::string&) {
                        // The handle is tested at click time, so a click after the component is
                        // gone does nothing.
                        if (handle) handle->Close();
                    });
            }};
}
