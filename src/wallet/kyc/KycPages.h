#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/records/KycDetails.h"
#include "engine/math/Color.h"

namespace engine {
class Node;
struct Texture;
}  // namespace engine

// Writes a KYC record into the pages of the KYC screen by their child names: texts, status colours,
// document photos and their loading indicators. Stateless; the pages belong to the screen.
class KycPages {
public:
    static constexpr engine::Color kGreen{0, 1, 0, 1};
    static constexpr engine::Color kRed{1, 0, 0, 1};
    static constexpr engine::Color kYellow{1, 235.0f / 255, 4.0f / 255, 1};

    static void FillDetails(engine::Node& page, const KycDetails& record, const std::string& mobileNo);
    static void FillAdhar(engine::Node& page, const KycDetails& record);
    static void FillPan(engine::Node& page, const KycDetails& record);
    static void FillBankDetails(engine::Node& page, const KycDetails& record);

    // A side of a document ("AdharFront", "AdharBack", "PanFront"): the picture when there is one,
    // else the loading indicator while an address promises one.
    static void ShowPhoto(engine::Node& page, std::string_view side, const std::shared_ptr<const engine::Texture>& picture,
                          const std::string& address);
    // The picture a side shows, or none.
    static std::shared_ptr<const engine::Texture> PhotoOf(const engine::Node* page, std::string_view side);
    // Green when verified, red when the text holds "Rejected", else yellow.
    static engine::Color StatusColor(bool verified, std::string_view status);

    static void SetText(engine::Node& page, std::string_view path, const std::string& text);
    static void SetActive(engine::Node& page, std::string_view path, bool active);
};
