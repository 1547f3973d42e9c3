#pragma once

#include <memory>
#include <vector>

#include "framework/component/MPBehaviourOf.h"
#include "framework/component/Singleton.h"
#include "framework/popups/PopupCapability.h"

namespace vt {

class PartDetailUI;
class Rect;
struct PartInstance;

/// The results of an enhancement, side by side: the one that the player keeps takes the improved part's place.
class PopupEnhanceChoice final : public MPBehaviourOf<std::vector<std::shared_ptr<PartInstance>>> {
public:
    Singleton<PopupEnhanceChoice> singleton;
    PopupCapability<PopupEnhanceChoice> popup;
    std::vector<Ref<PartDetailUI>> Choices;
    Ref<Rect> Parent;

    /// Opens with the results that wait in the profile.
    static void Show();

    void Assign(std::vector<std::shared_ptr<PartInstance>> results) override;
    void OnChoose(int index);
};

}  // namespace vt
