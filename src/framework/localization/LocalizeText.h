#pragma once

#include <optional>
#include <string>

#include "framework/localization/AsianFontFixNonLocalized.h"
#include "framework/localization/Localization.h"

namespace vt {

/// Fills the label on its node from the text table, whenever it is enabled: `LocalizeText: CLAIM`.
/// With no key at all it leaves the text alone, so that a widget can offer a key without needing one.
class LocalizeText : public Component {
public:
    std::optional<Localization::EKey> Key;
    std::string StringKey;  ///< the key's name in any letter case; it wins over `Key`

    void Localize();

private:
    void OnEnable() override { Localize(); }
    void OnStart() override { Localize(); }

    void ReconcileKeys();

    LanguageFont font;
};

/// Marks a label whose text wants checking in every language.
class LocalizationChecker : public Component {};

}  // namespace vt
