/*
 * Fills one row of a car's statistics: the name of the stat's enumerator picks both the icon and
 * the translated title, while the value arrives as finished text.
 */
#include "garage/tiles/CardDetail.h"

#include "framework/component/MPBehaviour.h"
#include "framework/component/MPBehaviourOf.h"
#include "framework/localization/Localization.h"
#include "framework/utilities/CodeExtensions.h"
#include "framework/utilities/SpriteSet.h"
#include "game/controller/Game.h"
#include "platform/core/reflect/Describe.h"
#include "platform/core/reflect/Enum.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"

namespace vt {

VT_CLASS(CardDetail, MPBehaviour, Icon, Title, Value, IconTypes);

void CardDetail::Assign(CardDetailData detail) {
    MPBehaviourOf::Assign(detail);

    // Renaming an enumerator therefore needs a sprite and a MOD_ text of the new name.
    const std::string stat = EnumName(detail.Type);
    Icon->SetSprite(IconTypes->Get(stat));
    SetText(Title, Game::localization->Get("MOD_" + stat));
    SetText(Value, detail.Value);
}

}  // namespace vt
