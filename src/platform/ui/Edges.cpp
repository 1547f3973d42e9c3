/*
 * Turns the short forms of edges, a single number or a list, into the four distances.
 */
#include "platform/ui/Edges.h"

#include <stdexcept>

#include "platform/core/reflect/Describe.h"

namespace vt {

VT_RECORD(Edges, list, left, top, right, bottom);

Edges Edges::FromText(std::string_view text) {
    float all = 0;
    reflect::ReadText(reflect::TypeOf<float>(), &all, text);
    return Edges(all);
}

// [8, 4] gives 8 left and right, 4 top and bottom. The assignment also empties the list, and an
// empty list leaves the four fields alone.
void Edges::OnAfterDeserialize() {
    if (list.size() == 2) {
        *this = Edges(list[0], list[1], list[0], list[1]);
    } else if (list.size() == 4) {
        *this = Edges(list[0], list[1], list[2], list[3]);
    } else if (!list.empty()) {
        throw std::invalid_argument("edges are one number, [horizontal, vertical] or [left, top, right, bottom]");
    }
}

}  // namespace vt
