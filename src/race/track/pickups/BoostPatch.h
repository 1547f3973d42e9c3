#pragma once

#include "framework/component/MPBehaviour.h"
#include "framework/component/Multiton.h"
#include "platform/physics/ContactListener.h"

namespace vt {

/// A trigger on the road that fills the boost of any car for as long as it is inside.
class BoostPatch final : public MPBehaviour, public ContactListener {
private:
    VT_DESCRIBED;

    void OnOverlapStep(Collider& other) override;

    Multiton<BoostPatch> multiton;
};

}  // namespace vt
