/*
 * Runs the sign-up, login, OTP, change-of-number and forgotten-password pages and the server
 * exchange behind them. A button tap passes through OnClickOnButton and Dispatch to a page change
 * or a submission. A submission checks its fields, shows the loading screen and calls Send, and
 * the reply returns through OnServerResponseFound to the handler for its request type. The shared
 * player record carries state between these steps, so the login sent after a verified OTP uses
 * what an earlier form stored. Pages replace one another across a frame boundary, with tickets
 * deciding which request wins.
 */
#include "account/RegistrationManager.h"

#include <cassert>
#include <span>
#include <utility>

#include "account/AccountForms.h"
#include "account/forgot_password_controller.h"
#include "core/net/GameConstant.h"
#include "core/net/WebServices.h"
#include "core/net/replies/LoginReply.h"
#include "core/net/replies/ServerReply.h"
#include "core/net/replies/StartupReplies.h"
#include "core/net/requests/LoginData.h"
#include "core/net/requests/OTPData.h"
#include "core/net/requests/RegistrationData.h"
#include "core/net/requests/UpdateDeviceIdData.h"
#include "core/net/requests/UpdateProfileData.h"
#include "core/net/requests/UserIdData.h"
#include "core/sound/SoundManager.h"
#include "core/state/GlobalGameManager.h"
#include "core/ui/ScreenScript.h"
#include "engine/app/Application.h"
#include "engine/json/AsciiJsonWriter.h"
#include "engine/net/HttpRequest.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "menu/MainMenuController.h"

namespace {

// OnResendReply compares the server's message with this text as a whole, so changing a single
// letter would stop a successful resend from opening the OTP page. OnUpdateProfileReply also shows
// it as its own message.
constexpr const char* kOtpSent = "OTP is sent on your mobile number, Please verify OTP";
constexpr const char* kSomethingWentWrong = "Something went wrong";

// One button of a page: child is its path below the page node, event the string its tap carries to
// Dispatch. Pages can share an event name such as "submit" because the page travels along with it.
struct Wiring {
    const char* child;
    const char* event;
};

// The sign-up and login pages use different events for their terms ticks, acceptTerms and
// acceptTermsl, since each flips a flag of its own.
constexpr Wiring kSignUpButtons[] = {{"Back", "back"},     {"Facebook", "fb"}, {"Google", "google"},
                                     {"Submit", "submit"}, {"Login", "login"}, {"or/Terms", "acceptTerms"},
                                     {"or/tp", "tpr"},     {"or/ua", "uar"},   {"or/p", "pr"}};
constexpr Wiring kLoginButtons[] = {{"Back", "back"},
                                    {"Facebook", "fb"},
                                    {"Google", "google"},
                                    {"Submit", "submit"},
                                    {"or/Termsl", "acceptTermsl"},
                                    {"ForgotPassword", "forgot"},
                                    {"Register", "register"},
                                    {"or/tp", "tpl"},
                                    {"or/ua", "ual"},
                                    {"or/p", "pl"}};
constexpr Wiring kOtpButtons[] = {{"Back", "back"},
                                  {"Resend", "resend"},
                                  {"Submit", "submit"},
                                  {"ChangeEmailId", "change_mail"},
                                  {"Login", "login"}};
// Shared by the three pages that ask for a single mobile number; Submit tells them apart by the
// page.
constexpr Wiring kMobileButtons[] = {{"Back", "back"}, {"Submit", "submit"}};

// The span points at arrays that live as long as the program. A page without buttons gets an empty
// span, and WireButtons then does nothing.
std::span<const Wiring> ButtonsOf(RegistrationScreens page) {
    switch (page) {
        case RegistrationScreens::Registration: return kSignUpButtons;
        case RegistrationScreens::Login: return kLoginButtons;
        case RegistrationScreens::OTP_Verification: return kOtpButtons;
        case RegistrationScreens::ChangeMobile:
        case RegistrationScreens::ForgotPassword:
        case RegistrationScreens::EnterMobileScreen: return kMobileButtons;
        case RegistrationScreens::webterms: break;
    }
    return {};
}

// The terms tick of a form page and the flag it shows.
const char* TermsTickOf(RegistrationScreens page) {
    // Every page other than Registration gets the login path, so this is meant to be asked for
    // those two pages only.
    return page == RegistrationScreens::Registration ? "or/Terms/ti" : "or/Termsl/ti";
}

// GlobalGameManager must exist before anything here touches the player record; the pointer is
// followed without a test.
GlobalGameManager& Game() { return *GlobalGameManager::instance; }

// Replies are recognised by a part of their text, with case mattering, so a known phrase still
// matches when the server puts words around it.
bool Contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

// A missing node, a node without an input field and an empty field all read as "". A path that no
// longer fits the template therefore shows up as a refusal for an empty value, not as an error in
// the log.
std::string FieldText(const engine::Node& page, std::string_view path) {
    const engine::Node* node = page.Find(path);
    const auto* field = node ? node->GetComponent<engine::InputField>() : nullptr;
    return field ? field->GetText() : std::string();
}

// The reason a reply gives: "response" when the reply has that key, else "message".
std::string ServerText(std::string_view serverResponse) {
    const ServerReply reply(serverResponse);
    const auto& root = reply.Root();
    // The key decides, not its value: a "response" that is null gives an empty text and does not
    // fall back to "message".
    const char* key = reply.Readable() && root.contains("response") ? "response" : "message";
    return ServerReply::NotNull(&root, key).value_or("");
}

std::string MobileBody(const std::string& mobile) {
    return engine::AsciiJsonWriter::Write(nlohmann::ordered_json{{"mobile", mobile}});
}

}  // namespace

MainMenuController& RegistrationManager::Menu() {
    // Callers use the menu without testing it, so this screen must not outlive the menu or run
    // without it.
    assert(MainMenuController::instance && "the Registration screen lives in the main menu");
    return *MainMenuController::instance;
}

PlayerPersonalDetails& RegistrationManager::Player() { return Game().GetPlayerPersonalDetails(); }

void RegistrationManager::Awake() {
    instance = this;
    // Pages are created under this manager's own node unless the template named another layer.
    if (!layer) layer = &GetNode();
    if (MainMenuController::instance && !layer2)
        layer2 = MainMenuController::instance->screenLayers[static_cast<size_t>(ScreenLayers::Layer2)];
}

void RegistrationManager::OnDestroy() {
    // If a newer Registration screen has already registered itself, its pointer must survive the
    // end of this one.
    if (instance == this) instance = nullptr;
}

// ---- pages ----

engine::Node* RegistrationManager::Page(RegistrationScreens screenName) const {
    if (!layer) return nullptr;
    for (const auto& child : layer->Children()) {
        const auto* screen = child->GetComponent<ScreenScript>();
        // A closed page hangs in the layer until the end of the frame. Skipping it keeps Submit
        // and FlipTerms from working on a page the player has already left.
        if (screen && !child->IsMarkedForDestroy() && screen->registrationScreens == screenName)
            return child.get();
    }
    return nullptr;
}

void RegistrationManager::ShowScreen(RegistrationScreens screenName) {
    // Each outside request draws a new ticket. The retry after a wait passes its old ticket on
    // instead, so waiting cannot turn an older request into the latest.
    ShowScreen(screenName, pageCalls_.Take(ScreenLayers::Layer1));
}

void RegistrationManager::ShowScreen(RegistrationScreens screenName, LayerCallOrder::Ticket call) {
    // The OTP page needs a number to verify. Without one the player is sent to the number page
    // first, and its submission stores the number and asks for the OTP page again; this time the
    // number is there and the detour is not taken.
    if (screenName == RegistrationScreens::OTP_Verification && Player().mobileNo.empty()) {
        screenName = RegistrationScreens::EnterMobileScreen;
        OnMobileNumberSubmitCallBackMethod = [this](const std::string& number) {
            Player().mobileNo = number;
            Game().SetPlayerPersonalDetails(Player());
            ShowScreen(RegistrationScreens::OTP_Verification);
        };
    }
    // One pass both closes every other page and finds out whether the wanted one already stands,
    // so asking for the page on show never builds it twice.
    bool found = false;
    bool others = false;
    for (const auto& child : layer->Children()) {
        auto* screen = child->GetComponent<ScreenScript>();
        if (!screen) continue;
        // A page closed earlier in this frame still stands in the layer, but it is no longer shown.
        if (child->IsMarkedForDestroy()) {
            others = true;
        } else if (screen->registrationScreens == screenName) {
            found = true;
        } else {
            screen->ToggleScreen(false);
            others = true;
        }
    }
    // The others have been closed by now, so a page that is already there needs nothing more.
    if (found) return;
    // A replaced page is gone only at the end of this frame; its successor comes on the next.
    if (others) StartCoroutine(WaitAndShowScreen(screenName, call));
    else CreatePage(screenName);
}

engine::Task RegistrationManager::WaitAndShowScreen(RegistrationScreens screenName,
                                                    LayerCallOrder::Ticket call) {
    // If Login and then Registration are requested in one frame, both wait here, but only the
    // second still holds the latest ticket and goes on. ShowScreen then looks at the layer afresh
    // and builds the page once the old ones are gone.
    co_await engine::NextFrame{};
    // A later page request has the last word.
    if (pageCalls_.IsLatest(ScreenLayers::Layer1, call)) ShowScreen(screenName, call);
}

void RegistrationManager::CreatePage(RegistrationScreens screenName) {
    // The enum value is the index, so the templates must stand in the order of RegistrationScreens
    // and cover each of its values.
    const engine::Template& tpl = screens[static_cast<size_t>(screenName)];
    // A page without a template is logged and skipped. The previous page has already been closed
    // by then when the request came through ShowScreen.
    if (!tpl.build) {
        App().Log().Error("no template for registration page " + std::string(NameOf(screenName)));
        return;
    }
    const bool isWebTerms = screenName == RegistrationScreens::webterms;
    engine::Node& page = App().GetScene().Instantiate(tpl, isWebTerms ? layer2.Get() : layer.Get());
    // The terms page sits on the second layer and has no buttons in the tables, so the showing,
    // wiring and tick steps below are left out for it.
    if (isWebTerms) return;
    if (auto* screen = page.GetComponent<ScreenScript>()) screen->ToggleScreen(true);
    WireButtons(page, screenName);
    // A page made again shows the choice the player left, not the template's.
    if (screenName == RegistrationScreens::Registration || screenName == RegistrationScreens::Login) {
        const bool accepted = screenName == RegistrationScreens::Registration ? isTerms : isTermsl;
        // The tick node is active while the terms are not accepted, hence the negation; FlipTerms
        // reads it in the same sense.
        if (engine::Node* tick = page.Find(TermsTickOf(screenName))) tick->SetActive(!accepted);
    }
}

void RegistrationManager::WireButtons(engine::Node& page, RegistrationScreens screenName) {
    for (const Wiring& wiring : ButtonsOf(screenName)) {
        engine::Node* node = page.Find(wiring.child);
        auto* button = node ? node->GetComponent<engine::Button>() : nullptr;
        // A renamed child costs only its own button: the miss is logged with page and path, and
        // the remaining buttons are still wired.
        if (!button) {
            App().Log().Error("registration page " + std::string(NameOf(screenName)) + " has no button " +
                              wiring.child);
            continue;
        }
        // The handler holds a Ref and tests it, so a tap delivered after this manager has gone is
        // dropped.
        button->Bind(wiring.event,
                     [self = engine::Ref<RegistrationManager>(this), screenName](const std::string& event) {
                         if (self) self->OnClickOnButton(event, screenName);
                     });
    }
}

void RegistrationManager::OpenWebTerms(const std::string& url) {
    // Created directly and not through ShowScreen, which would close the form page the player is
    // reading the terms for.
    CreatePage(RegistrationScreens::webterms);
    App().Phone().OpenWebView(url);
}

void RegistrationManager::FlipTerms(RegistrationScreens screenName, const char* tick, bool& accepted) {
    engine::Node* page = Page(screenName);
    engine::Node* node = page ? page->Find(tick) : nullptr;
    if (!node) return;
    // The node's state before the tap is the new answer. From not accepted, the node is active, so
    // accepted becomes true and the node is hidden; the next tap finds it hidden and turns both
    // back.
    accepted = node->ActiveSelf();
    node->SetActive(!accepted);
}

// ---- events ----

void RegistrationManager::OnClickOnBackButtonForRegistrationScreens() {
    // With no live page the press counts as one on Registration, where "back" changes no page.
    RegistrationScreens shown = RegistrationScreens::Registration;
    for (const auto& child : layer->Children()) {
        if (const auto* screen = child->GetComponent<ScreenScript>();
            screen && !child->IsMarkedForDestroy()) {
            shown = screen->registrationScreens;
            break;
        }
    }
    // The back key's handler has already played the click and taken the lock for this press.
    Dispatch("back", shown);
}

void RegistrationManager::OnClickOnButton(const std::string& eventType, RegistrationScreens screenName) {
    if (SoundManager::instance) SoundManager::instance->PlaySound(Sounds::Click);
    MainMenuController& menu = Menu();
    // The lock lets one tap through at a time. It is tested before it is taken, so a second tap
    // during a running action plays its click and does nothing else.
    if (menu.ISButtonLock()) return;
    menu.ToggleButtonLock(true);
    Dispatch(eventType, screenName);
}

void RegistrationManager::Dispatch(const std::string& eventType, RegistrationScreens screenName) {
    using enum RegistrationScreens;
    // Events are matched by exact string, and one that matches no branch is ignored. The page
    // matters only to "back" and "submit"; the other events name their target themselves.
    if (eventType == "register") ShowScreen(Registration);
    else if (eventType == "login") ShowScreen(Login);
    else if (eventType == "forgot") ShowScreen(ForgotPassword);
    else if (eventType == "change_mail") ShowScreen(ChangeMobile);
    else if (eventType == "back") {
        // From the OTP, mobile and password pages the way back leads to Login, whichever page came
        // before. On the two form pages the event changes nothing.
        if (screenName != Registration && screenName != Login) ShowScreen(Login);
    } else if (eventType == "acceptTerms") FlipTerms(Registration, TermsTickOf(Registration), isTerms);
    else if (eventType == "acceptTermsl") FlipTerms(Login, TermsTickOf(Login), isTermsl);
    else if (eventType == "tpr" || eventType == "uar" || eventType == "tpl")
        OpenWebTerms(GameConstant::TERMS_AND_CONDITIONS_URL);
    else if (eventType == "ual" || eventType == "pl" || eventType == "p")
        OpenWebTerms(GameConstant::GAME_PORTAL_URL);
    else if (eventType == "tc") App().Phone().OpenWebView(GameConstant::PAYTM_PAYMENT_URL + "///false");
    else if (eventType == "deSelectTerms") {
        engine::Node* page = Page(Registration);
        if (engine::Node* active = page ? page->Find("Terms/Active") : nullptr) active->SetActive(false);
    } else if (eventType == "resend") {
        // The loading screen opened here is closed by OnResendReply, which the coroutine behind
        // ReSendOtp calls whatever the outcome.
        ShowLoading();
        ReSendOtp(Player().mobileNo);
    } else if (eventType == "fb") StartFacebookLogin();
    else if (eventType == "submit") Submit(screenName);
}

// ---- submissions ----

void RegistrationManager::Submit(RegistrationScreens screenName) {
    engine::Node* page = Page(screenName);
    // The page can be gone if it was closed earlier in the same frame; there are then no fields to
    // read.
    if (!page) return;
    switch (screenName) {
        case RegistrationScreens::Registration: SubmitSignUp(*page); return;
        case RegistrationScreens::Login: SubmitLogin(*page); return;
        case RegistrationScreens::OTP_Verification: SubmitOtp(FieldText(*page, "Otp")); return;
        case RegistrationScreens::ChangeMobile: SubmitNewMobile(*page); return;
        case RegistrationScreens::ForgotPassword: {
            // The field is called "Emailid" in the template, but its content is checked and sent
            // as a mobile number.
            const std::string mobile = FieldText(*page, "Emailid");
            if (auto refusal = AccountForms::MobileRefusal(mobile)) ShowMessage(*refusal);
            else OnClickOnForgotPassword(mobile);
            return;
        }
        // The number goes to whichever flow asked for it, either ShowScreen's detour to the OTP
        // page or a social registration. Each callback stores it in the record before it goes on.
        case RegistrationScreens::EnterMobileScreen: {
            const std::string mobile = FieldText(*page, "Mobile");
            if (auto refusal = AccountForms::MobileRefusal(mobile)) ShowMessage(*refusal);
            else if (OnMobileNumberSubmitCallBackMethod) OnMobileNumberSubmitCallBackMethod(mobile);
            return;
        }
        case RegistrationScreens::webterms: return;
    }
}

void RegistrationManager::SubmitSignUp(engine::Node& page) {
    const AccountForms::SignUp form{.name = FieldText(page, "Bg/Name"),
                                    .mobile = FieldText(page, "Bg/Mobile"),
                                    .password = FieldText(page, "Bg/Password"),
                                    .repassword = FieldText(page, "Bg/Repassword")};
    // The refusal comes before the record is touched and before the loading screen opens, so a
    // rejected form leaves nothing to undo.
    if (auto refusal = AccountForms::SignUpRefusal(form, isTerms)) {
        ShowMessage(*refusal);
        return;
    }
    const engine::DeviceInfo& device = App().Device();
    const RegistrationData body{.name = form.name,
                                .mobile = form.mobile,
                                .referalCode = FieldText(page, "Bg/Refferal"),
                                .password = form.password,
                                .deviceId = device.UniqueId(),
                                .device = DeviceDescription::Of(device)};
    // The record is filled before the reply is known because the following steps depend on it:
    // SubmitOtp sends its mobile number, and the login after a verified OTP is built from the
    // record.
    PlayerPersonalDetails& player = Player();
    player.userName = form.name;
    player.mobileNo = form.mobile;
    player.password = form.password;
    player.referralCode = form.mobile;  // the sign-up reply brings the player's own code
    player.loginType = LoginType::phone;
    Game().SetPlayerPersonalDetails(player);
    ShowLoading();
    Send(RequestType::Registration, RequestBody(body));
}

void RegistrationManager::SubmitLogin(engine::Node& page) {
    const std::string mobile = FieldText(page, "Bg/Mobile");
    const std::string password = FieldText(page, "Bg/Password");
    if (auto refusal = AccountForms::LoginRefusal(mobile, password, isTermsl)) {
        ShowMessage(*refusal);
        return;
    }
    // LoginData::ForPlayer builds the body from the record, so the typed values have to be stored
    // first.
    PlayerPersonalDetails& player = Player();
    player.mobileNo = mobile;
    player.password = password;
    player.loginType = LoginType::phone;
    ShowLoading();
    Send(RequestType::Login, RequestBody(LoginData::ForPlayer(player, App().Device().UniqueId())));
}

void RegistrationManager::SubmitOtp(const std::string& otp) {
    if (auto refusal = AccountForms::OtpRefusal(otp)) {
        ShowMessage(*refusal);
        return;
    }
    ShowLoading();
    // The number comes from the record and not from the page, so it is the one the sign-up, login
    // or number change stored last.
    Send(RequestType::OtpVerification, RequestBody(OTPData{.mobile = Player().mobileNo, .otp = otp}));
}

void RegistrationManager::onclick_otp_submit_automatic(const std::string& otp) {
    // A code that arrives while another page is shown is dropped; otherwise it goes through the
    // same check and request as a typed one.
    if (Page(RegistrationScreens::OTP_Verification)) SubmitOtp(otp);
}

void RegistrationManager::SubmitNewMobile(engine::Node& page) {
    const std::string mobile = FieldText(page, "Mobile");
    if (auto refusal = AccountForms::MobileRefusal(mobile)) {
        ShowMessage(*refusal);
        return;
    }
    const PlayerPersonalDetails& player = Player();
    // The update carries name and email along with the new number; these are repeated from the
    // record, so only the mobile differs from what it holds.
    const UpdateProfileData body{.userId = player.userId,
                                 .name = player.userName,
                                 .email = player.emailId,
                                 .mobile = mobile,
                                 .country_name = "India"};
    // The record keeps the old number until the server has taken the new one.
    pendingMobileNo_ = mobile;
    ShowLoading();
    Send(RequestType::UpdateProfile, RequestBody(body));
}

void RegistrationManager::OnClickOnForgotPassword(const std::string& mobile) {
    ShowLoading();
    Send(RequestType::ForgotPassword, MobileBody(mobile));
}

// ---- social login ----

void RegistrationManager::StartFacebookLogin() {
    PlayerPersonalDetails& player = Player();
    // An empty number makes a later registration stop and ask for one, so a number left from an
    // earlier phone login is not attached to the social account.
    player.mobileNo.clear();
    // Logging out first ends an earlier session before the new login is asked for.
    App().Outside().social.LogOut();
    player.loginType = LoginType::facebook;
    AskSocialLogIn();
}

void RegistrationManager::AskSocialLogIn() {
    App().Outside().social.LogIn([self = engine::Ref<RegistrationManager>(this)](
                                     const std::optional<engine::SocialLogin::Profile>& profile) {
        // No profile means the login did not complete; the page then stays as it is and no message
        // is shown.
        if (!self || !profile) return;
        self->OnSocialLoginCompleted({.userId = profile->id,
                                      .name = profile->name,
                                      .email = profile->email,
                                      .profileurl = profile->pictureUrl,
                                      ._isFB = true});
    });
}

void RegistrationManager::OnSocialLoginCompleted(const SocialRegistrationDTO& dto) {
    isFB = dto._isFB;
    PlayerPersonalDetails& player = Player();
    player.socialId = dto.userId;
    player.emailId = dto.email;
    player.userName = dto.name;
    player.imageUrl = dto.profileurl;
    // Login is always tried first. Registration follows only if the server answers "Data not
    // found", which OnLoginRefused turns into a second call with isLogin false.
    RegisterOrLoginWithSocialId(true, isFB);
}

void RegistrationManager::RegisterOrLoginWithSocialId(bool isLogin, bool _isFB) {
    // Kept in a member because the number page's callback below runs later and passes it on again.
    isFB = _isFB;
    PlayerPersonalDetails& player = Player();
    if (isLogin) {
        player.loginType = LoginType::facebook;
        const LoginData body{.email = player.socialId,
                             .password = std::nullopt,
                             .LoginType = "phone",
                             .deviceId = App().Device().UniqueId()};
        // A password typed on a form earlier must not stay in the record beside a social login.
        player.password.clear();
        Game().SetPlayerPersonalDetails(player);
        ShowLoading();
        Send(RequestType::Login, RequestBody(body));
        return;
    }
    // A registration needs a mobile number. Without one this call ends at the number page, whose
    // callback stores the number and calls again; the second pass finds it and sends the request.
    if (player.mobileNo.empty()) {
        OnMobileNumberSubmitCallBackMethod = [this](const std::string& number) {
            Player().mobileNo = number;
            RegisterOrLoginWithSocialId(false, isFB);
        };
        ShowScreen(RegistrationScreens::EnterMobileScreen);
        return;
    }
    const engine::DeviceInfo& device = App().Device();
    const RegistrationData body{.name = player.userName,
                                .mobile = player.mobileNo,
                                .referalCode = std::nullopt,
                                .password = std::nullopt,
                                .deviceId = device.UniqueId(),
                                .device = DeviceDescription::Of(device)};
    player.loginType = LoginType::facebook;
    Game().SetPlayerPersonalDetails(player);
    ShowLoading();
    Send(RequestType::Registration, RequestBody(body));
}

void RegistrationManager::OnClickOnFbMobile(const std::string& number) {
    // Storing the number before the login means that a registration which follows can skip the
    // number page.
    Player().mobileNo = number;
    AskSocialLogIn();
}

// ---- requests and replies ----

void RegistrationManager::Send(RequestType requestType, const std::string& body) {
    if (!WebServices::instance) return;
    // The reply can arrive after this screen has been closed, so the callback holds a Ref and
    // drops the reply once the manager is gone.
    WebServices::instance->SendRequest(
        requestType, body, true, true,
        [self = engine::Ref<RegistrationManager>(this)](RequestType type, const std::string& reply,
                                                        bool showError, const std::string& error) {
            if (self) self->OnServerResponseFound(type, reply, showError, error);
        });
}

void RegistrationManager::ShowMessage(const std::string& text) { Menu().ShowMessage(text, nullptr, "OK"); }
void RegistrationManager::ShowLoading() { Menu().ShowScreen(MainMenuScreens::LoadingScreen); }
void RegistrationManager::HideLoading() { Menu().DestroyScreen(MainMenuScreens::LoadingScreen); }

void RegistrationManager::OfferPortalContact(const std::string& serverText) {
    Menu().ShowMessage(
        serverText + " Please contact us to unblock your account",
        [self = engine::Ref<RegistrationManager>(this)] {
            if (self) self->App().Phone().OpenUrl(GameConstant::GAME_PORTAL_URL);
        },
        "Contact Us");
}

void RegistrationManager::OnServerResponseFound(RequestType requestType, const std::string& serverResponse,
                                                bool isShowErrorMessage, const std::string& errorMessage) {
    // An error text counts only together with the flag. With the flag off or the text empty, the
    // reply itself is judged by the checks below.
    if (isShowErrorMessage && !errorMessage.empty()) {
        HideLoading();
        ShowMessage(errorMessage);
        return;
    }
    // Text that is no JSON object (a proxy's error page) is a server failure like an empty reply.
    if (serverResponse.empty() || !ServerReply(serverResponse).Readable()) {
        HideLoading();
        ShowMessage(kSomethingWentWrong);
        return;
    }
    // From here on the reply is known to be a JSON object, which the handlers below rely on; each
    // of them closes the loading screen itself.
    switch (requestType) {
        case RequestType::Registration: OnSignUpReply(serverResponse); return;
        case RequestType::Login: OnLoginReply(serverResponse); return;
        case RequestType::OtpVerification: OnOtpVerified(serverResponse); return;
        case RequestType::ResendOtp: OnResendReply(serverResponse); return;
        case RequestType::ForgotPassword: OnForgotPasswordReply(serverResponse); return;
        case RequestType::UpdateDeviceId: OnUpdateDeviceReply(serverResponse); return;
        case RequestType::UpdateProfile: OnUpdateProfileReply(serverResponse); return;
        default: return;
    }
}

void RegistrationManager::OnSignUpReply(const std::string& serverResponse) {
    // Closed before anything else so that a message or page opened below does not end up behind
    // the loading screen.
    HideLoading();
    const LoginReply reply(serverResponse);
    if (StartupReplies::SuccessIsOne(serverResponse)) {
        Game().SetUserId(reply.UserId());
        PlayerPersonalDetails& player = Player();
        player.isMobileVerified = true;
        reply.CopyLoginPageFields(player);
        // The total is built from the two wallets just copied from the reply, so it has to follow
        // the copy.
        player.coins = LoginReply::WalletTotal(player.mainWallet, player.winWallet);
        MainMenuController::DownloadUserProfilePicture();
        // Only this exact message marks a new account, whose number still has to be verified. Any
        // other successful answer leaves the number marked as verified and shows the server's
        // text.
        if (reply.Message() == "User Registered Successfully") {
            player.isMobileVerified = false;
            ShowScreen(RegistrationScreens::OTP_Verification);
        } else {
            ShowMessage(reply.Message());
        }
        return;
    }
    const std::string text = ServerText(serverResponse);
    // This lambda may hold a plain this because it runs before the method returns; the message
    // callback further down runs later and holds a Ref.
    auto toLogin = [this](const char* toast) {
        App().Phone().ShowToast(toast);
        ShowScreen(RegistrationScreens::Login);
    };
    // The phrases are tried from the top and the first match wins. A text that matches none is
    // shown as it is, with a return to the sign-up page, and an empty one shows nothing.
    if (Contains(text, "User is blocked by admin")) OfferPortalContact(text);
    else if (Contains(text, "Email already exist")) toLogin("Email Id is already exist, Login to Continue");
    else if (Contains(text, "Mobile already exist"))
        toLogin("Mobile number is already exist, Login to Continue");
    else if (Contains(text, "Socialid already exits")) toLogin("Account already exist, Login to Continue");
    else if (!text.empty())
        Menu().ShowMessage(
            text,
            [self = engine::Ref<RegistrationManager>(this)] {
                if (self) self->ShowScreen(RegistrationScreens::Registration);
            },
            "OK");
}

void RegistrationManager::OnLoginReply(const std::string& serverResponse) {
    HideLoading();
    const LoginReply reply(serverResponse);
    // Read in addition to the acceptance because an accepted login can still say "User Not
    // Verified".
    const std::string text = ServerText(serverResponse);
    if (!reply.Accepted()) {
        OnLoginRefused(text);
        return;
    }
    MainMenuController& menu = Menu();
    // The whole Registration screen is closed here, so the OTP page further down is requested from
    // the menu and not through this manager's own ShowScreen.
    menu.DestroyScreen(MainMenuScreens::Registration);
    GlobalGameManager& game = Game();
    game.SetUserId(reply.UserId());
    PlayerPersonalDetails& player = Player();
    player.isMobileVerified = true;
    reply.CopyLoginPageFields(player);
    if (auto spin = reply.LastSpinDate()) menu.SetSpinDates(*spin);
    // The amount has to be taken from the reply before SendReferralCredit looks at it.
    TakeReferredAmount(reply);
    player.coins = LoginReply::WalletTotal(player.mainWallet, player.winWallet);
    SendReferralCredit();
    // An accepted login of a number still to be verified goes to a fresh OTP page, not the home screen.
    if (Contains(text, "User Not Verified")) {
        player.isMobileVerified = false;
        menu.ShowRegistrionSubScreen(RegistrationScreens::OTP_Verification);
    } else {
        menu.ShowScreen(MainMenuScreens::MainMenu);
    }
    // Handed over last, when the coins and the verified flag have their final values for this
    // login.
    game.SetPlayerPersonalDetails(player);
}

void RegistrationManager::OnLoginRefused(const std::string& serverText) {
    PlayerPersonalDetails& player = Player();
    // The player answers the questions below at any later time, so their callbacks hold this Ref
    // and test it before use.
    auto self = engine::Ref<RegistrationManager>(this);
    if (Contains(serverText, "Device Id not matched")) {
        Menu().ShowMessage(
            "This account is already used on another device do you want to close other device session and "
            "continue with this device?",
            [self] {
                if (self) self->MoveLoginToThisDevice();
            },
            nullptr, "Yes", "No");
    } else if (Contains(serverText, "User Not Verified")) {
        player.isMobileVerified = false;
        // A refused login leaves this screen standing, so the OTP page can be shown here directly,
        // unlike after an accepted one.
        ShowScreen(RegistrationScreens::OTP_Verification);
    } else if (Contains(serverText, "User is blocked by admin")) {
        OfferPortalContact(serverText);
    } else if (Contains(serverText, "Data not found") && player.loginType != LoginType::phone) {
        // An unknown social account is registered at once without asking. For a phone login the
        // same text falls through to the plain message at the end.
        RegisterOrLoginWithSocialId(false, player.loginType == LoginType::facebook);
    } else if (player.loginType == LoginType::facebook &&
               Contains(serverText, "Incorrect email or password")) {
        // Clearing the number and the social session gives the next attempt a fresh start, whether
        // the player answers yes or no.
        player.mobileNo.clear();
        App().Outside().social.LogOut();
        Menu().ShowMessage(
            "Account not exist with this facebook account, Register with facebook?",
            [self] {
                if (self) self->ShowScreen(RegistrationScreens::Registration);
            },
            nullptr, "Yes", "No");
    } else if (!serverText.empty()) {
        ShowMessage(serverText);
    }
}

void RegistrationManager::MoveLoginToThisDevice() {
    const PlayerPersonalDetails& player = Player();
    const engine::DeviceInfo& device = App().Device();
    UpdateDeviceIdData body;
    // Only the LoginData part of the body is assigned, and it overwrites every field of that part.
    // The login type must therefore be set after this line, or it would be replaced again.
    static_cast<LoginData&>(body) = LoginData::ForPlayer(player, device.UniqueId());
    body.LoginType = std::string(NameOf(player.loginType));
    body.device = DeviceDescription::Of(device);
    ShowLoading();
    Send(RequestType::UpdateDeviceId, RequestBody(body));
}

void RegistrationManager::OnOtpVerified(const std::string& serverResponse) {
    HideLoading();
    const std::string message = LoginReply(serverResponse).Message();
    // Success is read from the message and not from a flag; any other message is shown and the
    // player stays on the OTP page to try again.
    if (!Contains(message, "Otp Verified successfully")) {
        ShowMessage(message);
        return;
    }
    PlayerPersonalDetails& player = Player();
    // Verifying the code does not log the player in. A normal login with the stored record
    // follows, and its reply goes through OnLoginReply like one from the login page.
    Send(RequestType::Login, RequestBody(LoginData::ForPlayer(player, App().Device().UniqueId())));
    Game().SetPlayerPersonalDetails(player);
}

void RegistrationManager::ReSendOtp(const std::string& mobile) { StartCoroutine(PostResendOtp(mobile)); }

// The number is taken by value because the coroutine continues after its caller has returned, when
// a reference to the caller's string could be dangling.
engine::Task RegistrationManager::PostResendOtp(std::string mobile) {
    engine::HttpFields form;
    form.emplace_back("mobile", std::move(mobile));
    const auto reply = co_await App().Http().Fetch(
        engine::HttpRequest::PostForm(GameConstant::BASE_URL + "/resendOtp", form));
    // This request bypasses Send, so the body arrives here without the checks of
    // OnServerResponseFound.
    OnResendReply(reply.body);
}

void RegistrationManager::OnResendReply(const std::string& serverResponse) {
    HideLoading();
    const LoginReply reply(serverResponse);
    // Needed for the direct call from PostResendOtp, whose body may be empty or an error page;
    // replies that came through Send have passed this test already.
    if (!reply.Readable()) {
        ShowMessage(kSomethingWentWrong);
        return;
    }
    const std::string message = reply.Message();
    // Both the success flag and the exact text are required. The OTP page is asked for first and
    // the message shown over it; if the page already stands, it is kept together with the digits
    // entered.
    if (StartupReplies::SuccessIsOne(serverResponse) && message == kOtpSent) {
        ShowScreen(RegistrationScreens::OTP_Verification);
        ShowMessage(message);
    } else if (message == "Invalid User") {
        ShowMessage("Invalid user.");
    } else {
        ShowMessage(message);
    }
}

void RegistrationManager::OnForgotPasswordReply(const std::string& serverResponse) {
    HideLoading();
    const ServerReply reply(serverResponse);
    // A missing or null "success" reads as an empty text and counts as a failure, in which case
    // the server's message is shown.
    if (ServerReply::NotNull(&reply.Root(), "success").value_or("").find('1') == std::string::npos) {
        ShowMessage(ServerReply::NotNull(&reply.Root(), "message").value_or(""));
    } else if (forgot_password_controller::instance) {  // none once the player has left the page
        ShowMessage("Password is sent on your mobile number.");
        forgot_password_controller::instance->open_enterotp_screen();
    }
}

void RegistrationManager::OnUpdateDeviceReply(const std::string& serverResponse) {
    HideLoading();
    const LoginReply reply(serverResponse);
    const std::string message = reply.Message();
    // A reply without a message fails this test as well, and a general text then takes the place
    // of the empty one.
    if (!Contains(message, "Device Id updated successfully")) {
        ShowMessage(message.empty() ? "Something went wrong on server" : message);
        return;
    }
    GlobalGameManager& game = Game();
    game.SetUserId(reply.UserId());
    PlayerPersonalDetails& player = Player();
    // The id and number sent with the OTP request and the wallets behind the total are read from
    // the record, so the copy comes before all of them.
    reply.CopyDeviceMoveFields(player);
    player.imageUrl = reply.PictureAddress();
    player.coins = LoginReply::WalletTotal(player.mainWallet, player.winWallet);
    // Moving the account to this device asks for a new verification: the code is requested here
    // and the OTP page is opened below without waiting for the answer.
    StartCoroutine(PostSendOtp(player.userId, player.mobileNo));
    TakeReferredAmount(reply);
    SendReferralCredit();
    ShowScreen(RegistrationScreens::OTP_Verification);
    game.SetPlayerPersonalDetails(player);
}

// Both values are owned by the coroutine, so later changes to the record do not reach a request
// under way. The reply is not looked at; a player who receives no code can use "Resend".
engine::Task RegistrationManager::PostSendOtp(std::string userId, std::string mobile) {
    engine::HttpFields form;
    form.emplace_back("userId", std::move(userId));
    form.emplace_back("mobile", std::move(mobile));
    co_await App().Http().Fetch(engine::HttpRequest::PostForm(GameConstant::BASE_URL + "/sendotp", form));
}

void RegistrationManager::OnUpdateProfileReply(const std::string& serverResponse) {
    HideLoading();
    if (!StartupReplies::SuccessIsOne(serverResponse)) {
        // A refused change forgets the waiting number, and the record still holds the old one.
        pendingMobileNo_.clear();
        ShowMessage(LoginReply(serverResponse).Message());
        return;
    }
    PlayerPersonalDetails& player = Player();
    // The exchange moves the accepted number into the record and empties the waiting one in a
    // single step, so it cannot be applied twice.
    player.mobileNo = std::exchange(pendingMobileNo_, std::string());
    Game().SetPlayerPersonalDetails(player);
    ShowMessage(kOtpSent);
    // The code goes to the new number, already in the record. The reply reaches OnResendReply,
    // which opens the OTP page.
    Send(RequestType::ResendOtp, MobileBody(player.mobileNo));
}

void RegistrationManager::TakeReferredAmount(const LoginReply& reply) {
    // A reply without an amount leaves the stored one alone instead of setting it to zero.
    if (auto amount = reply.ReferredAmount()) refferAmount = *amount;
}

void RegistrationManager::SendReferralCredit() {
    // After a reply with 50, the first call sends the credit and leaves 0 behind, so a second
    // login without an amount ends here.
    if (refferAmount <= 0 || !WebServices::instance) return;
    // Taken out before sending: a later reply without a new amount must not credit the same one again.
    const float amount = std::exchange(refferAmount, 0.0f);
    // The reply may come after a login ended this screen; it touches only the record and the menu.
    WebServices::instance->SendRequest(
        RequestType::UpdateReferBalance, RequestBody(UserIdData{Player().userId}), true, true,
        [amount](RequestType, const std::string& reply, bool, const std::string& error) {
            if (MainMenuController::instance)
                MainMenuController::instance->OnReferralCreditReply(amount, reply, error);
        });
}
