#pragma once

#include <memory>
#include <vector>

#include "framework/component/MPBehaviourOf.h"
#include "framework/settings/MetaGame.h"

namespace vt {

class ColorSet;
class Image;
class MilestoneItem;
class SpriteSet;
class Text;
struct MilestoneStep;

struct ZoneWrapperData {
    MetaGame::League League = MetaGame::League::League1;
    bool ShownAsUnlocked = false;
};

/// One league of the zone list, with the zone that it opens and the trophy milestones on the way to the next.
class ZoneItem : public MPBehaviourOf<ZoneWrapperData> {
public:
    Ref<SpriteSet> LeagueGroupSprites;
    Ref<ColorSet> LeagueBannerColors;
    Ref<Text> NameText;
    Ref<Text> NumberText;
    std::vector<Ref<Image>> Banner;
    std::vector<Ref<Image>> LeagueIcon;
    std::vector<Ref<Node>> UnlockedTrackGroup;  ///< shown when the league opens a zone
    std::vector<Ref<Node>> LockedObjects;
    Ref<Image> TrackIcon;
    Ref<Text> TrackName;
    Ref<Text> TrophyText;
    Ref<Node> SpecialSpacer;

    std::vector<Ref<MilestoneItem>> milestoneItems;

    void Assign(ZoneWrapperData data) override;
    void SetLocked(bool locked) const;

    /// Explains the league's group.
    void OnSeasonInfo() const;

    /// The steps from the league's trophies up to those of the next.
    static std::vector<std::shared_ptr<MilestoneStep>> MilestonesOf(MetaGame::League league);

private:
    void ShowLeague(MetaGame::League league) const;
    /// False when the league opens none.
    bool ShowZone(MetaGame::League league) const;
    void ShowMilestones(ZoneWrapperData data, bool opensZone);
};

}  // namespace vt
