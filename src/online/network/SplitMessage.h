#pragma once

#include <cstdint>
#include <map>

#include "platform/core/codec/Bytes.h"

namespace vt {

/// A long message from the server, while its parts are coming in.
struct SplitMessage {
    int32_t weakId = 0;
    int32_t identifier = 0;
    size_t partCount = 0;
    std::map<size_t, Bytes> bytes;  ///< by index. A part's count alone, which could be a lie, takes no memory.
    float time = 0;                 ///< real seconds at which the last part came

    Bytes Join() const {
        Bytes whole;
        for (const auto& [index, chunk] : bytes) {
            whole.insert(whole.end(), chunk.begin(), chunk.end());
        }
        return whole;
    }
};

}  // namespace vt
