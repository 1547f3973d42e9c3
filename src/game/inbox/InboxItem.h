#pragma once

#include <memory>

#include "framework/component/MPBehaviourOf.h"

namespace vt {

class Image;
class Sprite;
class Text;
struct InboxMessage;

/// A row of the inbox: a message's title, when it expires, and whether it still wants attention.
class InboxItem : public MPBehaviourOf<std::shared_ptr<InboxMessage>> {
public:
    Ref<Image> Icon;
    Ref<Text> Message;
    Ref<Text> Expiration;
    Ref<Sprite> IconWithRewards;
    Ref<Sprite> IconWithoutRewards;
    Ref<Node> Badge;

    void Assign(std::shared_ptr<InboxMessage> message) override;
    void OnClick();
};

}  // namespace vt
