/*
 * Puts a headline, one number field on a card and a submit button on a page, with the texts and
 * the field's name chosen by the caller.
 */
#include "account/templates/MobilePageTemplate.h"

#include "account/templates/AccountPageParts.h"
#include "engine/scene/Node.h"

engine::Template MobilePageTemplate::Make(RegistrationScreens page, std::string inputName, Texts texts) {
    // Captured by value, as the build step runs after the arguments are gone.
    return {std::string(NameOf(page)), [page, inputName, texts](engine::Node& root) {
                using Parts = AccountPageParts;
                Parts::Page(root, page, texts.headline, texts.subline);
                Parts::Card(root, {640, 200}, {0, 190});
                Parts::Input(root, inputName, "10-digit mobile number", engine::ContentType::IntegerNumber,
                             10, 190);
                Parts::Raised(root, "Submit", texts.submit, "Buttons/green", {420, 104}, {0, 0});
            }};
}
