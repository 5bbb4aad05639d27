/*
 * Renders the mixer into plain buffers and reads the samples back; only the last test opens a
 * device. The test sounds make results computable: a constant level shows the gain, a ramp shows
 * which source frame was played. An AudioPlayer attaches to a mixer and holds the sound, volume
 * and pitch, while mix() pulls interleaved stereo frames and moves the players forward. Without a
 * device, position() advances only when a test mixes.
 */
#include "engine/audio/AudioMixer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <thread>
#include <vector>

#include "engine/audio/AudioPlayer.h"
#include "engine/audio/AudioSound.h"

using engine::AudioMixer;
using engine::AudioPlayer;
using engine::AudioSound;
using engine::PcmBuffer;

namespace {

constexpr int kRate = 48000;

// One level on both channels, so an output sample divided by value is the gain. Each frame takes
// two samples, hence the doubling.
std::shared_ptr<AudioSound> constant(float value, std::size_t frames, int rate = kRate) {
    PcmBuffer pcm;
    pcm.sample_rate = rate;
    pcm.samples.assign(frames * 2, value);
    return AudioSound::from_pcm(std::move(pcm));
}

// Left channel counts up 0, 1, 2, ... (scaled), so every output frame tells
// which source frame it came from.
std::shared_ptr<AudioSound> ramp(std::size_t frames) {
    PcmBuffer pcm;
    pcm.sample_rate = kRate;
    for (std::size_t i = 0; i < frames; ++i) {
        pcm.samples.push_back(static_cast<float>(i) / 1000.0f);
        pcm.samples.push_back(0.0f);
    }
    return AudioSound::from_pcm(std::move(pcm));
}

std::vector<float> run(AudioMixer& mixer, std::size_t frames) {
    // Prefilled with a value no test expects, so a frame that mix() leaves unwritten stands out.
    std::vector<float> out(frames * 2, -9.0f);
    // Odd block sizes, as a device asks for whatever it likes.
    for (std::size_t at = 0; at < frames;) {
        // 1000 frames are asked for as 333, 333, 333 and 1.
        const std::size_t n = std::min<std::size_t>(frames - at, 333);
        mixer.mix(out.data() + at * 2, n);
        at += n;
    }
    return out;
}

// Looks at the left channel only and takes exact zero as silence, so frame 0 of a ramp does not
// count as sounding.
std::size_t sounding_frames(const std::vector<float>& out) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < out.size(); i += 2)
        n += out[i] != 0.0f ? 1 : 0;
    return n;
}

float db(float v) {
    return AudioMixer::db_to_gain(v);
}

}  // namespace

TEST(AudioMixer, SumsPlayersAtTheirVolumesAndBuses) {
    struct Case {
        const char* name;
        float a_db, b_db;
        const char *a_bus, *b_bus;
        float musik_db, effekte_db, master_db;
        bool musik_mute, effekte_mute, master_mute;
        float expected;
    };
    // In the first row -6 dB is a gain of about 0.5012, so 0.5 * 0.5012 + 0.25 gives about 0.5006.
    // A player on an unknown bus gets the master gain alone, whatever the other buses are set to.
    const float a = 0.5f, b = 0.25f;
    const Case cases[] = {
        {"two players at -6 and 0 dB", -6, 0, "Master", "Master", 0, 0, 0, false, false, false,
         a * db(-6) + b},
        {"bus and master volumes multiply", 0, 0, "Musik", "Effekte", -6, -3, -2, false, false,
         false, (a * db(-6) + b * db(-3)) * db(-2)},
        {"muted bus", 0, 0, "Musik", "Effekte", 0, 0, 0, false, true, false, a},
        {"unknown bus plays on master", 0, 0, "Gibtsnicht", "Effekte", -20, -20, -6, false, false,
         false, (a + b * db(-20)) * db(-6)},
        {"unknown bus ignores other mutes", 0, 0, "Gibtsnicht", "Musik", 0, 0, 0, true, true, false,
         a},
        {"master mute silences all", 0, 0, "Gibtsnicht", "Musik", 0, 0, 0, false, false, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AudioMixer mixer(kRate);
        // Everything is set before the first mix, because a later change glides over a block and
        // its first samples would miss the expected level.
        mixer.set_bus_volume_db("Musik", c.musik_db);
        mixer.set_bus_volume_db("Effekte", c.effekte_db);
        mixer.set_bus_volume_db("Master", c.master_db);
        mixer.set_bus_mute("Musik", c.musik_mute);
        mixer.set_bus_mute("Effekte", c.effekte_mute);
        mixer.set_bus_mute("Master", c.master_mute);
        AudioPlayer pa(mixer, c.a_bus), pb(mixer, c.b_bus);
        pa.set_sound(constant(a, kRate));
        pb.set_sound(constant(b, kRate));
        pa.set_volume_db(c.a_db);
        pb.set_volume_db(c.b_db);
        pa.play();
        pb.play();
        const auto out = run(mixer, 1000);
        for (std::size_t i = 0; i < out.size(); ++i)
            ASSERT_NEAR(out[i], c.expected, 1e-5) << "sample " << i;
    }
    EXPECT_NEAR(db(-6), 0.501187f, 1e-5);
    EXPECT_EQ(db(-INFINITY), 0.0f);
}

// The expected length is frames * 48000 / source_rate / pitch: 4410 frames at 44100 Hz become 4410
// * 48000 / 44100 = 4800.
TEST(AudioMixer, PitchAndSampleRateSetTheDuration) {
    struct Case {
        int source_rate;
        std::size_t frames;
        float pitch;
        std::size_t expected;  // output frames at 48 kHz
    };
    const Case cases[] = {
        {kRate, 4800, 1.0f, 4800},
        {kRate, 4800, 2.0f, 2400},  // an octave up plays in half the time
        {kRate, 4800, 0.5f, 9600},
        {24000, 2400, 1.0f, 4800},  // resampled to the device rate
        {44100, 4410, 1.0f, 4800},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.source_rate << " Hz, pitch " << c.pitch);
        AudioMixer mixer(kRate);
        AudioPlayer player(mixer);
        player.set_sound(constant(0.5f, c.frames, c.source_rate));
        player.set_pitch(c.pitch);
        player.play();
        // Longer than the longest case, 9600 frames, so each sound runs out within it and the
        // player must report that it stopped.
        const auto out = run(mixer, 12000);
        EXPECT_NEAR(static_cast<double>(sounding_frames(out)), static_cast<double>(c.expected),
                    2.0);
        EXPECT_FALSE(player.is_playing());
    }
}

TEST(AudioMixer, LoopingWrapsWithoutAGap) {
    AudioMixer mixer(kRate);
    AudioPlayer player(mixer);
    player.set_sound(ramp(100));
    player.set_loop(true);
    player.play();
    // Ten and a half rounds of 100 frames, which leaves the position at frame 50. The blocks of
    // 333 make the sound wrap in the middle of a block.
    const auto out = run(mixer, 1050);
    for (std::size_t f = 0; f < 1050; ++f)
        ASSERT_NEAR(out[f * 2], static_cast<float>(f % 100) / 1000.0f, 1e-6) << "frame " << f;
    EXPECT_TRUE(player.is_playing());
    EXPECT_NEAR(player.position(), 50.0 / kRate, 1e-9);
    EXPECT_NEAR(player.length(), 100.0 / kRate, 1e-9);

    player.set_loop(false);  // the current round plays out, then it stops
    // 50 frames finish the current round; the rest would sound only if the loop were still on.
    run(mixer, 200);
    EXPECT_FALSE(player.is_playing());
}

TEST(AudioMixer, VolumeChangesGlideOverOneBlock) {
    AudioMixer mixer(kRate);
    AudioPlayer player(mixer, "Musik");
    player.set_sound(constant(0.5f, kRate));
    player.play();
    std::vector<float> block(100 * 2);
    mixer.mix(block.data(), 100);
    EXPECT_FLOAT_EQ(block[0], 0.5f) << "a new sound starts at its level";

    mixer.set_bus_mute("Musik", true);
    // The mute is spread over this block as a steady fall, since a jump to zero would be heard as
    // a click.
    mixer.mix(block.data(), 100);
    for (std::size_t f = 1; f < 100; ++f)
        ASSERT_LT(block[f * 2], block[(f - 1) * 2]) << "frame " << f;
    // A linear fall from 0.5 over 100 frames loses 0.005 per frame, so the first sample is still
    // at about 0.495 or above.
    EXPECT_GT(block[0], 0.49f);
    EXPECT_NEAR(block[99 * 2], 0.0f, 1e-6);
    // The gain has arrived at zero, so this block must be silent from its first frame.
    mixer.mix(block.data(), 100);
    EXPECT_EQ(sounding_frames(block), 0u);
}

TEST(AudioMixer, StopRestartAndLifetimes) {
    auto mixer = std::make_unique<AudioMixer>(kRate);
    AudioPlayer player(*mixer);
    EXPECT_FALSE(player.is_playing());
    player.play();  // no sound: stays silent
    EXPECT_FALSE(player.is_playing());

    player.set_sound(ramp(1000));
    player.play();
    run(*mixer, 300);
    EXPECT_NEAR(player.position(), 300.0 / kRate, 1e-9);
    player.stop();
    // stop() leaves no tail: the very next block is silent.
    EXPECT_EQ(sounding_frames(run(*mixer, 100)), 0u);
    player.play();  // from the start again
    // Index 2 is the left sample of the second frame, 0.001 in the ramp. Resuming at frame 300
    // would give 0.301.
    EXPECT_NEAR(run(*mixer, 3)[2], 0.001f, 1e-6);

    {
        AudioPlayer gone(*mixer);
        gone.set_sound(constant(0.5f, 100));
        gone.play();
    }
    run(*mixer, 10);  // a destroyed player is no longer mixed

    mixer.reset();  // the player outlives its mixer and stays usable
    player.set_volume_db(-3);
    player.play();
    EXPECT_TRUE(player.is_playing());
}

TEST(AudioMixer, DeviceOnTheDummyDriverPlaysSilently) {
    // The last argument 0 keeps a driver already set in the environment. This has to come before
    // open_device, where SDL picks its driver.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    AudioMixer mixer(kRate);
    ASSERT_TRUE(mixer.open_device());
    AudioPlayer player(mixer, "Effekte");
    // 2400 frames, 50 ms of sound; the loop below gives the device thread up to 3 s to play them.
    player.set_sound(constant(0.5f, kRate / 20));
    player.play();
    // The device's own thread plays it out (bounded wait).
    for (int i = 0; i < 300 && player.is_playing(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_FALSE(player.is_playing());
    mixer.close_device();
    EXPECT_FALSE(mixer.device_open());
}
