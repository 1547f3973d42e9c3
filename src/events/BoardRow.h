#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "framework/utilities/CodeExtensions.h"
#include "platform/core/math/Color.h"
#include "platform/scene/Ref.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"

namespace vt {

class Node;
class Sprite;

// The parts that the rows of the events' boards share: a place drawn in the colours of its place, and a race time
// with the gap to the fastest.

/// The colour of a place, `index` being the place less one: the colours are taken in turn, white where there are none.
Color PlaceColor(const std::vector<Color>& colors, int32_t index);

/// The badge of a place: each of the first places has a picture of its own, shown untinted, and the places after them
/// take the colours in turn.
void ShowPlaceBadge(Image& badge, const std::vector<Ref<Sprite>>& pictures, const std::vector<Color>& colors,
                    int32_t index);

/// Draws a board row for its place: the row's and its rewards' backgrounds in their colours, the badge, and the
/// number. `Row` holds them as `BG`, `RewardsBG` (which may be missing), `NumberBG` and `Number`, with the colours
/// and pictures as `BGs`, `RewardBGs`, `NumberBGs` and `NumberBGColors`. A place of 0 or less comes from a record
/// that was never ranked; it is coloured as the first.
template <class Row>
void ShowBoardPlace(const Row& row, int32_t place) {
    const int32_t index = std::max(place - 1, 0);
    row.BG->SetColor(PlaceColor(row.BGs, index));
    if (row.RewardsBG) {
        row.RewardsBG->SetColor(PlaceColor(row.RewardBGs, index));
    }
    ShowPlaceBadge(*row.NumberBG, row.NumberBGs, row.NumberBGColors, index);
    SetText(row.Number, std::to_string(place));
}

/// A race time and, behind the fastest, the gap to it; both hidden before the first run.
struct RaceTimes {
    Ref<Node> timeGroup;  ///< holds `time`
    Ref<Text> time;
    Ref<Node> gapGroup;  ///< holds `gap`
    Ref<Text> gap;

    void Show(bool raced, float result, float fastest) const;
};

}  // namespace vt
