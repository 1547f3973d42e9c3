#pragma once

#include <memory>
#include <vector>

#include "framework/component/MPBehaviourOf.h"
#include "framework/component/Singleton.h"
#include "framework/popups/PopupCapability.h"

namespace vt {

class Button;
class SoloStageUI;
class Text;
struct SoloLevel;
struct SoloStageData;

/// A stage's levels with their goals and rewards, and either Race or Collect. Without a configured stage it stands for
/// the daily stars race, whose goals are the day's times.
class PopupSoloStage : public MPBehaviourOf<std::shared_ptr<SoloStageData>> {
public:
    Singleton<PopupSoloStage> singleton;
    PopupCapability<PopupSoloStage> popup;
    Ref<Text> Title;
    Ref<Text> StageType;
    Ref<Text> StageDesc;
    Ref<Button> RaceButton;
    Ref<Button> CollectButton;
    std::vector<Ref<SoloStageUI>> items;

    void Assign(std::shared_ptr<SoloStageData> stage) override;

    void OnRace();
    void OnCollect();
    void OnClose();

private:
    std::vector<std::shared_ptr<SoloLevel>> LevelsOf(const std::shared_ptr<SoloStageData>& stage) const;

    std::vector<std::shared_ptr<SoloLevel>> dailyLevels;  ///< made for the daily stars race
};

}  // namespace vt
