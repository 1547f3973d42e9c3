#pragma once

#include "framework/component/MPBehaviourOf.h"
#include "framework/component/Singleton.h"
#include "framework/popups/PopupCapability.h"
#include "game/amounts/UniAmount.h"
#include "lobby/IPlateHolder.h"

namespace vt {

class Rect;
class Text;
class UniAmountUI;

/// Shows one special reward. A name plate is also granted here, or gems in its place if the player has it already.
class PopupSpecialReward : public MPBehaviourOf<UniAmount>, public IPlateHolder {
public:
    Singleton<PopupSpecialReward> singleton;
    PopupCapability<PopupSpecialReward> popup;
    Ref<UniAmountUI> Reward;
    Ref<Text> Message;
    Ref<Node> ConversionObject;
    Ref<Text> ConvesionResult;
    Ref<Node> ConversionResultHC;
    Ref<Node> ConversionResultSC;
    Ref<Rect> PlateParent;

    /// Grants a plate each time that it is called.
    void Assign(UniAmount amount) override;
    /// Only draws.
    void ReAssign() override;

    /// Pays what a duplicate is worth, in gems or in coins, and shows that. A count of 0 shows no conversion.
    void BindConversion(int32_t count, bool gems);

    void OnOk();

    void SetPlate(Ref<NamePlate> spawned, Ref<Node> /*target*/) override { shownPlate = spawned; }
    Ref<NamePlate> GetPlate(Ref<Node> /*target*/) const override { return shownPlate; }

private:
    void GrantPlate(const std::string& plate);
    void Draw(const UniAmount& amount);

    Ref<NamePlate> shownPlate;
};

}  // namespace vt
