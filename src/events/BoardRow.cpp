/*
 * Draws the parts that board rows share: place colours, badges and race times.
 */
#include "events/BoardRow.h"

#include "framework/utilities/LHelp.h"
#include "platform/scene/Node.h"

namespace vt {

Color PlaceColor(const std::vector<Color>& colors, int32_t index) {
    // With 3 colours, index 4 takes colour 4 % 3 = 1. A negative index is raised to 0 before the
    // cast, which would otherwise make it huge.
    return colors.empty() ? kWhite : colors[static_cast<size_t>(std::max(index, 0)) % colors.size()];
}

void ShowPlaceBadge(Image& badge, const std::vector<Ref<Sprite>>& pictures, const std::vector<Color>& colors,
                    int32_t index) {
    if (index >= 0 && index < std::ssize(pictures)) {
        badge.SetSprite(pictures[static_cast<size_t>(index)]);
        badge.SetColor(kWhite);
        return;
    }
    // Clears the picture that a reused row may still hold.
    badge.SetSprite({});
    badge.SetColor(PlaceColor(colors, index));
}

void RaceTimes::Show(bool raced, float result, float fastest) const {
    // The fastest racer's own row has an equal time and so shows no gap.
    const bool behind = raced && result != fastest;
    SetActiveIfNeeded(timeGroup, raced);
    SetActiveIfNeeded(gapGroup, behind);
    if (raced) {
        SetText(time, LHelp::FormatRaceTime(result));
    }
    if (behind) {
        SetText(gap, "+" + LHelp::FormatRaceTime(result - fastest));
    }
}

}  // namespace vt
