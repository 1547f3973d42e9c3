#pragma once

#include <vector>

#include "framework/component/MPBehaviour.h"
#include "framework/component/Multiton.h"

namespace vt {

class Canvas;
class DonutIndicator;
class Material;
class Text;

/// A ring of markers that each stay lit for a moment after the player has driven through them. Having all of them lit
/// at once, which takes a tight drift, earns an event token and more time.
class DonutStage final : public MPBehaviour {
public:
    float ActivatedTime = 2;  ///< seconds for which a marker stays lit
    int ActivationCount = 1;  ///< how often the stage pays
    Ref<Material> ActivatedMaterial;
    Ref<Material> DeactivatedMaterial;
    float BonusTime = 15;  ///< seconds
    OptionalRef<Canvas> CountGroup;
    OptionalRef<Text> CountText;

    std::vector<Ref<DonutIndicator>> Indicators;  ///< they add themselves
    bool Rewarding = false;
    int Rewarded = 0;

    void Reset();

private:
    VT_DESCRIBED;

    void OnStart() override;
    void OnFrame() override;

    /// True when every marker was still lit as the frame began.
    bool DimIndicators();
    void Complete();
    Routine Reward();
    void GrantToken() const;
    void Rearm();
    void ShowCount() const;

    Multiton<DonutStage> multiton;
};

}  // namespace vt
