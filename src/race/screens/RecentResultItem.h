/*
 * Declares a list row that is filled from one shared result through Assign and that also carries a
 * driver's name plate. The plate is handed over with SetPlate, kept by the row and read back with
 * GetPlate.
 */
#pragma once

#include <memory>

#include "framework/component/MPBehaviourOf.h"
#include "lobby/IPlateHolder.h"
#include "platform/core/math/Color.h"

namespace vt {

class Image;
class Sprite;
class Text;
struct RecentResultData;

/// One driver's row among the recent results of a league race.
class RecentResultItem final : public MPBehaviourOf<std::shared_ptr<RecentResultData>>, public IPlateHolder {
public:
    Ref<Text> IdTextOdd;
    Ref<Text> IdTextEven;
    Ref<Image> IdBGOdd;
    Ref<Image> IdBGEven;
    Ref<Node> PlayerNameParent;
    Ref<Image> CarFrame;
    Ref<Image> CarIcon;
    Ref<Image> CarTypeIcon;
    Ref<Image> Rank;
    Ref<Text> LevelText;
    Ref<Text> TimeText;
    Ref<Image> BG;
    OptionalRef<Sprite> BGOthers;
    OptionalRef<Sprite> BGMe;
    Color ColorOthers;
    Color ColorMe;

    void Assign(std::shared_ptr<RecentResultData> result) override;

    // A row has room for one plate, so the target is ignored and a later call replaces the stored
    // reference.
    void SetPlate(Ref<NamePlate> plate, Ref<Node> /*target*/) override { PlayerNamePlate = plate; }
    Ref<NamePlate> GetPlate(Ref<Node> /*target*/) const override { return PlayerNamePlate; }

private:
    Ref<NamePlate> PlayerNamePlate;
};

}  // namespace vt
