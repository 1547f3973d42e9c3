#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/settings/MetaGame.h"
#include "game/amounts/UniAmountList.h"
#include "platform/scene/content/Assets.h"

namespace vt {

class GamePlayer;
struct SoloStageData;

enum class SoloLevelType : int32_t { TIME, STYLE, BOWLING };

/// One goal of a solo stage.
struct SoloLevel {
    float TimeLimit = 0;     ///< seconds, in a TIME stage
    int32_t ScoreLimit = 0;  ///< in the other stages
    UniAmountList Rewards;

    // Run-time state.
    std::weak_ptr<SoloStageData> ReferenceStage;  ///< the progress that is being shown

    /// The goal in words. A level that belongs to no solo stage is one of the daily stars race.
    std::string GetDescription() const;
};

struct SoloStage {
    SoloLevelType Type = SoloLevelType::TIME;
    MetaGame::Zone Zone = MetaGame::Zone::Zone1;
    std::vector<std::shared_ptr<SoloLevel>> Levels;  ///< easiest first

    std::string GetName() const;
    std::string GetDescription() const;
};

/// The ladder of challenges that are driven alone.
class SoloChallengeConfig : public Asset {
public:
    int32_t Version = 1;  ///< the player's progress belongs to one version
    std::vector<std::shared_ptr<SoloStage>> Stages;

    /// Gives the player a record for every stage, bound to it. True when the ladder starts afresh.
    bool UpdateSolo(GamePlayer& player) const;
};

}  // namespace vt
