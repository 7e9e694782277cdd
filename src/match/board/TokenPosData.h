#pragma once

// One token of the server's snapshot.
struct TokenPosData {
    int tokenId = 0;
    int tokenPos = 0;  // relative position as the server sends it
};
