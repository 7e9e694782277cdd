#pragma once

namespace engine {
class Node;
}

// Scene data of the UPI and bank-account form: a full page over the wallet panel with the two
// switches, the five fields, the submit button and a close button. Built hidden.
class WithdrawFormTemplate {
public:
    // Adds the form under the panel and returns its node.
    static engine::Node& Build(engine::Node& panel);
};
