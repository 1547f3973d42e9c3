/*
 * Binds a part to its details view and, when asked, redraws the screen that the panel sits in.
 */
#include "garage/parts/views/PartWidget.h"

#include "framework/component/MPBehaviour.h"
#include "garage/details/PopupCardDetails.h"
#include "garage/parts/PartInstance.h"
#include "garage/parts/fusing/PartWorkshop.h"
#include "garage/parts/views/PartDetailUI.h"
#include "platform/core/reflect/Describe.h"
#include "platform/scene/Method.h"
#include "platform/ui/Rect.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"

namespace vt {

VT_CLASS(PartPanel, MPBehaviour, BGBottom, BGLeft, BGRight, FrameBottom, FrameLeft, FrameRight, CanvasGroup,
         ActionButton, ActionButton2, ActionButtonText, ActionButtonText2);
VT_CLASS(PartWidget, PartPanel, PartUI);
VT_METHODS(PartWidget, OnActionButton, OnActionButton2);

void PartWidget::Assign(std::shared_ptr<PartInstance> part) {
    MPBehaviourOf::Assign(part);
    PartUI->Assign(part);
    // This leaves the panel without buttons and unseen, so a host sets its buttons after Assign,
    // not before.
    Reset();
}

void PartWidget::RedrawHost() {
    if (PopupCardDetails::Hosts(*this)) {
        PopupCardDetails::RedrawParts();
    }
    // The two hosts are tested separately, so a panel that sits in neither redraws nothing.
    if (PartWorkshop* workshop = PartWorkshop::HostOf(*this)) {
        workshop->ReAssign();
    }
}

}  // namespace vt
