/*
 * Fills in the text of a locked page by putting the league's localized name into the localized
 * unlock sentence.
 */
#include "lobby/toolkit/swiper/LockObjectUI.h"

#include "framework/localization/Localization.h"
#include "framework/utilities/CodeExtensions.h"
#include "game/controller/Game.h"
#include "platform/core/reflect/Describe.h"
#include "platform/core/text/Format.h"
#include "platform/ui/graphics/Text.h"

namespace vt {

VT_CLASS(LockObjectUI, Component, LockDesc);

void LockObjectUI::Bind(int league) const {
    using enum Localization::EKey;
    // The shown number counts from 1, so league 0 reads as number 1.
    const std::string name = Format(Game::localization->Get(LEAGUENUMBER_0NUMBER), league + 1);
    SetText(LockDesc, Format(Game::localization->Get(UNLOCKSAT), name));
}

}  // namespace vt
