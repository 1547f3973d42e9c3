/*
 * Describes the packaging settings to reflection; the class is data without any logic here.
 */
#include "framework/settings/GameBuildSettings.h"

#include "platform/core/reflect/Describe.h"
#include "platform/render/texture/Texture.h"

namespace vt {

VT_CLASS(GameBuildSettings, Asset, ProductName, BundleIdentifier, UnusedTextures, ExcludedDependencies,
         RemoveFoldersByMoving, RemoveFolderFilesByMoving);

}  // namespace vt
