/*
 * Supplies player records: a shared blank one, the player's own, and one that the server's reply
 * fills in. A fetched record starts with its id and the loading flag, and is completed in place,
 * so whoever holds it sees the new values. The reply handler holds it weakly and does nothing once
 * the record is gone.
 */
#include "social/FriendData.h"

#include "framework/component/MPBehaviour.h"
#include "game/controller/Game.h"
#include "game/profile/GamePlayer.h"
#include "online/network/MVNetwork.h"
#include "platform/core/reflect/Describe.h"

namespace vt {

VT_RECORD(FriendData, userID, name, plate, leagueScore, friendCount, IsLoading, AddFriendCode, ActiveTime);

const std::shared_ptr<FriendData>& FriendData::NoFriendData() {
    static const auto none = std::make_shared<FriendData>();
    return none;
}

std::shared_ptr<FriendData> FriendData::MyFriendData() {
    static const auto me = std::make_shared<FriendData>();
    // Each call refreshes the same object; without a profile it keeps what it had.
    if (const std::shared_ptr<GamePlayer> player = Game::gamePlayer) {
        me->userID = player->CloudKitID;
        me->name = player->Name;
        me->plate = player->Plate;
    }
    return me;
}

std::shared_ptr<FriendData> FriendData::Fetch(std::string userID) {
    auto record = std::make_shared<FriendData>(FriendData{.userID = std::move(userID), .IsLoading = true});
    // With no network object nothing is sent, and the record stays marked as loading.
    if (!Singleton<MVNetwork>::Instance()) {
        return record;
    }

    const std::weak_ptr<FriendData> weak = record;
    const auto handler = [weak](ByteView reply) {
        if (const std::shared_ptr<FriendData> fetched = weak.lock()) {
            const FriendReply read = GameMessage::FriendDataUpdate(reply);
            fetched->IsLoading = false;
            fetched->friendCount = read.partCount;
            fetched->userID = read.otherID;
            fetched->name = read.name;
            fetched->plate = read.plate;
            fetched->leagueScore = read.leagueScore;
            MPBehaviour::NotifyChange(fetched);
        }
        return true;
    };
    // The id was moved into the record above, so it has to be read back from there.
    MVNetwork::Send(GameMessage::Create(GameMessage::Type::FriendDataUpdate, handler)
                        ->FriendDataUpdate({.action = GameMessage::FriendAction::Fetch, .otherID = record->userID}));
    return record;
}

}  // namespace vt
