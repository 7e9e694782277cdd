#pragma once

#include "engine/scene/Template.h"

// The Chat screen: ready-made phrases ("Phrases/Phrase1".."Phrase8"), a free-text line ("Input") with
// its "Send" button, and the close button ("Close", event "back").
class ChatScreenTemplate {
public:
    static engine::Template Make();
};
