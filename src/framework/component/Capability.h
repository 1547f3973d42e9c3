#pragma once

#include "platform/scene/Ref.h"

namespace vt {

class MPBehaviour;

/// An add-on that a component holds as a field. It is wired when the component wakes, provided that the field stands in
/// the component's VT_CLASS list.
class Capability {
public:
    using DescribedAs = Capability;

    virtual ~Capability() = default;
    virtual void Wire(MPBehaviour& /*owner*/) {}
};

/// A capability that remembers the component that owns it.
template <class T>
class CapabilityOf : public Capability {
public:
    virtual void SetMaster(T& owner) { master = owner; }

protected:
    Ref<T> master;

private:
    void Wire(MPBehaviour& owner) final { SetMaster(static_cast<T&>(owner)); }
};

}  // namespace vt
