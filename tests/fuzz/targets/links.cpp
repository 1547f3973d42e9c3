#include "game/controller/Game.h"
#include "online/CloudKit.h"
#include "social/FriendInvitation.h"
#include "social/PopupInboxMessage.h"
#include "tests/fuzz/FuzzWorld.h"

// A link that opened the game, or that lay in the clipboard or in a message: livery shares, friend invitations,
// support codes and plates.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    vt::FuzzWorld& world = vt::FuzzWorld::Get();
    const std::string link = vt::ToText(vt::InputOf(data, size));

    vt::Refused([&] { vt::FriendInvitation::FromLink(link); });
    vt::Refused([&] { vt::PopupInboxMessage::FindLink(link); });
    vt::CloudKit::schemaUrl = link;
    vt::Refused([] { vt::FuzzWorld::TheGame().ProcessSchema(); });
    world.RunFrames(2);
    return 0;
}
