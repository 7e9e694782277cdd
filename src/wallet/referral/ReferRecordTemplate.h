#pragma once

#include "engine/scene/Template.h"

// The RefferRecord screen: the record panel "Record" (title bar, the numbered rows, the referred-users
// and refresh buttons) and, hidden behind its button, the referred-users panel.
class ReferRecordTemplate {
public:
    static engine::Template Make();
    // One row of the record.
    static engine::Template Row();
};
