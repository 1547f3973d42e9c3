#pragma once

#include <cstdint>
#include <vector>

#include "framework/component/MPBehaviourOf.h"
#include "framework/settings/MetaGame.h"
#include "garage/packs/GachaConfig.h"

namespace vt {

class CountdownUI;
class Image;
class Node;
class NonOwnedCardItem;
class PartItem;
class Text;

/// The shop's tile of one pack: what it may give, what it costs once and many times, how far the guarantees are, and
/// the purchase itself, which pays, draws, and opens the reveal.
class GachaItem : public MPBehaviourOf<Ref<GachaConfig>> {
public:
    enum class EEventType : int32_t { None = -1, BigEvent, SpeedStake };

    /// One of the four price buttons.
    struct GachaButton {
        Ref<Node> Go;
        OptionalRef<vt::Text> Price;
        OptionalRef<vt::Text> Amount;

        void Bind(const GachaConfig& pack, bool isAlt, bool isMulti) const;
        void Show(bool isShown) const;
    };

    OptionalRef<GachaConfig> Config;  ///< the pack that the page binds this tile to
    OptionalRef<vt::Text> Title;
    OptionalRef<vt::Text> Tier3GuaranteeText;
    OptionalRef<vt::Text> Tier4GuaranteeText;
    OptionalRef<Node> NextSRankGurantee;
    OptionalRef<vt::Text> NextSRankGuranteeText;
    GachaButton MainSingle;
    GachaButton MainMulti;
    GachaButton AltSingle;
    GachaButton AltMulti;
    OptionalRef<Node> AltSingleBadge;
    OptionalRef<Node> AltMultiBadge;
    OptionalRef<Image> MainCarDisplay;
    OptionalRef<Image> MainCarTierIcon;
    OptionalRef<vt::Text> MainCarName;
    /// The cars that the pack shows, each row a window that moves on by its length at every pass.
    std::vector<Ref<NonOwnedCardItem>> TopDisplayRow;
    std::vector<Ref<NonOwnedCardItem>> BottomDisplayRow;
    std::vector<Ref<PartItem>> PartsRankA;
    std::vector<Ref<PartItem>> PartsRankS;
    OptionalRef<CountdownUI> CountDown;
    OptionalRef<Node> IsNewBadge;
    OptionalRef<Node> IsFlashbackBadge;
    OptionalRef<vt::Text> DiscountText;
    EEventType EventType = EEventType::None;

    void Assign(Ref<GachaConfig> pack) override;

    void BuyByGems();
    void BuyByGemsMulti();
    void BuyByCoupons();
    void BuyByCouponsMulti();

    // After the price is paid.
    void BuySingleSuccess();
    void BuyMultiSuccess();
    void Giveout(bool multi);

    void OnGachaDetails();
    void OnMainCarSelect();

    // What the tile shows, for its controls and animations.
    /// The big picture shows the car of top tile `idx`, and tapping it opens that car.
    void SwitchMainFromTop(int idx);
    void SwitchMainIcon();
    void SwitchTopDisplayRowItem(int i);
    void SwitchBottomDisplayRowItem(int i);
    /// Shows top tile `i` in the big picture and draws it in front of the others.
    void SetTopDisplayAsLast(int i);
    /// Moves each row that holds more cars than tiles on to its next window, for the tile's animation. A pack that
    /// leads with featured cars keeps its rows.
    void CycleDisplayRows();
    void SwitchPartRankA(int i);
    void SwitchPartRankS(int i);

private:
    /// A player who holds more parts than the storage allows may not buy more. A toast says so.
    bool HasRoomForParts() const;
    void BuyDirectly(const UniAmount& price, bool multi);
    void ShowCar(MetaGame::ECard car) const;
    static void SwitchPartRank(const std::vector<Ref<PartItem>>& row, int i, MetaGame::Rank rarity);
    void DrawGuarantees(const GachaConfig& pack) const;
    void FillDisplayRows(const GachaConfig& pack);

    /// Tile `i` of `row` shows the car at (i + offset) in `cars`; the last tile moves the window on.
    static void SwitchRowItem(const std::vector<Ref<NonOwnedCardItem>>& row, const std::vector<MetaGame::ECard>& cars,
                              int i, int32_t& offset);
    void FillFeaturedRows(const GachaConfig& pack);

    bool DisplayRowsBound = false;
    Ref<NonOwnedCardItem> mainDisplayRef;  ///< the tile whose car the big picture shows, if any
    int32_t TopOffset = 0;
    int32_t BottomOffset = 0;
};

}  // namespace vt
