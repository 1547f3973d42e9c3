#pragma once

#include <string>

#include "framework/component/MPBehaviourOf.h"

namespace vt {

/// An offer row that only says that more is on its way. Its template holds all that it shows.
class CommingSoonOfferItem : public MPBehaviourOf<std::string> {};

}  // namespace vt
