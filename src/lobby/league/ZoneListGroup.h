#pragma once

#include <vector>

#include "lobby/league/ZoneItem.h"

namespace vt {

/// The leagues of one group in the zone list, under their banner.
class ZoneListGroup : public MPBehaviourOf<std::vector<ZoneWrapperData>> {
public:
    Ref<ColorSet> BGColors;
    Ref<Image> BannerBG;
    Ref<Image> BG;
    Ref<Text> BannerTitle;
    Ref<Text> BannerDesc;

    std::vector<Ref<ZoneItem>> Items;

    void Assign(std::vector<ZoneWrapperData> leagues) override;
};

}  // namespace vt
