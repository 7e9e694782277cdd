/*
 * Shows the match set-up pop-ups and turns a raw room-details response into either a usable reply
 * or nothing. Both pop-ups go through the menu singleton and do nothing when there is none.
 * AcceptedRoomReply clears the loading screen, picks the failure text and hands it to
 * ShowErrorLeadingHome, so a caller only has to test the optional.
 */
#include "menu/selection/SetUpPopUps.h"

#include "engine/log/Logger.h"
#include "menu/MainMenuController.h"

void SetUpPopUps::ShowErrorLeadingHome(const std::string& message) {
    if (!MainMenuController::instance) return;
    MainMenuController::instance->ShowMessage(
        message,
        [] {
            // OK is tapped later, when the menu may have gone, so the pointer is tested again.
            if (MainMenuController::instance)
                MainMenuController::instance->ShowScreen(MainMenuScreens::MainMenu);
        },
        "OK");
}

void SetUpPopUps::ShowLowBalance() {
    if (!MainMenuController::instance) return;
    MainMenuController::instance->ShowMessage(
        "You don't have sufficient balance please add balance to continue",
        [] {
            if (MainMenuController::instance)
                MainMenuController::instance->ShowScreen(MainMenuScreens::PayoutManagement);
        },
        nullptr, "Add Balance", "Cancel");
}

std::optional<RoomDetailsReply> SetUpPopUps::AcceptedRoomReply(RequestType requestType,
                                                               const std::string& serverResponse,
                                                               bool isShowErrorMessage,
                                                               const std::string& errorMessage,
                                                               engine::Logger& log) {
    // Comes before the type check, so a response of an unhandled type takes the loading screen
    // down too.
    if (MainMenuController::instance)
        MainMenuController::instance->DestroyScreen(MainMenuScreens::LoadingScreen);
    if (requestType != RequestType::GetRoomDetails) {
        log.Info("UnHandled response type found in RoomSelectopnScript = " +
                 std::string(RequestTypeName(requestType)));
        return std::nullopt;
    }
    // The first failure wins: with errorMessage "timeout" and a non-empty body, "timeout" is the
    // text and the body is not parsed.
    const char* failure = !errorMessage.empty()    ? errorMessage.c_str()
                          : serverResponse.empty() ? "Server response not found"
                                                   : nullptr;
    std::optional<RoomDetailsReply> reply;
    if (!failure) {
        reply.emplace(serverResponse, log);
        if (!reply->StatusTrue()) failure = "Serevr response not valid.";
    }
    if (!failure) return reply;
    if (isShowErrorMessage) ShowErrorLeadingHome(failure);
    return std::nullopt;
}
