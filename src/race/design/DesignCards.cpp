/*
 * Pairs each car below COMINGSOON with each requested level to make the tuner's cards, and words a
 * card's type and level as its label.
 */
#include "race/design/DesignCards.h"

#include "game/profile/Card.h"
#include "platform/core/reflect/Enum.h"
#include "race/ZoneRace.h"

namespace vt {

// A level listed twice yields two cards per car.
std::vector<std::shared_ptr<Card>> DesignCards::All(std::initializer_list<int32_t> levels) {
    std::vector<std::shared_ptr<Card>> cards;
    for (const MetaGame::ECard car : EnumValues<MetaGame::ECard>()) {
        for (const int32_t level : levels) {
            if (car < MetaGame::ECard::COMINGSOON) {
                cards.push_back(ZoneRace::NewCard(car, level));
            }
        }
    }
    return cards;
}

std::string DesignCards::Label(const Card& card) {
    return fmt::format("{} Level {}", EnumName(card.type), card.level);
}

}  // namespace vt
