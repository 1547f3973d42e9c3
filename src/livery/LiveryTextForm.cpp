/*
 * Turns liveries into strings and back. The current text form is the skin name, a dollar sign and
 * the Base64 of the binary form, with the skin kept outside because the bytes leave it out. The
 * legacy form is a single Base64 block, which the ReadLegacy helpers take apart with one shared
 * reader, so they must run in stored order: header, layers, colour history. Damage to the legacy
 * header or history is logged and tolerated, while damage to a layer rejects the livery.
 */
#include <optional>

#include "framework/compression/Compression.h"
#include "framework/settings/GameSettings.h"
#include "game/controller/Game.h"
#include "livery/LiveryCodec.h"
#include "livery/LiveryDataOperation.h"
#include "livery/LiverySetup.h"
#include "platform/core/log/Console.h"
#include "platform/core/text/Base64.h"
#include "platform/core/text/Strings.h"

namespace vt {
namespace {

constexpr char kSeparator[] = "$";

struct TextForm {
    std::string skin;
    std::string base64;
};

// Exactly two pieces count: "red$QUJD" gives the skin "red" and the Base64 "QUJD", while "red" or
// "a$b$c" gives nothing.
std::optional<TextForm> SplitTextForm(std::string_view text) {
    const std::vector<std::string> pieces = Split(text, kSeparator);
    return pieces.size() == 2 ? std::optional(TextForm{pieces[0], pieces[1]}) : std::nullopt;
}

// The id is stored before the skin is read, so a failure in the skin keeps the id, and the caller
// still tries the layers.
void ReadLegacyHeader(ByteReader& reader, LiverySetup& livery) {
    try {
        livery.ID = reader.Read<uint32_t>();
        livery.skin = reader.ReadText(reader.CheckCount(reader.ReadVarint()));
    } catch (const MalformedDataError& error) {
        Console::Error("LiveryDataOperation/Deserialize/ls.skin = {} ls.ID = {} e = {}", livery.skin, livery.ID,
                       error.what());
    }
}

// Turns the exception into false, so that one damaged layer makes the caller give up the whole
// livery. The kind of layer changes only the log text.
bool ReadLegacyLayerBody(ByteReader& reader, LiveryInstance& layer, std::string_view base64) {
    try {
        LiveryCodec::ReadLayerBody(reader, LiveryCodec::Form::Legacy, layer);
        return true;
    } catch (const MalformedDataError& error) {
        if (layer.isSpecial()) {
            Console::Error("LiveryDataOperation/Deserialize/第二次 e:{}", error.what());
        } else {
            Console::Error("LiveryDataOperation/Deserialize/第一次 e:{} base64 = {}", error.what(), base64);
        }
        return false;
    }
}

bool ReadLegacyLayers(ByteReader& reader, LiverySetup& livery, std::string_view base64) {
    try {
        for (int left = reader.Read<uint8_t>(); left > 0; --left) {
            // The layer joins the list before it is read, so a failure leaves a half-filled one at
            // the end. That is harmless only because Deserialize then drops the livery.
            LiveryInstance& layer = *livery.layers.emplace_back(std::make_shared<LiveryInstance>());
            layer.ID = reader.Read<uint16_t>();
            if (!ReadLegacyLayerBody(reader, layer, base64)) {
                return false;
            }
        }
        return true;
    } catch (const MalformedDataError& error) {
        Console::Error("LiveryDataOperation/Deserialize/第三次 e:{}", error.what());
        return false;
    }
}

void ReadLegacyColorHistory(ByteReader& reader, LiverySetup& livery) {
    try {
        // The count is one byte, so at most 255 colours follow. Those read before a failure stay
        // in the history.
        for (int left = reader.Read<uint8_t>(); left > 0; --left) {
            livery.colorHistory.push_back(LiveryCodec::ReadColor(reader, LiveryCodec::Form::Legacy));
        }
    } catch (const MalformedDataError& error) {
        Console::Error("LiveryDataOperation/Deserialize/colorHistoryCount e = {}", error.what());
    }
}

}  // namespace

// The skin must not contain the separator, or SplitTextForm would find more than two pieces and
// refuse the text.
std::string LiveryDataOperation::GamePlayerLivery_Serialize_Two(const Livery& livery) {
    return livery ? livery->skin + kSeparator + ToBase64(livery->Serialize()) : "";
}

LiveryDataOperation::Livery LiveryDataOperation::GamePlayerLivery_Deserialize_Two(std::string_view text) {
    const std::optional<TextForm> form = SplitTextForm(text);
    const Livery livery = form ? LiverySetup::Deserialize(FromBase64(form->base64)) : nullptr;
    if (livery) {
        livery->skin = form->skin;
    }
    return livery;
}

std::string LiveryDataOperation::GetLiveryBase64(std::string_view text) {
    return SplitTextForm(text).value_or(TextForm()).base64;
}

// Checks the shape alone and decodes nothing. Base64 has no dollar sign in its alphabet, so a
// legacy string gives false.
bool LiveryDataOperation::IsValidLiveryBase64(std::string_view text) {
    return SplitTextForm(text).has_value();
}

bool LiveryDataOperation::IsSameLiveryBase64AndSkinName(std::string_view text, std::string_view skin) {
    const std::optional<TextForm> form = SplitTextForm(text);
    return form && form->skin == skin;
}

// The skin goes in as its MD5 sum, which cannot be turned back into a name: a reader has to
// compare it with the sums of names it knows.
std::string LiveryDataOperation::GetShareLink(const LiverySetup& livery) {
    return fmt::format("{}://livery={}_{}", Game::settings().CNVersion ? "velotraxcn" : "velotrax",
                       Compression::Md5Sum(livery.skin), ToBase64(livery.Serialize()));
}

std::shared_ptr<SkinData> LiveryDataOperation::IsCarMatchSkin(std::string_view text) {
    return GetSkinDataBySkinName(SplitTextForm(text).value_or(TextForm()).skin);
}

LiveryDataOperation::Livery LiveryDataOperation::Deserialize(std::string_view base64) {
    const Bytes bytes = FromBase64(base64);
    if (bytes.empty()) {
        return nullptr;
    }

    ByteReader reader(bytes);
    const auto livery = std::make_shared<LiverySetup>();
    ReadLegacyHeader(reader, *livery);
    if (!ReadLegacyLayers(reader, *livery, base64)) {
        return nullptr;
    }
    ReadLegacyColorHistory(reader, *livery);
    return livery;
}

}  // namespace vt
