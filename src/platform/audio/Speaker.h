#pragma once

#include <memory>

#include "platform/core/math/Types.h"

namespace vt {

class Sound;

/// A sound device.
class Speaker {
public:
    /// How a channel is heard at one moment.
    struct Mix {
        float gain = 1;
        float pitch = 1;
        Vec3 offset;  ///< metres from the listener, along the listener's axes
        bool paused = false;
    };

    /// One sound on the device. It begins with the first Apply that is not paused, and stops when the channel goes.
    class Channel {
    public:
        virtual ~Channel() = default;
        virtual void Apply(const Mix& mix) = 0;
        virtual bool HasEnded() const = 0;
    };

    /// The machine's default device, or null.
    static std::unique_ptr<Speaker> Open();
    virtual ~Speaker() = default;

    /// Null when the device is full or the file is broken. A channel must go before its speaker.
    virtual std::unique_ptr<Channel> Prepare(const Sound& sound, bool loop) = 0;
};

}  // namespace vt
