/*
 * Carries out the game's platform requests: permissions and sharing go to helper objects, while
 * toasts and web views are shown as overlay text. Step has to run regularly, as it times the toast
 * and drives both helpers.
 */
#include "engine/platform/AndroidBridge.h"

#include <SDL.h>

#include <algorithm>

#include "engine/app/Application.h"
#include "engine/platform/OverlayText.h"

namespace engine {

AndroidBridge::AndroidBridge(Logger& log, OverlayText& overlay, int apiLevel)
    : log_(log), overlay_(overlay), apiLevel_(apiLevel), permissions_(log), share_(log) {}

void AndroidBridge::RequestCameraAuthorization(Permissions::Answer answered) {
    permissions_.Request(kCameraPermission, std::move(answered));
}

bool AndroidBridge::Share(const std::string& text, const std::string& subject,
                          const std::string& chooserTitle) {
    return share_.Open(text, subject, chooserTitle);
}

void AndroidBridge::ShowToast(const std::string& text) {
    log_.Info("toast: " + text);
    overlay_.SetToast(text);
    // No clock is at hand here, so the next Step sets the end time. A second toast replaces the
    // text and starts the full duration again.
    toastStarting_ = true;
}

void AndroidBridge::OpenWebView(const std::string& url) {
    log_.Info("web view: " + url + " (placeholder, nothing is loaded)");
    overlay_.SetWebView("Web view: " + url);
    webViewOpen_ = true;
}

void AndroidBridge::CloseWebView() {
    if (!webViewOpen_) return;
    log_.Info("web view closed");
    overlay_.SetWebView("");
    webViewOpen_ = false;
}

bool AndroidBridge::OpenUrl(const std::string& url) {
    const size_t colon = url.find(':');
    std::string scheme = colon == std::string::npos ? "" : url.substr(0, colon);
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    if (scheme != "http" && scheme != "https" && scheme != "mailto" && scheme != "tel") {
        log_.Error("open url: refused \"" + url + "\" (only http, https, mailto and tel open)");
        return false;
    }
    log_.Info("open url: " + url);
    // Without SDL video nothing is opened, yet the call still reports success.
    if (SDL_WasInit(SDL_INIT_VIDEO) && SDL_OpenURL(url.c_str()) != 0) {
        log_.Error(std::string("open url: ") + SDL_GetError());
        return false;
    }
    return true;
}

void AndroidBridge::Step(Application& app) {
    const double now = app.Time().Time();
    if (toastStarting_) {
        toastStarting_ = false;
        // Shown at 10.0, a toast ends at 10.0 + kToastSeconds. The small tolerance below keeps
        // rounding in the clock from holding it one step longer, and -1 means that no end is
        // pending.
        toastEndsAt_ = now + kToastSeconds;
    } else if (toastEndsAt_ >= 0 && now >= toastEndsAt_ - 1e-9) {
        toastEndsAt_ = -1;
        overlay_.SetToast("");
    }
    share_.Step(app);
    permissions_.Step(app);
}

}  // namespace engine
