/*
 * Runs the director against a real mixer whose output goes into a plain buffer, so time passes
 * only when a test calls run(). Sound files are copied from fixtures into a temporary folder under
 * the names the director looks up, settings live in a SaveSystem held by the Registry, and random
 * draws come from a queue. The tests then read the effects of a request from the mixer's buses and
 * from the director's music, effect and ambience players. Files usually have to be in place before
 * the first request for them.
 */
#include "core/AudioDirector.h"

#include <gtest/gtest.h>

#include <deque>

#include "core/Registry.h"
#include "core/SaveSystem.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Node.h"
#include "engine/core/SceneTree.h"
#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "support/TestPaths.h"

namespace glimmaro {
namespace {

using engine::Value;

constexpr int kRate = 48000;

// Stands in for a real button: the lookup given to start() recognises it by its type and hands out
// its signal.
class FakeButton final : public engine::Node {
public:
    engine::Signal<> pressed;
};

class AudioDirectorTest : public ::testing::Test {
protected:
    // The save system and both buses must exist before make(), because the director works on them.
    // The Registry owns the save system; `save` is a borrowed pointer that ends with TearDown().
    void SetUp() override {
        save = Registry::set(std::make_unique<SaveSystem>(dir.path() / "save.json"));
        save->load_game();
        audio = dir.path() / "audio";
        engine::make_dirs(audio);
        mixer.add_bus("Musik");
        mixer.add_bus("Effekte");
    }
    void TearDown() override { Registry::reset(SaveSystem::kName); }

    void add_file(const std::string& name, const std::string& fixture) {
        std::filesystem::copy_file(test::fixture(fixture), audio / name);
    }
    // Takes the next queued draw modulo n, so a value stays in range: a draw of 5 with n = 3 gives
    // 2. With an empty queue the draw is 0, which keeps tests without draws repeatable.
    std::unique_ptr<AudioDirector> make(bool stumm = false) {
        auto d = std::make_unique<AudioDirector>(mixer, stumm, audio, [this](int n) {
            if (draws.empty())
                return 0;
            const int v = draws.front() % n;
            draws.pop_front();
            return v;
        });
        // A node that is no FakeButton yields null, meaning there is nothing to connect.
        d->start(&tree, [](engine::Node* node) -> engine::Signal<>* {
            auto* button = dynamic_cast<FakeButton*>(node);
            return button ? &button->pressed : nullptr;
        });
        return d;
    }
    // Plays `seconds` of sound through the mixer, telling the director each step.
    void run(AudioDirector& d, double seconds, double step = 0.05) {
        std::vector<float> buffer;
        for (double t = 0; t < seconds - 1e-9; t += step) {
            const auto frames = static_cast<std::size_t>(step * kRate);
            buffer.assign(frames * 2, 0.0f);
            mixer.mix(buffer.data(), frames);
            d.tick(step);
        }
    }
    int playing_effects(const AudioDirector& d) const {
        int n = 0;
        for (int i = 0; i < AudioDirector::EFFEKT_SPIELER; ++i)
            n += d.effekt_spieler(i).is_playing() ? 1 : 0;
        return n;
    }

    test::TempDir dir;
    SaveSystem* save = nullptr;
    std::filesystem::path audio;
    engine::AudioMixer mixer{kRate};
    engine::SceneTree tree;
    std::deque<int> draws;
};

TEST_F(AudioDirectorTest, BusLevelsFollowTheSettings) {
    auto d = make();
    // A strength of 0.45 is 20 * log10(0.45) = -6.94 dB; the music bus lies 4 dB below that and
    // the effects bus 2 dB above.
    EXPECT_NEAR(mixer.bus_volume_db("Musik"), -10.94, 0.01);
    EXPECT_NEAR(mixer.bus_volume_db("Effekte"), -4.94, 0.01);
    EXPECT_FALSE(mixer.is_bus_muted("Musik"));

    // Strength zero has no finite decibel value, so the level stops at -60 dB, less the same 4 dB.
    // The bus is quiet but not muted; muting belongs to the switches.
    d->setze_musik_staerke(0.0);
    EXPECT_NEAR(mixer.bus_volume_db("Musik"), -64.0, 0.01);
    EXPECT_FALSE(mixer.is_bus_muted("Musik"));
    d->setze_effekte(false);
    EXPECT_TRUE(mixer.is_bus_muted("Effekte"));
    // Strengths above 1 are clamped before they are stored.
    d->setze_effekt_staerke(7.0);
    EXPECT_DOUBLE_EQ(d->effekt_staerke(), 1.0);
    // Every change is stored and saved at once.
    SaveSystem reread(save->save_path());
    reread.load_game();
    EXPECT_EQ(reread.data()["audio"]["effekte"], false);
    EXPECT_DOUBLE_EQ(engine::as_real(reread.data()["audio"]["effekt_staerke"]), 1.0);

    // Only the two switches stored: both strengths default to 0.45.
    save->data()["audio"] = Value{{"musik", true}, {"effekte", true}};
    // The getters follow the save data as it stands now: the 0.0 and 1.0 set above are gone with
    // the replaced entry.
    EXPECT_DOUBLE_EQ(d->musik_staerke(), 0.45);
    EXPECT_DOUBLE_EQ(d->effekt_staerke(), 0.45);
}

// The start mute covers both buses without being a stored setting. Switching the music on lifts it
// for the effects too, whose own switch was on all along.
TEST_F(AudioDirectorTest, MutedStartLastsUntilASettingChanges) {
    auto d = make(true);
    EXPECT_TRUE(mixer.is_bus_muted("Musik"));
    EXPECT_TRUE(mixer.is_bus_muted("Effekte"));
    EXPECT_FALSE(d->musik_an());
    d->setze_musik(true);
    EXPECT_FALSE(mixer.is_bus_muted("Musik"));
    EXPECT_FALSE(mixer.is_bus_muted("Effekte"));
    EXPECT_TRUE(d->effekte_an());
}

TEST_F(AudioDirectorTest, MusicLookupAndRepeatedRequests) {
    add_file("musik_menue.ogg", "audio/ton.ogg");
    add_file("musik_karte_1.mp3", "core/lied.mp3");
    add_file("musik_karte_2.mp3", "core/lied.mp3");
    add_file("musik_karte_4.mp3", "core/lied.mp3");  // after a gap: not part of the list
    auto d = make();
    // A single file without a number is a list of one title. The fade starts at its full length
    // and counts down.
    d->spiele_musik("menue");
    EXPECT_EQ(d->titel(), std::vector<std::filesystem::path>{audio / "musik_menue.ogg"});
    EXPECT_DOUBLE_EQ(d->blende_rest(), AudioDirector::BLENDE);

    run(*d, 0.5);
    const double fade = d->blende_rest();
    // Asking again for the running music must not restart the fade, or screens that repeat the
    // request would make it stutter.
    d->spiele_musik("menue");
    EXPECT_DOUBLE_EQ(d->blende_rest(), fade);

    // A name without files leaves the current music and its name alone, so the next request for
    // "menue" still counts as a repeat.
    d->spiele_musik("gibtsnicht");
    EXPECT_EQ(d->musik_name(), "menue");
    d->spiele_musik("menue");
    EXPECT_DOUBLE_EQ(d->blende_rest(), fade);

    d->spiele_musik("karte");
    EXPECT_EQ(d->titel().size(), 2u);
}

// A biome id from a remote override becomes part of the music's name.
TEST_F(AudioDirectorTest, NamesThatWouldLeaveTheSoundFolderPlayNothing) {
    engine::make_dirs(dir.path() / "x");
    add_file("musik_menue.ogg", "audio/ton.ogg");
    std::filesystem::copy_file(test::fixture("audio/ton.ogg"), dir.path() / "x.ogg");
    std::filesystem::copy_file(test::fixture("audio/ton.wav"), dir.path() / "x.wav");
    auto d = make();
    d->spiele_musik("menue");
    // Capturing starts after the valid request, so the warning found below belongs to the refused
    // names.
    engine::LogCapture log;
    d->spiele_musik("biom_../../x");
    d->spiele_musik("../x");
    EXPECT_EQ(d->musik_name(), "menue");
    d->spiele_ton("../x");
    EXPECT_EQ(playing_effects(*d), 0);
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "Unzulaessiger Name"));
}

TEST_F(AudioDirectorTest, CrossfadeBringsTheNewTrackUpAndStopsTheOld) {
    add_file("musik_a.ogg", "audio/ton.ogg");
    add_file("musik_b_1.mp3", "core/lied.mp3");
    auto d = make();
    d->spiele_musik("b");
    run(*d, 0.7);
    // Two players take turns. After the first request just one of them sounds, which tells the
    // test which index is the current one; the next track then uses 1 - now.
    const int now = d->musik_spieler(0).is_playing() ? 0 : 1;
    // The fade is gradual: about -20 dB after 0.7 s, and full level by 1.5 s.
    EXPECT_NEAR(d->musik_spieler(now).volume_db(), -20.0, 1.0);
    run(*d, 0.8);
    EXPECT_FLOAT_EQ(d->musik_spieler(now).volume_db(), 0.0f);
    d->spiele_musik("a");
    run(*d, 1.45);
    EXPECT_FALSE(d->musik_spieler(now).is_playing());
    EXPECT_FLOAT_EQ(d->musik_spieler(1 - now).volume_db(), 0.0f);
}

TEST_F(AudioDirectorTest, PlaylistNeverRepeatsATrackAndAdvancesBeforeTheEnd) {
    for (int i = 1; i <= 3; ++i)
        add_file("musik_menue_" + std::to_string(i) + ".mp3", "core/lied.mp3");
    // Draws that would repeat the track each time.
    draws = {1, 1, 0, 2, 2, 1, 0, 0};
    auto d = make();
    d->spiele_musik("menue");
    ASSERT_EQ(d->titel().size(), 3u);
    std::vector<int> order = {d->titel_index()};
    double length = 0.0;
    // 200 steps of 0.05 s limit the test to 10 s of sound, in which three changes must happen.
    for (int step = 0; step < 200 && order.size() < 4; ++step) {
        // Once the crossfade is over only the current track plays.
        const auto& current = d->musik_spieler(d->musik_spieler(0).is_playing() ? 0 : 1);
        const double before = current.position();
        length = current.length();
        run(*d, 0.05);
        // A remaining fade of exactly BLENDE after a step means that the tick in this step began a
        // new track, since any later tick has already shortened it. Step 0 is left out because the
        // first request starts a fade as well.
        if (d->blende_rest() == AudioDirector::BLENDE && step > 0) {
            // The next track started 1.6 s before the end of the current one.
            EXPECT_GE(before + 0.05, length - 1.6 - 1e-6);
            EXPECT_LT(before, length - 1.6 + 1e-6);
            order.push_back(d->titel_index());
        }
    }
    ASSERT_GT(length, 2.0);
    ASSERT_EQ(order.size(), 4u);
    for (std::size_t i = 1; i < order.size(); ++i)
        EXPECT_NE(order[i], order[i - 1]);
}

TEST_F(AudioDirectorTest, EffectsFindTheirFileOnceAndTheNinthStealsTheOldestPlayer) {
    add_file("ton_knopf.wav", "audio/ton.wav");
    add_file("ton_fenster_zu.ogg", "audio/ton.ogg");
    auto d = make();
    d->spiele_ton("fehlt");
    EXPECT_EQ(playing_effects(*d), 0);
    add_file("ton_fehlt.wav", "audio/ton.wav");
    d->spiele_ton("fehlt");  // the miss is remembered for the run
    EXPECT_EQ(playing_effects(*d), 0);

    // The starts lie 5 ms apart, so player 0 is about 40 ms in and the furthest along when the
    // ninth sound needs a place.
    for (int i = 0; i < 8; ++i) {
        d->spiele_ton("knopf", 1.0f, -2.0f);
        run(*d, 0.005, 0.005);
    }
    EXPECT_EQ(playing_effects(*d), 8);
    EXPECT_FLOAT_EQ(d->effekt_spieler(0).volume_db(), -2.0f);
    const double oldest = d->effekt_spieler(0).position();
    ASSERT_GT(oldest, d->effekt_spieler(7).position());
    d->spiele_ton("fenster_zu", 1.5f);
    // A position behind the old one shows that player 0 was restarted with the new sound. No
    // volume was passed, so "fenster_zu" gets its own level of -8 dB.
    EXPECT_LT(d->effekt_spieler(0).position(), oldest);
    EXPECT_FLOAT_EQ(d->effekt_spieler(0).volume_db(), -8.0f);
    EXPECT_FLOAT_EQ(d->effekt_spieler(0).pitch(), 1.5f);
}

TEST_F(AudioDirectorTest, ButtonsPlayKnopfOrTheirOwnTon) {
    add_file("ton_knopf.wav", "audio/ton.wav");
    add_file("ton_fenster_zu.ogg", "audio/ton.ogg");
    auto d = make();
    auto* plain = tree.root()->add_child<FakeButton>();
    auto* close = tree.root()->add_child<FakeButton>();
    // The "ton" entry picks the sound: missing means "knopf", an empty text means silence. The
    // buttons join the tree after start(), so they are connected as they enter.
    close->set_meta("ton", "fenster_zu");
    auto* shutter = tree.root()->add_child<FakeButton>();
    shutter->set_meta("ton", "");

    shutter->pressed.emit();
    EXPECT_EQ(playing_effects(*d), 0);
    plain->pressed.emit();
    ASSERT_EQ(playing_effects(*d), 1);
    EXPECT_FLOAT_EQ(d->effekt_spieler(0).volume_db(), 0.0f);
    close->pressed.emit();
    ASSERT_EQ(playing_effects(*d), 2);
    EXPECT_FLOAT_EQ(d->effekt_spieler(1).volume_db(), -8.0f);

    // A button that leaves and enters again is not connected twice.
    auto moved = tree.root()->remove_child(plain);
    tree.root()->add_child(std::move(moved));
    // One second lets the earlier sounds end; a doubled connection would then show as two playing
    // effects instead of one.
    run(*d, 1.0);
    ASSERT_EQ(playing_effects(*d), 0);
    plain->pressed.emit();
    EXPECT_EQ(playing_effects(*d), 1);
}

TEST_F(AudioDirectorTest, AmbienceLoopsUntilStopped) {
    add_file("ton_atmo_wasser.ogg", "audio/ton.ogg");
    auto d = make();
    d->starte_atmo("wasser");
    EXPECT_TRUE(d->atmo_spieler().is_playing());
    EXPECT_FLOAT_EQ(d->atmo_spieler().volume_db(), -19.0f);
    // Streamed, not held decoded for the whole dive.
    ASSERT_NE(d->atmo_spieler().sound(), nullptr);
    EXPECT_TRUE(d->atmo_spieler().sound()->streamed());
    run(*d, 0.1);
    const double pos = d->atmo_spieler().position();
    d->starte_atmo("wasser");  // already playing: not restarted
    EXPECT_DOUBLE_EQ(d->atmo_spieler().position(), pos);
    d->starte_atmo("wind");  // no file: the ambience stops
    EXPECT_FALSE(d->atmo_spieler().is_playing());
    d->starte_atmo("wasser", -10.0f);
    d->stoppe_atmo();
    EXPECT_FALSE(d->atmo_spieler().is_playing());
    EXPECT_TRUE(d->atmo_name().empty());
}

TEST_F(AudioDirectorTest, AmbienceFadesOutOverTheGivenTime) {
    add_file("ton_atmo_wasser.ogg", "audio/ton.ogg");
    auto d = make();
    d->starte_atmo("wasser", -10.0f);
    d->stoppe_atmo(1.0);
    // The name is cleared at once, while the sound itself fades on.
    EXPECT_TRUE(d->atmo_name().empty());
    run(*d, 0.5);
    EXPECT_TRUE(d->atmo_spieler().is_playing());
    // The level falls evenly in decibels: half of the second takes it from -10 to -25.
    EXPECT_NEAR(d->atmo_spieler().volume_db(), -25.0f, 0.5f);
    run(*d, 0.55);
    EXPECT_FALSE(d->atmo_spieler().is_playing());

    // Asked for again while fading: it plays on at its own level.
    d->starte_atmo("wasser", -10.0f);
    d->stoppe_atmo(1.0);
    run(*d, 0.5);
    // The new request has to cancel the fade. Running a full second goes past the old end, where a
    // fade still active would have stopped the player.
    d->starte_atmo("wasser", -12.0f);
    run(*d, 1.0);
    EXPECT_TRUE(d->atmo_spieler().is_playing());
    EXPECT_FLOAT_EQ(d->atmo_spieler().volume_db(), -12.0f);
}

}  // namespace
}  // namespace glimmaro
