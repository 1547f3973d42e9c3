/*
 * Feeds one server message to the client twice over. The network object, if there is one, first
 * receives it as from its socket, and a few frames let the client process it. Then the first byte
 * picks the reader for that type, which is called directly along with handlers that take such
 * messages. Refusals by these direct calls are swallowed one by one, while an exception from the
 * network handler or from a frame goes on to the caller.
 */
#include "tests/fuzz/ServerReplies.h"

#include <string>
#include <vector>

#include "events/betting/PopupSpeedStake.h"
#include "events/betting/PopupStakeLeaderboard.h"
#include "online/SupportTicket.h"
#include "online/messages/GameMessage.h"
#include "online/network/DefaultHandlers.h"
#include "online/network/MVNetwork.h"
#include "progress/DailyStarsData.h"
#include "progress/SeasonData.h"
#include "race/record/CarRecordSave.h"
#include "tests/fuzz/FuzzWorld.h"

namespace vt {
namespace {

using Type = GameMessage::Type;

/// Frames enough for a message to be processed, and for the routines that it starts to take a step.
constexpr int kProcessingFrames = 3;

/// Each reader on its own, so that one's refusal leaves the others their turn.
void ReadAsItsType(ByteView message) {
    // The caller has to rule out an empty message, as front() needs a byte. The byte comes
    // straight from the input, so it may match no type at all, and the default case then takes it.
    switch (static_cast<Type>(message.front())) {
        case Type::DiscoveryResponse:
            Refused([&] { GameMessage::DiscoveryResponse(message); });
            break;
        case Type::SplitMessage:
            Refused([&] { GameMessage::SplitMessage(message); });
            break;
        case Type::MultiResponseWrapper:
            Refused([&] { GameMessage::MultiResponseWrapper(message); });
            break;
        case Type::NewChatMessage:
            Refused([&] { GameMessage::NewChatMessage(message); });
            break;
        // Both types share one layout as far as this reader goes, as do the other pairs of labels
        // below.
        case Type::FriendDataUpdate:
        case Type::FriendDataUpdateNew:
            Refused([&] { GameMessage::FriendDataUpdate(message); });
            break;
        case Type::SimpleStatus:
            Refused([&] { GameMessage::SimpleStatus(message); });
            break;
        case Type::SimpleStatusWithStrings: {
            // Readers that fill in a result get a new local one, so nothing that one input left
            // half read carries over to the next.
            std::vector<std::string> strings;
            Refused([&] { GameMessage::SimpleStatusWithStrings(message, strings); });
            break;
        }
        case Type::LeaderboardResultNew:
            Refused([&] { GameMessage::LeaderboardResultNew(message); });
            break;
        case Type::GeoLocation:
            Refused([&] { GameMessage::GeoLocation(message); });
            break;
        case Type::Gift:
            Refused([&] { GameMessage::Gift(message); });
            break;
        case Type::SeasonInfo:
        case Type::SeasonInfo2:
            Refused([&] { GameMessage::SeasonInfo(message); });
            // The handler parses the message again by itself, and gets its turn even when the
            // reader above has thrown.
            Refused([&] { SeasonData::SeasonInfoHandler(message); });
            break;
        case Type::LiveryShare:
        case Type::GetLiveryShare:
            Refused([&] { GameMessage::LiveryShare(message); });
            break;
        case Type::SupportTicket:
        case Type::CreateSupportTicketNew: {
            SupportTicketResult result;
            Refused([&] { GameMessage::SupportTicket(message, result); });
            break;
        }
        case Type::LeagueRace: {
            // The save belongs to the direct reader alone; the default handler is given only the
            // message.
            CarRecordSave save;
            Refused([&] { GameMessage::LeagueRace(message, save, true); });
            Refused([&] { DefaultHandlers::LeagueRaceHandler(message); });
            break;
        }
        case Type::RacePair:
        case Type::RacePairNew: {
            CarRecordSave run;
            CarRecordSave other;
            Refused([&] { GameMessage::RacePair(message, run, other); });
            break;
        }
        case Type::DailyStarsRecord: {
            DailyStarsRecord record;
            Refused([&] { GameMessage::DailyStarsRecord(message, record); });
            break;
        }
        case Type::VeloRank:
            Refused([&] { GameMessage::VeloRank(message); });
            break;
        case Type::SpeedHunter:
            Refused([&] { GameMessage::SpeedHunter(message); });
            break;
        case Type::GetSpeedStakes:
        case Type::BetSpeedStake:
            Refused([&] { GameMessage::GetSpeedStakes(message); });
            Refused([&] { PopupSpeedStake::SpeedStakeMessageHandler(message); });
            break;
        case Type::SpeedStakeLeaderboard:
            Refused([&] { GameMessage::SpeedStakeLeaderboard(message); });
            Refused([&] { PopupStakeLeaderboard::TakeBoard(message); });
            break;
        // These types have no direct reader here, but they have already been through the network
        // handler.
        default:
            break;
    }
}

}  // namespace

void ReadServerReply(ByteView message) {
    // Builds the game on the first input, which has to happen before the network object is looked
    // up.
    FuzzWorld& world = FuzzWorld::Get();
    // Without a network object this does nothing, and the direct reading below still takes place.
    Singleton<MVNetwork>::DoIfNotNull([message](MVNetwork& network) { network.ReceivedHandler(message); });
    // The frames come before the direct reading, so the client handles the message before the
    // readers see it.
    world.RunFrames(kProcessingFrames);

    // An empty message goes to the network as well, but has no type byte to choose a reader by.
    if (!message.empty()) {
        ReadAsItsType(message);
    }
}

}  // namespace vt
