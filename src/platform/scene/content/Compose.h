#pragma once

#include <string_view>

#include "platform/core/yaml/Yaml.h"

namespace vt {

/// A content file with its `$names` filled in and every `use`, `without` and override worked out, as
/// docs/content.md describes. A component's key may stand more than once in the result; later ones override.
Yaml Compose(std::string_view key);
Yaml Compose(const Yaml& document);

/// Lower-case keys belong to the file format; those with a capital name a component or an asset class.
bool NamesClass(std::string_view key);

}  // namespace vt
