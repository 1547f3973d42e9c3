#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "livery/LiveryInstance.h"
#include "platform/core/math/Color.h"

namespace vt {

/// A paint job: layers of stickers and colours over one skin.
struct LiverySetup {
    uint32_t ID = 0;  ///< unique in this process, and equal to that of its entry in the profile
    std::string skin;
    std::vector<std::shared_ptr<LiveryInstance>> layers;  ///< the first is drawn on top
    std::vector<Color> colorHistory;                      ///< the editor's recent colours
    std::string AuthorName;
    std::string AuthorPlate;

    // Not stored.
    bool Adding = false;  ///< new, and never saved yet
    bool Locked = false;
    bool Community = false;  ///< came from the community gallery

    bool IsSocial() const { return Community || !AuthorName.empty(); }
};

}  // namespace vt
