#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/core/codec/Bytes.h"

namespace vt {

/// Keeps the game server's record of the player up to date, and with it agrees on the access token, which every
/// checksummed message waits for. It is called as part of PopupFriendList, whether or not that popup exists.
class OwnPublicProfile {
public:
    using NameCallback = std::function<void(bool accepted)>;

    /// Does nothing without an account. The answer can bring messages for the inbox, or reset the player's name.
    static void UpdateOwnData();
    /// Asks for a name that nobody else has; it is the caller that writes it into the profile. Without an account,
    /// `callback` never hears.
    static void TryChangeOwnName(std::string name, NameCallback callback);
    static bool UpdatingOwnData();

    /// Asks for the player's province, once a run, in the China edition.
    static void CNGeoLocation();

private:
    struct Upload {
        std::string accountID;
        int32_t trophies = 0;
        std::string name;  ///< empty unless a new one is asked for
        NameCallback callback;
    };

    static void Send(const Upload& upload);
    static void HandleReply(const Upload& upload, ByteView reply);
    static void HandleAcceptance(const Upload& upload, uint8_t status);
    static void ConfirmAccessToken();
    static bool HandleRegion(ByteView reply);

    static inline bool _UpdatingOwnData = false;
    static inline bool ConfirmingAccessToken = false;  ///< the server has accepted the token once in this run
    static inline std::string ChangingName;
    static inline NameCallback ChangingNameCallback;
    static inline bool CNGeoLocationDone = false;

    static const bool forgotten;  ///< gives the statics above their first values at the end of each engine
};

}  // namespace vt
