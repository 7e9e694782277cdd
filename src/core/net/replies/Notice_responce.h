#pragma once

#include <string>
#include <string_view>

#include "core/records/RecordRead.h"

// The home notice text.
struct Notice_text_obj {
    std::string ftbanner_text;
};

// The home notice reply.
struct Notice_responce {
    bool status = false;
    Notice_text_obj result;

    static RecordRead<Notice_responce> Read(std::string_view text);
};
