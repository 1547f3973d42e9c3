#pragma once

#include <string_view>

#include "platform/scene/content/Assets.h"

namespace vt {

/// An asset from content written in the test, in any form that a field would take.
template <class T>
Ref<T> ReadAsset(std::string_view yaml) {
    return Assets::Read(Yaml::Parse(yaml, "test.yaml"), reflect::ClassOf<T>()).template As<T>();
}

}  // namespace vt
