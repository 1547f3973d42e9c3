#pragma once

#include <memory>
#include <vector>

#include "framework/component/MPBehaviourOf.h"
#include "framework/component/Singleton.h"
#include "framework/settings/MetaGame.h"

namespace vt {

class CarConfig;
class GamePlayer;
class NonOwnedCardItem;
class OwnedCardItem;
class Rect;
class ScrollArea;
struct Card;

/// The garage page of the lobby: the favourite car of each type, every owned car, every car still to collect, and the
/// ways to fusing, liveries and the account. Tiles open the car's details.
class DeckUI final : public MPBehaviourOf<std::shared_ptr<GamePlayer>> {
public:
    static constexpr float kScrollToCarsSeconds = 1;

    Ref<ScrollArea> scroll;
    Ref<Rect> OwnedCardsAnchor;  ///< where the owned cars begin
    Ref<Node> NonOwnedGroup;
    Ref<Node> SpecialSection;  ///< the fuse and livery buttons
    Ref<Node> FuseLock;        ///< shown while fusing is locked
    Ref<Node> LiveryLock;
    Ref<Node> LiveryBadge;
    Ref<Node> FavoriteSection;
    Ref<OwnedCardItem> FavoriteStreet, FavoriteOffroad, FavoriteMuscle, FavoriteSuper;
    Ref<Node> FavoriteStreetEmpty, FavoriteOffroadEmpty, FavoriteMuscleEmpty, FavoriteSuperEmpty;

    Singleton<DeckUI> singleton;

    // Run-time state.
    std::vector<Ref<OwnedCardItem>> ownedCards;
    std::vector<Ref<NonOwnedCardItem>> nonOwnedCards;

    /// Highest rank first, then highest level, then the car's rarity.
    static std::vector<std::shared_ptr<Card>> OwnedInOrder(const GamePlayer& player);
    /// Every car that the player may still collect: real cars before placeholders, each by falling rarity.
    static std::vector<Ref<CarConfig>> MissingInOrder(const GamePlayer& player);
    static bool IsLiveryOpen(GamePlayer& player);
    static bool IsFuseLocked(GamePlayer& player, MetaGame::League partPageLeague);

    /// Out of sight, the owned cars' tiles wait to be drawn again until the page comes into view: a full garage holds
    /// a hundred, and the profile changes with every coin.
    void Assign(std::shared_ptr<GamePlayer> player) override;
    /// The tile among the owned cars that shows this card; none for none.
    Ref<OwnedCardItem> TileOf(const std::shared_ptr<Card>& card);
    /// The league at which a car's parts page opens.
    MetaGame::League GetPartpageUnlockLeague();
    void ScrollChanged(Vec2 position) const;
    void ScrollToCars();

    void OnFuse() const;
    void OnLiveries() const;
    void OnAccount() const;

private:
    VT_DESCRIBED;

    void OnLateFrame() override;

    bool IsInSight() const;
    void ShowOwned(const GamePlayer& player);
    void ShowFavorites(GamePlayer& player);
    void ShowLocks(GamePlayer& player);
    Routine Scroll(Ref<Rect> section, float seconds);

    MetaGame::League cachedPartUnlockLeage = MetaGame::League::LeagueMAX;  ///< LeagueMAX until it is known
    RoutineHandle scrolling;
    bool ownedAreStale = false;  ///< the profile has changed since the owned cars were drawn
};

}  // namespace vt
