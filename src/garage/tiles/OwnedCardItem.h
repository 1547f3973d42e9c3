#pragma once

#include <memory>
#include <optional>

#include "framework/component/MPBehaviourOf.h"
#include "framework/settings/MetaGame.h"
#include "framework/utilities/WatchedTask.h"
#include "livery/PlainLiveryIcon.h"

namespace vt {

class Image;
class PartSlotsGroup;
class Text;
struct Card;

/// The tile of a car that the player owns. An arrow bounces on it while something can be bought for the car.
class OwnedCardItem final : public MPBehaviourOf<std::shared_ptr<Card>> {
public:
    static constexpr int kPicturePixels = 256;

    Ref<Image> Icon;
    Ref<Text> LevelText;
    Ref<Image> Frame;
    OptionalRef<Text> NameText;
    OptionalRef<Image> Rank;
    OptionalRef<Image> CarTypeIcon;
    OptionalRef<Image> Decoration;
    OptionalRef<Image> UpgradeIcon;
    OptionalRef<vt::PartSlotsGroup> PartSlotsGroup;
    OptionalRef<Node> Favorite;
    OptionalRef<Text> FavoriteText;
    OptionalRef<Node> VanityBadge;

    static bool IsFavorite(const Card& card);

    void Assign(std::shared_ptr<Card> card) override;
    /// Makes this the empty favourite slot of a car type.
    void BindFavoriteText(MetaGame::Type type);
    void OnFavoriteToast() const;
    void OnSelect() const;
    /// The same, on the parts page.
    void OnSelectPart() const;

private:
    void OnWake() override;

    void ShowUpgradeArrow(const Card& card);
    Routine BounceUpgradeArrow();

    Vec2 origUpgradeIconPos;
    MetaGame::Type BackupType{};
    WatchedTask UpgradeIconAnimating;
    std::optional<PlainLiveryIcon> plainIcon;
};

}  // namespace vt
