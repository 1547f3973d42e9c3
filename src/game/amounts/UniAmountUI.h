#pragma once

#include "framework/component/MPBehaviourOf.h"
#include "game/amounts/UniAmount.h"
#include "lobby/IPlateHolder.h"

namespace vt {

class Image;
class Rect;
class Text;
class TimeIconController;

/// Shows one reward, price or inventory entry. Every part is optional; with a name it is a row, and without one a tile.
class UniAmountUI : public MPBehaviourOf<UniAmount>, public IPlateHolder {
public:
    OptionalRef<Image> Icon;
    OptionalRef<Image> BG;
    OptionalRef<Text> NameText;
    OptionalRef<Node> CountGroup;     ///< shown only while there is a count
    OptionalRef<Text> CountText;      ///< "x50"
    OptionalRef<Text> CostCountText;  ///< "120/300": owned and needed
    OptionalRef<Rect> PlateParent;
    OptionalRef<Text> PriceText;  ///< "1,200"
    OptionalRef<Image> CarImage;
    OptionalRef<TimeIconController> Clock;  ///< ticks beside a plate

    bool HideCountForSingle = false;
    bool CustomIconTransform = false;  ///< a tile's icon keeps its own rectangle
    bool IsPlateDisplayBG = false;     ///< the background stays on under a plate
    bool IsOpenSpecific = false;       ///< a tap on a skin shows the car, and not the detail bubble

    void Assign(UniAmount conf) override;

    /// Explains the amount in the detail bubble.
    void OnClick();
    /// Explains a plate by how long it stays valid.
    void OnClickSpeedStake();
    /// Sends the player to where more of it can be had.
    void OnGoTo();

    void SetPlate(Ref<NamePlate> spawned, Ref<Node> /*target*/) override { plate = spawned; }
    Ref<NamePlate> GetPlate(Ref<Node> /*target*/) const override { return plate; }

private:
    void ShowTexts(const UniAmount& conf) const;
    void ShowCar(const UniAmount& conf, bool isRow) const;
    void ShowPlate(const UniAmount& conf);
    void ShowDetail(bool isDefault) const;

    Ref<NamePlate> plate;
};

}  // namespace vt
