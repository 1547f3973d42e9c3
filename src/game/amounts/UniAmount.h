#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vt {

/// Anything that can be granted, priced, spent or shown as a reward.
struct UniAmount {
    /// The kind, which decides what `id` names.
    enum class Type : int32_t {
        CURRENCY,  ///< one of UniIDs
        SKIN,
        EMOJI,
        SMOKE,
        PLATE,
        MAGNETSECONDS,  ///< no id; the amount is a duration
        DOUBLESECONDS,  ///< no id; the amount is a duration
        EXPANDTO,       ///< UniIDs::Materials or UniIDs::Talents, for a car type that is still to be settled
        BLUEPRINT,      ///< the name of a MetaGame::ECard
        STICKER,        ///< a livery sticker's id in decimal
        CAR,            ///< the name of a MetaGame::ECard
        PART,           ///< the name of a PartDefinition
    };

    Type type = Type::CURRENCY;
    std::string id;
    int32_t amount = 0;
    int32_t expiration = 0;  ///< days that a plate stays valid; 0 for good

    static UniAmount Make(Type type, std::string_view id, int32_t amount, int32_t expiration = 0) {
        return {type, std::string(id), amount, expiration};
    }

    bool operator==(const UniAmount&) const = default;
};

}  // namespace vt
