#include "wallet/kyc/KycPages.h"

#include "core/net/replies/KycReply.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

void SetStatus(engine::Node& page, std::string_view path, const std::string& status, bool verified) {
    engine::Node* node = page.Find(path);
    auto* text = node ? node->GetComponent<engine::Text>() : nullptr;
    if (!text) return;
    text->SetText(status);
    text->SetColor(KycPages::StatusColor(verified, status));
}

std::string StatusDescription(const std::string& status, const std::string& rejection) {
    return "Status : " + status + "\n" + rejection;
}

}  // namespace

engine::Color KycPages::StatusColor(bool verified, std::string_view status) {
    if (verified) return kGreen;
    return KycReply::HoldsRejected(status) ? kRed : kYellow;
}

void KycPages::SetText(engine::Node& page, std::string_view path, const std::string& text) {
    engine::Node* node = page.Find(path);
    if (auto* label = node ? node->GetComponent<engine::Text>() : nullptr) label->SetText(text);
}

void KycPages::SetActive(engine::Node& page, std::string_view path, bool active) {
    if (engine::Node* node = page.Find(path)) node->SetActive(active);
}

void KycPages::FillDetails(engine::Node& page, const KycDetails& record, const std::string& mobileNo) {
    SetText(page, "MobileNo/TextBg/Text", mobileNo);
    SetText(page, "Document/Adhar/TextBg/Text", record.adharNo);
    SetText(page, "Document/Pan/TextBg/Text", record.panNo);
    SetText(page, "BankDetails/TextBg/Text", record.bankName);
    SetStatus(page, "MobileNo/Status", record.mobileStatus, record.isMobileVerified);
    SetStatus(page, "Document/Status", record.adharStatus, record.isAdharVerified);
    SetStatus(page, "Document/StatusPan", record.panStatus, record.isPanVerified);
    SetStatus(page, "BankDetails/Status", record.bankStatus, KycReply::HoldsVerified(record.bankStatus));
    SetActive(page, "BankDetails/Status", false);
}

void KycPages::FillAdhar(engine::Node& page, const KycDetails& record) {
    SetText(page, "AdharNo/TextBg/Text", record.adharNo);
    SetText(page, "AdharName/TextBg/Text", record.aadharUserName);
    SetText(page, "AdharFront/Label", "Aadhaar Front (max size 500kb)");
    SetText(page, "AdharBack/Label", "Aadhaar Back (max size 500kb)");
    SetText(page, "Desc", StatusDescription(record.adharStatus, record.adharRejectionMessage));
    ShowPhoto(page, "AdharFront", record.adharFrontImage, record.adharFrontImageURL);
    ShowPhoto(page, "AdharBack", record.adharBackImage, record.adharBackImageURL);
}

void KycPages::FillPan(engine::Node& page, const KycDetails& record) {
    SetText(page, "PanNo/TextBg/Text", record.panNo);
    SetText(page, "PanName/TextBg/Text", record.panUserName);
    SetText(page, "PanFront/Label", "Pan Front (max size 500kb)");
    SetText(page, "Desc", StatusDescription(record.panStatus, record.panRejectionMessage));
    ShowPhoto(page, "PanFront", record.panImage, record.panImageURL);
}

void KycPages::FillBankDetails(engine::Node& page, const KycDetails& record) {
    SetText(page, "Desc", StatusDescription(record.bankStatus, record.bankRejectionMessage));
    SetText(page, "AccountHolderName/Text", record.accountHolderName);
    SetText(page, "AccountNo/Text", record.accountNo);
    SetText(page, "IFSC/Text", record.ifscCode);
    SetText(page, "BankName/Text", record.bankName);
    SetText(page, "Bank_Address/Text", record.bankAddress);
}

void KycPages::ShowPhoto(engine::Node& page, std::string_view side,
                         const std::shared_ptr<const engine::Texture>& picture, const std::string& address) {
    const std::string base(side);
    if (picture) {
        engine::Node* photo = page.Find(base + "/Mask/Photo");
        if (auto* image = photo ? photo->GetComponent<engine::Image>() : nullptr) {
            image->SetSprite(engine::SpriteRef(picture));
            photo->SetActive(true);
        }
        SetActive(page, base + "/Mask/Loading", false);
        return;
    }
    SetActive(page, base + "/Mask/Loading", !address.empty());
}

std::shared_ptr<const engine::Texture> KycPages::PhotoOf(const engine::Node* page, std::string_view side) {
    engine::Node* photo = page ? page->Find(std::string(side) + "/Mask/Photo") : nullptr;
    auto* image = photo ? photo->GetComponent<engine::Image>() : nullptr;
    return image ? image->Sprite().texture : nullptr;
}
