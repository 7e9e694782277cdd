#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/net/RequestType.h"
#include "core/net/ServerResponseCallback.h"
#include "engine/net/HttpRequest.h"
#include "engine/scene/Behaviour.h"

// One REST call in flight, from SendRequest until its callback has run.
struct APIRequests {
    std::optional<std::string> pdata;  // the body bytes, ASCII only
    std::string url;
    std::string label;  // names the request in the failure log line
    bool isShowErrorMessage = true;
    RequestType requestCode = RequestType::Registration;
    engine::CoroutineId requestMethod = 0;  // the running request task
    std::optional<engine::HttpFields> form;
    std::optional<engine::HttpFilePart> file;  // with form: sent as multipart/form-data
    int32_t retryCount = 0;
    ServerResponseCallback callbackMethod;
};
