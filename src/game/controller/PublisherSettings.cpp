/*
 * Describes the publisher settings for reflection and loads them from the asset of the same name.
 */
#include "game/controller/PublisherSettings.h"

#include "platform/core/reflect/Describe.h"

namespace vt {

VT_CLASS(PublisherSettings, Asset, ICPMessage, PlateAccessCode, FriendLinkSalt);

const PublisherSettings& PublisherSettings::Get() {
    return *Assets::Load<PublisherSettings>("PublisherSettings");
}

}  // namespace vt
