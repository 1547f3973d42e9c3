#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace vt {

template <class List, class Value>
bool Holds(const List& list, const Value& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

/// For a list that serves as a set but is stored in order.
template <class Element, class Value>
void AddIfMissing(std::vector<Element>& list, const Value& value) {
    if (!Holds(list, value)) {
        list.emplace_back(value);
    }
}

/// The first pointer or handle of the list whose target has this value in `field`; otherwise an empty one.
///
///     FindBy(player.Cards, &Card::type, car)
template <class Pointer, class Field, class Value>
Pointer FindBy(const std::vector<Pointer>& list, Field field, const Value& value) {
    const auto found = std::ranges::find_if(list, [&](const Pointer& entry) { return (*entry).*field == value; });
    return found != list.end() ? *found : Pointer();
}

/// The entry at `index`, or at the nearer end when that lies outside. Throws for an empty list.
template <class Element>
const Element& NearestAt(const std::vector<Element>& list, std::ptrdiff_t index) {
    return list.at(std::max<std::ptrdiff_t>(0, std::min(index, std::ssize(list) - 1)));
}

}  // namespace vt
