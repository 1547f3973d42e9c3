/*
 * Keeps LiveriesCache in step with the entries of the player's profile. LoadAllLivery is the
 * centre: it drops cached liveries that have no entry, and reloads those whose text form no longer
 * equals the entry's. Adding and removing change the profile first and then call it, while the
 * counting and indexing queries call it only when the sizes differ.
 */
#include "livery/LiveryDataOperation.h"

#include <algorithm>

#include "framework/component/MPBehaviour.h"
#include "framework/settings/GameSettings.h"
#include "framework/utilities/LHelp.h"
#include "framework/utilities/Log.h"
#include "game/controller/Game.h"
#include "game/profile/GamePlayer.h"
#include "livery/LiverySetup.h"
#include "livery/NewLiverySetup.h"
#include "platform/scene/Engine.h"

namespace vt {
namespace {

using Store = LiveryDataOperation;

void MarkChanged(const Store::Player& player) {
    ++player->ActionCounter;
    MPBehaviour::NotifyChange(player);
}

auto FindEntry(GamePlayer& player, uint32_t id) {
    return std::ranges::find(player.NewLiveries, id, &NewLiverySetup::ID);
}

auto FindCached(uint32_t id) {
    return std::ranges::find(Store::LiveriesCache, id, &LiverySetup::ID);
}

bool IsCachedAsStored(const NewLiverySetup& entry) {
    const auto cached = FindCached(entry.ID);
    // Only what the text form holds is compared, so a change to hidden layers alone does not cause
    // a reload.
    return cached != Store::LiveriesCache.end() && Store::GamePlayerLivery_Serialize_Two(*cached) == entry.L;
}

void LoadIntoCache(const Store::Player& player, NewLiverySetup& entry) {
    // Taken out before loading, so an entry that then fails to load is absent from the cache
    // instead of being shown in its old state.
    if (const auto outdated = FindCached(entry.ID); outdated != Store::LiveriesCache.end()) {
        Store::LiveriesCache.erase(outdated);
    }

    std::string currentForm;
    const Store::Livery livery = Store::LoadLivery(player, entry.ID, entry.L, currentForm);
    if (!livery) {
        throw MalformedDataError(fmt::format("Livery {} cannot be read", entry.ID));
    }

    // A livery read without its device copy comes back under another id, and what refers to the
    // old one must follow. For 7 turned into 12, the entry gets 12 and UpdateSkin is told "7" and
    // "12".
    if (livery->ID != entry.ID) {
        const uint32_t oldId = std::exchange(entry.ID, livery->ID);
        player->UpdateSkin(std::to_string(oldId), std::to_string(livery->ID), livery->skin);
    }
    if (!currentForm.empty()) {
        entry.L = currentForm;
    }
    Store::LiveriesCache.push_back(livery);
}

bool RemoveEntry(GamePlayer& player, uint32_t id, const std::string& text) {
    auto entry = std::ranges::find_if(player.NewLiveries, [&](const auto& e) { return e->ID == id && e->L == text; });
    // The livery may have been edited since it was stored, so that its text matches no entry; the
    // id alone then decides.
    if (entry == player.NewLiveries.end()) {
        entry = FindEntry(player, id);
    }
    if (entry == player.NewLiveries.end()) {
        return false;
    }

    player.NewLiveries.erase(entry);
    return true;
}

/// The player's liveries of one skin, loaded again if the cache has fallen out of step.
std::vector<Store::Livery> LiveriesOfSkin(const Store::Player& player, std::string_view skin) {
    if (!player || player->NewLiveries.empty()) {
        return {};
    }
    // Equal sizes pass as in step, so code that changes an entry's text has to call LoadAllLivery
    // itself, as AddOrSaveLivery does.
    if (Store::LiveriesCache.size() != player->NewLiveries.size()) {
        Store::LoadAllLivery(player, true);
    }

    // Filters a copy of the list, which leaves the cache whole; the liveries themselves are
    // shared.
    std::vector<Store::Livery> liveries = Store::LiveriesCache;
    std::erase_if(liveries, [&](const Store::Livery& livery) { return livery->skin != skin; });
    return liveries;
}

}  // namespace

const std::vector<Store::Livery>& LiveryDataOperation::LoadAllLivery(const Player& conf, bool isClear) {
    if (isClear || !conf) {
        ClearLiveryCache();
    }
    if (!conf) {
        return LiveriesCache;
    }

    std::erase_if(LiveriesCache,
                  [&](const Livery& livery) { return FindEntry(*conf, livery->ID) == conf->NewLiveries.end(); });

    bool hasLoaded = false;
    // LoadIntoCache may alter an entry, but nothing called here may add or remove one, which would
    // invalidate the loop.
    for (const std::shared_ptr<NewLiverySetup>& entry : conf->NewLiveries) {
        if (IsCachedAsStored(*entry)) {
            continue;
        }
        try {
            LoadIntoCache(conf, *entry);
            hasLoaded = true;
        } catch (const std::exception& error) {
            LHelp::ThrowExceptionLater(error);
        }
    }

    if (hasLoaded) {
        MarkChanged(conf);
    }
    return LiveriesCache;
}

Store::Livery LiveryDataOperation::AddOrSaveLivery(const Player& conf, Livery livery, bool isUpdateGamePlayer,
                                                   bool isSaveLocal) {
    if (!conf || !livery || livery->skin.empty()) {
        return nullptr;
    }

    const std::string text = GamePlayerLivery_Serialize_Two(livery);
    if (isSaveLocal) {
        // Stored before the reload below, which looks the copy up under this same text. Without a
        // copy the livery is rebuilt from the text form, and loses its hidden layers and its id.
        SaveLiveryToLocal(conf, livery, text);
    }

    if (const auto entry = FindEntry(*conf, livery->ID); entry != conf->NewLiveries.end()) {
        (*entry)->L = text;
        livery->Adding = false;
    } else {
        conf->NewLiveries.push_back(std::make_shared<NewLiverySetup>(livery->ID, text));
    }

    if (isUpdateGamePlayer) {
        MarkChanged(conf);
    }
    LoadAllLivery(conf, false);
    return livery;
}

bool LiveryDataOperation::RemoveLivery(const Player& conf, Livery livery) {
    if (!conf || !livery || livery->skin.empty()) {
        return false;
    }

    const std::string text = GamePlayerLivery_Serialize_Two(livery);
    DeleteLocalLivery(conf, livery, text);
    const bool wasStored = RemoveEntry(*conf, livery->ID, text);
    Log::Info("Livery RemoveLivery id:", livery->ID);
    // The entry is gone by now, so this also drops the livery from the cache.
    LoadAllLivery(conf, false);

    if (wasStored) {
        conf->UpdateSkin();
        MarkChanged(conf);
    }
    return wasStored;
}

int32_t LiveryDataOperation::GetLiveryCountWithTheSpecifiedName(const Player& conf, std::string_view skinName) {
    return skinName.empty() ? 0 : static_cast<int32_t>(LiveriesOfSkin(conf, skinName).size());
}

int32_t LiveryDataOperation::GetLiveryIndex(const Player& conf, const Livery& ls) {
    // `ls` may be an element of the cache, which a reload empties.
    const uint32_t id = ls->ID;
    // The skin is copied because LiveriesOfSkin still compares with it after the reload.
    const std::vector<Livery> liveries = LiveriesOfSkin(conf, std::string(ls->skin));
    const auto found = std::ranges::find(liveries, id, &LiverySetup::ID);
    return found == liveries.end() ? 0 : static_cast<int32_t>(found - liveries.begin());
}

bool LiveryDataOperation::HasLivery(const Player& conf, const Livery& ls) {
    if (!conf || !ls) {
        return false;
    }

    // Searches from the back, so the livery loaded last wins if an id occurs twice. The cache is
    // read as it stands, without a reload.
    const auto found = std::ranges::find(LiveriesCache.rbegin(), LiveriesCache.rend(), ls->ID, &LiverySetup::ID);
    return found != LiveriesCache.rend() && (*found)->skin == ls->skin;
}

std::shared_ptr<SkinData> LiveryDataOperation::GetSkinDataByLiveryId(const Player& conf, std::string_view idText) {
    if (!conf) {
        return nullptr;
    }

    // Ids are compared as text, so "07" does not find 7, and text that is no number finds nothing.
    const auto entry =
        std::ranges::find_if(conf->NewLiveries, [&](const auto& e) { return std::to_string(e->ID) == idText; });
    return entry == conf->NewLiveries.end() ? nullptr : IsCarMatchSkin((*entry)->L);
}

std::shared_ptr<SkinData> LiveryDataOperation::GetSkinDataBySkinName(const std::string& skinName) {
    return skinName.empty() ? nullptr : Game::settings().GetSkin(skinName);
}

const bool LiveryDataOperation::forgotten = Engine::RestoreAtEnd(LiveriesCache);

}  // namespace vt
