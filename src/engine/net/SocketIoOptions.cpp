/*
 * Starts from the struct's defaults and replaces `eio` when the settings hold that key.
 */
#include "engine/net/SocketIoOptions.h"

#include "engine/app/Settings.h"

namespace engine {

SocketIoOptions SocketIoOptions::FromSettings(const Settings& settings) {
    SocketIoOptions options;
    if (settings.Has("eio")) options.eio = settings.GetInt("eio");
    return options;
}

}  // namespace engine
