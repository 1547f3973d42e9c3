/*
 * Applies a shared colour to the text or image on the component's own node, with each subclass
 * only choosing the graphic. Painting happens on enabling and from SetColor, so a change made
 * inside the colour asset shows at the next of these.
 */
#include "lobby/toolkit/SimpleColored.h"

#include "framework/utilities/SafeSetterExtensions.h"
#include "lobby/toolkit/ColorSet.h"
#include "lobby/toolkit/SimpleColor.h"
#include "platform/core/reflect/Describe.h"
#include "platform/device/Device.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"

namespace vt {

VT_CLASS(SimpleColored, Component, m_color);
VT_CLASS(SimpleColoredFont, SimpleColored);
VT_CLASS(SimpleColoredImage, SimpleColored);

void SimpleColored::SetColor(Ref<SimpleColor> value) {
    m_color = value;
    Apply();
}

void SimpleColored::Apply() {
    if (m_color || Device::Current().isDebugBuild) {
        SafeSetColor(Painted(), m_color ? m_color->color : ColorSet::kMissingColor);
    }
}

Ref<Graphic> SimpleColoredFont::Painted() const {
    return GetNode().Get<Text>();
}

Ref<Graphic> SimpleColoredImage::Painted() const {
    return GetNode().Get<Image>();
}

}  // namespace vt
