/*
 * Finds and switches keywords in a plain list.
 */
#include "platform/render/material/ShaderValues.h"

#include <algorithm>

namespace vt {

bool ShaderValues::HasKeyword(std::string_view keyword) const {
    return std::ranges::find(keywords, keyword) != keywords.end();
}

void ShaderValues::SetKeyword(std::string_view keyword, bool on) {
    // Erasing first keeps a repeated keyword from being listed twice.
    std::erase(keywords, keyword);
    if (on) {
        keywords.emplace_back(keyword);
    }
}

}  // namespace vt
