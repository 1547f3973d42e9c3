#pragma once

#include "platform/physics/ContactListener.h"
#include "platform/scene/Component.h"

namespace vt {

class DonutStage;
class MeshRenderer;

/// One marker of a donut stage: a trigger that the player's car lights.
class DonutIndicator final : public Component, public ContactListener {
public:
    Ref<DonutStage> Stage;
    Ref<MeshRenderer> Renderer;
    float Activated = 0;  ///< seconds for which it stays lit

    void ShowLit(bool lit) const;

private:
    void OnWake() override;
    void OnOverlapBegin(Collider& other) override;
};

}  // namespace vt
