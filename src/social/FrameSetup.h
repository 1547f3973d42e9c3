#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/core/date/DateTime.h"

namespace vt {

/// A timed frame inside a name plate, and the only reader and writer of plate strings.
///
/// A plate string is a plate's name, and optionally ";" and a frame: `00_Default;{"n":"107_Stake","e":"2027-01-31"}`.
/// Among the profile's unlocked plates, a frame's JSON stands alone as a frame entry.
struct FrameSetup {
    std::string plate;          ///< empty for a frame entry
    bool isFrameSetup = false;  ///< a frame's JSON was read
    std::string n;              ///< the frame's name; empty for none
    std::string e;              ///< its expiry, in universal time unless it names a zone

    FrameSetup() = default;
    /// A frame that is previewed but not owned.
    explicit FrameSetup(std::string name) : n(std::move(name)) {}

    static bool IsFrameEntry(std::string_view text) { return text.starts_with('{'); }
    /// None, with an error logged, for a text that is no frame's JSON.
    static std::optional<FrameSetup> ParseOnlyFrame(std::string_view text);
    /// A frame that cannot be read is logged, and leaves the bare plate.
    static FrameSetup ParseFull(std::string_view text);
    static std::string ExtractName(std::string_view text);
    /// The current profile's entry for this frame, expired or not.
    static std::optional<FrameSetup> GetUnlocked(std::string_view frameName);

    /// In local time; the zero date when `e` cannot be read.
    DateTime Expiration() const;
    bool IsExpired() const;

    /// ";" and the frame's JSON.
    std::string EncodeFrame() const;
    /// The plate string of this frame on the given plate, or else on its own.
    std::string Encode(std::optional<std::string_view> onPlate = {}) const;

    /// Whether both are the same frame. If `other` lasts longer, its expiry is taken over and `shouldMerge` is set.
    bool MergeIn(const FrameSetup& other, bool& shouldMerge);
};

}  // namespace vt
