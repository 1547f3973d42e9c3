/*
 * Compares assets by exact class and name, with one operator behind both forms that take handles.
 */
#include "framework/component/ScriptableObjectSafer.h"

#include "platform/core/reflect/Describe.h"

namespace vt {

VT_CLASS(ScriptableObjectSafer, Asset);

bool ScriptableObjectSafer::operator==(const ScriptableObjectSafer& other) const {
    return typeid(*this) == typeid(other) && Name() == other.Name();
}

bool ScriptableObjectSafer::Equals(Ref<Object> other) const {
    const Ref<ScriptableObjectSafer> asset = other.As<ScriptableObjectSafer>();
    return asset && *this == *asset;
}

bool ScriptableObjectSafer::AreEqual(Ref<ScriptableObjectSafer> a, Ref<ScriptableObjectSafer> b) {
    // When only b is none, Equals gives false; when a is none, b alone decides.
    return a ? a->Equals(b) : !b;
}

}  // namespace vt
