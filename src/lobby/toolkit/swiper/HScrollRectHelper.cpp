/*
 * Sets the horizontal position of a content rect for its caller, keeping y and skipping the write
 * when x already matches.
 */
#include "lobby/toolkit/swiper/HScrollRectHelper.h"

#include "platform/core/reflect/Describe.h"
#include "platform/ui/Rect.h"

namespace vt {

VT_CLASS(HScrollRectHelper, Component, m_Content);

void HScrollRectHelper::SetContentAnchoredPosition(float x) const {
    if (IsRunning() && m_Content && m_Content->AnchoredPosition().x != x) {
        m_Content->SetAnchoredPosition({x, m_Content->AnchoredPosition().y});
    }
}

}  // namespace vt
