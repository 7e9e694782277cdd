#pragma once

#include "core/net/requests/UserIdData.h"

// Request body of the game record and the history lists: the player's id alone.
struct GetTransactionHistoryData : UserIdData {};
