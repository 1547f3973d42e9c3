#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vt {

class GamePlayer;
struct LiverySetup;
struct SkinData;

/// The accounts that hold liveries on this device.
struct StoredLivery_CloudKitID {
    std::vector<std::string> CloudKitID;
};

/// Keeps the player's own liveries.
///
/// The profile holds each one's text form, "skin$Base64", which is what travels to other devices. This device also
/// holds a full copy under that text, with what the binary form drops: hidden layers, alpha and the colour history.
/// Whatever lists or finds the player's liveries reads `LiveriesCache`.
class LiveryDataOperation {
public:
    using Player = std::shared_ptr<GamePlayer>;
    using Livery = std::shared_ptr<LiverySetup>;

    /// The account that brings the device to this many evicts another.
    static constexpr size_t MaxLiveryHoldingAccounts = 5;
    /// An account with more copies than this loses those that its profile no longer names.
    static constexpr size_t ClearLiveryBase64Limit = 20;

    // What the keys of the device store begin with.
    static constexpr std::string_view Livery_CloudKitID = "Livery_CloudKitID";
    static constexpr std::string_view Livery_LiveryID = "Livery_LiveryID";  ///< older copies, by id
    static constexpr std::string_view Livery_LiveryID_2 = "Livery_LiveryID_2";

    /// The loaded liveries of the current profile.
    static inline std::vector<Livery> LiveriesCache;

    // The profile's liveries (LiveryDataOperation.cpp).

    /// Brings the cache in line with the profile, and rewrites older forms. An entry that has no copy on this device
    /// gets a new id. One that cannot be read is reported and left out.
    static const std::vector<Livery>& LoadAllLivery(const Player& conf, bool isClear);
    static void ClearLiveryCache() { LiveriesCache.clear(); }
    /// Gives the livery back; none when it has no skin. The cache loads an object of its own for it.
    static Livery AddOrSaveLivery(const Player& conf, Livery livery, bool isUpdateGamePlayer, bool isSaveLocal);
    /// Also takes it off the car that wears it.
    static bool RemoveLivery(const Player& conf, Livery livery);

    static int32_t GetLiveryCountWithTheSpecifiedName(const Player& conf, std::string_view skinName);
    /// Its place among the player's liveries of its skin; 0 also when it is none of them.
    static int32_t GetLiveryIndex(const Player& conf, const Livery& ls);
    static bool HasLivery(const Player& conf, const Livery& ls);
    /// The skin under the livery of this id, which is in decimal.
    static std::shared_ptr<SkinData> GetSkinDataByLiveryId(const Player& conf, std::string_view idText);
    static std::shared_ptr<SkinData> GetSkinDataBySkinName(const std::string& skinName);

    // The copies on this device (LiveryDeviceStore.cpp).

    /// Reads one entry of the profile, from its copy if there is one. When it was in a legacy form,
    /// `twoLiveryBase64` is the text that should replace the entry's; otherwise it is empty.
    static Livery LoadLivery(const Player& conf, uint32_t liveryId, const std::string& liveryBase64,
                             std::string& twoLiveryBase64);
    static void SaveLiveryToLocal(const Player& conf, const Livery& livery, const std::string& text);
    static void DeleteLocalLivery(const Player& conf, const Livery& livery, const std::string& text);
    /// Deletes the older copy, which is kept by id.
    static void DeleteOneLocalLivery(const Player& conf, uint32_t id);
    /// Deletes the copy under this text, or under the livery's own for an empty one.
    static void DeleteTweLocalLivery(const Player& conf, const Livery& livery, const std::string& text);
    static void DeleteAccount(const std::string& account);
    /// The account to evict, preferably one without copies. Empty when there is no other.
    static std::string GetDeleteAccount(std::string_view currentAccount, const StoredLivery_CloudKitID& list);
    /// Lists the keys of the older copies, and logs the list.
    static std::string PrintAllLivery();

    // The text form (LiveryTextForm.cpp). A text is well-formed when it has exactly one "$".

    static std::string GamePlayerLivery_Serialize_Two(const Livery& livery);
    /// None unless the text is well-formed and its bytes can be read. Bad Base64 throws MalformedDataError.
    static Livery GamePlayerLivery_Deserialize_Two(std::string_view text);
    static std::string GetLiveryBase64(std::string_view text);
    static bool IsValidLiveryBase64(std::string_view text);
    static bool IsSameLiveryBase64AndSkinName(std::string_view text, std::string_view skin);
    /// What passes a livery to another player. Game::ProcessSchema receives it.
    static std::string GetShareLink(const LiverySetup& livery);
    /// The skin that the text names.
    static std::shared_ptr<SkinData> IsCarMatchSkin(std::string_view text);
    /// Reads the legacy form, which carries its own id and skin. Damage is logged, and gives none unless it only
    /// costs the colour history. Bad Base64 throws MalformedDataError.
    static Livery Deserialize(std::string_view base64);

private:
    static const bool forgotten;  ///< gives the statics above their first values at the end of each engine
};

}  // namespace vt
