/*
 * Tests the cloud backup of the save in two parts: the functions that pack, read, compare and
 * summarise records, and the running backup on a scripted game service. Signing in through
 * Bestenliste starts the comparison with the cloud. entscheiden then gives one of four answers:
 * upload, take the cloud copy, do nothing because both are equal, or let the player choose in a
 * window. The tests move clock and tree by hand and read the result from the fake service's call
 * list and uploads, the live save and the router.
 */
#include "core/Sicherung.h"

#include <gtest/gtest.h>

#include "core/Auswertung.h"
#include "core/Bestenliste.h"
#include "core/EventBus.h"
#include "core/SceneRouter.h"
#include "engine/core/Node.h"
#include "engine/core/SceneTree.h"
#include "engine/io/Log.h"
#include "support/FakeAnalytics.h"
#include "support/FakeGameServices.h"
#include "support/SpielWelt.h"
#include "ui/services/SpielstandWahl.h"

namespace glimmaro {
namespace {

using engine::Value;
using platform::GameService;

// A save with progress.
Value fortschritt(std::int64_t muscheln, std::int64_t tauchgaenge) {
    Value d = SaveSystem::default_data();
    d["shells"] = muscheln;
    d["statistik"]["tauchgaenge"] = tauchgaenge;
    d["codex"] = {{"clownfisch", {{"best_grade", "gold"}, {"photo_count", 3}}}};
    return d;
}

// Builds a record as it lies in the cloud. The format is a Value so that tests can pass an older
// number, a newer one or text, and the device id is a fixed one.
Value kopie(const Value& daten, double zeit, const Value& format = 1) {
    return Value{
        {"format", format}, {"zeit", zeit}, {"geraet", "ffffeeeeddddcccc"}, {"daten", daten}};
}

TEST(SicherungRecords, FingerprintLeavesOutWhatStaysOnTheDeviceAndSortsKeys) {
    // The two differ in key order and in the device-only keys testmodus and sicherung, and still
    // have to give the same fingerprint. Changing "a" to 2 afterwards shows that real content does
    // count.
    Value a = {{"b", {{"y", 1}, {"x", 2}}}, {"a", 1}, {"testmodus", true}};
    Value b = {{"a", 1}, {"b", {{"x", 2}, {"y", 1}}}, {"sicherung", {{"geraet", "1"}}}};
    EXPECT_EQ(Sicherung::fingerabdruck(a), Sicherung::fingerabdruck(b));
    EXPECT_EQ(Sicherung::fingerabdruck(a), R"({"a":1,"b":{"x":2,"y":1}})");
    b["a"] = 2;
    EXPECT_NE(Sicherung::fingerabdruck(a), Sicherung::fingerabdruck(b));

    Value d = fortschritt(5, 1);
    d["testmodus"] = true;
    d["sicherung"] = {{"geraet", "0123456789abcdef"}, {"wolke", 3.5}};
    // Takes the device id out of the sicherung block and then leaves that block and testmodus out
    // of daten, so neither reaches another device.
    const Value record = Sicherung::packen(d, 1234.5);
    EXPECT_EQ(record["format"], 1);
    EXPECT_EQ(record["zeit"], 1234.5);
    EXPECT_EQ(record["geraet"], "0123456789abcdef");
    EXPECT_FALSE(record["daten"].contains("testmodus"));
    EXPECT_FALSE(record["daten"].contains("sicherung"));
    EXPECT_EQ(Sicherung::geraet(d), "0123456789abcdef");
    EXPECT_EQ(Sicherung::wolke(d), 3.5);
    // Without a sicherung block the time of the last match is 0.0, which stands for no match so
    // far.
    EXPECT_EQ(Sicherung::wolke(Value::object()), 0.0);
}

// Broken text and JSON that is no object both come out as an empty object, which the decision
// treats like a missing copy.
TEST(SicherungRecords, ACloudRecordIsReadOnlyAsAnObjectOfBoundedSize) {
    EXPECT_EQ(Sicherung::lesen(""), Value::object());
    EXPECT_EQ(Sicherung::lesen("[1, 2]"), Value::object());
    EXPECT_EQ(Sicherung::lesen("{\"format\": 1"), Value::object());
    EXPECT_EQ(Sicherung::lesen(R"({"format": 1})"), (Value{{"format", 1}}));
    EXPECT_EQ(Sicherung::lesen(std::string(Sicherung::MAX_BYTES + 1, ' ')), Value::object());
}

TEST(SicherungRecords, TheDecisionTakesTheFirstRuleThatApplies) {
    Value lokal = fortschritt(100, 4);
    // This time differs from the one in the "last matched" row by 0.0000001 seconds. Doubles of
    // this size lie about 0.00000024 apart, so the two are at most one step from each other and
    // have to count as the same moment.
    lokal["sicherung"] = {{"wolke", 1796904000.123456}};
    Value falsche_art = fortschritt(7, 2);
    falsche_art["shells"] = "viele";
    struct Fall {
        const char* was;
        Value lokal;
        Value fern;
        const char* wahl;
    };
    // If the copy's time equals the last match, only this device has moved on and its save goes
    // up. With a copy time 1000 seconds away both sides have changed, and the player has to
    // choose. Copies with an unknown format or a value of the wrong kind are replaced and never
    // offered.
    const std::vector<Fall> faelle = {
        {"no copy", lokal, Value::object(), Sicherung::HOCH},
        {"another format", lokal, kopie(fortschritt(7, 2), 5.0, 0), Sicherung::HOCH},
        {"format as text", lokal, kopie(fortschritt(7, 2), 5.0, "1"), Sicherung::HOCH},
        {"daten no object", lokal, kopie(Value::array(), 5.0), Sicherung::HOCH},
        {"a key of the wrong kind", lokal, kopie(falsche_art, 5.0), Sicherung::HOCH},
        {"same save", lokal, kopie(Sicherung::packen(lokal, 1)["daten"], 5.0), Sicherung::GLEICH},
        {"empty here", SaveSystem::default_data(), kopie(fortschritt(7, 2), 5.0),
         Sicherung::RUNTER},
        {"empty there", lokal, kopie(SaveSystem::default_data(), 5.0), Sicherung::HOCH},
        {"last matched", lokal, kopie(fortschritt(7, 2), 1796904000.1234561), Sicherung::HOCH},
        {"both moved on", lokal, kopie(fortschritt(7, 2), 1796903000.0), Sicherung::WAEHLEN},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(Sicherung::entscheiden(f.lokal, f.fern), f.wahl) << f.was;

    // A newer version's copy is not for this build to read or to replace.
    Value neuer = fortschritt(7, 2);
    // Either sign is enough: a save_version above the current one inside daten, or a record format
    // above 1, as in the next check.
    neuer["save_version"] = SaveSystem::CURRENT_VERSION + 1;
    EXPECT_TRUE(Sicherung::neuer_als_wir(kopie(neuer, 5.0)));
    EXPECT_TRUE(Sicherung::neuer_als_wir(kopie(fortschritt(7, 2), 5.0, 2)));
    EXPECT_FALSE(Sicherung::neuer_als_wir(kopie(fortschritt(7, 2), 5.0)));
}

// Emptiness is judged by progress and not by the number of keys: the full new-game document is
// empty, while a single codex entry without any content is not.
TEST(SicherungRecords, EmptySaves) {
    EXPECT_TRUE(Sicherung::leer(SaveSystem::default_data()));
    EXPECT_TRUE(Sicherung::leer(Value::object()));
    EXPECT_TRUE(Sicherung::leer(Value{{"codex", Value::array()}}));
    EXPECT_FALSE(Sicherung::leer(Value{{"shells", 1}}));
    EXPECT_FALSE(Sicherung::leer(Value{{"statistik", {{"tauchgaenge", 1}}}}));
    EXPECT_FALSE(Sicherung::leer(Value{{"codex", {{"clownfisch", Value::object()}}}}));
}

TEST(SicherungRecords, TheSummaryReadsTheCopyAndLeavesTheLiveSaveAlone) {
    test::SpielWelt w;
    w.fish("clownfisch", "haeufig", 10);
    w.load();
    w.daten()["shells"] = 3;
    // Taken before the summary is made, to show afterwards that reading a foreign save neither
    // changes the live one nor writes a file.
    const std::string live = Sicherung::fingerabdruck(w.daten());
    Value d = fortschritt(2500, 9);
    d["prisma_shells"] = 12.0;
    d["punkte_gesamt"] = 2000;
    // Three entries give a futter of 2 below, so the number is not simply the length of the list.
    // The prisma value stored as 12.0 comes out as the whole number 12.
    d["booster"] = {{{"art", "pro"}, {"bis", -1}},
                    {{"art", "pro"}, {"bis", -1}},
                    {{"art", "klein"}, {"bis", -1}}};
    const Value summary = Sicherung::zusammenfassung(d);
    EXPECT_EQ(
        summary,
        (Value{{"rang", 3}, {"muscheln", 2500}, {"prisma", 12}, {"futter", 2}, {"arten", 1}}));
    EXPECT_EQ(Sicherung::fingerabdruck(w.daten()), live);
    EXPECT_FALSE(w.save_file_exists());
    // Something that is no object gives the lowest figures, here rang 1, instead of failing.
    EXPECT_EQ(Sicherung::zusammenfassung(Value::array())["rang"], 1);
}

TEST(SicherungRecords, DateTextFollowsTheLanguage) {
    const std::int64_t t = 1796904000;  // 2026-12-10 12:00 UTC
    // The second argument is the offset from UTC in seconds: 3600 turns 12:00 into 13:00, and
    // -1800 turns it into 11:30. A time of 0 means that none is known and gives a fixed text
    // instead of a date in 1970.
    EXPECT_EQ(SpielstandWahl::datum(t, 3600, "de_DE"), "10.12.2026 13:00");
    EXPECT_EQ(SpielstandWahl::datum(t, 0, "en"), "2026-12-10 12:00");
    EXPECT_EQ(SpielstandWahl::datum(t, -1800, "ja"), "2026/12/10 11:30");
    EXPECT_EQ(SpielstandWahl::datum(t, 0, "ar"), "10.12.2026 12:00");
    EXPECT_EQ(SpielstandWahl::datum(0, 0, "de"), "\xE2\x80\x93");
}

// The backup on a scripted Game Center or Play Games.
class BackupOnPhone : public ::testing::Test {
protected:
    explicit BackupOnPhone(GameService service) : service_(service) {}

    // The fake service and the router have to exist before start(), since the comparison may ask
    // the service and open a screen at once.
    void SetUp() override {
        w.load();
        fake = std::make_shared<test::FakeGameServices>(service_);
        fake->sign_in_result =
            platform::SignInReport{true, platform::ServicePlayer{"Ida", "p-ida"}};
        fake->player = platform::ServicePlayer{"Ida", "p-ida"};
        router = Registry::set(std::make_unique<SceneRouter>(&tree));
        // The backup only learns of the dive from the bus: a bare screen stands for it.
        router->set_screen(SceneRouter::Ziel::Dive,
                           [](SceneRouter&) { return std::make_unique<engine::Node>("dive"); });
        Registry::set(std::make_unique<Auswertung>(analytics.components()))->start();
    }

    bool apple() const { return service_ == GameService::GameCenter; }

    // Has to be called before start(), because signing in already reads the cloud. The handle
    // tells several copies apart in the recorded calls.
    void cloud(const Value& record, const std::string& handle = "c1") {
        fake->cloud.push_back({Sicherung::NAME, handle, engine::to_json_text(record, true), ""});
    }

    // Signs in, which starts the comparison.
    Sicherung& start() {
        Bestenliste::Options o;
        // Reports every environment variable as unset, so settings of the machine running the
        // tests have no effect.
        o.env = [](const std::string&) { return std::nullopt; };
        o.now = [this] { return w.clock.unix_time(); };
        o.testmodus = [] { return false; };
        o.dienst = fake;
        bl = Registry::set(std::make_unique<Bestenliste>(std::move(o)));
        bl->start(tree);
        backup = Registry::set(std::make_unique<Sicherung>(Sicherung::Options{fake, &w.clock}));
        backup->start(tree);
        // Connected before signing in, since the fake may answer within that call and a takeover
        // would otherwise go uncounted.
        backup->uebernommen.connect([this] { ++taken; });
        bl->anmelden();
        // Lets the tree run once without any time passing, so the interval between uploads starts
        // from zero.
        tree.step(0.0);
        return *backup;
    }

    // Moves the clock and the tree by the same half second, because the backup reads the clock
    // while the tree only gets the step length. run(30) makes 60 steps; the small margin keeps
    // rounding from adding another.
    void run(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += 0.5) {
            w.clock.advance(0.5);
            tree.step(0.5);
        }
    }

    // Skips a window that has been closed but not yet removed, whereas windows() below still
    // counts it. A test that expects no window therefore steps the tree once before counting.
    SpielstandWahl* window() {
        for (engine::Node* n : tree.root()->children()) {
            if (auto* found = dynamic_cast<SpielstandWahl*>(n);
                found && !found->is_queued_for_deletion())
                return found;
        }
        return nullptr;
    }
    int windows() {
        int n = 0;
        for (engine::Node* c : tree.root()->children())
            n += dynamic_cast<SpielstandWahl*>(c) != nullptr ? 1 : 0;
        return n;
    }
    // Reads the upload back through lesen, so what was sent also has to be a record the game can
    // read. An index without an upload throws.
    Value uploaded(std::size_t i) const { return Sicherung::lesen(fake->uploads.at(i)); }

    // Members are destroyed in reverse order, so the tree and its screens go before the world they
    // work on.
    test::SpielWelt w;
    engine::SceneTree tree;
    test::FakeAnalytics analytics;
    std::shared_ptr<test::FakeGameServices> fake;
    SceneRouter* router = nullptr;
    Bestenliste* bl = nullptr;
    Sicherung* backup = nullptr;
    int taken = 0;

private:
    GameService service_;
};

// Runs each of its tests once per service. The two fixtures after it serve behaviour that belongs
// to one service only: several copies side by side on Game Center, and conflicts reported by the
// server on Play Games.
class CloudBackup : public BackupOnPhone, public ::testing::WithParamInterface<GameService> {
protected:
    CloudBackup() : BackupOnPhone(GetParam()) {}
};
struct GameCenterBackup : BackupOnPhone {
    GameCenterBackup() : BackupOnPhone(GameService::GameCenter) {}
};
struct PlayGamesBackup : BackupOnPhone {
    PlayGamesBackup() : BackupOnPhone(GameService::PlayGames) {}
};

INSTANTIATE_TEST_SUITE_P(Services, CloudBackup,
                         ::testing::Values(GameService::GameCenter, GameService::PlayGames),
                         [](const auto& info) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, and each has to be unique.
                             return info.param == GameService::GameCenter
                                        ? std::string("GameCenter")
                                        : std::string("PlayGames");
                         });

TEST_P(CloudBackup, AFreshInstallTakesTheCloudCopyWithoutAsking) {
    w.daten()[Auswertung::FELD] = false;
    w.daten()["testmodus"] = true;
    const Value theirs = fortschritt(800, 12);
    cloud(kopie(theirs, 1796900000.5));
    Sicherung& s = start();
    EXPECT_EQ(s.system(), apple() ? "apple" : "google");
    // Game Center lists the copies before it reads them, while Play Games opens the one save by
    // its name.
    EXPECT_EQ(fake->save_calls[0], apple() ? "list" : std::string("open:") + Sicherung::NAME);
    EXPECT_EQ(taken, 1);
    EXPECT_TRUE(s.verglichen());
    EXPECT_EQ(router->last_target(), SceneRouter::Ziel::MainMenu);
    EXPECT_EQ(router->changes(), 1);
    const Value& now = w.daten();
    EXPECT_EQ(now["shells"], 800);
    EXPECT_EQ(now["save_version"], SaveSystem::CURRENT_VERSION);
    // This device's consent stays; the test mode does not come along.
    EXPECT_EQ(now[Auswertung::FELD], false);
    EXPECT_FALSE(w.state->testmodus());
    // The copy's own time becomes the time of the last match, so the next comparison sees that the
    // cloud has not moved since.
    EXPECT_EQ(Sicherung::wolke(now), 1796900000.5);
    EXPECT_EQ(Sicherung::geraet(now).size(), 16u);
    EXPECT_TRUE(w.save_file_exists());
    // Taken means matched: nothing to upload for it.
    EXPECT_TRUE(fake->uploads.empty());
}

TEST_P(CloudBackup, WithoutACloudCopyTheLocalSaveGoesUpAtOnce) {
    w.daten() = fortschritt(10, 1);
    w.daten()["testmodus"] = false;
    Sicherung& s = start();
    ASSERT_EQ(fake->uploads.size(), 1u);
    EXPECT_EQ(fake->save_calls.back(), std::string("write:") + Sicherung::NAME);
    const Value up = uploaded(0);
    EXPECT_EQ(up["format"], 1);
    EXPECT_DOUBLE_EQ(engine::as_real(up["zeit"]), w.clock.unix_time());
    EXPECT_EQ(up["geraet"], Sicherung::geraet(w.daten()));
    EXPECT_EQ(up["daten"]["shells"], 10);
    EXPECT_FALSE(up["daten"].contains("testmodus"));
    EXPECT_FALSE(up["daten"].contains("sicherung"));
    // A successful upload notes its own time as the last match. On the next start the copy's time
    // then agrees with it, and further local progress goes up without a question.
    EXPECT_EQ(Sicherung::wolke(w.daten()), engine::as_real(up["zeit"]));
    EXPECT_TRUE(s.verglichen());

    // Only the keys that stay on the device changed: nothing to upload.
    tree.notify(engine::AppNotification::Paused);
    const std::size_t sent = fake->uploads.size();
    w.daten()["testmodus"] = true;
    w.daten()["sicherung"]["wolke"] = 1.0;
    // Both changed keys lie outside the fingerprint, so even a check called directly finds nothing
    // new to send.
    s.pruefen(true);
    EXPECT_EQ(fake->uploads.size(), sent);
}

TEST_P(CloudBackup, ChangesGoUpAtMostOnceAMinuteAndAtOnceOnPause) {
    w.daten() = fortschritt(10, 1);
    start();
    ASSERT_EQ(fake->uploads.size(), 1u);
    w.daten()["shells"] = 11;
    // The first upload happened at second 0. The check after 30 seconds sees the change but is too
    // early, and the one after 60 seconds sends it. Pause and quit below do not wait, since the
    // game may not get another chance.
    run(Sicherung::PRUEF_ABSTAND);
    EXPECT_EQ(fake->uploads.size(), 1u);  // the 30-second check, within the minute
    run(Sicherung::PRUEF_ABSTAND);
    ASSERT_EQ(fake->uploads.size(), 2u);
    EXPECT_EQ(uploaded(1)["daten"]["shells"], 11);

    w.daten()["shells"] = 12;
    tree.notify(engine::AppNotification::Paused);
    ASSERT_EQ(fake->uploads.size(), 3u);
    w.daten()["shells"] = 13;
    tree.notify(engine::AppNotification::QuitRequest);
    EXPECT_EQ(fake->uploads.size(), 4u);
}

TEST_P(CloudBackup, AFailedUploadIsTriedAgainAfterTheMinute) {
    engine::LogCapture log;
    w.daten() = fortschritt(10, 1);
    fake->write_error = "kein Netz";
    start();
    // The fake records the attempt although it fails, so 1 counts tries and not successes. The
    // last match stays at 0.0.
    ASSERT_EQ(fake->uploads.size(), 1u);
    EXPECT_EQ(Sicherung::wolke(w.daten()), 0.0);
    EXPECT_EQ(log.contains(engine::LogLevel::Warning, "[Sicherung] Game Center sichern: kein Netz"),
              apple());
    // The failed attempt starts the minute just like a good one, so the check after 30 seconds
    // does not try again. Once the second try has succeeded, two further minutes bring no third,
    // because nothing has changed.
    run(Sicherung::PRUEF_ABSTAND);
    EXPECT_EQ(fake->uploads.size(), 1u);
    fake->write_error.clear();
    run(Sicherung::PRUEF_ABSTAND);
    ASSERT_EQ(fake->uploads.size(), 2u);
    EXPECT_GT(Sicherung::wolke(w.daten()), 0.0);
    run(Sicherung::MIN_ABSTAND * 2);
    EXPECT_EQ(fake->uploads.size(), 2u);
}

TEST_P(CloudBackup, LocalProgressAfterAMatchGoesUpWithoutAQuestion) {
    Value ours = fortschritt(500, 20);
    ours["sicherung"] = {{"geraet", "0123456789abcdef"}, {"wolke", 1796800000.25}};
    w.daten() = ours;
    // The copy carries exactly the time of the last match, so its smaller progress is known to be
    // older and gets overwritten without a window.
    cloud(kopie(fortschritt(300, 10), 1796800000.25));
    start();
    EXPECT_EQ(windows(), 0);
    ASSERT_EQ(fake->uploads.size(), 1u);
    EXPECT_EQ(uploaded(0)["daten"]["shells"], 500);
}

TEST_P(CloudBackup, TwoSavesWithProgressLetThePlayerChoose) {
    w.daten() = fortschritt(500, 20);
    w.daten()[Auswertung::FELD] = true;
    cloud(kopie(fortschritt(300, 10), 1796800000.0));
    Sicherung& s = start();
    ASSERT_NE(window(), nullptr);
    EXPECT_TRUE(s.waehlt());
    // Game Center is shown under its fixed name, while the other service is passed as a text key.
    EXPECT_EQ(window()->dienst, apple() ? "Game Center" : "UI_DIENST_GOOGLE");
    EXPECT_EQ(window()->hier["muscheln"], 500);
    EXPECT_EQ(window()->fern["muscheln"], 300);
    EXPECT_EQ(window()->fern_zeit, 1796800000);
    EXPECT_TRUE(fake->uploads.empty());
    // The window stays through a screen change; checks meanwhile start nothing.
    router->go_to_world_map();
    run(Sicherung::PRUEF_ABSTAND * 3);
    EXPECT_EQ(windows(), 1);
    // Game Center needed two calls, list and read, and Play Games one. Three further checks have
    // added none.
    EXPECT_EQ(fake->save_calls.size(), 1u + (apple() ? 1u : 0u));

    // false keeps the save of this device and uploads it at once, replacing the copy that was
    // turned down. Nothing is taken over, so the counter stays at 0.
    window()->waehlen(false);
    tree.step(0.0);
    EXPECT_EQ(windows(), 0);
    EXPECT_FALSE(s.waehlt());
    ASSERT_EQ(fake->uploads.size(), 1u);
    EXPECT_EQ(uploaded(0)["daten"]["shells"], 500);
    EXPECT_EQ(taken, 0);
    EXPECT_EQ(analytics.texts("sicherung", "wahl"), std::vector<std::string>{"geraet"});
}

TEST_P(CloudBackup, ChoosingTheCloudReplacesTheSave) {
    w.daten() = fortschritt(500, 20);
    w.daten()[Auswertung::FELD] = true;
    cloud(kopie(fortschritt(300, 10), 1796800000.0));
    start();
    ASSERT_NE(window(), nullptr);
    window()->waehlen(true);
    EXPECT_EQ(taken, 1);
    EXPECT_EQ(w.daten()["shells"], 300);
    EXPECT_EQ(w.daten()[Auswertung::FELD], true);
    EXPECT_EQ(router->last_target(), SceneRouter::Ziel::MainMenu);
    // After the takeover both sides are equal and there is nothing to upload. The consent set on
    // this device survives the replaced save.
    EXPECT_TRUE(fake->uploads.empty());
    EXPECT_EQ(analytics.texts("sicherung", "wahl"), std::vector<std::string>{"cloud"});
}

TEST_P(CloudBackup, ACloudChoiceDuringADiveWaitsForItsEnd) {
    w.daten() = fortschritt(500, 20);
    cloud(kopie(fortschritt(300, 10), 1796800000.0));
    // The dive starts before the sign-in, so the window appears while it is running. The choice is
    // accepted but only carried out after the dive has ended and its result has been handed on.
    router->start_dive("riff_1");
    start();
    ASSERT_NE(window(), nullptr);
    window()->waehlen(true);
    EXPECT_EQ(taken, 0);
    EXPECT_EQ(w.daten()["shells"], 500);
    w.bus->dive_finished.emit(Value::object());
    router->show_dive_result(Value::object());
    tree.step(0.0);
    EXPECT_EQ(taken, 1);
    EXPECT_EQ(w.daten()["shells"], 300);
    EXPECT_EQ(router->last_target(), SceneRouter::Ziel::MainMenu);
}

TEST_P(CloudBackup, ABrokenCloudCopyChangesNothingHere) {
    engine::LogCapture log;
    w.daten() = fortschritt(500, 20);
    Value broken = fortschritt(9999, 99);
    // Text where an object belongs makes the whole copy unusable, so even its much larger progress
    // is neither taken nor offered.
    broken["codex"] = "alles";
    cloud(kopie(broken, 1796800000.0));
    start();
    EXPECT_EQ(taken, 0);
    EXPECT_EQ(w.daten()["shells"], 500);
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "[Sicherung] Cloud-Kopie unbrauchbar"));
    // Replaced by the sound save of this device.
    ASSERT_EQ(fake->uploads.size(), 1u);
    EXPECT_EQ(uploaded(0)["daten"]["shells"], 500);
}

TEST_P(CloudBackup, ACopyOfANewerVersionIsNeverOverwritten) {
    engine::LogCapture log;
    w.daten() = fortschritt(500, 20);
    cloud(kopie(fortschritt(300, 10), 1796800000.0, 2));
    Sicherung& s = start();
    // The lock stops the regular check as well as the upload on pause, both of which are tried
    // below with a changed save. Progress made meanwhile stays on the device.
    EXPECT_TRUE(s.gesperrt());
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "neueren Version"));
    w.daten()["shells"] = 501;
    run(Sicherung::MIN_ABSTAND * 2);
    tree.notify(engine::AppNotification::Paused);
    EXPECT_TRUE(fake->uploads.empty());
    EXPECT_EQ(w.daten()["shells"], 501);
    EXPECT_EQ(windows(), 0);
}

TEST_P(CloudBackup, AFailedDownloadLeavesTheComparisonOpen) {
    engine::LogCapture log;
    w.daten() = fortschritt(500, 20);
    cloud(kopie(fortschritt(300, 10), 1796800000.0));
    if (apple())
        fake->list_error = "offline";
    else
        fake->open_error = "offline";
    Sicherung& s = start();
    EXPECT_FALSE(s.verglichen());
    EXPECT_FALSE(s.laedt());
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "[Sicherung]"));
    // Without a finished comparison nothing may go up, not even on pause, because the upload could
    // replace a copy nobody has seen. The next check after 30 seconds tries the download again and
    // then finds two saves to choose from.
    tree.notify(engine::AppNotification::Paused);
    EXPECT_TRUE(fake->uploads.empty());

    fake->list_error.clear();
    fake->open_error.clear();
    run(Sicherung::PRUEF_ABSTAND);
    EXPECT_TRUE(s.waehlt());
}

TEST_P(CloudBackup, NoServiceAnswerMeansNoUploadYet) {
    w.daten() = fortschritt(500, 20);
    fake->answers = test::FakeGameServices::Answer::Later;
    Sicherung& s = start();
    // Answers the waiting calls one at a time until the sign-in is through and leaves the download
    // behind it unanswered. The check on waiting() ends the loop if the sign-in never succeeds.
    while (!bl->angemeldet() && fake->waiting() > 0)
        fake->answer(0);
    ASSERT_TRUE(bl->angemeldet());
    EXPECT_TRUE(s.laedt());
    // A running download is not started twice, and nothing goes up before it ends.
    const std::size_t calls = fake->save_calls.size();
    run(Sicherung::PRUEF_ABSTAND * 2);
    tree.notify(engine::AppNotification::Paused);
    EXPECT_EQ(fake->save_calls.size(), calls);
    EXPECT_TRUE(fake->uploads.empty());
}

TEST_F(GameCenterBackup, TwoCopiesAreComparedByTimeAndResolvedByTheNextUpload) {
    Value ours = fortschritt(500, 20);
    // Matches the time of the copy "neu". Only if the newer copy is compared does the save go up
    // without a question; "alt" has another time and would open the window. The upload then
    // replaces both copies with one, recorded as "resolve:2".
    ours["sicherung"] = {{"wolke", 1796800000.0}};
    w.daten() = ours;
    cloud(kopie(fortschritt(300, 10), 1796700000.0), "alt");
    cloud(kopie(fortschritt(400, 15), 1796800000.0), "neu");
    start();
    EXPECT_EQ(fake->save_calls,
              (std::vector<std::string>{"list", "read:alt", "read:neu", "resolve:2"}));
    EXPECT_EQ(windows(), 0);
    ASSERT_EQ(fake->cloud.size(), 1u);
    EXPECT_EQ(Sicherung::lesen(*fake->cloud[0].data)["daten"]["shells"], 500);

    // The next upload is a plain save again.
    w.daten()["shells"] = 501;
    tree.notify(engine::AppNotification::Paused);
    EXPECT_EQ(fake->save_calls.back(), std::string("write:") + Sicherung::NAME);
}

TEST_F(GameCenterBackup, OneUnreadableCopyLeavesTheComparisonOpen) {
    w.daten() = fortschritt(500, 20);
    cloud(kopie(fortschritt(300, 10), 1796700000.0), "lesbar");
    // A copy without data but with an error. The other one could be read, but the unreadable one
    // might be newer, so nothing is decided or uploaded.
    fake->cloud.push_back({Sicherung::NAME, "kaputt", std::nullopt, "Zeitueberschreitung"});
    Sicherung& s = start();
    EXPECT_FALSE(s.verglichen());
    EXPECT_EQ(windows(), 0);
    EXPECT_TRUE(fake->uploads.empty());
}

TEST_F(PlayGamesBackup, AConflictDecidesAgainOnTheServersCopy) {
    w.daten() = fortschritt(500, 20);
    Sicherung& s = start();
    ASSERT_EQ(fake->uploads.size(), 1u);
    // The server's copy has a different time from the upload just made, so the decision runs again
    // and asks the player, although the comparison was already settled.
    fake->report_conflict(engine::to_json_text(kopie(fortschritt(300, 10), 1796700000.0), true));
    EXPECT_TRUE(s.waehlt());
    EXPECT_EQ(windows(), 1);
    // Another conflict while the window is open opens no second one.
    fake->report_conflict(engine::to_json_text(kopie(fortschritt(200, 5), 1796700001.0), true));
    EXPECT_EQ(windows(), 1);
    EXPECT_EQ(window()->fern["muscheln"], 300);
}

TEST(SicherungOff, WithoutAServiceTheBackupStaysOff) {
    test::SpielWelt w;
    w.load();
    engine::SceneTree tree;
    // Without a service start() leaves the backup switched off: it has no system name, and a
    // direct check begins no download.
    Sicherung s(Sicherung::Options{nullptr, &w.clock});
    s.start(tree);
    EXPECT_TRUE(s.system().empty());
    s.pruefen(true);
    EXPECT_FALSE(s.laedt());
    EXPECT_FALSE(s.verglichen());
}

}  // namespace
}  // namespace glimmaro
