#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace vt {

struct Card;

/// What the tuner's tools list.
struct DesignCards {
    /// Every real car at each of the levels, car by car.
    static std::vector<std::shared_ptr<Card>> All(std::initializer_list<int32_t> levels);
    static std::string Label(const Card& card);
};

}  // namespace vt
