#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/core/codec/Bytes.h"

namespace vt {

/// The one kind of WAV file that the build makes and the game plays: mono, 16 bits, at a fixed rate.
class Wave {
public:
    static constexpr int kSampleRate = 32000;  ///< per second

    static Bytes Encode(std::span<const int16_t> samples);
    /// Throws MalformedDataError for a file of any other kind.
    static std::vector<int16_t> Decode(ByteView file);
    static float SecondsIn(size_t fileBytes);
};

}  // namespace vt
