#include "garage/EffectItem.h"

#include "framework/component/MPBehaviour.h"
#include "framework/component/MPBehaviourOf.h"
#include "framework/localization/Localization.h"
#include "framework/utilities/CodeExtensions.h"
#include "framework/utilities/LHelp.h"
#include "framework/utilities/SpriteSet.h"
#include "game/controller/Game.h"
#include "game/profile/SpecialEffect.h"
#include "lobby/toolkit/ToastSystem.h"
#include "platform/core/date/DateTime.h"
#include "platform/core/reflect/Describe.h"
#include "platform/core/text/Format.h"
#include "platform/scene/Method.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"

namespace vt {
namespace {

using EKey = Localization::EKey;

std::string TimeLeftOf(const SpecialEffect& effect) {
    return LHelp::FormatTimeLeft(DateTime::FromBinary(effect.end));
}

}  // namespace

VT_CLASS(EffectItem, MPBehaviour, Icon, TimeLeft, Icons);
VT_METHODS(EffectItem, OnClick);

void EffectItem::Assign(std::shared_ptr<SpecialEffect> effect) {
    MPBehaviourOf::Assign(effect);
    Icon->SetSprite(Icons->Get(EnumName(effect->type)));
    if (TimeLeft) {
        SetText(TimeLeft, effect->isRacePass ? Game::localization->Get(EKey::TROPHYHUNT) : TimeLeftOf(*effect));
    }
}

void EffectItem::OnClick() const {
    ToastSystem::Show(Format(Game::localization->Get(EKey::TOASTEFFECTEXPIRESIN_0TIME), TimeLeftOf(*AssignedTo())));
}

}  // namespace vt
