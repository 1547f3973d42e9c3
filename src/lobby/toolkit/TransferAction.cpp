/*
 * Fires the event at a given index of a list, or plays a sound by its name, through methods
 * registered with VT_METHODS.
 */
#include "lobby/toolkit/TransferAction.h"

#include "platform/audio/Audio.h"
#include "platform/scene/Method.h"

namespace vt {

VT_CLASS(TransferAction, Component, action);
VT_METHODS(TransferAction, PeformAction, PlaySound);

void TransferAction::PeformAction(int idx) {
    if (idx >= 0 && idx < std::ssize(action)) {
        action[idx]();
    }
}

void TransferAction::PlaySound(const std::string& sound) {
    Audio::Play(sound);
}

}  // namespace vt
