#include "desktop/phone/NativeMessages.h"

#include <algorithm>

#include "platform/scene/Method.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"

namespace vt {

bool SendToGame(std::string_view method, std::string_view argument) {
    // The game's controller stands at the top of the scene; a screen may have parts of that name too.
    const auto isGame = [](const Node* root) { return root->IsActive() && root->Name() == "Game"; };
    const auto game = std::ranges::find_if(Scene::Roots(), isGame);
    return game != Scene::Roots().end() && SendMessage(**game, method, argument);
}

}  // namespace vt
