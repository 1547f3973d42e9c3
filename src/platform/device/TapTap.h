#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/async/Eventual.h"

namespace vt {

/// The game platform of the China edition: its accounts, its statistics and its pages about the game.
class TapTap {
public:
    struct Options {
        std::string region;
        std::string language;
        std::string clientId;
        std::string clientToken;
        bool logs = false;
        bool collectsAdvertiserId = false;
        bool reportsPurchasesItself = false;
        bool offersAccountSwitch = false;  ///< on the pages of the compliance service
        bool usesAgeRange = false;
    };

    struct Account {
        std::string openId;
        std::string unionId;
    };

    struct Login {
        static constexpr int kCancelled = 80002;

        std::optional<Account> account;
        int errorCode = 0;  ///< says why there is no account
    };

    struct Purchase {
        std::string orderId;
        std::string productName;
        int64_t amount = 0;  ///< in hundredths of the currency
        std::string currencyCode;
        std::string method;
        std::string extra;
    };

    virtual void Start(const Options& options) = 0;

    virtual Eventual<Login> SignIn(const std::vector<std::string>& scopes) = 0;
    virtual Eventual<std::optional<Account>> SignedInAccount() = 0;
    virtual void SignOut() = 0;

    virtual void NamePlayer(const std::string& userId, const std::string& propertiesJson) = 0;
    virtual void RecordPurchase(const Purchase& purchase) = 0;

    /// `onLeft` runs when the player comes back without having updated.
    virtual void OfferUpdate(std::function<void()> onLeft) = 0;
    virtual void OpenReviewPage() = 0;

protected:
    ~TapTap() = default;
};

}  // namespace vt
