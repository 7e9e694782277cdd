#pragma once

namespace engine {
class Node;
}

// Builds the document wizard into the KYC screen's panel: the five pages, the live camera picture and
// the wizard's behaviour. Stateless; what it builds belongs to the panel.
class KycWizardTemplate {
public:
    static void Build(engine::Node& panel);
};
