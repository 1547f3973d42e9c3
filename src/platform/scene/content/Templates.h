#pragma once

#include <memory>
#include <string_view>

#include "platform/scene/Node.h"

namespace vt {

/// A template that is loading or loaded. Copies of a request share one hold on the template.
class TemplateRequest {
public:
    bool IsDone() const;
    /// None before the load is done, after a failure, and once the template has been unloaded.
    Ref<Node> Result() const;
    /// Gives up the hold. The template is unloaded when nothing else holds it; copies made from it stay.
    void Release() const;

private:
    friend class Templates;
    struct State;

    std::shared_ptr<State> state;
};

/// Trees of content/templates/ that stay outside the scene and are copied with Instantiate. A key is the path below
/// that folder, such as "Car/STARTUP".
class Templates {
public:
    static bool Has(std::string_view key);

    /// Loads at once and for good. None for an unknown key; a broken file throws a ContentError.
    static Ref<Node> Load(std::string_view key);

    /// Loads at the start of the next frame. A broken file is logged; an unknown key only gives no result.
    static TemplateRequest Request(std::string_view key);
};

}  // namespace vt
