#pragma once

#include <cstdint>

#include "race/record/CarRecordSave.h"

namespace vt {

class Car;

/// Sends the player's finished league race to the server, for others to race against or to bet on.
struct RunUpload {
    /// Slot 0 is for the best time, so a drawn slot is seldom that one. `hint` is null after a race against the AI.
    static int32_t ChooseSlot(float time, const CarRecordSave::CarRecordUploadInfo* hint);
    /// Only a share of the runs is sent, by a remote switch.
    static void SendRun(const Car& player);

    /// A close duel of different cars in a high league, and not too soon after the last one.
    static bool QualifiesAsPair(const Car& player, const Car& ghost, float ghostTime);
    /// Sends both runs when the opponent was a ghost that reached the line, and the race qualifies.
    static void SendRacePair(const Car& player);
};

}  // namespace vt
