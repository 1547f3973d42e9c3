/*
 * Lists the player's cars before a race, shows the chosen one with its stats, parts and 3D
 * preview, and commits the race on confirmation. Assign turns the player into tiles through
 * OfferedCars, then ChooseFirstCar hands one card to ZoneRace, BindCar and CoreDrivingUI, and the
 * preview and part sets are bound from that choice. These steps share Selected, the card on show,
 * and Ready, which freezes the list once OnReady has committed. OnReady checks the connection
 * first, books the race next and saves last. A separate panel places the static steering wheel by
 * writing to the player's SCX and SCY.
 */
#include "race/screens/CoreCarSelectionUI.h"

#include "car/driving/SteeringDial.h"
#include "car/stats/CarConfig.h"
#include "framework/component/MPBehaviour.h"
#include "framework/component/MPBehaviourOf.h"
#include "framework/component/Singleton.h"
#include "framework/localization/Localization.h"
#include "framework/settings/GameSettings.h"
#include "framework/settings/LeagueProgress.h"
#include "framework/settings/MetaGame.h"
#include "framework/settings/UserAdditionalData.h"
#include "framework/utilities/CodeExtensions.h"
#include "framework/utilities/SpriteSet.h"
#include "game/amounts/UniAmount.h"
#include "game/amounts/UniIDs.h"
#include "game/controller/Game.h"
#include "game/loading/GameMode.h"
#include "game/loading/LoadingUI.h"
#include "game/loading/TipSystem.h"
#include "game/localdata/LowImportantData.h"
#include "game/profile/Card.h"
#include "game/profile/GamePlayer.h"
#include "game/profile/RaceCollection.h"
#include "game/profile/SpecialEffect.h"
#include "garage/UpgradeIndicatorUI.h"
#include "garage/parts/PartSet.h"
#include "garage/parts/views/PartSetGroup.h"
#include "garage/parts/views/PartSlotsGroup.h"
#include "garage/preview/CarView3D.h"
#include "garage/tiles/CarSelectionItem.h"
#include "garage/tiles/CardDetail.h"
#include "garage/tiles/CardLabels.h"
#include "garage/tiles/OwnedCardItem.h"
#include "livery/LiveryConfig.h"
#include "lobby/MainUI.h"
#include "lobby/navigation/LobbyPages.h"
#include "lobby/toolkit/ToastSystem.h"
#include "lobby/toolkit/UIAnim.h"
#include "online/CloudKit.h"
#include "platform/animation/Animator.h"
#include "platform/core/Lists.h"
#include "platform/core/date/DateTime.h"
#include "platform/core/log/Console.h"
#include "platform/core/math/StableSort.h"
#include "platform/core/reflect/Describe.h"
#include "platform/core/reflect/Enum.h"
#include "platform/core/text/Format.h"
#include "platform/input/Input.h"
#include "platform/net/Reachability.h"
#include "platform/render/Screen.h"
#include "platform/render/material/Material.h"
#include "platform/render/scene/Camera.h"
#include "platform/render/texture/RenderTexture.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Method.h"
#include "platform/ui/Rect.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/RawImage.h"
#include "platform/ui/graphics/Text.h"
#include "platform/ui/pointer/Handlers.h"
#include "race/ZoneRace.h"
#include "race/screens/CoreDrivingUI.h"
#include "rendering/DynamicTargetFPS.h"
#include "shop/EnergyConfig.h"
#include "shop/SkinData.h"

namespace vt {
namespace {

using EKey = Localization::EKey;
using Cards = std::vector<std::shared_ptr<Card>>;

constexpr int kPicturePixels = 512;
// In the order of the list, one rank weighs as much as this many levels.
constexpr int32_t kLevelsPerRank = 4;
constexpr int32_t kLossesAfterUpgrade = 5;
constexpr int32_t kActionsPerRace = 10;
constexpr Vec2 kDefaultWheelPlace{0, -250};
// Measured in sizes of the wheel indicator: one width from the sides, one and a half heights from
// the top and bottom.
constexpr Vec2 kWheelsFromEdge{1, 1.5f};
constexpr float kDegreesPerTurn = 360;

// Decides on the loaded mode alone whether the network check, the booking of a loss with its
// energy, and the warning about a weak car apply.
bool IsLeagueRace() {
    return LoadingUI::Mode == GameMode::NORMAL;
}

/// A car that has never raced counts as the one that raced longest ago.
bool RacedEarlier(const std::shared_ptr<Card>& a, const std::shared_ptr<Card>& b) {
    // If neither car has raced this gives false both ways round, so the two count as equal, as a
    // sorting order requires.
    if (a->lastUse == Card::kNeverUsed || b->lastUse == Card::kNeverUsed) {
        return b->lastUse != Card::kNeverUsed;
    }
    return DateTime::FromBinary(a->lastUse) < DateTime::FromBinary(b->lastUse);
}

// Stronger cars come first: rank 3 at level 1 gives 1 + 4 * 3 = 13 and goes before rank 2 at level
// 3, which gives 11. Between equals the arguments are swapped for RacedEarlier, so the car raced
// more recently goes first.
bool IsListedBefore(const std::shared_ptr<Card>& a, const std::shared_ptr<Card>& b) {
    const auto power = [](const Card& card) { return card.level + kLevelsPerRank * static_cast<int32_t>(card.rank); };
    return power(*a) != power(*b) ? power(*a) > power(*b) : RacedEarlier(b, a);
}

// The cards ahead of the chosen one each move back by one place and keep their order. No element
// is added or removed, so a caller's iterators stay valid.
void MoveToFront(Cards& cards, Cards::iterator card) {
    std::rotate(cards.begin(), card, card + 1);
}

/// False, with the reason logged, when a league race needs the network and cannot have it.
bool IsConnectedEnough(GamePlayer& player) {
    // This applies whatever the league is, while the check below starts at a certain league.
    if (Game::MustBeOnlineToRace && !Reachability::IsReachable()) {
        Console::Error("MustBeOnlineToRace Reason 1");
        return false;
    }

    // From this league on, the races of the opponents must have been received beforehand. If they
    // have not, they are requested now, so a later try can succeed, but this try is still refused.
    const bool needsRuns = static_cast<int>(player.League()) >= Game::MustHaveReplaysCheckLeague;
    if (needsRuns && !CloudKit::ReceivedRacesFor(player.League(), player.Race())) {
        if (CloudKit::Instance) {
            CloudKit::RequestNextRaces();
        }
        Console::Error("MustBeOnlineToRace Reason 2");
        return false;
    }
    return true;
}

Routine MustBeOnlinePopup() {
    return CloudKit::SystemPopup({.style = CloudKit::AlertStyle::CriticalAlertStyle,
                                  .title = Game::localization->Get(EKey::RACEOFFLINE),
                                  .ok = Game::localization->Get(EKey::POPUP_OK)});
}

// The caller makes sure that lowImportantData exists. An exception is logged and goes no further,
// so trouble with these local counts does not stop the race from starting.
void CountRaceLocally(GamePlayer& player, MetaGame::ECard car) {
    try {
        LowImportantData& local = *Game::lowImportantData;
        // A car that was just improved meets easier opponents, so that the improvement is felt.
        if (Holds(local.RecentlyUpgraded, car)) {
            // The whole list is cleared along with the use of it, so one improvement eases the
            // opponents for one race, while racing a car that is not on the list leaves it
            // waiting.
            player.ResolveDifficultyControl(false, kLossesAfterUpgrade);
            local.RecentlyUpgraded.clear();
        }
        ++local.SessionRaces;
        local.Save();
    } catch (const std::exception& error) {
        Console::Error("{}", error.what());
    }
}

/// The race counts as lost until its result is booked, so that quitting never saves trophies.
void BookLeagueStart(GamePlayer& player, MetaGame::ECard car) {
    Game::lowImportantData->RegisterCarUsage(car);

    // The collection is created on demand and otherwise reused, so its state and Magnet are
    // overwritten here for the new race.
    if (!player.RaceCollection) {
        player.RaceCollection = std::make_shared<RaceCollection>();
    }
    RaceCollection& rewards = *player.RaceCollection;
    rewards.state = RaceCollectionState::Lost;
    // Settled at the start: an effect that runs out during the race still counts for it.
    rewards.Magnet = player.GetSpecialEffectEnd(SpecialEffect::Type::MAGNET) > GamePlayer::Now();
    player.HandleLeaguePreRace();
    if (const auto league = Game::leagueProgress->GetSet(player.League())) {
        // The trophy entry is set to the loss, in keeping with the state Lost above. A league
        // without a set leaves the basic rewards as they are.
        UniAmount::SetUniAmount(rewards.basic, UniAmount::Type::CURRENCY, UniIDs::Trophies,
                                league->GetTrophyLoss(player));
    }
    EnergyConfig::SpendEnergy(player, false);
}

}  // namespace

VT_CLASS(CoreCarSelectionUI, MPBehaviour, singleton, SelectedCarNameText, NameText, LevelText, RankText, TypeText,
         RankIcon, TypeIcon, Image3D, LoadingObject, PartSlots, UpgradeIndicator, Details, GoButton, TipGroup, TipText,
         UnderpowerGroup, UnderpowerText, UnderpowerIcon, PartSetHeader, PartSetName, PartTabsParts, PartTabsPartSets,
         CarList, PartSetList, StaticControlsSetup, StaticControlsIndicator, MinimapCamera, Minimap, MinimapPopup,
         MinimapImage, MinimapGrid, MinimapMaterial, MinimapMarker);
VT_METHODS(CoreCarSelectionUI, OnReady, OnBack, OnGoToMetagame, SwitchToPartSets, SwitchToCars, SwitchMinimap,
           DisableMinimap, OnDrag, HoldChanged, ScrollChanged, OnStaticControls, OnStaticControlsPlace,
           OnStaticControlsReset, OnStaticControlsBack);

void CoreCarSelectionUI::OnWake() {
    MPBehaviour::OnWake();

    SetActiveIfNeeded(StaticControlsSetup, false);
    // The wheel's place is read from the player, so without one the indicator stays where the
    // scene has it.
    if (Game::gamePlayer) {
        ShowWheelPlace();
    }
}

// On the first enabling no car may have been chosen yet, and Assign does the binding. Later
// enablings refresh the texts and stats of the same card.
void CoreCarSelectionUI::OnEnable() {
    if (Selected) {
        BindCar(Selected);
    }
}

void CoreCarSelectionUI::OnStart() {
    SetText(TipText, TipSystem::GetTip());
    DisableMinimap();
}

void CoreCarSelectionUI::OnFrame() {
    if (Input::WasPressed(Key::V)) {
        NotifyChange(Game::gamePlayer);
    }
}

// Works on a copy of the player's list, so sorting does not disturb the player's own order. The
// steps run from the weakest claim to the strongest: strength, then favourites, then the car raced
// last, which ends up first.
Cards CoreCarSelectionUI::OfferedCars(const GamePlayer& player) {
    Cards cards = player.Cards;
    if (LoadingUI::Mode == GameMode::VELORANK) {
        std::erase_if(cards, [](const auto& card) { return card->GetCardType() != LoadingUI::PrescibedType; });
        // When no car has the prescribed type, the player's first card is offered alone, whatever
        // its type, so that a player with cars does not face an empty list.
        if (cards.empty() && !player.Cards.empty()) {
            return {player.Cards.front()};
        }
    }

    StableSort(cards, IsListedBefore);
    // Moving a card forward shifts only places that the loop has already passed, so no card is
    // skipped. Each later favourite lands before the earlier ones: A, B, C with B and C as
    // favourites becomes C, B, A.
    for (auto card = cards.begin(); card != cards.end(); ++card) {
        if (OwnedCardItem::IsFavorite(**card)) {
            MoveToFront(cards, card);
        }
    }
    // The latest date counts as the greatest. If no car has ever raced, all compare as equal, the
    // first is found, and the move changes nothing. An empty list gives end and is left alone.
    if (const auto lastRaced = std::ranges::max_element(cards, RacedEarlier); lastRaced != cards.end()) {
        MoveToFront(cards, lastRaced);
    }
    return cards;
}

// The base call comes first because WarnIfUnderpowered, reached through BindCar, asks for the
// assigned player.
void CoreCarSelectionUI::Assign(std::shared_ptr<GamePlayer> player) {
    MPBehaviourOf::Assign(player);
    // After OnReady the date of the last race has changed. Building the list again would reorder
    // it under a choice that is already committed.
    if (Ready) {
        return;
    }

    AssignSubArray(OfferedCars(*player), cars);
    if (!cars.empty()) {
        ChooseFirstCar();
    }
    // The preview reads the card that ChooseFirstCar gave to ZoneRace, and the part sets read
    // Selected, so both must follow the choice.
    BindGoText(false);
    Bind3DView();
    BindPartSets(player);
}

// A redraw keeps the car that the player has chosen.
void CoreCarSelectionUI::ChooseFirstCar() {
    // Compares card pointers, not types. With nothing selected, or when the selected card is no
    // longer offered, no tile matches and the first one is taken, which holds the car raced last.
    // The list must not be empty here.
    const auto chosen =
        std::ranges::find(cars, Selected, [](const Ref<CarSelectionItem>& tile) { return tile->AssignedTo(); });
    const CarSelectionItem& tile = chosen != cars.end() ? **chosen : *cars.front();
    const std::shared_ptr<Card> card = tile.AssignedTo();

    tile.Selected->SetActive(true);
    Singleton<ZoneRace>::DoIfNotNull([&](ZoneRace& race) { race.PlayerCard = card; });
    BindCar(card);
    Singleton<CoreDrivingUI>::DoIfNotNull([&](CoreDrivingUI& display) { display.Assign(card); });
}

// The card must not be null. This changes the texts, stats, picture and parts; the 3D model is
// bound separately by Bind3DView.
void CoreCarSelectionUI::BindCar(std::shared_ptr<Card> card) {
    Selected = card;
    ShowStats(*card);

    const Localization& texts = *Game::localization;
    SetText(SelectedCarNameText, CardLabels::NameText(card->type));
    SetText(NameText, CardLabels::NameText(card->type));
    SetText(LevelText, Format(texts.Get(EKey::LEVELDISPLAY), card->level, Card::GetMaxLevel()));
    SetText(TypeText, CardLabels::TypeLine(card->GetCardType()));
    SetText(RankText, CardLabels::RankLine(card->rank));
    CardLabels::ShowType(TypeIcon, card->type);
    CardLabels::ShowRank(RankIcon, Game::rarityIcons, card->rank);
    LiveryConfig::ApplyLivery(LoadingObject->Get<Image>(), kPicturePixels, card->type, card->GetAdditionalData().get(),
                              true);
    PartSlots->Assign(card);
    UpgradeIndicator->Assign(card);

    WarnIfUnderpowered(*card);
}

void CoreCarSelectionUI::ShowStats(const Card& card) const {
    const std::string skinName = card.GetAdditionalData()->skin;
    const auto skin = skinName.empty() ? nullptr : Game::settings().GetSkin(skinName);

    // The config is looked up by car type, and its cache holds the figures of whichever card was
    // computed last. It is therefore updated for this card immediately before MetaCache is read.
    CarConfig& config = *CarConfig::GetCardSafe(card.type);
    config.UpdateCaches(card.rank, card.level, card.upgrade, card.GetInstalledPartModifiers(), nullptr, skin.get());
    for (size_t i = 0; i < Details.size(); ++i) {
        Details[i]->Assign({kCarStats[i], std::to_string(config.MetaCache[kCarStats[i]])});
    }
}

// Compares the card's score with the least score of the player's league: with a MinScore of 500, a
// score of 499 warns and 500 does not. Without an assigned player or caps for the league there is
// no warning.
void CoreCarSelectionUI::WarnIfUnderpowered(const Card& card) const {
    const CarCaps* caps = IsAssigned() ? CarCaps::Get(AssignedTo()->League()) : nullptr;
    Underpowered = IsLeagueRace() && caps != nullptr && card.GetScore() < caps->MinScore;

    TipGroup->SetActive(!Underpowered);
    UnderpowerGroup->SetBool("Show", Underpowered);
    // Underpowered can be true only if caps was found, which is why caps is read here without
    // another check.
    if (Underpowered) {
        SetText(UnderpowerText, Game::localization->Get(EKey::UNDERPOWERED));
        UnderpowerIcon->SetSprite(Game::leagueArt->Get(EnumName(caps->League)));
    }
}

void CoreCarSelectionUI::Bind3DView() const {
    const Ref<ZoneRace> race = Singleton<ZoneRace>::Instance();
    // The preview stays as it is once the race is committed, and it needs the card that
    // ChooseFirstCar has set.
    if (Ready || !race || !race->PlayerCard) {
        return;
    }

    const Card& card = *race->PlayerCard;
    // Held here: a card without cosmetics of its own hands out a fresh record each time.
    const std::shared_ptr<UserAdditionalData> held = card.GetAdditionalData();
    const UserAdditionalData* cosmetics = held.get();
    const std::string model = Card::GetResourceName(card, cosmetics);
    Singleton<CarView3D>::DoIfNotNull([&](CarView3D& view) {
        view.LoadingUI = LoadingObject;
        // Assigning again would restart the loading, so a view that has this model, or is still
        // spawning it, is left alone. It is assigned again if the view wants another model, or has
        // finished spawning and holds a different car.
        if (view.AssignedTo() != model || (!view.IsSpawning() && view.GetSpawnedCar() != model)) {
            view.Assign(model);
        }
        // The card's own livery goes before the one assigned to its type, and either is applied
        // only if the skin has a Livery.
        const auto skin = Game::settings().GetSkin(model);
        const auto livery =
            cosmetics != nullptr && cosmetics->livery ? cosmetics->livery : LiveryConfig::AssignedLivery(card.type);
        if (skin && skin->Livery && livery) {
            view.SetLivery(livery, false);
        }
        view.SetRendering(true);
        Image3D->SetTexture(view.Target());
        Image3D->SetEnabled(true);
    });
}

// A full turn for each width of the screen.
void CoreCarSelectionUI::OnDrag(const PointerEvent& pointer) const {
    Singleton<CarView3D>::DoIfNotNull([&](CarView3D& view) {
        // Closing a popup over this screen switches the preview off, and the next touch brings it back.
        view.SetRendering(true);
        view.ZoomPanning = true;
        // On a screen 1920 pixels wide, a drag of 480 pixels turns the car by 480 * 360 / 1920 =
        // 90 degrees. Vertical movement is ignored.
        view.Rotate(pointer.delta.x * kDegreesPerTurn / static_cast<float>(Screen::Width()), 0);
    });
}

// Both press and release end the panning that OnDrag switches on, and a press also holds the view.
void CoreCarSelectionUI::HoldChanged(bool held) const {
    Singleton<CarView3D>::DoIfNotNull([held](CarView3D& view) {
        view.ZoomPanning = false;
        if (held) {
            view.Hold();
        }
    });
}

// Also run when the player switches tabs. Without a selected car, as for a player who has none,
// nothing is touched.
void CoreCarSelectionUI::BindPartSets(const std::shared_ptr<GamePlayer>& player) {
    if (!Selected) {
        return;
    }

    const bool hasSets = !player->PartSets.empty();
    PartSetHeader->SetActive(hasSets);
    if (hasSets) {
        ListPartSets(*player);
    }
    // ListPartSets may just have replaced SelectedPartSet, so the name is written after it.
    SetText(PartSetName, SelectedPartSet ? SelectedPartSet->Name : CardLabels::NameText(Selected->type));

    // If the player has no part sets, the section falls back to the cars, because its header is
    // hidden and could not be used to switch back.
    PartSetsSectionSelected = PartSetsSectionSelected && hasSets;
    const bool isOpen = PartSetsSectionSelected;
    PartTabsParts[0]->SetActive(isOpen);
    PartTabsParts[1]->SetActive(!isOpen);
    PartTabsPartSets[0]->SetActive(!isOpen);
    PartTabsPartSets[1]->SetActive(isOpen);
    CarList->SetActive(!isOpen);
    PartSetList->SetActive(isOpen);
}

void CoreCarSelectionUI::ListPartSets(const GamePlayer& player) {
    // The set of the car's own parts is built anew only when the car changes. A redraw for the
    // same car therefore keeps the set that is selected, while another car starts with its own
    // parts.
    if (setForCar != Selected) {
        ownParts = std::make_shared<PartSet>(PartSet{CardLabels::NameText(Selected->type), Selected->parts});
        setForCar = Selected;
        SelectedPartSet = ownParts;
    }

    // The car's own parts are the first entry, ahead of the player's sets.
    std::vector sets{ownParts};
    sets.insert(sets.end(), player.PartSets.begin(), player.PartSets.end());
    AssignSubArray(sets, partSets);
}

void CoreCarSelectionUI::SwitchToPartSets() {
    // A request only: BindPartSets takes it back if the player has no sets.
    PartSetsSectionSelected = true;
    BindPartSets(AssignedTo());
}

void CoreCarSelectionUI::SwitchToCars() {
    PartSetsSectionSelected = false;
    BindPartSets(AssignedTo());
}

void CoreCarSelectionUI::BindGoText(bool animate) const {
    GoButton->SetActive(true);
    if (animate) {
        UIAnim().PunchScale(GoButton);
    }
}

// Commits the race. Everything that changes the player comes before the notifications and the
// save, so that both carry the finished state, including the loss booked for a league race.
void CoreCarSelectionUI::OnReady() {
    // A second tap before the screen has gone must not cost a second race.
    if (Ready) {
        return;
    }

    const std::shared_ptr<GamePlayer> player = AssignedTo();
    // Checked before Ready is set, so a refused player stays on this screen and can try again.
    if (IsLeagueRace() && !IsConnectedEnough(*player)) {
        StartRoutine(MustBeOnlinePopup());
        return;
    }

    Ready = true;
    if (Game::lowImportantData) {
        CountRaceLocally(*player, Selected->type);
    }
    UIAnim().StopAllChains();
    Selected->lastUse = GamePlayer::Now().ToBinary();
    if (IsLeagueRace()) {
        BookLeagueStart(*player, Selected->type);
        ++LeagueRacesInSession;
    }

    player->AddActionCounter(kActionsPerRace);
    NotifyChange(Selected);
    NotifyChange(player);
    player->Save(true);
}

void CoreCarSelectionUI::OnBack() const {
    UIAnim().StopAllChains();
    LoadingUI::LoadLevel(LoadingUI::kLobbyScene);
}

void CoreCarSelectionUI::OnGoToMetagame() const {
    // The callback captures nothing, so it does not depend on this screen still existing when the
    // lobby is ready.
    LoadingUI::LoadLevel(LoadingUI::kLobbyScene, {}, [] {
        Singleton<MainUI>::DoIfNotNull([](MainUI& lobby) { lobby.StartOnPage(LobbyPages::kDeck); });
    });
    // The flag is static and would otherwise outlive this screen.
    Underpowered = false;
}

void CoreCarSelectionUI::ScrollChanged(Vec2 position) const {
    DynamicTargetFPS::BoostWhileScrolling(position);
}

// The panel opens only for a player who steers with the static wheel; anyone else, or no player at
// all, gets the toast.
void CoreCarSelectionUI::OnStaticControls() const {
    const auto& player = Game::gamePlayer;
    if (player && static_cast<SteeringDial::Mode>(player->ControlMode) == SteeringDial::Mode::Static) {
        SetActiveIfNeeded(StaticControlsSetup, true);
    } else {
        ToastSystem::Show(EKey::TOAST_NOSTATICCONTROL);
    }
}

void CoreCarSelectionUI::OnStaticControlsPlace(const PointerEvent& pointer) const {
    if (const auto point = StaticControlsSetup->ScreenToLocal(pointer.position)) {
        // Keeps the wheel inside the panel. For a panel of 1200 by 800 and an indicator of 200 by
        // 200, reach is (600 - 200, 400 - 300) = (400, 100), so a touch at (550, -250) places the
        // wheel at (400, -100). The panel must be at least twice as wide and three times as high
        // as the indicator, or the lower bound would exceed the upper.
        const Vec2 reach = StaticControlsSetup->Size() / 2.f - kWheelsFromEdge * StaticControlsIndicator->Size();
        PlaceWheel(glm::clamp(*point, -reach, reach));
    }
}

void CoreCarSelectionUI::OnStaticControlsReset() const {
    PlaceWheel(kDefaultWheelPlace);
    NotifyChange(Game::gamePlayer);
}

// Placing the wheel does not announce each move; the change is announced once, on closing.
void CoreCarSelectionUI::OnStaticControlsBack() const {
    SetActiveIfNeeded(StaticControlsSetup, false);
    NotifyChange(Game::gamePlayer);
}

// Needs a player. CoreDrivingUI takes the same two values as the wheel's resting position.
void CoreCarSelectionUI::PlaceWheel(Vec2 place) const {
    Game::gamePlayer->SCX = place.x;
    Game::gamePlayer->SCY = place.y;
    ShowWheelPlace();
}

void CoreCarSelectionUI::ShowWheelPlace() const {
    StaticControlsIndicator->SetAnchoredPosition({Game::gamePlayer->SCX, Game::gamePlayer->SCY});
}

// Both statics have constant first values, which are in place before this call runs. A new static
// that must not carry over from one engine to the next belongs in this list too.
const bool CoreCarSelectionUI::forgotten = Engine::RestoreAtEnd(Underpowered, LeagueRacesInSession);

}  // namespace vt
