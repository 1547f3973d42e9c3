#pragma once

#include "platform/scene/Node.h"

namespace vt {

class NamePlate;

/// A component that shows name plates. It keeps the plate that NamePlate::SpawnInto has put into each of its slots.
class IPlateHolder {
public:
    virtual void SetPlate(Ref<NamePlate> plate, Ref<Node> target) = 0;
    /// None while the slot is empty.
    virtual Ref<NamePlate> GetPlate(Ref<Node> target) const = 0;

protected:
    ~IPlateHolder() = default;
};

}  // namespace vt
