/*
 * Decodes small sound files and compares length, rate and loudness instead of single samples,
 * which lossy formats do not keep exactly. AudioSound::load gives a sound, or null and a warning;
 * open() on a sound gives a stream that is read in chunks and can be rewound. AudioCache hands out
 * the same sound for as long as somebody holds it.
 */
#include "engine/audio/AudioSound.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/audio/AudioCache.h"
#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "support/TestPaths.h"

using engine::AudioCache;
using engine::AudioLoad;
using engine::AudioSound;

namespace {

std::vector<float> read_all(engine::AudioStream& stream) {
    std::vector<float> all;
    std::vector<float> chunk(1000 * 2);
    // read() counts frames, not samples, and its 0 at the end stops the loop. A short last read
    // adds only the part of chunk it filled.
    while (const std::size_t n = stream.read(chunk.data(), 1000))
        all.insert(all.end(), chunk.begin(), chunk.begin() + static_cast<long>(n * 2));
    return all;
}

// Loudness over both channels together. An empty list gives 0 instead of a division by zero.
double rms(const std::vector<float>& s) {
    double sum = 0;
    for (float v : s)
        sum += static_cast<double>(v) * v;
    return s.empty() ? 0.0 : std::sqrt(sum / static_cast<double>(s.size()));
}

}  // namespace

// The fixtures are 440 Hz sines at half scale: a WAV of 0.25 s mono at
// 22050 Hz, an OGG and an MP3 of 0.5 s stereo at 44100 Hz.
TEST(AudioSound, DecodesWavOggAndMp3) {
    struct Case {
        const char* file;
        AudioLoad mode;
        bool streamed;
        int rate;
        double seconds;
        double tolerance;  // MP3 frames may pad the end
    };
    // A WAV is held whole even when streaming is asked for. Its length is 5512 frames, as 0.25 s
    // at 22050 Hz would be 5512.5.
    const Case cases[] = {
        {"ton.wav", AudioLoad::Auto, false, 22050, 5512.0 / 22050, 1e-9},
        {"ton.wav", AudioLoad::Stream, false, 22050, 5512.0 / 22050, 1e-9},
        {"ton.ogg", AudioLoad::Auto, false, 44100, 0.5, 1e-9},
        {"ton.ogg", AudioLoad::Stream, true, 44100, 0.5, 1e-9},
        {"ton.mp3", AudioLoad::Auto, false, 44100, 0.5, 0.06},
        {"ton.mp3", AudioLoad::Stream, true, 44100, 0.5, 0.06},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.file << (c.streamed ? " streamed" : " whole"));
        const auto sound = AudioSound::load(glimmaro::test::fixture("audio") / c.file, c.mode);
        ASSERT_TRUE(sound);
        EXPECT_EQ(sound->streamed(), c.streamed);
        EXPECT_EQ(sound->sample_rate(), c.rate);
        EXPECT_NEAR(sound->length(), c.seconds, c.tolerance);

        auto stream = sound->open();
        ASSERT_TRUE(stream);
        const auto first = read_all(*stream);
        EXPECT_NEAR(static_cast<double>(first.size() / 2) / c.rate, c.seconds, c.tolerance);
        // A sine of amplitude 0.5 has an RMS of 0.5 / sqrt(2), about 0.354, so silence or a wrong
        // scale fails here.
        EXPECT_NEAR(rms(first), 0.5 / std::sqrt(2.0), 0.05);
        // After a rewind the stream must deliver its full length again, not just what was left.
        ASSERT_TRUE(stream->rewind());
        EXPECT_EQ(read_all(*stream).size(), first.size());
        if (std::string(c.file) == "ton.wav") {
            // Samples 200 and 201 are the left and right side of frame 100.
            EXPECT_EQ(first[200], first[201]) << "mono is spread to both sides";
        }
    }
}

TEST(AudioSound, MissingOrBrokenFilesGiveNothing) {
    glimmaro::test::TempDir dir;
    ASSERT_TRUE(engine::write_text(dir.path() / "kaputt.ogg", "not a sound"));
    ASSERT_TRUE(engine::write_text(dir.path() / "kaputt.mp3", std::string(64, '\0')));
    ASSERT_TRUE(engine::write_text(dir.path() / "kaputt.wav", "RIFF...."));
    ASSERT_TRUE(engine::write_text(dir.path() / "ton.flac", "fLaC"));
    engine::LogCapture log;
    for (const char* name : {"fehlt.ogg", "kaputt.ogg", "kaputt.mp3", "kaputt.wav", "ton.flac"}) {
        // Emptied for each file, so only its own warnings are searched for its name.
        log.clear();
        EXPECT_EQ(AudioSound::load(dir.path() / name), nullptr) << name;
        EXPECT_TRUE(log.contains(engine::LogLevel::Warning, name)) << name;
    }
}

TEST(AudioCache, HoldsSoundsWeakly) {
    AudioCache cache;
    const auto path = glimmaro::test::fixture("audio") / "ton.wav";
    auto first = cache.get(path);
    ASSERT_TRUE(first);
    EXPECT_EQ(cache.get(path), first);
    EXPECT_EQ(cache.alive(), 1u);
    // This was the only owner. The cache's own entry does not keep the sound alive, so the count
    // falls to 0 and the next get has to load again.
    first.reset();
    EXPECT_EQ(cache.alive(), 0u);
    auto again = cache.get(path);
    ASSERT_TRUE(again);
    EXPECT_EQ(cache.alive(), 1u);

    engine::LogCapture log;
    EXPECT_EQ(cache.get(glimmaro::test::fixture("audio") / "fehlt.wav"), nullptr);
    // The failed load adds nothing; the one still counted is held by again.
    EXPECT_EQ(cache.alive(), 1u);
}
