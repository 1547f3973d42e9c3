#pragma once

#include <cstdint>
#include <string_view>

namespace vt {

/// Cameras and physics queries choose nodes by layer. content/layers.yaml names the layers.
class Layers {
public:
    static constexpr int kCount = 32;

    /// Throws for a name that is not listed.
    static int Named(std::string_view name);
};

/// A set of layers. Content writes names joined by "|", or "All" or "None"; "All|-UI" leaves one out.
struct LayerMask {
    uint32_t bits = ~0u;

    static LayerMask FromText(std::string_view text);
    static constexpr LayerMask Of(int layer) { return {1u << layer}; }

    constexpr bool Has(int layer) const { return (bits >> layer & 1) != 0; }
    constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
    bool operator==(const LayerMask&) const = default;
};

}  // namespace vt
