/*
 * Queues a filled request on the network client and passes the bytes of its reply to the caller.
 */
#include "events/EventUpload.h"

#include "game/controller/Game.h"
#include "online/network/MVNetwork.h"

namespace vt {

void UploadToChallenge(GameMessage::Type type, FunctionRef<void(GameMessage&)> build,
                       const std::function<void(GameMessage::Ptr)>& onSent, std::function<void(ByteView)> onReply) {
    const Ref<MVNetwork> network = Singleton<MVNetwork>::Instance();
    if (!network || !Game::gamePlayer) {
        return;
    }

    // The handler takes over onReply, since the reply can come after this function has returned.
    const auto handle = [onReply = std::move(onReply)](ByteView reply) {
        onReply(reply);
        return true;
    };
    const GameMessage::Ptr message = GameMessage::Create(type, handle, /*reliable=*/true, Game::ForceChallengeHTTP);
    build(*message);
    network->SendMessage(message);
    if (onSent) {
        onSent(message);
    }
}

}  // namespace vt
