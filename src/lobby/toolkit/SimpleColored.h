#pragma once

#include "platform/scene/Component.h"

namespace vt {

class Graphic;
class SimpleColor;

/// Paints a graphic on its node in a shared colour. Without one the graphic glares, but only in a debug build.
class SimpleColored : public Component {
public:
    Ref<SimpleColor> GetColor() const { return m_color; }
    void SetColor(Ref<SimpleColor> value);

private:
    VT_DESCRIBED;

    void OnEnable() override { Apply(); }
    void Apply();

    virtual Ref<Graphic> Painted() const = 0;

    OptionalRef<SimpleColor> m_color;
};

class SimpleColoredFont final : public SimpleColored {
    Ref<Graphic> Painted() const override;
};

class SimpleColoredImage final : public SimpleColored {
    Ref<Graphic> Painted() const override;
};

}  // namespace vt
