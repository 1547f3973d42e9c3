#pragma once

#include "framework/component/MPBehaviour.h"
#include "framework/component/Multiton.h"

namespace vt {

/// Scenery that shows only by day or only by night, and maybe only in one edition. It hides until a lighting applies.
class DayNightOnlyObject final : public MPBehaviour {
public:
    enum class NightDay { Night, Day };
    enum class Edition { Always, OnlyInCN, OnlyInGlobal };

    NightDay ShowOnlyDuring = NightDay::Night;
    Edition CNVersion = Edition::Always;

    void Apply(bool isNight) const;

private:
    VT_DESCRIBED;

    void OnWake() override;

    Multiton<DayNightOnlyObject> multiton;
};

}  // namespace vt
