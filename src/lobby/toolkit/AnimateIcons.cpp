/*
 * Moves a texture's window each frame to the fractional part of time times speed, keeping its
 * size: at speed 0.25, six seconds give 0.5.
 */
#include "lobby/toolkit/AnimateIcons.h"

#include "platform/core/reflect/Describe.h"
#include "platform/scene/Time.h"
#include "platform/ui/graphics/RawImage.h"

namespace vt {

VT_CLASS(AnimateIcons, Component, Icon, Speed);

void AnimateIcons::OnFrame() {
    const double seconds = Time::Now();
    const Vec2 corner(std::fmod(seconds * Speed.x, 1), std::fmod(seconds * Speed.y, 1));
    Icon->SetUv({corner, corner + Icon->Uv().Size()});
}

}  // namespace vt
