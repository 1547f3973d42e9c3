#pragma once

#include <string>
#include <vector>

#include "platform/scene/content/Assets.h"

namespace vt {

class Texture;

/// How the app is named and trimmed when it is packaged. The running game reads none of it.
class GameBuildSettings : public Asset {
public:
    std::string ProductName;
    std::string BundleIdentifier;
    std::vector<Ref<Texture>> UnusedTextures;
    std::vector<std::string> ExcludedDependencies;  ///< content keys
    std::vector<std::string> RemoveFoldersByMoving;
    std::vector<std::string> RemoveFolderFilesByMoving;
};

}  // namespace vt
