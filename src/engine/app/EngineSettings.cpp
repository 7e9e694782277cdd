#include "engine/app/EngineSettings.h"

#include "engine/app/Settings.h"

namespace engine {

void DeclareEngineSettings(Settings& settings) {
    settings.Declare("eio", 4);                   // Engine.IO protocol version of socket clients: 3 or 4
    settings.Declare("credentialStore", "auto");  // auto, secret-service or file
    settings.Declare("httpTimeoutSeconds", 30);   // a request that never answers fails after this
    settings.Declare("androidApiLevel", 33);      // what the phone stand-in reports
    settings.Declare("permissions",
                     nlohmann::json::object());  // name -> "grant", "deny" or "ask"; absent: granted
}

}  // namespace engine
