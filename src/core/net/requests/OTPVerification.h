#pragma once

#include "core/net/requests/OTPData.h"

// The same fields as OTPData under its own name; no request sends it.
struct OTPVerification : OTPData {};
