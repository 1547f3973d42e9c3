#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/settings/MetaGame.h"
#include "game/amounts/UniAmount.h"
#include "platform/scene/content/Assets.h"

namespace vt {

class GamePlayer;

enum class EMilestoneBGType : int32_t { Normal, Special, Loop };

/// Where a step stands: among the trophy milestones of the league list, or the betting event's medal milestones.
enum class EMilestoneType : int32_t { ZoneList, SpeedStake };

/// Rewards for reaching an amount of trophies or medals.
struct MilestoneStep {
    int32_t Requirement = 0;  ///< also the mark that the profile keeps once it is collected
    std::vector<UniAmount> Rewards;
    EMilestoneBGType BgType = EMilestoneBGType::Normal;
    int32_t ID = 0;  ///< of a loop step of the betting event
    bool HideLine = false;
    bool ForceLocked = false;    ///< the league list sets it on steps that cannot be collected yet
    int32_t PreRequirement = 0;  ///< where the step stands for a range of ranks, the end of the range before

    // Of the current profile.
    /// Whether it has too few trophies.
    bool IsLocked() const;
    bool IsCollected(EMilestoneType type = EMilestoneType::ZoneList) const;
    /// Whether it has the trophies, and has not collected the step yet.
    bool IsWaiting() const { return !IsLocked() && !IsCollected(); }

    std::string ToString() const { return "MS " + std::to_string(Requirement); }
};

/// The trophy milestones.
class MilestoneConfig : public Asset {
public:
    std::vector<std::shared_ptr<MilestoneStep>> Steps;

    /// Lets the milestones from this season league upwards be collected again, once for each season that ends.
    void UnlockSeasonMilestones(GamePlayer& player, MetaGame::League leagueAndHigher, uint64_t seasonId) const;
};

}  // namespace vt
