#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "framework/component/MPBehaviourOf.h"
#include "framework/component/Singleton.h"
#include "platform/core/codec/Bytes.h"

namespace vt {

class GamePlayer;
struct CarRecordSave;

/// Race pairs are two runs that raced each other, which the betting event shows again. This class says when one is
/// recorded and uploads it; in a debug build it is also the screen that fetches and replays those of the current race.
class RaceRecordingUI final : public MPBehaviourOf<std::shared_ptr<GamePlayer>> {
public:
    // How a replay is presented. These last across scene loads.
    static inline int32_t PBSpeed = 0;
    static inline int32_t CoinMode = 0;
    static inline int32_t CamMode = 0;
    static inline int32_t SpecialMode = 0;
    static inline bool MagnetMode = false;
    static inline std::array<int32_t, 2> Smokes{2, 2};
    static inline int32_t PlayingAll = -1;  ///< the next pair to play; -1 unless all are being played in turn

    std::shared_ptr<CarRecordSave> SelectedPlayer;
    std::shared_ptr<CarRecordSave> SelectedOpponent;
    bool Ready = false;

    /// Whether this race's ghost is recorded as it really drives.
    static bool ShouldInitOpponentRecorder();
    static void UploadRacePair(const CarRecordSave& player, const CarRecordSave& other, ByteView controlsData);

private:
    VT_DESCRIBED;

    Singleton<RaceRecordingUI> singleton;
};

}  // namespace vt
