#pragma once

#include "platform/scene/content/Assets.h"

namespace vt {

/// A configuration asset whose identity is its class and name, so that a copy counts as the original.
/// Comparing or hashing the handles themselves still tells the two apart.
class ScriptableObjectSafer : public Asset {
public:
    bool operator==(const ScriptableObjectSafer& other) const;
    /// False for none, and for an object of any other kind.
    bool Equals(Ref<Object> other) const;

    /// Also true when both are none.
    static bool AreEqual(Ref<ScriptableObjectSafer> a, Ref<ScriptableObjectSafer> b);
};

}  // namespace vt
