#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/settings/MetaGame.h"
#include "garage/parts/PartInstance.h"
#include "platform/core/codec/Bytes.h"

namespace vt {

struct Card;
struct UserAdditionalData;

/// The snapshot of a car that travels with an online record: enough to show it in a list and to race its ghost.
struct CarDataRecord {
    MetaGame::ECard type{};
    MetaGame::Rank rank{};
    int32_t level = 0;
    int32_t upgrade = 0;
    std::vector<PartInstanceNonOwned> parts;
    std::string skin;  ///< for a painted car, the skin under the livery
    std::string smoke;
    std::string emoji;
    Bytes liveryData;  ///< the binary form; empty for an unpainted car

    CarDataRecord() = default;
    /// One of the current player's cards, with what it wears and carries now.
    explicit CarDataRecord(const Card& card);

    /// Takes the cosmetics and the parts from the JSON of a UserAdditionalData. Damage is logged and changes nothing.
    /// `upgrade` and `liveryData` travel beside that text, and are the caller's to set.
    void FillFromUAD(std::string_view uad);
    /// The same object on every call. It has no livery when the bytes cannot be read.
    std::shared_ptr<UserAdditionalData> GetUAD() const;
    /// Without parts or cosmetics.
    std::shared_ptr<Card> ToCard() const;

private:
    mutable std::shared_ptr<UserAdditionalData> cachedSetup;
};

}  // namespace vt
