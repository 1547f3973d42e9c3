#pragma once

#include <string>

#include "framework/settings/MetaGame.h"

namespace vt {

/// An icon that ApplyLivery left without paint, and what it was drawn from. Drawing it again from the same needs no
/// look-ups, since the skin alone decides whether a car is painted.
struct PlainLiveryIcon {
    MetaGame::ECard car{};
    std::string skin;  ///< as given, before it is resolved
    bool enabled = false;

    bool operator==(const PlainLiveryIcon&) const = default;
};

}  // namespace vt
