#pragma once

#include <functional>
#include <string>

namespace engine {
class Application;
}

// The password change of a logged-in player: checks the three entries (a toast for the first that
// fails), sends `ChangePasswordData` to "/changePassword" behind the LoadingScreen, and shows the
// server's answer. Once the server took it the new password is stored at once, so the next start's
// login refresh sends it; that happens even when the asking screen has gone. Stateless.
class PasswordChange {
public:
    // Runs after the reply was shown; accepted when the server took the change.
    using Done = std::function<void(bool accepted)>;

    // False (a toast shown, nothing sent) when an entry fails its check.
    static bool Submit(engine::Application& app, const std::string& oldPassword,
                       const std::string& newPassword, const std::string& confirmPassword, Done done);
    // The reply shown; the new password kept when the server took it. Answers whether it did.
    static bool OnReply(const std::string& serverResponse, const std::string& errorMessage,
                        const std::string& newPassword);
};
