#pragma once

namespace vt {

/// Holds one of the lists that the macros of Describe.h write for T.
template <class T, class List>
struct Described;

}  // namespace vt

/// Goes in the body of a class whose field list or method list names private members.
#define VT_DESCRIBED        \
    template <class, class> \
    friend struct ::vt::Described
