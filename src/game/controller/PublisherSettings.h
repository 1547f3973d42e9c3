#pragma once

#include <string>

#include "platform/scene/content/Assets.h"

namespace vt {

/// The texts and codes that whoever publishes a build chooses for it.
class PublisherSettings : public Asset {
public:
    std::string ICPMessage;       ///< the legal notice of the China edition
    std::string PlateAccessCode;  ///< a link that carries it unlocks the community's name plate
    std::string FriendLinkSalt;   ///< the same in every client, or they refuse one another's invitations

    static const PublisherSettings& Get();
};

}  // namespace vt
