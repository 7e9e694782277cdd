#pragma once

// The tabs of the profile hub, in the order its tab lists hold them.
enum class ProfileScreens { Profile = 0, Transactions = 1, Kyc = 2, Support = 3 };
constexpr int kProfileScreensCount = 4;
