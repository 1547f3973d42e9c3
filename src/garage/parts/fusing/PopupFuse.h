#pragma once

#include <array>
#include <memory>
#include <vector>

#include "framework/component/Singleton.h"
#include "framework/popups/PopupCapability.h"
#include "garage/parts/PartsConfig.h"
#include "garage/parts/fusing/PartWorkshop.h"

namespace vt {

class PartItem;
class PartModifierIncreaseUI;

/// Four parts of one type and rarity become one of the next rarity, which keeps the id of the first.
class PopupFuse final : public PartWorkshop {
public:
    Singleton<PopupFuse> singleton;
    PopupCapability<PopupFuse> popup;
    Ref<PartItem> ResultItem;
    Ref<Node> FuseDescription;
    std::vector<Ref<PartModifierIncreaseUI>> PMIItems;

    std::array<std::shared_ptr<PartInstance>, PartsConfig::kPartsPerFuse> Fusing;
    std::shared_ptr<PartInstance> FusedResult;  ///< the preview; it takes a part id of its own
    std::vector<std::shared_ptr<PartInstance>> FusingBackup;

    void Assign(std::shared_ptr<GamePlayer> player) override;

    void OfferActions(const std::shared_ptr<PartInstance>& part) override;
    void Act(const std::shared_ptr<PartInstance>& part) override;
    /// Takes the part, then fills the other slots with its like: first the same icon, then the same type.
    void OnActionButtonAndFill();
    void OnFuse();
    /// Shows the screen with FusingBackup in its slots and fuses them.
    void ShowAndFuse();
    void OnGotoEnhance();

private:
    std::span<std::shared_ptr<PartInstance>> Slotted() override { return Fusing; }
    PopupCapabilityBase& Popup() override { return popup; }
    void DrawPreview();

    std::optional<std::vector<std::shared_ptr<PartInstance>>> fusable;
    std::vector<std::shared_ptr<PartInstance>> atTheEnd;
};

}  // namespace vt
