#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace vt {

struct UserAdditionalData;

/// A reported player, as the gateway lists them for the staff.
struct CensoringRecord {
    std::string userid;
    std::string user_name;
    std::string uad;     ///< their car's cosmetic setup, as JSON
    std::string livery;  ///< their livery's binary form, in base64
    int32_t cnt = 0;     ///< reports against them
    /// Read from `uad` and `livery` by Setup; none when they cannot be read.
    std::shared_ptr<UserAdditionalData> puad;

    /// A record that cannot be read is logged and keeps no setup, so that the rest of the list still shows.
    void Setup();
};

struct CensoringRecords {
    std::vector<std::shared_ptr<CensoringRecord>> Items;
};

}  // namespace vt
