#include "events/TrophyHuntSettings.h"

#include "platform/core/reflect/Describe.h"

namespace vt {

VT_RECORD(TrophyHuntStep, Underground, Sponsor);
VT_RECORD(TrophyHuntWeek, MaxLeague, FirstItemFree, Steps);
VT_CLASS(TrophyHuntSettings, Asset, Weeks, SubscriptionIAP, SponsorBuyOneWeekIAP, SkipTierGemPrice, StepTokens,
         SponsorPlateReward);

}  // namespace vt
