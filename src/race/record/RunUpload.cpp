/*
 * Turns the cars of a finished race into records and sends them, either the player's run alone to
 * a slot of the store or both runs together as a pair. ChooseSlot weighs the summary that came
 * with the opponent's run against the new time. A pair is sent only when the ghost has a result
 * and, outside debug builds, when QualifiesAsPair agrees.
 */
#include "race/record/RunUpload.h"

#include <any>
#include <cmath>

#include "car/Car.h"
#include "game/controller/Game.h"
#include "game/localdata/LowImportantData.h"
#include "game/profile/Card.h"
#include "game/profile/GamePlayer.h"
#include "platform/core/log/Console.h"
#include "platform/core/random/Random.h"
#include "platform/core/text/Collation.h"
#include "race/pairs/RaceRecordingUI.h"
#include "race/record/CarRecorder.h"
#include "race/track/Track.h"

namespace vt {
namespace {

constexpr int32_t kAnySlotPercent = 5;

CarRecordSave RunOf(const Car& player, int32_t slot) {
    const GamePlayer& profile = *Game::gamePlayer;
    const Card& card = *player.AssignedTo();
    // The values go by position, and neighbours such as side and slot share a type, so a swapped
    // pair would still compile.
    return {static_cast<MetaGame::League>(player.league),
            player.race,
            player.side,
            slot,
            card.type,
            profile.Name,
            profile.Plate,
            player.RaceTime(),
            player.recorder->recordedLenght,
            card.rank,
            card.upgrade,
            card.level,
            profile.CloudKitID,
            card.GetAdditionalData(),
            player.recorder->GetRecord().Encode()};
}

CarRecordSave RunOfGhost(const Car& ghost, const Car& player) {
    // The ghost's run as it went in this race, with the delays it suffered. League and race come
    // from the player and the side is the opposite one; the driver is the one that SetRecord put
    // on the car.
    const CarRecorder& recorder = *ghost.opponentRecorder;
    const Card& card = *ghost.AssignedTo();
    return {static_cast<MetaGame::League>(player.league),
            player.race,
            1 - player.side,
            0,
            card.type,
            ghost.playerName,
            ghost.playerPlate,
            recorder.RecordResultTime,
            recorder.recordedLenght,
            card.rank,
            card.upgrade,
            card.level,
            ghost.playerID,
            ghost.uad,
            recorder.GetRecord().Encode()};
}

}  // namespace

int32_t RunUpload::ChooseSlot(float time, const CarRecordSave::CarRecordUploadInfo* hint) {
    // In 95 of 100 draws slot 0 is left out. With 20 slots it would come up in about one draw of
    // 400.
    const int32_t firstSlot = Random::Int(0, 100) < kAnySlotPercent ? 0 : 1;
    const int32_t drawn = Random::Int(firstSlot, GamePlayer::ReplaySlots);
    if (hint == nullptr) {
        return drawn;
    }
    // Sending to the same slot replaces the player's earlier run. One in slot 0 does not count
    // here, and has to be beaten like any other.
    if (hint->preferredUploadSlot >= 1) {
        return hint->preferredUploadSlot;
    }
    // A tie does not win slot 0, nor does a faster run from a version that sorts before that of
    // the best one.
    return time < hint->bestTime && Collate(GamePlayer::Version, hint->bestTimeVersion) >= 0 ? 0 : drawn;
}

void RunUpload::SendRun(const Car& player) {
    // The pointer form of the cast gives null instead of throwing when the track holds no such
    // summary.
    const int32_t slot =
        ChooseSlot(player.RaceTime(), std::any_cast<CarRecordSave::CarRecordUploadInfo>(&player.track->UploadInfo));
    if (Random::Fraction() <= Game::CloudRaceUploadChance) {
        Console::Info("Trying to upload replay {} {}", slot, player.idx);
        RunOf(player, slot).PushToCloud();
    }
}

bool RunUpload::QualifiesAsPair(const Car& player, const Car& ghost, float ghostTime) {
    return RaceRecordingUI::IsPairDue(Game::RacePairDelayMinutes) && player.Overtakes >= Game::RacePairMinOvertakes &&
           player.AssignedTo()->type != ghost.AssignedTo()->type &&
           std::abs(player.RaceTime() - ghostTime) <= Game::RacePairResultDiff;
}

void RunUpload::SendRacePair(const Car& player) {
    const Ref<Car> ghost = player.OtherCar;
    if (!player.recorder->hasRecord || !ghost || !ghost->recorder || !ghost->opponentRecorder) {
        return;
    }

    const float ghostTime = ghost->opponentRecorder->RecordResultTime;
    // The time is set at the line, so zero means that the ghost has not finished; a debug build
    // does not waive this.
    if (ghostTime <= 0 || !(Game::isDebugBuild() || QualifiesAsPair(player, *ghost, ghostTime))) {
        return;
    }

    Console::Info("Upload Race Pair");
    // Only the player's controls go along, encoded apart because the record does not hold them.
    RaceRecordingUI::UploadRacePair(RunOf(player, 0), RunOfGhost(*ghost, player), player.recorder->EncodeControls());
    Game::lowImportantData->LastRacePair = GamePlayer::Now().ToBinary();
    Game::lowImportantData->Save();
}

}  // namespace vt
