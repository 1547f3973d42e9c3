#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/component/MPBehaviourOf.h"
#include "framework/component/Singleton.h"
#include "platform/core/codec/Bytes.h"

namespace vt {

class GamePlayer;
class Image;
class RaceRecordingItem;
class Text;
struct CarRecordSave;
struct StakeData;

/// Race pairs are two runs that raced each other, which the betting event shows again. This class says when one is
/// recorded and uploads it; in a debug build it is also the screen that fetches and replays those of the current race.
class RaceRecordingUI final : public MPBehaviourOf<std::shared_ptr<GamePlayer>> {
public:
    static constexpr std::array PBSpeeds{1.0f, 1.25f, 1.5f, 2.0f, 2.5f, 3.0f, 4.0f, 0.25f, 0.5f};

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

    /// Whether the player's league makes pairs, and the last one is so long ago.
    static bool IsPairDue(int32_t minutes);
    /// Whether this race's ghost is recorded as it really drives.
    static bool ShouldInitOpponentRecorder();
    static void UploadRacePair(const CarRecordSave& player, const CarRecordSave& other, ByteView controlsData);

    /// Selects the stake's two runs, with the driver that the player backed in the player's car.
    /// Throws MalformedDataError when they cannot be played.
    void SelectStakeRace(const StakeData& stake);

    // The screen (RaceRecordingScreen.cpp).

    void Assign(std::shared_ptr<GamePlayer> player) override;
    /// Selects the row in place of any other of its side, or else gives its car the next skin.
    void Tap(RaceRecordingItem& row);

private:
    VT_DESCRIBED;

    void OnWake() override;
    void OnDestroy() override;

    bool TakePair(ByteView message);
    void LoadStoredPairs();
    Routine FetchNew();
    Routine PlayNextPair();

    void Play();
    void PlayAll();
    void NextSpeed();
    void NextCoinMode();
    void NextCamMode();
    void NextSpecialMode();
    void ToggleMagnet();
    void NextLighting() const;
    void RandomSmokes();
    void PreviousSmoke(int32_t side);
    void Back() const;

    Singleton<RaceRecordingUI> singleton;

    Ref<Node> FetchNewButton;
    Ref<Text> PBSpeedText;
    Ref<Text> MagnetText;
    Ref<Text> CoinModeText;
    Ref<Text> CamModeText;
    Ref<Text> SpecialModeText;
    std::array<Ref<Image>, 2> SmokeIcons;

    std::vector<std::shared_ptr<CarRecordSave>> records;  ///< each pair's player, and then its opponent
    std::vector<std::string> RacePairData;                ///< the pairs' messages, in base64
    std::vector<Ref<RaceRecordingItem>> rris;
    bool PlayingAllNow = false;
    bool isFetching = false;

    static const bool forgotten;  ///< gives the statics above their first values at the end of each engine
};

}  // namespace vt
