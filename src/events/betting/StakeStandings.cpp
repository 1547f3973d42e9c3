/*
 * Fills a ranking board with the leaders' places and the player's own row. ShowLeaders and
 * ShowSelf write the texts and ask NamePlate::SpawnInto for the plates, passing the board itself
 * as the holder. SetPlate files a plate under its parent node and switches the matching shadow,
 * and GetPlate looks it up by the same node.
 */
#include "events/betting/StakeStandings.h"

#include <algorithm>

#include "events/StakeData.h"
#include "framework/utilities/CodeExtensions.h"
#include "framework/utilities/LHelp.h"
#include "game/profile/GamePlayer.h"
#include "lobby/NamePlate.h"
#include "platform/core/reflect/Describe.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"

namespace vt {

VT_CLASS(StakeStandings, MPBehaviour, PlateParents, PlateParentsPlacelholders, PlateShadow, Event2CountTexts,
         SelfRankingText, SelfEvent2CountText, SelfPlateShadow, SelfPlateParent, SelfRankBGImage, RankBGSprites,
         RankBGColors);

// Rankings count from 1, and a ranking below 1 shares the last background with those past the end.
// With 4 backgrounds, ranking 1 gives 0, while 9 and 0 both give 3. No backgrounds gives no index,
// as count - 1 would wrap around.
std::optional<size_t> RankBackgroundIndex(size_t count, int32_t ranking) {
    if (count == 0) {
        return std::nullopt;
    }
    const size_t last = count - 1;
    return ranking < 1 ? last : std::min(static_cast<size_t>(ranking) - 1, last);
}

// The count texts set the number of places, so the parents, placeholders and shadows need at least
// as many entries. Surplus rows are dropped; a missing or null row shows its placeholder and "-".
void StakeStandings::ShowLeaders(std::span<const std::shared_ptr<StakeRankItemData>> rows, bool asCurrency) {
    const size_t places = Event2CountTexts.size();
    Plates.resize(places);
    LastPlateNames.resize(places);
    for (size_t i = 0; i < places; ++i) {
        const StakeRankItemData* row = i < rows.size() ? rows[i].get() : nullptr;
        SetActiveIfNeeded(PlateParents.at(i), row != nullptr);
        SetActiveIfNeeded(PlateParentsPlacelholders.at(i), row == nullptr);
        if (!row) {
            SetText(Event2CountTexts[i], "-");
            continue;
        }

        // A new plate name hides the shadow until SetPlate receives a plate. This comes before
        // SpawnInto so that it cannot undo a shadow switched on during that call.
        if (row->Plate != LastPlateNames[i]) {
            SetActiveIfNeeded(PlateShadow.at(i), false);
            LastPlateNames[i] = row->Plate;
        }
        NamePlate::SpawnInto(this, *this, PlateParents[i],
                             {.plateName = row->Plate, .userID = row->UserId, .text = row->Name});
        SetText(Event2CountTexts[i],
                asCurrency ? LHelp::FormatCurrency(row->Event2Count) : std::to_string(row->Event2Count));
    }
}

void StakeStandings::ShowSelf(const GamePlayer& player, int32_t ranking, const std::string& rankText) {
    SetText(SelfRankingText, rankText);
    if (const auto index = RankBackgroundIndex(RankBGSprites.size(), ranking)) {
        SelfRankBGImage->SetSprite(RankBGSprites[*index]);
        // The colour list may be shorter than the sprite list; the image then keeps its current
        // colour.
        if (*index < RankBGColors.size()) {
            SelfRankBGImage->SetColor(RankBGColors[*index]);
        }
    }

    if (player.Plate != SelfPlateName) {
        SetActiveIfNeeded(SelfPlateShadow, false);
        SelfPlateName = player.Plate;
    }
    NamePlate::SpawnInto(this, *this, SelfPlateParent,
                         {.plateName = player.Plate, .userID = player.CloudKitID, .text = player.Name});
    SetText(SelfEvent2CountText, LHelp::FormatCurrency(player.Event2));
}

void StakeStandings::SetPlate(Ref<NamePlate> plate, Ref<Node> target) {
    if (target == SelfPlateParent) {
        SelfNamePlate = plate;
        SetActiveIfNeeded(SelfPlateShadow, static_cast<bool>(plate));
        return;
    }
    const auto place = std::ranges::find(PlateParents, target);
    if (place == PlateParents.end()) {
        return;
    }
    const auto i = static_cast<size_t>(place - PlateParents.begin());
    // Grows the list when a plate arrives for a place beyond it, but never shrinks it.
    Plates.resize(std::max(Plates.size(), i + 1));
    Plates[i] = plate;
    SetActiveIfNeeded(PlateShadow.at(i), static_cast<bool>(plate));
}

Ref<NamePlate> StakeStandings::GetPlate(Ref<Node> target) const {
    if (target == SelfPlateParent) {
        return SelfNamePlate;
    }
    const auto place = std::ranges::find(PlateParents, target);
    // An unknown target gives PlateParents.size(), which the bounds check turns into an empty
    // reference as long as Plates is no longer than PlateParents.
    const auto i = static_cast<size_t>(place - PlateParents.begin());
    return i < Plates.size() ? Plates[i] : Ref<NamePlate>{};
}

}  // namespace vt
