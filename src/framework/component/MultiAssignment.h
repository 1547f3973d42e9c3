#pragma once

#include <tuple>

namespace vt {

/// Binds one view to two or three data objects: a change of any of them draws the view again.
template <class T1, class T2, class T3 = void>
struct MultiAssignment {
    T1 Assignment1{};
    T2 Assignment2{};
    T3 Assignment3{};

    auto Members() { return std::tie(Assignment1, Assignment2, Assignment3); }
    auto Members() const { return std::tie(Assignment1, Assignment2, Assignment3); }
};

template <class T1, class T2>
struct MultiAssignment<T1, T2> {
    T1 Assignment1{};
    T2 Assignment2{};

    auto Members() { return std::tie(Assignment1, Assignment2); }
    auto Members() const { return std::tie(Assignment1, Assignment2); }
};

/// Hides a data object's identity from a list, whose rows are then reused by position.
template <class T>
struct AssignmentWrapper {
    T Assignment{};

    auto Members() { return std::tie(Assignment); }
    auto Members() const { return std::tie(Assignment); }
};

template <class Data>
concept HasMembers = requires(Data& data) { data.Members(); };

}  // namespace vt
