/*
 * Registers the credits popup and lets its ShowDebugs method assign an empty argument to the
 * diagnostics popup, if one exists.
 */
#include "lobby/settings/PopupCredits.h"

#include "lobby/PopupDebugs.h"
#include "platform/scene/Method.h"

namespace vt {

VT_CLASS(PopupCredits, MPBehaviour, singleton, popup);
VT_METHODS(PopupCredits, ShowDebugs);

void PopupCredits::ShowDebugs() {
    Singleton<PopupDebugs>::DoIfNotNull([](PopupDebugs& diagnostics) { diagnostics.Assign({}); });
}

}  // namespace vt
