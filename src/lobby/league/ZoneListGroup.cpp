/*
 * Fills a group's banner and background and hands each of its leagues to a ZoneItem below. The
 * first league decides the group for the texts, sprite and colour, so the list must not be empty
 * and its leagues should share one group.
 */
#include "lobby/league/ZoneListGroup.h"

#include "framework/component/MPBehaviour.h"
#include "framework/component/MPBehaviourOf.h"
#include "framework/localization/Localization.h"
#include "framework/settings/LeagueProgress.h"
#include "framework/utilities/CodeExtensions.h"
#include "framework/utilities/SpriteSet.h"
#include "game/controller/Game.h"
#include "lobby/toolkit/ColorSet.h"
#include "platform/core/reflect/Describe.h"
#include "platform/core/text/Strings.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"

namespace vt {
namespace {

/// The banner and the rows' template.
constexpr int kChildrenBeforeLeagues = 2;

}  // namespace

VT_CLASS(ZoneListGroup, MPBehaviour, BGColors, BannerBG, BG, BannerTitle, BannerDesc);

void ZoneListGroup::Assign(std::vector<ZoneWrapperData> leagues) {
    MPBehaviourOf::Assign(leagues);
    const std::string& group = Game::leagueProgress->GetSet(leagues.front().League)->Group;

    SetText(BannerTitle, Game::localization->Get("LG_" + ToUpper(group)));
    SetText(BannerDesc, Game::localization->Get("LGDESC_" + ToUpper(group)));
    AssignSubArray(leagues, Items, kChildrenBeforeLeagues);
    // The banner's sprites are kept on the league items, so this has to follow AssignSubArray,
    // which fills Items.
    BannerBG->SetSprite(Items.front()->LeagueGroupSprites->Get(group));
    BG->SetColor(BGColors->Get(group));
}

}  // namespace vt
