#pragma once

#include <string>
#include <vector>

#include "platform/scene/content/Assets.h"

namespace vt {

/// The cosmetics that the China edition leaves out, by name.
class BBConfig : public Asset {
public:
    std::vector<std::string> BannedSkins;
    std::vector<std::string> BannedSmokes;
    std::vector<std::string> BannedPlates;

    static const BBConfig& Instance();
};

}  // namespace vt
