/*
 * Keeps a livery's ids, layers and byte form consistent. New and decoded liveries both get an id
 * from `MakeIDUnique`, which looks through the known lists and the ids already handed out.
 * `UpdateConfig` fits the special colours to the skin, so `skin` must be set before `Init`.
 * `Serialize` writes the visible layers without skin or names, and `Deserialize` turns such bytes
 * back into a livery, sharing one object for equal bytes unless they match one of the player's own
 * liveries.
 */
#include "livery/LiverySetup.h"

#include <algorithm>

#include "framework/settings/GameSettings.h"
#include "game/controller/Game.h"
#include "game/localdata/LowImportantData.h"
#include "game/profile/GamePlayer.h"
#include "livery/LiveryCodec.h"
#include "livery/LiveryConfig.h"
#include "livery/LiveryDataOperation.h"
#include "livery/NewLiverySetup.h"
#include "platform/core/Lists.h"
#include "platform/core/log/Console.h"
#include "platform/core/reflect/Describe.h"
#include "platform/core/text/Base64.h"
#include "platform/scene/Engine.h"

namespace vt {

VT_RECORD(LiverySetup, ID, skin, layers, colorHistory, AuthorName, AuthorPlate);

namespace {

using Livery = std::shared_ptr<LiverySetup>;
using Layer = std::shared_ptr<LiveryInstance>;

// Compared with the squared distance over all four components, so it allows a difference of about
// 0.00001 in one of them. A single step of 1/255 is far above that.
constexpr float kSameColorSquaredDistance = 9.99999944e-11f;

const LiveryConfig& Config() {
    return *Game::settings().LiveryConfig;
}

template <class Record>
uint32_t HighestId(const std::vector<std::shared_ptr<Record>>& records) {
    return records.empty() ? 0 : std::ranges::max(records, {}, &Record::ID)->ID;
}

// Compares text instead of parsing it, so input that is no number, or "07" for the id 7, simply
// finds nothing.
Livery FindById(const std::vector<Livery>& liveries, std::string_view idText) {
    const auto found = std::ranges::find_if(liveries, [&](const Livery& l) { return std::to_string(l->ID) == idText; });
    return found == liveries.end() ? nullptr : *found;
}

Color DefaultColorOf(LiverySpecialID id) {
    const auto& colors = Config().SpecialColors;
    const auto found = std::ranges::find(colors, id, &SpecialColors::ID);
    return found == colors.end() ? kWhite : found->Color;
}

// `isActive` is left out because it is the editor's state and not part of the look.
bool IsSameLayer(const Layer& a, const Layer& b) {
    const Vec4 difference = (a->c - b->c).ToVec4();
    return a->ID == b->ID && glm::dot(difference, difference) < kSameColorSquaredDistance && a->f == b->f &&
           a->h == b->h && a->m == b->m && a->p == b->p && a->r == b->r && a->s == b->s && a->t == b->t;
}

// Reads a count byte, then an id and a body for each layer. If any layer fails, the whole livery
// is dropped and no id is used up. The skin stays unset, as the bytes do not carry it.
Livery Decode(ByteView bytes) {
    const auto livery = std::make_shared<LiverySetup>();
    try {
        ByteReader reader(bytes);
        for (int left = reader.Read<uint8_t>(); left > 0; --left) {
            LiveryInstance& layer = *livery->layers.emplace_back(std::make_shared<LiveryInstance>());
            layer.ID = reader.Read<uint16_t>();
            LiveryCodec::ReadLayerBody(reader, LiveryCodec::Form::Current, layer);
        }
    } catch (const MalformedDataError& error) {
        // Other players send these bytes, so this is no fault of ours.
        Console::Warning("A livery cannot be read: {}", error.what());
        return nullptr;
    }

    livery->MakeIDUnique();
    return livery;
}

}  // namespace

void LiverySetup::Init() {
    ID = 0;
    MakeIDUnique();
    UpdateConfig();
}

void LiverySetup::MakeIDUnique(const std::shared_ptr<GamePlayer>& profile) {
    const std::shared_ptr<GamePlayer>& player = profile ? profile : Game::gamePlayer;
    const auto& data = Game::lowImportantData;
    // The community's liveries kept from an earlier run hold ids that this run has not handed out, and a livery of
    // the player's that took one of them would be found in their place.
    const uint32_t highest = std::max({
        HighestId(LiveryDataOperation::LiveriesCache),
        player ? HighestId(player->NewLiveries) : 0,
        data ? HighestId(data->LiveryDraft) : 0,
        data ? HighestId(data->CommunityLiveries) : 0,
        RegisteredIDs.empty() ? 0 : std::ranges::max(RegisteredIDs),
    });

    ID = highest + 1;
    // Remembers the id at once, because the livery may not be in any of the lists yet. If the
    // lists reach 7 and 9 was handed out before, this one gets 10 and the next 11.
    RegisteredIDs.push_back(ID);
}

// Adds the special colours that the skin allows but the livery lacks, then removes those it does
// not allow. Stickers stay, and so do the chosen colours of special layers already there.
void LiverySetup::UpdateConfig() {
    const std::vector<LiverySpecialID>& allowed = Config().Get(skin).SpecialLiveries;
    for (const LiverySpecialID special : allowed) {
        const auto id = static_cast<uint16_t>(special);
        if (!FindBy(layers, &LiveryInstance::ID, id)) {
            layers.push_back(std::make_shared<LiveryInstance>(LiveryInstance{.ID = id, .c = DefaultColorOf(special)}));
        }
    }

    std::erase_if(layers, [&](const Layer& layer) {
        return layer->isSpecial() && !Holds(allowed, static_cast<LiverySpecialID>(layer->ID));
    });
}

Bytes LiverySetup::Serialize() const {
    // Copies the list of pointers, so leaving out hidden layers does not change the livery itself.
    std::vector<Layer> visible = layers;
    std::erase_if(visible, [](const Layer& layer) { return layer->h; });
    // The count is a single byte. Without the limit, 256 layers would be written as a count of 0.
    visible.resize(std::min<size_t>(visible.size(), UINT8_MAX));

    ByteWriter writer;
    writer.Write<uint8_t>(static_cast<uint8_t>(visible.size()));
    for (const Layer& layer : visible) {
        LiveryCodec::WriteLayer(writer, *layer);
    }
    return writer.Take();
}

Livery LiverySetup::Deserialize(ByteView bytes) {
    if (bytes.empty()) {
        return nullptr;
    }
    // Bytes that match one of the player's liveries give a fresh object with its own id on every
    // call, and never enter the cache.
    if (IsOwnLiveryOrSameAsOwnLivery(bytes)) {
        return Decode(bytes);
    }

    // Other players' liveries come with every board and ghost, so the cache lets go of those that nobody else holds
    // rather than grow for good. One still held stays, so that its bytes keep giving the very same object.
    std::string key = ToText(bytes);
    if (LiveryCache.size() >= kMaxCachedLiveries && !LiveryCache.contains(key)) {
        std::erase_if(LiveryCache, [](const auto& entry) { return entry.second.use_count() == 1; });
    }
    const auto [cached, isNew] = LiveryCache.try_emplace(std::move(key));
    // A failed decoding is stored as null, so the same bad bytes give null again without another
    // attempt or warning while the entry stays.
    if (isNew) {
        cached->second = Decode(bytes);
    }
    return cached->second;
}

// Compares the base64 text, encoding the given bytes once for the whole search. Without a player
// nothing counts as owned.
bool LiverySetup::IsOwnLiveryOrSameAsOwnLivery(ByteView bytes) {
    const std::string base64 = ToBase64(bytes);
    return Game::gamePlayer && std::ranges::any_of(Game::gamePlayer->NewLiveries, [&](const auto& entry) {
               return LiveryDataOperation::GetLiveryBase64(entry->L) == base64;
           });
}

// Special colours count towards the limit along with the stickers.
bool LiverySetup::HasErrors() const {
    return std::ssize(layers) > Config().MaxLayers;
}

// The order of the layers matters. Id, skin and names are not compared, so a caller that cares
// about them has to check them itself.
bool LiverySetup::IsSame(const LiverySetup& other) const {
    return std::ranges::equal(layers, other.layers, IsSameLayer);
}

// Ids are looked up among the player's liveries first, so an owned one wins over a community one
// with the same id. `ownedOnly` stops before the second list.
Livery LiverySetup::Get(std::string_view idText, bool ownedOnly) {
    const Livery owned = Game::gamePlayer ? FindById(LiveryDataOperation::LiveriesCache, idText) : nullptr;
    if (owned || ownedOnly || !Game::lowImportantData) {
        return owned;
    }
    return FindById(Game::lowImportantData->CommunityLiveries, idText);
}

// The variable exists for its initializer, which passes both containers to the engine during
// static initialization.
const bool LiverySetup::forgotten = Engine::RestoreAtEnd(RegisteredIDs, LiveryCache);

}  // namespace vt
