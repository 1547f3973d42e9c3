#pragma once

#include <array>
#include <memory>
#include <string_view>

namespace vt {

class GamePlayer;

/// A copy of the profile that a risky release can ask to be kept in the settings store, and a later one clears away.
/// A copy's key is a prefix and the account id. This release asks for none.
class Backup_GamePlayer {
public:
    static inline std::string_view NeedBackup;  ///< the prefix of the copy to make; empty for none
    static constexpr std::array<std::string_view, 1> KeptBackups{"Backup_GamePlayer$LiveryTest0$"};
    static constexpr std::array<std::string_view, 1> NeedDeleteBackup{""};

    /// Replaces an earlier copy only with `isCover`.
    static void Set(const GamePlayer& profile, bool isCover);
    static void Delete(const GamePlayer& profile);
    /// None when there is no such copy. One that cannot be read is deleted.
    static std::shared_ptr<GamePlayer> GetBackupGamePlayer(std::string_view key);

private:
    static const bool forgotten;  ///< gives the statics above their first values at the end of each engine
};

}  // namespace vt
