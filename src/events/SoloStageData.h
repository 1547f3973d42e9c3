#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace vt {

struct DailyStarsGoalSetting;
struct SoloStage;

/// The player's progress on one solo stage.
struct SoloStageData {
    int32_t Stars = 0;      ///< levels beaten
    int32_t Collected = 0;  ///< levels whose rewards were granted; at most Stars

    // Not stored.
    int32_t Number = 0;  ///< the stage's index
    std::shared_ptr<SoloStage> ReferenceStage;
    std::shared_ptr<DailyStarsGoalSetting>
        ReferenceDS;  ///< set instead when the record stands for the daily stars race

    std::string GetTitle() const;
    std::string GetDescription() const;
};

}  // namespace vt
