#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "livery/LiveryInstance.h"
#include "platform/core/codec/Bytes.h"
#include "platform/core/math/Color.h"

namespace vt {

class GamePlayer;

/// A paint job: layers of stickers and colours over one skin.
struct LiverySetup {
    uint32_t ID = 0;  ///< unique in this process, and equal to that of its entry in the profile
    std::string skin;
    std::vector<std::shared_ptr<LiveryInstance>> layers;  ///< the first is drawn on top
    std::vector<Color> colorHistory;                      ///< the editor's recent colours
    std::string AuthorName;
    std::string AuthorPlate;

    // Not stored.
    bool Adding = false;  ///< new, and never saved yet
    bool Locked = false;
    bool Community = false;  ///< came from the community gallery

    bool IsSocial() const { return Community || !AuthorName.empty(); }

    /// Readies a blank livery, or one from outside: a fresh id, and the special colours of its skin.
    void Init();
    /// Takes an id above all those that the profile (by default the current one) and this process know.
    void MakeIDUnique(const std::shared_ptr<GamePlayer>& profile = nullptr);
    /// Adds the special colours that the skin has, and removes the others.
    void UpdateConfig();

    /// The binary form: a count, then the visible layers. The skin is not part of it.
    Bytes Serialize() const;
    /// A livery without a skin; none for bytes that are empty or cut short.
    /// The player's own bytes give a new object each time. All others give one shared object: copy it before editing.
    static std::shared_ptr<LiverySetup> Deserialize(ByteView bytes);
    static bool IsOwnLiveryOrSameAsOwnLivery(ByteView bytes);

    /// Only too many layers are an error. An unknown sticker is drawn as the catalogue's first.
    bool HasErrors() const;
    /// Compares the layers, and nothing else.
    bool IsSame(const LiverySetup& other) const;

    /// By its id in decimal: one of the player's own, or else one of the community's.
    static std::shared_ptr<LiverySetup> Get(std::string_view idText, bool ownedOnly);

    /// Every id that this process has handed out.
    static inline std::vector<uint32_t> RegisteredIDs;
    /// Other players' liveries, by their bytes.
    static constexpr size_t kMaxCachedLiveries = 512;
    static inline std::map<std::string, std::shared_ptr<LiverySetup>> LiveryCache;

private:
    static const bool forgotten;  ///< gives the statics above their first values at the end of each engine
};

}  // namespace vt
