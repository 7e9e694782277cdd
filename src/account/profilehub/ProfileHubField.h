#pragma once

#include <span>
#include <string>
#include <string_view>

#include "core/net/requests/UpdateProfileData.h"
#include "core/records/KycDetails2.h"
#include "engine/ui/InputField.h"

// One value the hub edits through its one-field pop-up: the pop-up's texts and content type, the
// validator an entry must pass, where a kept entry goes (the profile update or the KYC record) and
// which text of the hub shows it, and the refusal shown otherwise. The table is constant.
struct ProfileHubField {
    std::string_view eventName;
    std::string_view heading;
    std::string_view description;
    engine::ContentType contentType;
    bool (*isValid)(std::string_view text);
    RequestText UpdateProfileData::*profileField;  // exactly one of the two targets is set
    std::string KycDetails2::*kycField;
    std::string_view shownIn;  // path of the Text under the hub's root
    std::string_view refusal;

    static std::span<const ProfileHubField> All();
    static const ProfileHubField* ForEvent(std::string_view eventName);
};
