#pragma once

namespace engine {
class Text;
}

// One row of the hub's recent-transactions strip: its amount and date texts, owned by the hub's screen.
struct TransactionTexts {
    engine::Text* amount = nullptr;
    engine::Text* Date = nullptr;
};
