#pragma once

#include <vector>

#include "framework/component/MPBehaviourOf.h"
#include "lobby/IPlateHolder.h"

namespace vt {

class CountdownUI;
class Image;
class NamePlate;
class OwnedCardItem;
class Rect;
class StarterDealConfig;
class Text;
class UniAmountUI;

/// The starter deal as a row of the shop page: its car, the car's skin with its plate, the extras, and the price.
class StarterDealUI : public MPBehaviourOf<Ref<StarterDealConfig>>, public IPlateHolder {
public:
    Ref<vt::CountdownUI> CountDown;
    Ref<Text> PriceText;
    Ref<OwnedCardItem> CardItem;
    OptionalRef<Text> CarName;
    OptionalRef<Image> RankIcon;
    Ref<Image> SkinIcon;
    std::vector<Ref<UniAmountUI>> OtherRewards;
    Ref<Node> ProecessingObject;
    Ref<Rect> PlateParent;
    Ref<Text> CarDesc;
    Ref<Text> SkinDesc;
    Ref<Text> PlateDesc;
    std::vector<Ref<Text>> OtherDescs;
    std::vector<Ref<Image>> OtherDescIcons;

    void Assign(Ref<StarterDealConfig> config) override;

    void OnClick();
    /// Shows the skin on the car.
    void OnViewSkin();

    void SetPlate(Ref<NamePlate> spawned, Ref<Node> /*target*/) override { plate = spawned; }
    Ref<NamePlate> GetPlate(Ref<Node> /*target*/) const override { return plate; }

private:
    void ShowPrice(const StarterDealConfig& config) const;
    void ShowCar(const StarterDealConfig& config) const;
    void ShowPlate(const StarterDealConfig& config);
    void ShowExtras(const StarterDealConfig& config) const;

    Ref<NamePlate> plate;
};

}  // namespace vt
