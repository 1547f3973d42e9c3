/*
 * Decides when a race's ghost is recorded, sends a pair over the network and readies a stake's
 * pair for playing. The player's league and the age of the last pair gate the recording.
 * SelectStakeRace fills the two runs, puts them on the right sides and then raises Ready.
 */
#include "race/pairs/RaceRecordingUI.h"

#include "events/StakeData.h"
#include "events/StakeRecord.h"
#include "game/controller/Game.h"
#include "game/loading/LoadingUI.h"
#include "game/localdata/LowImportantData.h"
#include "game/profile/GamePlayer.h"
#include "online/network/MVNetwork.h"
#include "platform/core/Lists.h"
#include "platform/scene/Engine.h"
#include "race/record/CarRecordSave.h"
#include "race/record/CarRecorder.h"

namespace vt {
namespace {

// The ghost is recorded from a little before the next pair is due, since a race takes time.
constexpr int32_t kRecordingLeadMinutes = 5;

}  // namespace

bool RaceRecordingUI::IsPairDue(int32_t minutes) {
    const DateTime last = DateTime::FromBinary(Game::lowImportantData->LastRacePair);
    return static_cast<int32_t>(Game::gamePlayer->League()) >= Game::RacePairLeague &&
           GamePlayer::Now() > last + TimeSpan::FromMinutes(minutes);
}

bool RaceRecordingUI::ShouldInitOpponentRecorder() {
    // With a delay of 60 minutes, recording starts once 55 have passed. A debug build skips that
    // wait, but still needs the NORMAL mode.
    return LoadingUI::Mode == GameMode::NORMAL &&
           (IsPairDue(Game::RacePairDelayMinutes - kRecordingLeadMinutes) || Game::isDebugBuild());
}

void RaceRecordingUI::UploadRacePair(const CarRecordSave& player, const CarRecordSave& other, ByteView controlsData) {
    const auto message = GameMessage::Create(GameMessage::Type::Ok, [](ByteView) { return true; });
    MVNetwork::Send(message->RacePair(player, other, controlsData));
}

void RaceRecordingUI::SelectStakeRace(const StakeData& stake) {
    SelectedPlayer = std::make_shared<CarRecordSave>();
    SelectedOpponent = std::make_shared<CarRecordSave>();
    GameMessage::RacePair(stake.RaceRecording, *SelectedPlayer, *SelectedOpponent);
    CarRecorder::Decode(*SelectedPlayer);
    CarRecorder::Decode(*SelectedOpponent);

    const auto bet = FindBy(Game::gamePlayer->EventStakes, &StakeRecord::ID, stake.ID);
    const bool backsRight = bet && bet->Status == EStakeBettingStatus::Right;
    // Backing Right swaps the runs and Flipped swaps them back, so they change places when just
    // one of the two holds. No bet counts as not Right.
    if (backsRight != stake.Flipped) {
        std::swap(SelectedPlayer, SelectedOpponent);
    }
    // Reached only if both runs decode, so a throw leaves Ready as it was.
    Ready = true;
}

const bool RaceRecordingUI::forgotten =
    Engine::RestoreAtEnd(PBSpeed, CoinMode, CamMode, SpecialMode, MagnetMode, Smokes, PlayingAll);

}  // namespace vt
