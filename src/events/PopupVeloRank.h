#pragma once

#include <cstdint>

namespace vt {

// TODO(events): the popup itself.
/// The popup of the ranking week.
class PopupVeloRank {
public:
    static inline int32_t CurrentDay = 0;  ///< the day that is being raced
};

}  // namespace vt
