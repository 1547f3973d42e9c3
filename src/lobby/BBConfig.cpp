/*
 * Reads the banned cosmetics from the asset named BBConfig, asked for at each call.
 */
#include "lobby/BBConfig.h"

#include "platform/core/reflect/Describe.h"

namespace vt {

VT_CLASS(BBConfig, Asset, BannedSkins, BannedSmokes, BannedPlates);

const BBConfig& BBConfig::Instance() {
    return *Assets::Load<BBConfig>("BBConfig");
}

}  // namespace vt
