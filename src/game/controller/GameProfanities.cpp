/*
 * Masks unwanted words in a text in four passes, each working on the result of the one before: the
 * word filters chosen by name, the additional list, the built-in list and the hidden names. The
 * filters may be limited to whole words, while the lists replace a match even inside a longer
 * word.
 */
#include <algorithm>
#include <array>
#include <set>

#include "framework/localization/Localization.h"
#include "game/controller/Game.h"
#include "game/localdata/LowImportantData.h"
#include "platform/core/text/Strings.h"
#include "platform/device/WordFilter.h"

namespace vt {
namespace {

constexpr std::string_view kMask = "***";
constexpr std::string_view kRemoteMask = "****";

/// Masked wherever they stand, and only in exactly this spelling.
constexpr auto InternalProfanities = std::to_array<std::string_view>(
    {"fuck", "Fuck", "FUCK", "f u c k", "F U C K", "f.u.c.k", "fvck", "Fvck", "phuck", "fuk u", "fucc", "fck", "FCK",
     "ꜰᴜᴄᴋ", "ғᴜᴄᴋ", "shit", "Shit", "SHIT", "s h i t", "sh1t", "sh!t", "ꜱʜɪᴛ", "bitch", "Bitch", "BITCH", "b i t c h",
     "b1tch", "biatch", "ʙɪᴛᴄʜ", "cunt", "Cunt", "CUNT", "c u n t", "ᴄᴜɴᴛ", "asshole", "Asshole", "ASSHOLE", "a55hole",
     "dickhead", "Dickhead", "ᴅɪᴄᴋ", "pussy", "Pussy", "PUSSY", "ᴘᴜꜱꜱʏ", "whore", "Whore", "WHORE", "wh0re", "slut",
     "Slut", "SLUT", "penis", "Penis", "PENIS", "p0rn", "blowjob", "wanker", "twat", "motherf", "Nazi", "NAZI",
     // Chinese.
     "操你", "草你", "艹你", "日你", "干你娘", "你妈的", "他妈的", "妈的", "草泥马", "尼玛", "傻逼", "傻B", "傻屄",
     "煞笔", "沙比", "二逼", "装逼", "脑残", "智障", "白痴", "贱人", "贱货", "婊子", "狗日的", "王八蛋", "混蛋", "杂种",
     "畜生", "去死", "鸡巴", "卖淫", "嫖娼", "强奸", "纳粹", "法西斯", "希特勒", "恐怖分子", "邪教", "暴动",
     // Invisible characters, with which a name could pass for another or for none.
     "\u200b", "\u180e", "\ufffc"});

/// The lists for every player, and those of the game's languages.
std::set<std::string> WantedSources() {
    std::set<std::string> names{"emoji", "global", "names", "domains"};
    for (const std::string& code : Game::localization->GetKey(Localization::EKey::CODE)._L) {
        // Lower case, because the filter names are lowered before they are looked up here.
        names.insert(ToLower(code));
    }
    return names;
}

// The order of the words matters when one contains another. "他妈的" stands before "妈的" and becomes
// "***" as a whole; the other way round, "他***" would remain.
void MaskAll(std::string& text, const auto& words, std::string_view mask) {
    for (const std::string_view word : words) {
        text = Replace(text, word, mask);
    }
}

}  // namespace

std::string Game::ProfanityFilter(std::string text) {
    // WantedSources needs the localization, so before it is loaded the text passes unchanged.
    if (!localization) {
        return text;
    }

    const std::set<std::string> wanted = WantedSources();
    // Chinese puts no blanks between words, so whole words could not be told apart. The game's
    // current language decides this, not the language of the text.
    const bool lacksBlanks = localization->currentLanguage == Lang::Chinese;
    for (const Ref<WordFilter>& filter : WordFilter::All()) {
        if (wanted.contains(ToLower(filter->Name()))) {
            text = filter->Mask(text, lacksBlanks ? WordFilter::Match::Anywhere : WordFilter::Match::WholeWords);
        }
    }

    if (AdditionalProfanities) {
        MaskAll(text, AdditionalProfanities->list, kRemoteMask);
    }
    MaskAll(text, InternalProfanities, kMask);
    // The hidden names are read only once there is a profile.
    if (gamePlayer) {
        MaskAll(text, lowImportantData->HiddenNames, kMask);
    }
    return text;
}

}  // namespace vt
