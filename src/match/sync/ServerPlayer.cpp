#include "match/sync/ServerPlayer.h"

#include <algorithm>
#include <climits>

bool ServerPlayer::IsActive() const {
    return status.value && status.value->find("Active") != std::string::npos;
}

int ServerPlayer::Lives() const {
    if (!totalLifes.value) return 0;
    return static_cast<int>(
        std::clamp(*totalLifes.value, static_cast<double>(INT_MIN), static_cast<double>(INT_MAX)));
}
