#pragma once

#include "platform/scene/Node.h"
#include "platform/scene/content/FieldReader.h"

namespace vt {

/// Builds the nodes of a composed content file, outside the scene. The root is called `name` unless the file names it.
/// On a ContentError nothing is left behind.
Ref<Node> BuildTree(const Yaml& composed, std::string name, FieldReader::Scope scope = FieldReader::Scope::Whole);

/// Composes and builds the file of this key.
Ref<Node> LoadTree(std::string_view key, FieldReader::Scope scope = FieldReader::Scope::Whole);

}  // namespace vt
