/*
 * Fills a label with its translated text and font whenever the component is enabled or started,
 * after bringing the two ways of naming a key into agreement.
 */
#include "framework/localization/LocalizeText.h"

#include "framework/utilities/CodeExtensions.h"
#include "game/controller/Game.h"
#include "platform/core/log/Console.h"
#include "platform/core/reflect/Describe.h"
#include "platform/core/reflect/Enum.h"
#include "platform/core/text/Strings.h"
#include "platform/ui/graphics/Text.h"

namespace vt {

VT_CLASS(LocalizeText, Component, Key, StringKey);
VT_CLASS(LocalizationChecker, Component);

void LocalizeText::Localize() {
    const Ref<Text> label = GetNode().Get<Text>();
    if (!label) {
        return;
    }

    ReconcileKeys();
    if (Game::localization && !StringKey.empty()) {
        SetText(label, Game::localization->Get(StringKey));
    }
    font.ApplyTo(*label);
}

void LocalizeText::ReconcileKeys() {
    const std::string keyName = Key ? EnumName(*Key) : "";
    // An empty name takes the enum's. With neither set it stays empty, and Localize then leaves
    // the text alone.
    if (StringKey.empty() || StringKey == keyName) {
        StringKey = keyName;
        return;
    }

    // A name that differs from the enum's wins: "rewardplate" beside a Key of CLAIM sets Key to
    // REWARDPLATE and respells the name.
    for (const auto& member : reflect::EnumOf<Localization::EKey>().members) {
        if (EqualsIgnoringCase(member.name, StringKey)) {
            Key = static_cast<Localization::EKey>(member.value);
            StringKey = member.name;
            return;
        }
    }
    Console::Warning("{}: \"{}\" is not a text key", GetNode().Path(), StringKey);
}

}  // namespace vt
