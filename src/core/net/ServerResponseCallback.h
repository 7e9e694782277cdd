#pragma once

#include <functional>
#include <string>

#include "core/net/RequestType.h"

// The reply of every request sent through WebServices: exactly one of the reply text and the error
// text is meaningful (the error text is empty whenever a reply came back). A screen that can go away
// before the reply captures a handle to itself and checks it.
using ServerResponseCallback = std::function<void(RequestType requestCode, const std::string& serverResponse,
                                                  bool isShowErrorMessage, const std::string& errorMessage)>;
