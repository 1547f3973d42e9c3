#include "framework/utilities/CodeExtensions.h"
#include "framework/utilities/LHelp.h"
#include "lobby/toolkit/ToastSystem.h"
#include "platform/input/Input.h"
#include "platform/scene/Time.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/canvas/HitTest.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"
#include "platform/ui/layout/Layout.h"

namespace vt {

void ToastSystem::HideDetail() {
    SetActiveIfNeeded(DetailObject, false);
}

void ToastSystem::OnFrame() {}

}  // namespace vt
