/*
 * Plays sounds through OpenAL, with one source for each channel and a buffer of samples that
 * channels may share. Open sets up the device and its context, Prepare makes a silent channel, and
 * the channel's first unpaused Apply starts it. Sources and buffers need the context, so channels
 * go first, then the kept buffers, then the context and the device.
 */
#include <unordered_map>

#include <AL/al.h>
#include <AL/alc.h>

#include "platform/audio/Sound.h"
#include "platform/audio/Speaker.h"
#include "platform/audio/Wave.h"
#include "platform/core/log/Console.h"

namespace vt {
namespace {

/// Nearer than this a sound is at its full volume, which covers the car in front of a chase camera.
constexpr float kFullVolumeMetres = 15;
/// The samples of anything longer, which is the music, are held only while they play.
constexpr float kLongestKeptSeconds = 5;

// Owns one OpenAL buffer. OpenAL copies the samples, so the vector may go afterwards; copying the
// owner is ruled out because the name would be deleted twice.
struct Buffer {
    explicit Buffer(const std::vector<int16_t>& samples) {
        alGenBuffers(1, &name);
        alBufferData(name, AL_FORMAT_MONO16, samples.data(), static_cast<ALsizei>(std::span(samples).size_bytes()),
                     Wave::kSampleRate);
    }
    Buffer(const Buffer&) = delete;
    ~Buffer() { alDeleteBuffers(1, &name); }

    ALuint name = 0;
};

class OpenAlChannel final : public Speaker::Channel {
public:
    OpenAlChannel(ALuint source, std::shared_ptr<Buffer> samples, bool loop)
        : source(source), buffer(std::move(samples)) {
        alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer->name));
        alSourcei(source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
        // The mixer's offset is already measured from the listener, so OpenAL's own listener can
        // stay at the origin.
        alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
        // Under OpenAL's default distance model the gain beyond this falls as 15 / distance, so it
        // is one half at 30 metres.
        alSourcef(source, AL_REFERENCE_DISTANCE, kFullVolumeMetres);
    }

    // The source goes before the buffer member is released, since OpenAL refuses to delete a
    // buffer that a source still uses.
    ~OpenAlChannel() override { alDeleteSources(1, &source); }

    void Apply(const Speaker::Mix& mix) override {
        alSourcef(source, AL_GAIN, mix.gain);
        alSourcef(source, AL_PITCH, mix.pitch);
        // OpenAL's listener looks along -z.
        alSource3f(source, AL_POSITION, mix.offset.x, mix.offset.y, -mix.offset.z);

        const ALint state = State();
        // Acts only on a change of state: playing a source that already plays would restart it,
        // and one that has stopped must not begin again.
        if (mix.paused && state == AL_PLAYING) {
            alSourcePause(source);
        } else if (!mix.paused && (state == AL_INITIAL || state == AL_PAUSED)) {
            alSourcePlay(source);
        }
    }

    bool HasEnded() const override { return State() == AL_STOPPED; }

private:
    ALint State() const {
        // If the query fails this value stands, and the channel counts as ended.
        ALint state = AL_STOPPED;
        alGetSourcei(source, AL_SOURCE_STATE, &state);
        return state;
    }

    ALuint source;
    std::shared_ptr<Buffer> buffer;
};

class OpenAlSpeaker final : public Speaker {
public:
    OpenAlSpeaker(ALCdevice* device, ALCcontext* context) : device(device), context(context) {
        alcMakeContextCurrent(context);
    }

    ~OpenAlSpeaker() override {
        // Done by hand because members are destroyed only after this body, when the context is
        // already gone.
        kept.clear();
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context);
        alcCloseDevice(device);
    }

    std::unique_ptr<Channel> Prepare(const Sound& sound, bool loop) override {
        std::shared_ptr<Buffer> buffer;
        try {
            buffer = BufferOf(sound);
        } catch (const std::exception& error) {
            Console::Error("Cannot play \"{}\": {}", sound.Name(), error.what());
            return nullptr;
        }

        // Stays 0 when OpenAL has no source left to give, which is how a full device is noticed.
        ALuint source = 0;
        alGenSources(1, &source);
        return source != 0 ? std::make_unique<OpenAlChannel>(source, std::move(buffer), loop) : nullptr;
    }

private:
    // A sound of up to 5 seconds is decoded once and shared from then on. A longer one is decoded
    // at each call, and its buffer goes with its channel. A failed read throws before anything is
    // kept.
    std::shared_ptr<Buffer> BufferOf(const Sound& sound) {
        if (const auto found = kept.find(&sound); found != kept.end()) {
            return found->second;
        }
        auto buffer = std::make_shared<Buffer>(sound.ReadSamples());
        if (sound.Length() <= kLongestKeptSeconds) {
            kept[&sound] = buffer;
        }
        return buffer;
    }

    ALCdevice* device;
    ALCcontext* context;
    std::unordered_map<const Sound*, std::shared_ptr<Buffer>> kept;
};

}  // namespace

// Once the speaker is made it owns both handles; until then a failure has to close the device
// here.
std::unique_ptr<Speaker> Speaker::Open() {
    ALCdevice* device = alcOpenDevice(nullptr);
    if (device == nullptr) {
        return nullptr;
    }

    ALCcontext* context = alcCreateContext(device, nullptr);
    if (context == nullptr) {
        alcCloseDevice(device);
        return nullptr;
    }
    return std::make_unique<OpenAlSpeaker>(device, context);
}

}  // namespace vt
