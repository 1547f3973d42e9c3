/*
 * Uploads the player's public record to the game server and acts on the answer. UpdateOwnData
 * gathers what belongs to one upload, Send fills in the rest from the profile, and HandleReply
 * sorts the answer before the inbox messages that came with it are taken in. The access token
 * takes two accepted uploads: the first leads to a second that declares the token confirmed, and
 * only the acceptance of that one marks it so in the profile. The state is static, so there is one
 * pending name and one upload flag for the whole run of the engine.
 */
#include "social/OwnPublicProfile.h"

#include <algorithm>

#include "framework/settings/GameSettings.h"
#include "framework/settings/UserAdditionalData.h"
#include "framework/utilities/LHelp.h"
#include "game/controller/Game.h"
#include "game/profile/Card.h"
#include "game/profile/GamePlayer.h"
#include "online/network/MVNetwork.h"
#include "platform/core/random/Entropy.h"
#include "platform/scene/Engine.h"
#include "social/InboxMessage.h"
#include "social/PopupFriendList.h"

namespace vt {
namespace {

// The server's answers to an upload. Any other is a plain acceptance.
constexpr uint8_t kRefused = 0;
constexpr uint8_t kFriendsChanged = 2;
constexpr uint8_t kNameReset = 45;

constexpr int32_t kUploadPriority = 10'000;
constexpr int kNameCodeLength = 5;
constexpr std::string_view kGiftCode = "gift";
constexpr std::string_view kUnknownRegion = "?";

/// The car raced last among those without a livery, which the public record cannot carry.
std::shared_ptr<Card> ShowcaseCard(const GamePlayer& player) {
    // A car that was never used gives an empty optional, which compares below every date, so it
    // loses to any car that has been raced.
    const auto lastUse = [](const Card& card) {
        return card.lastUse == Card::kNeverUsed ? std::nullopt : std::optional(DateTime::FromBinary(card.lastUse));
    };

    std::shared_ptr<Card> best;
    for (const std::shared_ptr<Card>& card : player.Cards) {
        // The comparison is strict, so of two cars with equal last use, or two never used, the
        // earlier in the list stays.
        if (!card->GetAdditionalData()->livery && (!best || lastUse(*card) > lastUse(*best))) {
            best = card;
        }
    }
    // Null only for a player without cars. When every car has a livery, the first one stands in.
    return best || player.Cards.empty() ? best : player.Cards.front();
}

void AddShowcase(GameMessage::FriendUpdate& update, const GamePlayer& player) {
    const std::shared_ptr<Card> card = ShowcaseCard(player);
    update.car = card ? card->type : MetaGame::ECard();
    update.level = card ? card->level : 1;
    update.uad = card ? card->GetAdditionalData() : std::make_shared<UserAdditionalData>();
}

std::vector<InboxMessage> ParseInbox(const std::vector<std::string>& texts) {
    std::vector<InboxMessage> messages;
    for (const std::string& text : texts) {
        // Each text is parsed on its own, so that one malformed message is logged and skipped
        // without losing the others.
        try {
            messages.push_back(Json::Read<InboxMessage>(text));
        } catch (const MalformedDataError& error) {
            Console::Error("{} {}", text, error.what());
        }
    }
    return messages;
}

/// Adds those of `messages` that lie beyond `lastTaken`, and moves that on. True when there were any.
bool TakeNew(GamePlayer& player, std::span<const InboxMessage> messages, int32_t& lastTaken) {
    // Messages are compared with the mark as it was on entry, so their order does not matter. With
    // a mark of 5 and the IDs 8 and 7, both are added and the mark ends at 8; against the moving
    // mark, 7 would be dropped.
    const int32_t before = lastTaken;
    for (const InboxMessage& message : messages) {
        if (message.ID > before) {
            player.Inbox.push_back(message.MakeInstance());
            lastTaken = std::max(lastTaken, message.ID);
        }
    }
    return lastTaken != before;
}

void TakeInInbox(const std::vector<std::string>& texts) {
    std::vector<InboxMessage> messages = ParseInbox(texts);
    // Gifts move to the back, each group in its old order, because the two groups have separate
    // marks. Under a shared mark, a gift with a high ID would hide a later staff message with a
    // lower one.
    const auto gifts =
        std::ranges::stable_partition(messages, [](const InboxMessage& message) { return message.Code != kGiftCode; });

    GamePlayer& player = *Game::gamePlayer;
    // Both calls are made before their results are combined; inside the condition below, a new
    // staff message would short-circuit the gifts away.
    const bool newFromStaff = TakeNew(player, {messages.begin(), gifts.begin()}, player.AdminInboxID);
    const bool newGifts = TakeNew(player, gifts, player.GiftIdx);
    if (newFromStaff || newGifts) {
        MPBehaviour::NotifyChange(Game::gamePlayer);
    }
}

void ResetName() {
    const std::string prefix = Game::settings().CNVersion ? "重置用户名_" : "NAMERESET_";
    Game::gamePlayer->Name = prefix + LHelp::GetRandomCode(kNameCodeLength);
    MPBehaviour::NotifyChange(Game::gamePlayer);
}

}  // namespace

void OwnPublicProfile::UpdateOwnData() {
    // The pending name and its callback are taken out before any return, so they belong to this
    // call alone and no later upload asks for the name again.
    Upload upload{.name = std::exchange(ChangingName, {}), .callback = std::exchange(ChangingNameCallback, nullptr)};
    const std::shared_ptr<GamePlayer> player = Game::gamePlayer;
    if (!player || player->CloudKitID.empty()) {
        return;
    }
    // The account and the trophies are copied now, because both may have changed in the profile by
    // the time the answer comes.
    upload.accountID = player->CloudKitID;
    upload.trophies = player->Trophies;

    // Send reads the token from the profile, so it has to exist by then. A new one starts
    // unconfirmed, whatever the flag said before.
    if (player->AccessToken.empty()) {
        player->AccessToken = NewUuid();
        player->AccessTokenConfirmed = false;
        Console::Info("Created a new access token");
        MPBehaviour::NotifyChange(player);
    }

    if (Singleton<MVNetwork>::Instance()) {
        Send(upload);
    }
}

void OwnPublicProfile::TryChangeOwnName(std::string name, NameCallback callback) {
    ChangingName = std::move(name);
    ChangingNameCallback = std::move(callback);
    UpdateOwnData();
}

bool OwnPublicProfile::UpdatingOwnData() {
    // An upload that has left the queue unanswered must not block the later ones.
    if (const Ref<MVNetwork> network = Singleton<MVNetwork>::Instance(); network && _UpdatingOwnData) {
        _UpdatingOwnData = network->HasActiveMessageOfType(GameMessage::Type::FriendDataUpdate) ||
                           network->HasActiveMessageOfType(GameMessage::Type::FriendDataUpdateNew);
    }
    return _UpdatingOwnData;
}

void OwnPublicProfile::CNGeoLocation() {
    // The done flag is set by HandleRegion and not here, so a request that is never answered can
    // be made again.
    if (Game::gamePlayer && !CNGeoLocationDone && Game::settings().CNVersion) {
        MVNetwork::Send(GameMessage::Create(GameMessage::Type::GeoLocation, HandleRegion)->GeoLocation(),
                        MVNetwork::kUnique);
    }
}

void OwnPublicProfile::Send(const Upload& upload) {
    _UpdatingOwnData = true;

    const GamePlayer& player = *Game::gamePlayer;
    // A name that is asked for goes out in place of the profile's, with uniqueName set, while the
    // profile keeps its own. The token is declared confirmed as soon as ConfirmingAccessToken is
    // set, ahead of the profile's flag.
    GameMessage::FriendUpdate update{
        .otherID = player.CloudKitID,
        .name = upload.name.empty() ? player.Name : upload.name,
        .plate = player.Plate,
        .leagueScore = player.Trophies,
        .thWeek = player.TrophyHuntWeek,
        .thScore = player.TrophyHunt,
        .APNToken = Game::APNToken,
        .accessToken = player.AccessToken,
        .accessTokenConfirmed = player.AccessTokenConfirmed || ConfirmingAccessToken,
        .uniqueName = !upload.name.empty(),
        .gemValue = player.GetGemValue(),
    };
    AddShowcase(update, player);
    Console::Info("GV: {}", update.gemValue);

    // The upload is captured by value, since the caller's copy is gone when the reply arrives.
    const auto handler = [upload](ByteView reply) {
        HandleReply(upload, reply);
        return true;
    };
    MVNetwork::Send(GameMessage::Create(GameMessage::Type::SimpleStatusWithStrings, handler, true, true)
                        ->FriendDataUpdateNew(update, player.AdminInboxID, player.SupportTicket, player.cjlh)
                        ->WithPriority(kUploadPriority)
                        ->UnmarkCRC());
}

void OwnPublicProfile::HandleReply(const Upload& upload, ByteView reply) {
    std::vector<std::string> inbox;
    const uint8_t status = GameMessage::SimpleStatusWithStrings(reply, inbox);
    // This comes before the account check, or another account's answer would leave the flag up. It
    // also comes before the acceptance, which may send the confirming upload and raise the flag
    // again.
    _UpdatingOwnData = false;

    // After a logout or a change of account, the answer is somebody else's.
    if (!Game::gamePlayer || Game::gamePlayer->CloudKitID != upload.accountID) {
        return;
    }

    if (status != kRefused) {
        HandleAcceptance(upload, status);
    } else if (upload.callback) {
        upload.callback(false);
    }
    // Inbox messages are taken in after a refusal too.
    TakeInInbox(inbox);
}

void OwnPublicProfile::HandleAcceptance(const Upload& upload, uint8_t status) {
    GamePlayer& player = *Game::gamePlayer;
    player.CreatedFriendList = true;
    player.HasUpdatedOwnData = true;
    if (!player.AccessTokenConfirmed) {
        ConfirmAccessToken();
    }
    // The board holds what was sent, not what the player has now: if 1200 went out and the player
    // has since reached 1230, this becomes 1200.
    player.LeaderboardTrophies = upload.trophies;

    if (upload.callback) {
        upload.callback(true);
    }
    // The reset follows the callback, so that it replaces a name the callback has just written
    // into the profile.
    if (status == kNameReset) {
        ResetName();
    } else if (status == kFriendsChanged) {
        Singleton<PopupFriendList>::DoIfNotNull([](PopupFriendList& list) { list.UpdateFriends(); });
    }
}

void OwnPublicProfile::ConfirmAccessToken() {
    if (ConfirmingAccessToken) {
        Console::Info("Confirmed access token");
        Game::gamePlayer->AccessTokenConfirmed = true;
        MPBehaviour::NotifyChange(Game::gamePlayer);
    } else {
        Console::Info("Confirming access token");
        // The flag must be up before the upload, because Send reads it to declare the token
        // confirmed.
        ConfirmingAccessToken = true;
        UpdateOwnData();
    }
}

bool OwnPublicProfile::HandleRegion(ByteView reply) {
    const std::shared_ptr<GamePlayer> player = Game::gamePlayer;
    if (!player) {
        return true;
    }

    const std::string told = GameMessage::GeoLocation(reply);
    const std::string region = told.empty() ? std::string(kUnknownRegion) : told;
    // An unknown region fills only an empty field and never replaces a known one: an empty answer
    // becomes "?", which is stored for a new player but leaves an earlier province alone.
    if (region != kUnknownRegion || player->Region.empty()) {
        player->Region = region;
        MPBehaviour::NotifyChange(player);
    }

    // An unknown region counts as an answer too, so it is not asked for again in this run.
    CNGeoLocationDone = true;
    Console::Info("GeoLocation {}", region);
    return true;
}

// A static added to the class has to be listed here as well, or its value carries over into the
// next engine.
const bool OwnPublicProfile::forgotten = Engine::RestoreAtEnd(_UpdatingOwnData, ConfirmingAccessToken, ChangingName,
                                                              ChangingNameCallback, CNGeoLocationDone);

}  // namespace vt
