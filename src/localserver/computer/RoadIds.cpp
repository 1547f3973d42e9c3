#include "localserver/computer/RoadIds.h"

#include <algorithm>
#include <array>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

// The hash runs two lanes, one for the characters at even places and one for those at odd places; each step of a
// lane multiplies by 33 and mixes in a character, and both steps can be undone. A lane is steered from where the
// prefix leaves it to where the word leaves it by seven characters: the few three-character ways forward from the
// start are kept, and four-character ways back from the goal are tried until one meets them, a matter of
// milliseconds.

namespace vt {
namespace {

constexpr uint32_t kLaneStart = 5381;
constexpr uint32_t kLaneFactor = 33;
constexpr uint32_t kOddLaneWeight = 1566083941;
constexpr std::string_view kAlphabet = "abcdefghijklmnopqrstuvwxyz234567";
constexpr size_t kLetters = std::size(kAlphabet) - 1;
constexpr size_t kForwardSteps = 3;
constexpr size_t kBackSteps = 4;
constexpr size_t kForwardWays = kLetters * kLetters * kLetters;
constexpr size_t kBackWays = kForwardWays * kLetters;

constexpr uint32_t InverseOf(uint32_t odd) {
    uint32_t inverse = odd;
    for (int i = 0; i < 5; ++i) {
        inverse *= 2 - odd * inverse;
    }
    return inverse;
}

constexpr uint32_t kInverseFactor = InverseOf(kLaneFactor);
static_assert(kInverseFactor * kLaneFactor == 1);

using Lanes = std::array<uint32_t, 2>;

Lanes LanesOf(std::string_view text) {
    Lanes lanes{kLaneStart, kLaneStart};
    for (size_t i = 0; i < text.size(); ++i) {
        if (static_cast<unsigned char>(text[i]) >= 0x80) {
            throw std::invalid_argument("A road id is ASCII");
        }
        lanes[i % 2] = lanes[i % 2] * kLaneFactor ^ static_cast<unsigned char>(text[i]);
    }
    return lanes;
}

template <size_t Steps>
std::array<char, Steps> Way(size_t index) {
    std::array<char, Steps> way{};
    for (char& letter : way) {
        letter = kAlphabet[index % kLetters];
        index /= kLetters;
    }
    return way;
}

uint32_t Forward(uint32_t lane, const std::array<char, kForwardSteps>& way) {
    for (const char letter : way) {
        lane = lane * kLaneFactor ^ static_cast<unsigned char>(letter);
    }
    return lane;
}

/// Where a lane must be for `way` to take it to `goal`.
uint32_t Back(uint32_t goal, const std::array<char, kBackSteps>& way) {
    for (auto letter = way.rbegin(); letter != way.rend(); ++letter) {
        goal = (goal ^ static_cast<unsigned char>(*letter)) * kInverseFactor;
    }
    return goal;
}

/// Seven letters that take one lane from `start` to `goal`, if any do.
std::optional<std::string> SteerLane(uint32_t start, uint32_t goal) {
    std::vector<std::pair<uint32_t, uint32_t>> reached(kForwardWays);
    for (size_t way = 0; way < kForwardWays; ++way) {
        reached[way] = {Forward(start, Way<kForwardSteps>(way)), static_cast<uint32_t>(way)};
    }
    std::ranges::sort(reached);

    for (size_t back = 0; back < kBackWays; ++back) {
        const auto second = Way<kBackSteps>(back);
        const uint32_t middle = Back(goal, second);
        const auto meeting = std::ranges::lower_bound(reached, std::pair{middle, uint32_t{0}});
        if (meeting != reached.end() && meeting->first == middle) {
            const auto first = Way<kForwardSteps>(meeting->second);
            return std::string(first.begin(), first.end()) + std::string(second.begin(), second.end());
        }
    }
    return std::nullopt;
}

}  // namespace

std::string RoadIds::Steer(std::string_view prefix, std::string_view road) {
    std::string id(prefix);
    // The lanes must take the characters that follow in the same order.
    if (id.size() % 2 != road.size() % 2) {
        id += '_';
    }

    const Lanes goal = LanesOf(road);
    // A lane that cannot be met, which is rare, is met from another start.
    for (const char salt : kAlphabet) {
        const Lanes start = LanesOf(id);
        const size_t first = id.size() % 2;
        const std::optional<std::string> even = SteerLane(start[first], goal[first]);
        const std::optional<std::string> odd = even ? SteerLane(start[1 - first], goal[1 - first]) : std::nullopt;
        if (even && odd) {
            for (size_t i = 0; i < even->size(); ++i) {
                id += (*even)[i];
                id += (*odd)[i];
            }
            return id;
        }
        id += salt;
        id += salt;
    }
    throw std::runtime_error("No id reaches the road " + std::string(road));
}

int32_t RoadIds::Seed(std::string_view id) {
    const Lanes lanes = LanesOf(id);
    return static_cast<int32_t>(lanes[0] + lanes[1] * kOddLaneWeight);
}

}  // namespace vt
