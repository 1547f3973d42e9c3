/*
 * Stores full copies of the liveries in SettingsStore, one key for each account and text, beside
 * an index of texts per account and one list of accounts. Copies are found again for deletion
 * through the indexes, so a copy and its index entry have to come and go together. LoadLivery runs
 * an EntryLoader, which tries the device copy, then the profile's text, then the legacy form.
 * SaveLiveryToLocal removes the older copy, admits the account, extends the index and writes the
 * copy, in that order.
 */
#include <algorithm>

#include "framework/utilities/LHelp.h"
#include "game/profile/GamePlayer.h"
#include "livery/LiveryDataOperation.h"
#include "livery/LiverySetup.h"
#include "livery/NewLiverySetup.h"
#include "platform/core/Lists.h"
#include "platform/core/reflect/Describe.h"
#include "platform/storage/SettingsStore.h"

namespace vt {

/// The texts under which an account has copies.
struct StoredLivery_Livery_Base64 {
    std::vector<std::string> LiveryBase64;
};

/// The ids under which an account has older copies.
struct StoredLivery_Livery_ID {
    std::vector<uint32_t> LiveryIds;
};

VT_RECORD(StoredLivery_CloudKitID, CloudKitID);
VT_RECORD(StoredLivery_Livery_Base64, LiveryBase64);
VT_RECORD(StoredLivery_Livery_ID, LiveryIds);

namespace {

using Store = LiveryDataOperation;

std::string IndexKey(std::string_view account) {
    return fmt::format("{}_{}", Store::Livery_LiveryID_2, account);
}

// Account "A" and text "S$QUI=" give "Livery_LiveryID_2_A_S$QUI=", while the older kind for id 7
// is "Livery_LiveryID_A_7".
std::string CopyKey(std::string_view account, std::string_view text) {
    return fmt::format("{}_{}", IndexKey(account), text);
}

std::string OldIndexKey(std::string_view account) {
    return fmt::format("{}_{}", Store::Livery_LiveryID, account);
}

std::string OldCopyKey(std::string_view account, uint32_t id) {
    return fmt::format("{}_{}", OldIndexKey(account), id);
}

/// A damaged list counts as empty, or no livery could ever be saved again.
template <class List>
List ReadList(std::string_view key) {
    const std::string json = SettingsStore::GetString(key);
    try {
        return json.empty() ? List() : Json::Read<List>(json);
    } catch (const MalformedDataError& error) {
        Console::Error("The livery record {} is damaged: {}", key, error.what());
        return List();
    }
}

/// Takes the first occurrence out of a stored list. A key that holds no text is deleted.
template <class List, class Item>
void Unlist(std::string_view key, std::vector<Item> List::* items, const Item& item) {
    if (SettingsStore::GetString(key).empty()) {
        SettingsStore::Delete(key);
        return;
    }

    List list = ReadList<List>(key);
    if (const auto found = std::ranges::find(list.*items, item); found != (list.*items).end()) {
        (list.*items).erase(found);
    }
    // Written back even when the list has become empty, so the key goes on existing.
    SettingsStore::SetString(key, Json::Write(list));
}

void AdmitAccount(const std::string& account) {
    auto accounts = ReadList<StoredLivery_CloudKitID>(Store::Livery_CloudKitID);
    if (!Holds(accounts.CloudKitID, account)) {
        accounts.CloudKitID.push_back(account);
        // Must be stored before the eviction below, because DeleteAccount reads the list from the
        // store again and writes it back without the evicted account.
        SettingsStore::SetString(Store::Livery_CloudKitID, Json::Write(accounts));
    }

    // The new account counts: four listed accounts and a fifth make five, one goes, and four
    // remain.
    if (accounts.CloudKitID.size() >= Store::MaxLiveryHoldingAccounts) {
        if (const std::string evicted = Store::GetDeleteAccount(account, accounts); !evicted.empty()) {
            Store::DeleteAccount(evicted);
        }
    }
}

// Deletes each copy along with its text. The caller has to write the shortened list back.
void DeleteUnusedCopies(const GamePlayer& player, std::vector<std::string>& texts) {
    std::erase_if(texts, [&](const std::string& text) {
        const bool isUnused = !FindBy(player.NewLiveries, &NewLiverySetup::L, text);
        if (isUnused) {
            SettingsStore::Delete(CopyKey(player.CloudKitID, text));
        }
        return isUnused;
    });
}

void AddToIndex(const GamePlayer& player, const std::string& text) {
    const std::string key = IndexKey(player.CloudKitID);
    auto index = ReadList<StoredLivery_Livery_Base64>(key);
    // Runs before the new text is added. AddOrSaveLivery saves first and updates the profile
    // afterwards, so the clean-up would take the new text for an unused one. With the limit of 20,
    // a list of 21 is the first to be cleaned.
    if (index.LiveryBase64.size() > Store::ClearLiveryBase64Limit) {
        DeleteUnusedCopies(player, index.LiveryBase64);
    }

    AddIfMissing(index.LiveryBase64, text);
    SettingsStore::SetString(key, Json::Write(index));
}

/// One entry of the profile on its way from the stored forms, each of which may be missing or damaged.
class EntryLoader {
public:
    // Dereferences the player, which must not be null; LoadLivery checks that.
    EntryLoader(const Store::Player& player, uint32_t id, const std::string& text)
        : player(player), id(id), text(text), key(CopyKey(player->CloudKitID, text)) {}

    Store::Livery Load() {
        if (const Store::Livery livery = FromDeviceCopy()) {
            livery->AuthorName.clear();
            livery->AuthorPlate.clear();
            return livery;
        }

        const Store::Livery livery = FromTextForm();
        // Reached when the text is not in the current form or is damaged. A null from here means
        // that no stored form could be read.
        return livery ? livery : FromLegacyForm(text, "gameplayer");
    }

    /// Empty unless the livery came from a legacy form.
    const std::string& ConvertedText() const { return convertedText; }

private:
    std::string TakeDeviceCopy() const {
        const std::string copy = SettingsStore::GetString(key);
        const std::string oldCopy = SettingsStore::GetString(OldCopyKey(player->CloudKitID, id));
        // With both copies present the newer one is used and the older is deleted. An older copy
        // on its own is returned and left in place.
        if (!copy.empty() && !oldCopy.empty()) {
            Store::DeleteOneLocalLivery(player, id);
        }
        return copy.empty() ? oldCopy : copy;
    }

    Store::Livery FromDeviceCopy() {
        const std::string copy = TakeDeviceCopy();
        if (copy.empty()) {
            return nullptr;
        }
        // A JSON copy is an object and so begins with a brace. One that fails to parse still goes
        // through the legacy reader below.
        if (copy.starts_with('{')) {
            if (const Store::Livery livery = FromJson(copy)) {
                return livery;
            }
        }

        // A copy in no form that can be read gives none here, and the profile's text is read instead.
        const Store::Livery livery = FromLegacyForm(copy, "local");
        // Puts the copy under the key of the converted text, which LoadIntoCache then writes into
        // the entry. With a null livery or an empty text the call does nothing.
        Store::SaveLiveryToLocal(player, livery, convertedText);
        return livery;
    }

    Store::Livery FromJson(const std::string& json) const {
        try {
            const auto livery = Json::Read<Store::Livery>(json);
            // The entry's id wins over the one in the copy, so LoadIntoCache finds no change of
            // id.
            livery->ID = id;
            return livery;
        } catch (const MalformedDataError& error) {
            LHelp::ThrowExceptionLater(error);
            Console::Error("LoadLivery/local/FromJson/liveryId = {} liveryBase64Key = {} e = {}", id, key,
                           error.what());
            return nullptr;
        }
    }

    Store::Livery FromTextForm() const {
        try {
            return Store::GamePlayerLivery_Deserialize_Two(text);
        } catch (const MalformedDataError& error) {
            LHelp::ThrowExceptionLater(error);
            Console::Error(
                "LoadLivery/gameplayer/GamePlayerLivery_Deserialize_Two/liveryId = {} liveryBase64 = {} e = {}", id,
                text, error.what());
            return nullptr;
        }
    }

    Store::Livery FromLegacyForm(const std::string& base64, std::string_view source) {
        try {
            const Store::Livery livery = Store::Deserialize(base64);
            const std::string converted = Store::GamePlayerLivery_Serialize_Two(livery);
            // An ill-formed result becomes empty, which leaves the profile's entry with its old
            // text.
            convertedText = Store::IsValidLiveryBase64(converted) ? converted : "";
            return livery;
        } catch (const MalformedDataError& error) {
            Console::Error("LoadLivery/{}/Deserialize/ liveryId = {} liveryBase64Key = {} e = {}", source, id, key,
                           error.what());
            return nullptr;
        }
    }

    Store::Player player;
    uint32_t id;
    std::string text;
    std::string key;
    std::string convertedText;
};

}  // namespace

Store::Livery LiveryDataOperation::LoadLivery(const Player& conf, uint32_t liveryId, const std::string& liveryBase64,
                                              std::string& twoLiveryBase64) {
    // Cleared before `liveryBase64` is read, so the two must not be the same string; LoadIntoCache
    // passes a separate one.
    twoLiveryBase64.clear();
    if (!conf || liveryBase64.empty()) {
        return nullptr;
    }

    EntryLoader loader(conf, liveryId, liveryBase64);
    const Livery livery = loader.Load();
    // Load is what sets this text, so it has to be fetched afterwards.
    twoLiveryBase64 = loader.ConvertedText();
    return livery;
}

void LiveryDataOperation::SaveLiveryToLocal(const Player& conf, const Livery& livery, const std::string& text) {
    if (!conf || !livery || livery->skin.empty() || text.empty()) {
        return;
    }

    DeleteOneLocalLivery(conf, livery->ID);
    AdmitAccount(conf->CloudKitID);
    AddToIndex(*conf, text);
    // Comes after AddToIndex, whose clean-up may delete a copy under this very text if the profile
    // does not name it yet.
    SettingsStore::SetString(CopyKey(conf->CloudKitID, text), Json::Write(*livery));
    SettingsStore::Save();
}

void LiveryDataOperation::DeleteLocalLivery(const Player& conf, const Livery& livery, const std::string& text) {
    if (livery) {
        DeleteOneLocalLivery(conf, livery->ID);
        DeleteTweLocalLivery(conf, livery, text);
    }
}

void LiveryDataOperation::DeleteOneLocalLivery(const Player& conf, uint32_t id) {
    if (conf) {
        SettingsStore::Delete(OldCopyKey(conf->CloudKitID, id));
        Unlist(OldIndexKey(conf->CloudKitID), &StoredLivery_Livery_ID::LiveryIds, id);
    }
}

void LiveryDataOperation::DeleteTweLocalLivery(const Player& conf, const Livery& livery, const std::string& text) {
    if (!conf || !livery || livery->skin.empty()) {
        return;
    }

    const std::string storedText = text.empty() ? GamePlayerLivery_Serialize_Two(livery) : text;
    SettingsStore::Delete(CopyKey(conf->CloudKitID, storedText));
    Unlist(IndexKey(conf->CloudKitID), &StoredLivery_Livery_Base64::LiveryBase64, storedText);
}

void LiveryDataOperation::DeleteAccount(const std::string& account) {
    const bool hasAccounts = !SettingsStore::GetString(Livery_CloudKitID).empty();
    Unlist(Livery_CloudKitID, &StoredLivery_CloudKitID::CloudKitID, account);
    if (!hasAccounts) {
        return;
    }

    // The index is read before its key is deleted, since it tells which copies exist. The
    // temporary that ReadList returns lives as long as the loop, because the loop binds to its
    // member.
    for (const uint32_t id : ReadList<StoredLivery_Livery_ID>(OldIndexKey(account)).LiveryIds) {
        SettingsStore::Delete(OldCopyKey(account, id));
    }
    SettingsStore::Delete(OldIndexKey(account));

    for (const std::string& text : ReadList<StoredLivery_Livery_Base64>(IndexKey(account)).LiveryBase64) {
        SettingsStore::Delete(CopyKey(account, text));
    }
    SettingsStore::Delete(IndexKey(account));
}

std::string LiveryDataOperation::GetDeleteAccount(std::string_view currentAccount,
                                                  const StoredLivery_CloudKitID& list) {
    std::vector<std::string> others = list.CloudKitID;
    // The current account is no candidate, so a save cannot evict the account it is for.
    std::erase(others, currentAccount);
    if (others.empty()) {
        return "";
    }

    // Looks at whether the index key exists. Of B and C with an index for B only, C goes; with one
    // for both, B goes as the first listed.
    const auto withoutCopies =
        std::ranges::find_if(others, [](const std::string& account) { return !SettingsStore::Has(IndexKey(account)); });
    return withoutCopies != others.end() ? *withoutCopies : others.front();
}

std::string LiveryDataOperation::PrintAllLivery() {
    std::string listing = "Livery ";
    for (const std::string& account : ReadList<StoredLivery_CloudKitID>(Livery_CloudKitID).CloudKitID) {
        for (const uint32_t id : ReadList<StoredLivery_Livery_ID>(OldIndexKey(account)).LiveryIds) {
            listing += "\n\"" + OldCopyKey(account, id);
        }
    }

    // Passed as an argument, so braces in an account name are not read as format fields.
    Console::Info("{}", listing);
    return listing;
}

}  // namespace vt
