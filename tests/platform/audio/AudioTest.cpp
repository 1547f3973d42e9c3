/*
 * Plays sounds and playlists through Audio and checks their timing, mix and end in three settings:
 * no device, a speaker that only takes notes, and the sound library's own drivers. Listen connects
 * the noting speaker, whose channels write each mix to the shared map heard and take their entry
 * out when they are destroyed.
 */
#include <cstdlib>
#include <map>

#include <gmock/gmock.h>

#include "platform/audio/Audio.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/SoundSource.h"
#include "platform/scene/Time.h"
#include "tests/support/EngineTest.h"

namespace vt {
namespace {

using testing::ElementsAre;
using testing::Key;

/// How each sound that has a channel was last heard, by name.
std::map<std::string, Speaker::Mix> heard;

struct NotingSpeaker : Speaker {
    struct NotingChannel : Channel {
        explicit NotingChannel(std::string name) : name(std::move(name)) {}
        ~NotingChannel() override { heard.erase(name); }
        void Apply(const Mix& mix) override { heard[name] = mix; }
        // Such a sound goes on until its channel is dropped, so a test does not depend on sound
        // lengths.
        bool HasEnded() const override { return false; }

        std::string name;
    };

    std::unique_ptr<Channel> Prepare(const Sound& sound, bool) override {
        return std::make_unique<NotingChannel>(sound.Name());
    }
};

struct AudioTest : EngineTest {
    static void Listen() { Engine::Use<Mixer>().Connect(std::make_unique<NotingSpeaker>()); }
};

}  // namespace

TEST_F(AudioTest, SoundsKeepRealTimeWithoutADeviceAndWaitOutAPause) {
    Time::SetScale(0);
    RunFrames(3);
    Audio::Play("Toast", {.delay = 0.5f});
    Audio::Play("Ring", {.delay = 0.5f});
    Audio::Play("TapDown");
    Audio::Stop("Ring");
    EXPECT_EQ(Audio::LastPlayFrame(), 3);

    // A pause stops the delay too: after 60 frames Toast has still not begun. Ring was stopped
    // during its delay and does not begin at all.
    Audio::SetPaused(true);
    RunFrames(60);
    EXPECT_THAT(Audio::RecentlyPlayed(), ElementsAre("TapDown"));

    Audio::SetPaused(false);
    RunFrames(35);
    EXPECT_THAT(Audio::RecentlyPlayed(), ElementsAre("TapDown", "Toast"));
    EXPECT_TRUE(Audio::IsPlaying("Toast"));
    EXPECT_FALSE(Audio::IsPlaying("TapDown"));

    ExpectError("\"Kazoo\"");
    Audio::Play("Kazoo");
}

TEST_F(AudioTest, PlaylistsCrossFadeAndComeBackAfterFadingOut) {
    Listen();
    Audio::SetMusicVolume(0.5f);
    Audio::PlayPlaylist("MetaGame");
    RunSeconds(1);
    Audio::PlayPlaylist("Racing");
    Audio::PlayPlaylist("Racing");
    // StopAll leaves the playlists alone, and the repeated call does not restart the fade: halfway
    // through, both tracks are at half of the volume 0.5.
    Audio::StopAll();
    RunFrames(15);
    EXPECT_NEAR(heard.at("Lobby").gain, 0.25f, 0.01f);
    EXPECT_NEAR(heard.at("Coastline").gain, 0.25f, 0.01f);

    Audio::FadeMusic(0, 1.5f);
    RunSeconds(2);
    EXPECT_EQ(heard.at("Coastline").gain, 0);

    Audio::PlayPlaylist("Racing");
    RunSeconds(1);
    // Once faded out, the playlist comes back with another track, at the full 0.5 and with the old
    // channels gone.
    ASSERT_THAT(heard, ElementsAre(Key("Nightrun")));
    EXPECT_FLOAT_EQ(heard.at("Nightrun").gain, 0.5f);
}

TEST_F(AudioTest, ASourceIsHeardFromTheCameraUntilItGoes) {
    Listen();
    Spawn("{tag: MainCamera, rotation: [0, 90, 0], Camera: {}}");
    const Ref<Node> car = Spawn(
        "{position: [10, 0, 0], SoundSource: {sound: car/Engine, loop: true, playOnEnable: true, positional: true}}");
    car->Get<SoundSource>()->pitch = 1.5f;
    // Counts as 1: the gain below is 1 * 0.5, not 1.5.
    car->Get<SoundSource>()->volume = 3;
    Audio::SetSoundVolume(0.5f);
    RunFrames();
    EXPECT_EQ(heard.at("Engine").pitch, 1.5f);
    EXPECT_EQ(heard.at("Engine").gain, 0.5f);
    // The camera is turned by 90 degrees and so looks along x, where the car stands 10 ahead.
    EXPECT_NEAR(heard.at("Engine").offset.z, 10, 0.001f);

    Audio::SetPaused(true);
    Audio::SetSuspended(true);
    // Ending the suspension must not lift the pause.
    Audio::SetSuspended(false);
    EXPECT_TRUE(heard.at("Engine").paused);

    DestroyNow(car);
    EXPECT_TRUE(heard.empty());
}

TEST_F(AudioTest, AMissingDeviceLeavesTheGameSilent) {
    // The sound library chooses its drivers once in a process, so this starts a process of its own.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            setenv("ALSOFT_DRIVERS", "none", 1);
            const bool opened = Audio::OpenDevice();
            Audio::Play("Ring");
            RunSeconds(1);
            std::_Exit(!opened && !Audio::IsPlaying("Ring") ? EXIT_SUCCESS : EXIT_FAILURE);
        },
        testing::ExitedWithCode(EXIT_SUCCESS), "");
}

TEST_F(AudioTest, ADeviceDecidesWhenASoundHasEnded) {
    setenv("ALSOFT_DRIVERS", "null", 1);
    const bool opened = Audio::OpenDevice();
    // Unset before the assertion can leave the test, so that later tests do not inherit the
    // driver.
    unsetenv("ALSOFT_DRIVERS");
    ASSERT_TRUE(opened);
    Audio::PlayPlaylist("MetaGame");
    Audio::Play("TapDown");
    engine.RunFrame(0.3f);
    EXPECT_TRUE(Audio::IsPlaying("TapDown"));
    // Ends only when the device reports the sound as finished; the 0.3 seconds of engine time
    // above did not do it.
    while (Audio::IsPlaying("TapDown")) {
        RunFrames();
    }
}

}  // namespace vt
