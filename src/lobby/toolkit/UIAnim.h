#pragma once

#include <cstdint>

namespace vt {

/// Holds the on-screen counters back while rewards fly into them.
class UIAnim {
public:
    enum class BlockingType : int32_t { SC, HC, Trophy, Energy, THToken };

    /// Takes effect at once, for the whole game.
    static void Block(BlockingType counter);
    /// A view that writes the counter keeps its old text while this holds. Holds that nobody releases run out.
    static bool IsBlocking(BlockingType counter);
};

}  // namespace vt
