#pragma once

#include <string>

#include "core/net/RequestInFlight.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Object.h"

namespace engine {
class InputField;
class Text;
}  // namespace engine

// The rename widget: a name field with its own save button. The name goes to "/updateName"; only
// when the server takes it ("success" 1) does the record take, store and show it. A refusal shows the
// server's text and keeps the old name. One rename at a time. Lives as long as the screen it sits on;
// a reply that lands after it has gone still updates the record.
class save_profile_name : public engine::Behaviour {
public:
    static constexpr const char* kUpdated = "Name is updated successfully";

    engine::Ref<engine::InputField> name_txt;
    engine::Ref<engine::Text> p_name_txt;

    void Start() override;
    void Save_name_btn();

    // The reply to a rename to `name`; answers whether the name was taken.
    static bool OnReply(const std::string& serverResponse, const std::string& errorMessage,
                        const std::string& name);

private:
    RequestInFlight renaming_;
};
