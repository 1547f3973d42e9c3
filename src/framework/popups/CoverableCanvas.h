#pragma once

#include <vector>

#include "framework/component/MPBehaviour.h"
#include "framework/component/Multiton.h"

namespace vt {

class Canvas;

/// A canvas that is not drawn while a popup covers the whole screen.
class CoverableCanvas : public MPBehaviour {
public:
    using Requires = Canvas;

    std::vector<Ref<Canvas>> AdditionalCanvases;  ///< switched together with its own
    Multiton<CoverableCanvas> multiton;

    bool IsVisible() const;
    void SetVisible(bool visible);
};

}  // namespace vt
