/*
 * Manages what the player owns in the garage: cards, parts, plates, and the skin, smoke and emoji
 * assigned to a car. Additions are checked against what is already held, so duplicates are turned
 * away. A skin is named by a string that is either a skin name from the settings or a livery id in
 * decimal, and the skin methods therefore search both sources. Liveries come from a cache shared
 * by all profiles.
 */
#include <algorithm>

#include "framework/component/MPBehaviour.h"
#include "framework/component/MappedResource.h"
#include "framework/settings/GameSettings.h"
#include "game/controller/Game.h"
#include "game/profile/CarSkinAsignment.h"
#include "game/profile/Card.h"
#include "game/profile/GamePlayer.h"
#include "garage/parts/PartDefinition.h"
#include "garage/parts/PartInstance.h"
#include "livery/LiveryDataOperation.h"
#include "livery/LiverySetup.h"
#include "livery/NewLiverySetup.h"
#include "platform/core/Lists.h"
#include "platform/core/reflect/Enum.h"
#include "progress/TaskSettings.h"
#include "shop/SkinData.h"
#include "social/FrameSetup.h"

namespace vt {
namespace {

// Other ranks have no task of their own; AddPart then advances only the general one.
std::optional<TASK> TaskForPartOf(MetaGame::Rank rarity) {
    switch (rarity) {
        case MetaGame::Rank::Tier1:
            return TASK::GETPARTSTIER1;
        case MetaGame::Rank::Tier2:
            return TASK::GETPARTSTIER2;
        case MetaGame::Rank::Tier3:
            return TASK::GETPARTSTIER3;
        case MetaGame::Rank::Tier4:
            return TASK::GETPARTSTIER4;
        default:
            return std::nullopt;
    }
}

// Keeps one assignment per car. The reference points at the object held by the shared_ptr, so it
// survives growth of the vector.
CarSkinAsignment& AssignmentOrNew(GamePlayer& player, MetaGame::ECard car) {
    if (const auto assignment = player.GetSkinAssignment(car)) {
        return *assignment;
    }
    return *player.SkinAssignments.emplace_back(std::make_shared<CarSkinAsignment>(CarSkinAsignment{.car = car}));
}

/// Assignments name a livery by its id in decimal.
template <class Livery>
std::shared_ptr<Livery> FindLivery(const std::vector<std::shared_ptr<Livery>>& liveries, std::string_view id) {
    // Comparing as text lets ordinary skin names pass through without a parse error; they simply
    // match nothing. The form must be exact: "07" does not find livery 7.
    const auto found =
        std::ranges::find_if(liveries, [&](const auto& livery) { return std::to_string(livery->ID) == id; });
    return found != liveries.end() ? *found : nullptr;
}

}  // namespace

// The card must not be null. False means that a card of this type is already there and the given
// one was not stored.
bool GamePlayer::AddCard(std::shared_ptr<Card> card) {
    if (HasCard(card->type)) {
        return false;
    }

    Cards.push_back(std::move(card));
    return true;
}

std::shared_ptr<Card> GamePlayer::GetOwnedCard(MetaGame::ECard car) const {
    return FindBy(Cards, &Card::type, car);
}

// A new card is not added to Cards, so changes to it reach the profile only if the caller passes
// it to AddCard.
std::shared_ptr<Card> GamePlayer::GetOwnedOrNewCard(MetaGame::ECard car) const {
    const auto owned = GetOwnedCard(car);
    return owned ? owned : std::make_shared<Card>(car);
}

void GamePlayer::AddPart(std::shared_ptr<PartInstance> part) {
    // Returning here keeps a repeated part from advancing the tasks a second time.
    if (GetPart(part->ID)) {
        return;
    }

    // The argument is empty after the move, so the part is reached through the element just
    // stored. A part without a definition stays in the list but advances no task.
    const auto definition = NParts.emplace_back(std::move(part))->GetDefinition();
    if (!definition) {
        return;
    }

    TaskSettings::IncreaseStep(shared_from_this(), TASK::OWNPARTS, 1);
    if (const auto task = TaskForPartOf(definition->Rarity)) {
        TaskSettings::IncreaseStep(shared_from_this(), *task, 1);
    }
}

std::shared_ptr<PartInstance> GamePlayer::GetPart(uint32_t id) const {
    return FindBy(NParts, &PartInstance::ID, id);
}

std::shared_ptr<PartInstance> GamePlayer::GetPartOrPending(uint32_t id) const {
    const auto owned = GetPart(id);
    return owned ? owned : FindBy(EnhancedParts, &PartInstance::ID, id);
}

// Plates still waiting to be unlocked count as held, which stops AddPlateToUnlock from queueing
// one twice.
bool GamePlayer::HasPlate(std::string_view plate) const {
    return Holds(UnlockedPlates, plate) || Holds(ToUnlockPlates, plate);
}

void GamePlayer::AddPlateToUnlock(std::string_view plate) {
    const bool isKnown = FrameSetup::IsFrameEntry(plate) || MappedResourceMap::Exists(kPlateTemplates, plate);
    if (isKnown && !HasPlate(plate)) {
        ToUnlockPlates.emplace_back(plate);
        MPBehaviour::NotifyChange(this);
    }
}

std::shared_ptr<CarSkinAsignment> GamePlayer::GetSkinAssignment(MetaGame::ECard car) const {
    return FindBy(SkinAssignments, &CarSkinAsignment::car, car);
}

// The livery lookup comes first and the settings are the fallback. A string known to neither
// belongs to no car.
bool GamePlayer::IsSameCar(MetaGame::ECard car, const std::string& skin) {
    const auto underLivery = LiveryDataOperation::GetSkinDataByLiveryId(shared_from_this(), skin);
    const auto data = underLivery ? underLivery : Game::settings().GetSkin(skin);
    return data && data->ForCar == car;
}

void GamePlayer::SetSkin(MetaGame::ECard car, const std::string& skin) {
    // A skin made for another car is ignored, and no empty assignment is created for it.
    if (IsSameCar(car, skin)) {
        AssignmentOrNew(*this, car).skin = skin;
    }
}

void GamePlayer::SetSmoke(MetaGame::ECard car, std::string smoke) {
    AssignmentOrNew(*this, car).smoke = std::move(smoke);
}

void GamePlayer::SetEmoji(MetaGame::ECard car, std::string emoji) {
    AssignmentOrNew(*this, car).emoji = std::move(emoji);
}

void GamePlayer::UpdateSkin(const std::string& currentId, const std::string& newLiveryId, const std::string& skinName) {
    const auto skin = Game::settings().GetSkin(skinName);
    const auto worn = skin ? GetSkinAssignment(skin->ForCar) : nullptr;
    // Swaps the skin only if the car still wears the one being replaced: with currentId "12", a
    // car wearing "12" changes to the new livery and one wearing "15" keeps it. An empty id is
    // refused because it would match a car with no skin set.
    if (worn && !currentId.empty() && worn->skin == currentId) {
        SetSkin(worn->car, newLiveryId);
    }
}

// Clears skins that no longer exist anywhere, leaving smoke and emoji alone. The livery cache must
// be filled before this runs, or worn liveries found only there are cleared as well.
void GamePlayer::UpdateSkin() {
    for (const auto& worn : SkinAssignments) {
        if (!GetLivery(worn->skin) && !FindLivery(NewLiveries, worn->skin) && !Game::settings().GetSkin(worn->skin)) {
            worn->skin.clear();
        }
    }
}

bool GamePlayer::OwnsSkin(const SkinData* skin) const {
    // Null stands for no particular skin, which needs no ownership.
    if (skin == nullptr) {
        return true;
    }
    if (skin->Livery) {
        return GetLivery(skin->SkinName) != nullptr;
    }
    // Three ways to own an ordinary skin: it bears the car's own name, it is in the player's list,
    // or it has no price.
    return skin->SkinName == EnumName(skin->ForCar) || Holds(Skins, skin->SkinName) || !skin->HasPrice();
}

bool GamePlayer::OwnLivery(uint32_t id) const {
    return FindBy(UseLiveries(), &LiverySetup::ID, id) != nullptr;
}

std::shared_ptr<LiverySetup> GamePlayer::GetLivery(std::string_view id) const {
    return FindLivery(UseLiveries(), id);
}

const std::vector<std::shared_ptr<LiverySetup>>& GamePlayer::UseLiveries() const {
    return LiveryDataOperation::LiveriesCache;
}

}  // namespace vt
