#pragma once

#include <string>
#include <vector>

#include "core/records/SettingsData.h"
#include "core/state/GameScenes.h"
#include "engine/render/SpriteRef.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Object.h"

namespace engine {
class Button;
class Image;
class Node;
class Text;
}  // namespace engine

// The settings-and-theme screen: music and sound-effect switches, the app version, the board theme,
// the token set and the links. It serves the menu's Settings screen and can stand in the in-game one:
// it takes the button lock and the way back of the template it was created in. Every change is
// written through at once; it lives as long as its screen.
class SettingsManager : public engine::Behaviour {
public:
    static constexpr const char* kThemeKey = "themeNumber";
    static constexpr const char* kTokenSetKey = "tokennumber";

    SettingsData* settingsData = nullptr;  // the record GlobalGameManager holds, taken at start
    engine::Ref<engine::Image> musicImage, sfxImage;
    engine::SpriteRef onSprite, offSprite;
    GameScenes currentScene = GameScenes::MainMenu;  // taken at start
    engine::Ref<engine::Text> versionText;
    std::vector<engine::Ref<engine::Node>> themeObjectes;  // theme tiles, each with a child "Button"
    std::vector<engine::Ref<engine::Button>> boardObject;  // the two board buttons
    std::vector<engine::Ref<engine::Button>> selectedToken;  // one per token set
    engine::Ref<engine::Node> settingScreen, themeScreen;

    void Start() override;

    void OnClickOnButton(const std::string& eventName);
    void OnSelectedBoard(int themeNumber);
    void OnSelectedToken(int tokennumber);
    void OnSelectTheme(int themeNumber);

private:
    // The lock of the template the screen lives in: false while it is set, else it is set.
    bool TakeLock() const;
    // False when the name is none of the screen's events.
    bool Dispatch(const std::string& eventName);
    void OnBack();
    void ShowPanel(bool settings);
    void ShowSwitch(bool on, const engine::Ref<engine::Image>& image) const;
    void OpenPage(const std::string& url, const char* analyticsParameter);
    // Writes the choice and saves at once, so it survives a crash before the next flush.
    void StoreChoice(const char* key, int value);
    void PlayClick() const;
};
