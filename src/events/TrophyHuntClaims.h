#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "framework/localization/Localization.h"
#include "platform/core/date/DateTime.h"
#include "platform/scene/Ref.h"

namespace vt {

class GamePlayer;
class Sprite;
struct TrophyHuntStep;
struct TrophyHuntWeek;

/// What the player does with the racer pass: claims on both tracks, the skip, and the week's figures that its views
/// show. Claims act on the current profile and grant at once; a refusal is the text of its toast.
class TrophyHuntClaims {
public:
    using Refusal = std::optional<Localization::EKey>;

    static Refusal CollectUnderground(const std::shared_ptr<GamePlayer>& player, const TrophyHuntStep& step);
    static Refusal CollectSponsor(const std::shared_ptr<GamePlayer>& player, const TrophyHuntStep& step);
    /// Every reached and unclaimed reward of the running ladder, in one bundle. False when there was none.
    static bool CollectAll(const std::shared_ptr<GamePlayer>& player);

    /// Pays the gems for one step's worth of tokens. False, with nothing paid, when the player has too few.
    static bool SkipByGems(const std::shared_ptr<GamePlayer>& player);

    /// The server's week, 0 while the season is unknown.
    static uint32_t GetTrophyHuntWeek(const GamePlayer& player);
    /// The season's end, or else the coming Monday, 00:00 universal time, as a local time.
    static DateTime GetWeekEndTime(const GamePlayer& player);

    /// The steps whose rewards the player may claim: those the tokens reach.
    static int32_t ReachedSteps(const GamePlayer& player, const TrophyHuntWeek& ladder);
    /// Whether a reached reward waits to be claimed, the sponsor's only with the pass.
    static bool HasClaimable(const GamePlayer& player, const TrophyHuntWeek& ladder);
    /// Every free reward claimed, and with the pass every sponsor reward too.
    static bool IsComplete(const GamePlayer& player, const TrophyHuntWeek& ladder);
    /// The number shown on the stage badge.
    static int32_t StageNumber(const GamePlayer& player, const TrophyHuntWeek& ladder);
    /// The badge of the stage that the step at `place` belongs to: a free step has the first, and each ten steps
    /// after it the next, up to the last.
    static Ref<Sprite> StageBadge(const TrophyHuntStep& step, int32_t place);
    /// The tokens earned towards the current step.
    static int32_t TokensTowardsStep(const GamePlayer& player, const TrophyHuntWeek& ladder);
};

}  // namespace vt
