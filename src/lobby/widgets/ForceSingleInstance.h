#pragma once

#include <map>
#include <string>

#include "platform/scene/Component.h"

namespace vt {

/// The first node of a name outlives scene loads, and later ones destroy themselves for as long as it does.
class ForceSingleInstance final : public Component {
private:
    void OnWake() override;

    /// By node name. The entry of a destroyed instance tests as none.
    static inline std::map<std::string, Ref<ForceSingleInstance>> InstanceMap;

    static const bool forgotten;  ///< gives the statics above their first values at the end of each engine
};

}  // namespace vt
