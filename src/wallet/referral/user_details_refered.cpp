/*
 * Reads the referred-users reply one entry at a time, so a bad entry costs only itself, while text
 * that is no JSON list fails as a whole.
 */
#include "wallet/referral/user_details_refered.h"

#include "engine/json/JsonText.h"
#include "engine/json/TypedJsonReader.h"

RecordRead<std::vector<user_details_refered>> user_details_refered::ReadList(std::string_view text,
                                                                             std::vector<std::string>& skipped) {
    std::string error;
    const auto json = engine::JsonText::Parse(text, &error);
    if (!json) return RecordRead<std::vector<user_details_refered>>::Failure(error);
    if (!json->is_array()) return RecordRead<std::vector<user_details_refered>>::Failure("not a list");
    std::vector<user_details_refered> users;
    for (const auto& item : *json) {
        engine::TypedJsonReader reader(item);
        user_details_refered user;
        reader.Text("user_id", user.user_id);
        reader.Text("name", user.name);
        reader.Text("signup_date", user.signup_date);
        // One check after the three reads covers them all; a partly filled user is dropped and its
        // error appended to `skipped`, which is not cleared here. An empty list is a success with
        // no users.
        if (reader.Failed()) skipped.push_back(reader.Error());
        else users.push_back(std::move(user));
    }
    return RecordRead<std::vector<user_details_refered>>::Success(std::move(users));
}
