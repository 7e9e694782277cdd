#include "app/GameSetup.h"

#include <string>
#include <vector>

#include "app/SceneTemplates.h"
#include "app/links/GameLinks.h"
#include "core/native/NativeRoots.h"
#include "core/net/GameConstant.h"
#include "core/net/WebServices.h"
#include "core/sound/SoundManagerTemplate.h"
#include "core/state/GlobalGameManager.h"
#include "core/state/TestScript.h"
#include "core/ui/BackButtonHandller.h"
#include "engine/app/Application.h"
#include "engine/app/Settings.h"
#include "engine/render/Camera.h"

namespace {

constexpr float kMainCameraSize = 5;  // world units, before the fit to the screen's aspect

// The four token pictures of token set n, in BoardColors order.
std::vector<engine::SpriteRef> TokenSet(int n) {
    const std::string set = "Tokens/Set" + std::to_string(n) + "/";
    return {set + "BLUE", set + "YELLOW", set + "GREEN", set + "RED"};
}

// True when the setting names the second of its two screens; an unknown name is reported and gives the
// first.
bool ChoosesSecond(engine::Application& app, const std::string& key, const std::string& first,
                   const std::string& second) {
    const std::string chosen = app.Config().GetString(key);
    if (chosen == second) return true;
    if (chosen != first) app.Log().Error("settings: unknown " + key + " \"" + chosen + "\"; using " + first);
    return false;
}

SceneTemplates::SetUpScreen ChosenSetUpScreen(engine::Application& app) {
    return ChoosesSecond(app, "setUpScreen", "list", "carousel") ? SceneTemplates::SetUpScreen::Carousel
                                                                 : SceneTemplates::SetUpScreen::List;
}

SceneTemplates::ProfileScreen ChosenProfileScreen(engine::Application& app) {
    if (app.Config().GetBool("profileHub")) return SceneTemplates::ProfileScreen::Hub;
    return ChoosesSecond(app, "profileScreen", "list", "form") ? SceneTemplates::ProfileScreen::Form
                                                               : SceneTemplates::ProfileScreen::List;
}

}  // namespace

void DeclareGameSettings(engine::Settings& s) {
    s.Declare("apiBaseUrl", "http://127.0.0.1:3001");
    s.Declare("tournamentBaseUrl", "http://127.0.0.1:3002");
    s.Declare("matchServerUrl", "http://127.0.0.1:3002");
    s.Declare("paymentBaseUrl", "http://127.0.0.1:3003");
    s.Declare("secondPaymentBaseUrl", "http://127.0.0.1:3004");
    s.Declare("imageBaseUrl", "http://127.0.0.1:3001/images/");
    s.Declare("socialPictureBaseUrl", "http://127.0.0.1:3001/social-picture/");
    s.Declare("defaultAvatarUrl", "http://127.0.0.1:3001/images/default-avatar.png");
    s.Declare("accessToken", "ludo-dev-token");
    s.Declare("gamePortalUrl", "http://127.0.0.1:3001/portal");
    s.Declare("privacyPolicyUrl", "http://127.0.0.1:3001/privacy");
    s.Declare("termsUrl", "http://127.0.0.1:3001/terms");
    s.Declare("rulesArticleUrl", "http://127.0.0.1:3001/rules");
    s.Declare("referralShareLink", "http://127.0.0.1:3001/install");
    s.Declare("roomCodeShareLink", "http://127.0.0.1:3001/install");
    s.Declare("videoSiteUrl", "http://127.0.0.1:3001/videos");
    s.Declare("setUpScreen", "list");  // the match set-up screens: "list" or "carousel"
    s.Declare("profileScreen", "list");  // the Profile screen: "list" or the editable "form"
    s.Declare("profileHub", false);       // the older tabbed profile hub in the Profile screen's place
    s.Declare("kycPhotoMaxBytes", 8 * 1024 * 1024);  // one encoded KYC photo; the payment host's own cap
}

void SetUpGame(engine::Application& app) {
    GameLinks::Install();
    const auto& s = app.Config();
    // With every server on this machine, the game counts as online even with no network.
    app.Network().SetServers({s.GetString("apiBaseUrl"), s.GetString("tournamentBaseUrl"),
                              s.GetString("matchServerUrl"), s.GetString("paymentBaseUrl"),
                              s.GetString("secondPaymentBaseUrl")});
    GameConstant::Configure(s);

    auto& scene = app.GetScene();
    scene.CreateRoot("Main Camera", true).AddComponent<engine::Camera>().orthographicSize = kMainCameraSize;
    // The first-run wipe must come before the records are read.
    scene.CreateRoot("TestScript", true).AddComponent<TestScript>();
    NativeRoots::Create(scene);
    scene.CreateRoot("WebServices", true).AddComponent<WebServices>();
    scene.Instantiate(SoundManagerTemplate::Make(app.Assets()), nullptr, true);
    scene.CreateRoot("BackButtonHandller", true).AddComponent<BackButtonHandller>();
    auto& game = scene.CreateRoot("GlobalGameManager", true)
                     .AddComponent<GlobalGameManager>(
                         SceneTemplates::Make(ChosenSetUpScreen(app), ChosenProfileScreen(app)));
    game.tokenType1 = TokenSet(0);
    game.tokenType2 = TokenSet(1);
    game.tokenType3 = TokenSet(2);
    game.tokenType4 = TokenSet(3);
}
