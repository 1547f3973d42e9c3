#pragma once

#include "platform/scene/Component.h"

namespace vt {

class Rect;

/// Holds the row of pages that a swiper moves. It never moves them by itself.
class HScrollRectHelper : public Component {
public:
    Ref<Rect> m_Content;

    void SetContentAnchoredPosition(float x) const;
};

}  // namespace vt
