#pragma once

#include "framework/settings/MetaGame.h"
#include "platform/scene/Ref.h"

namespace vt {

class Button;
class Image;
class Node;
class Text;

/// The parts of a challenge card that tell whether it can be played: locked below its league, waiting for an account,
/// or open.
struct ChallengeCardLock {
    Ref<vt::Button> button;
    Ref<Node> noConnection;
    Ref<Node> lock;
    Ref<Image> icon;
    Ref<Image> banner;
    Ref<vt::Text> text;

    void Show(MetaGame::League unlocksAt) const;
};

}  // namespace vt
