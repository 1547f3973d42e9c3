/*
 * Fills one league's entry in the ladder from a league and a flag. Assign shows the heading first,
 * then the zone, then the milestones, since whether there is a zone decides how the first
 * milestone row is spaced. The milestone steps are the settings' own objects, so flags written to
 * them here are seen by whatever else holds those steps.
 */
#include "lobby/league/ZoneItem.h"

#include "events/MilestoneConfig.h"
#include "events/MilestoneItem.h"
#include "framework/component/MPBehaviour.h"
#include "framework/component/MPBehaviourOf.h"
#include "framework/localization/Localization.h"
#include "framework/settings/GameSettings.h"
#include "framework/settings/LeagueProgress.h"
#include "framework/settings/MetaGame.h"
#include "framework/utilities/CodeExtensions.h"
#include "framework/utilities/LHelp.h"
#include "framework/utilities/SpriteSet.h"
#include "game/controller/Game.h"
#include "game/profile/GamePlayer.h"
#include "lobby/toolkit/ColorSet.h"
#include "lobby/toolkit/ToastSystem.h"
#include "platform/core/reflect/Describe.h"
#include "platform/core/text/Strings.h"
#include "platform/scene/Method.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"

namespace vt {
namespace {

/// The heading, the zone, the spacer and the rows' template.
constexpr int kChildrenBeforeMilestones = 4;

}  // namespace

VT_CLASS(ZoneItem, MPBehaviour, LeagueGroupSprites, LeagueBannerColors, NameText, NumberText, Banner, LeagueIcon,
         UnlockedTrackGroup, LockedObjects, TrackIcon, TrackName, TrophyText, SpecialSpacer);
VT_METHODS(ZoneItem, OnSeasonInfo);

void ZoneItem::Assign(ZoneWrapperData data) {
    MPBehaviourOf::Assign(data);
    ShowLeague(data.League);
    SetLocked(!data.ShownAsUnlocked);
    ShowMilestones(data, ShowZone(data.League));
}

void ZoneItem::ShowLeague(MetaGame::League league) const {
    const std::shared_ptr<LeagueProgressSet> set = Game::leagueProgress->GetSet(league);
    SetText(NumberText, std::to_string(static_cast<int>(league) + 1));
    // Leagues of one group share this name, and the number beside it tells them apart. A group
    // called Gold would look up L_GOLD.
    SetText(NameText, Game::localization->Get("L_" + ToUpper(set->Group)));
    SetText(TrophyText, LHelp::FormatCurrency(set->TrophyReq) + "+");

    for (const Ref<Image>& icon : LeagueIcon) {
        icon->SetSprite(Game::leagueArt->Get(EnumName(league)));
    }
    for (const Ref<Image>& banner : Banner) {
        banner->SetColor(LeagueBannerColors->Get(set->Group));
    }
}

bool ZoneItem::ShowZone(MetaGame::League league) const {
    const ZoneUnlock* unlock = Game::settings().GetUnlockedZone(league);
    for (const Ref<Node>& part : UnlockedTrackGroup) {
        SetActiveIfNeeded(part, unlock != nullptr);
    }
    // Without a zone the pointer is null, and the icon and name keep what they had.
    if (unlock != nullptr) {
        TrackIcon->SetSprite(Game::zoneArt->Get(EnumName(unlock->Zone)));
        SetText(TrackName, Game::localization->Get("ZONE_" + EnumName(unlock->Zone)));
    }
    return unlock != nullptr;
}

// A step belongs to the league that its Requirement falls in. The settings' order is kept, and the
// result is empty when no step matches.
std::vector<std::shared_ptr<MilestoneStep>> ZoneItem::MilestonesOf(MetaGame::League league) {
    std::vector<std::shared_ptr<MilestoneStep>> steps;
    std::ranges::copy_if(Game::settings().Milestones->Steps, std::back_inserter(steps),
                         [&](const auto& step) { return GamePlayer::GetLeague(step->Requirement) == league; });
    return steps;
}

void ZoneItem::ShowMilestones(ZoneWrapperData data, bool opensZone) {
    const std::vector<std::shared_ptr<MilestoneStep>> steps = MilestonesOf(data.League);
    // Written before the rows are assigned, so that they can read it, and written both ways, so
    // that a lock from an earlier assignment is cleared.
    for (const std::shared_ptr<MilestoneStep>& step : steps) {
        step->ForceLocked = !data.ShownAsUnlocked;
    }

    // A league with three steps and no zone gets the spacer; one with a zone, or with no steps,
    // does not. The check for steps also guards front(), which is undefined on an empty vector.
    const bool followsHeading = !opensZone && !steps.empty();
    SetActiveIfNeeded(SpecialSpacer, followsHeading);
    if (followsHeading) {
        steps.front()->HideLine = true;
    }
    AssignSubArray(steps, milestoneItems, kChildrenBeforeMilestones);
}

void ZoneItem::SetLocked(bool locked) const {
    for (const Ref<Node>& part : LockedObjects) {
        SetActiveIfNeeded(part, locked);
    }
}

void ZoneItem::OnSeasonInfo() const {
    // Reads the league that Assign stored, so the item must have been assigned.
    const std::string& group = Game::leagueProgress->GetSet(AssignedTo().League)->Group;
    ToastSystem::Show(Game::localization->Get("LGDESC_" + ToUpper(group)));
}

}  // namespace vt
