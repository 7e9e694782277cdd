/*
 * Writes the given text to the application log at info level.
 */
#include "core/native/LoggerBridge.h"

#include "engine/app/Application.h"

void LoggerBridge::doLog(const std::string& msg) { App().Log().Info(msg); }
