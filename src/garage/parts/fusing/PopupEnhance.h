#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "framework/component/Singleton.h"
#include "framework/popups/PopupCapability.h"
#include "garage/parts/fusing/PartWorkshop.h"

namespace vt {

class PartDetailUI;

/// A top-rank part gains or raises an enhancement by using up another; the player then keeps one of two results.
class PopupEnhance final : public PartWorkshop {
public:
    Singleton<PopupEnhance> singleton;
    PopupCapability<PopupEnhance> popup;
    Ref<Node> ResultGroup;
    Ref<PartDetailUI> ResultItem;
    Ref<Node> EnhanceDescription;

    std::array<std::shared_ptr<PartInstance>, 2> Enhancing;  ///< the part to improve, and the one to use up
    std::shared_ptr<PartInstance> focusedResult;             ///< shown first after an enhancement

    void Assign(std::shared_ptr<GamePlayer> player) override;

    void OfferActions(const std::shared_ptr<PartInstance>& part) override;
    void Act(const std::shared_ptr<PartInstance>& part) override;
    /// Pays only when the draw gives a result; the results then wait in the profile for the player's choice.
    void OnEnhance();
    void OnGotoFuse();

private:
    std::span<std::shared_ptr<PartInstance>> Slotted() override { return Enhancing; }
    PopupCapabilityBase& Popup() override { return popup; }

    std::optional<std::vector<std::shared_ptr<PartInstance>>> enhancable;
};

}  // namespace vt
