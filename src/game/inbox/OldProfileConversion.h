#pragma once

#include <memory>
#include <vector>

namespace vt {

class GamePlayer;
class InboxConfig;
struct Card;
struct InboxMessage;

/// Turns what a profile from before format 1.00 holds into today's cars and currencies, and explains each change in
/// an inbox message. It must run only once for a profile.
class OldProfileConversion {
public:
    OldProfileConversion(const InboxConfig& config, GamePlayer& player) : config(config), player(player) {}

    void Run();

private:
    void RestartProgress();
    void ReopenFirstWeek();
    void PayOutGrowthFund();
    void ReopenActivityRewards();
    void TradeInParts();
    void TradeInPacks();
    void ConvertCars();

    /// The profile's cards, and copies of those that only its older lists have. A car that was merely seen has level 0.
    std::vector<std::shared_ptr<Card>> CardsToConvert() const;
    /// Gives the message as it lies in the inbox, for filling in.
    InboxMessage& Post(const InboxMessage& model);

    const InboxConfig& config;
    GamePlayer& player;
};

}  // namespace vt
