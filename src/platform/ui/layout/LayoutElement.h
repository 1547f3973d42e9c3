#pragma once

#include "platform/ui/Element.h"

namespace vt {

/// An element whose fields and switch are inputs of the layout.
class LayoutElement : public Element {
public:
    void OnFieldsChanged() override { InvalidateLayout(); }

protected:
    void OnEnable() override { OnFieldsChanged(); }
    void OnDisable() override { OnFieldsChanged(); }

    template <class T>
    void Change(T& field, const std::type_identity_t<T>& value) {
        field = value;
        OnFieldsChanged();
    }
};

}  // namespace vt
