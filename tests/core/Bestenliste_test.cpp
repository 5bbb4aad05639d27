#include "core/Bestenliste.h"

#include <gtest/gtest.h>

#include "content/ContentDB.h"
#include "core/Registry.h"
#include "core/SaveSystem.h"
#include "economy/SaisonPass.h"
#include "engine/core/SceneTree.h"
#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "support/FakeGameServices.h"
#include "support/SpielWelt.h"
#include "support/TestPaths.h"

namespace glimmaro {
namespace {

using engine::Value;

class BestenlisteTest : public ::testing::Test {
protected:
    void SetUp() override {
        save = Registry::set(std::make_unique<SaveSystem>(dir.path() / "save.json"));
        save->load_game();
    }
    void TearDown() override {
        Registry::reset(ContentDB::kName);
        Registry::reset(SaveSystem::kName);
    }
    std::unique_ptr<Bestenliste> make(bool attrappe, std::optional<std::string> rang = {}) {
        Bestenliste::Options o;
        o.env = [attrappe, rang](const std::string& name) -> std::optional<std::string> {
            if (name == Bestenliste::kAttrappeVariable && attrappe)
                return "1";
            if (name == Bestenliste::kRangVariable)
                return rang;
            return std::nullopt;
        };
        o.now = [] { return 1'900'000'000.0; };  // every packaged season has ended
        o.testmodus = [] { return false; };
        // This fixture sets up no GameState, so unlocked pictures end up in a list. The lambda
        // holds this, so the board must not outlive the fixture.
        o.bild_freischalten = [this](const std::string& bild) { unlocked.push_back(bild); };
        return std::make_unique<Bestenliste>(std::move(o));
    }
    void load_seasons() {
        ContentDB::Options options;
        options.content_dir = test::data_dir() / "content";
        options.picture_dir = test::data_dir() / "assets" / "ki";
        Registry::set(std::make_unique<ContentDB>(nullptr, options));
    }

    test::TempDir dir;
    // Not owned: the Registry holds the object, and the pointer is dead after TearDown.
    SaveSystem* save = nullptr;
    std::vector<std::string> unlocked;
};

TEST_F(BestenlisteTest, DesktopWithoutTheVariableReportsItsFailedSignIn) {
    auto b = make(false);
    std::vector<bool> reports;
    b->anmeldung_geaendert.connect([&](bool on) { reports.push_back(on); });
    engine::SceneTree tree;
    b->start(tree);
    // 180 steps of 1/60 s are 3 seconds, enough to pass the sign-in attempt that comes 2 seconds
    // after start().
    for (int i = 0; i < 180; ++i)
        tree.step(1.0 / 60.0);
    EXPECT_EQ(b->system(), "attrappe");
    EXPECT_FALSE(b->angemeldet());
    EXPECT_TRUE(b->spitzname().empty());
    // The silent attempt has a result, and the tour's name step waits for it.
    EXPECT_EQ(reports, std::vector<bool>{false});
}

TEST_F(BestenlisteTest, StandInSignsInTwoSecondsAfterStartAndFillsAnEmptyName) {
    auto b = make(true);
    std::vector<bool> reports;
    b->anmeldung_geaendert.connect([&](bool on) { reports.push_back(on); });
    engine::SceneTree tree;
    b->start(tree);
    // 110 steps are 1.83 s, just before the attempt at 2 s. The 20 steps further down bring the
    // total to 130, or 2.17 s, just after it.
    for (int i = 0; i < 110; ++i)
        tree.step(1.0 / 60.0);
    EXPECT_FALSE(b->angemeldet());
    for (int i = 0; i < 20; ++i)
        tree.step(1.0 / 60.0);
    EXPECT_TRUE(b->angemeldet());
    EXPECT_EQ(b->spitzname(), "Kapitaen");
    EXPECT_EQ(reports, std::vector<bool>{true});
    EXPECT_EQ(save->data()["profil"]["name"], "Kapitaen");
    // Taking over the name must also write the save, not just change it in memory.
    EXPECT_TRUE(engine::file_exists(save->save_path()));

    // A repeated result only reports again; a name the player set stays.
    save->data()["profil"]["name"] = "Ida";
    b->anmelden();
    EXPECT_EQ(reports, (std::vector<bool>{true, true}));
    EXPECT_EQ(save->data()["profil"]["name"], "Ida");
}

TEST_F(BestenlisteTest, CrownsAreCountedFromTheSaveKey) {
    EXPECT_TRUE(Bestenliste::ist_krone("profil_krone_gold"));
    EXPECT_TRUE(Bestenliste::ist_krone("profil_krone_bronze"));
    EXPECT_FALSE(Bestenliste::ist_krone("profil_kapitaen"));
    EXPECT_EQ(Bestenliste::kronen_anzahl("profil_krone_silber"), 0);
    // The count is stored as 2.0 and must still read as the whole number 2, since numbers in a
    // save may come back as floating point.
    save->data()["bestenliste"] = Value{{"kronen", {{"profil_krone_silber", 2.0}}}};
    EXPECT_EQ(Bestenliste::kronen_anzahl("profil_krone_silber"), 2);
    EXPECT_EQ(Bestenliste::kronen_anzahl("profil_krone_gold"), 0);
    // A list where an object belongs stands for a damaged save. It has to count as no crowns
    // instead of failing.
    save->data()["bestenliste"] = Value::array();
    EXPECT_EQ(Bestenliste::kronen_anzahl("profil_krone_silber"), 0);
}

// Covers the path from a recorded rank to the crown: the signal, the unlocked picture, the record
// per season and the queue of crowns still to be shown. It needs no sign-in and no loaded content,
// because krone_eintragen is called directly.
TEST_F(BestenlisteTest, RankTwoGivesOneSilverCrownOnce) {
    auto b = make(true);
    std::vector<std::pair<std::string, std::int64_t>> crowns;
    b->krone_vergeben.connect(
        [&](const std::string& id, std::int64_t rang) { crowns.emplace_back(id, rang); });
    b->krone_eintragen("2026-09", 2);
    b->krone_eintragen("2026-09", 1);  // a season is final once evaluated
    b->krone_eintragen("2026-12", 0);  // no rank found: recorded, no crown
    EXPECT_EQ(crowns, (std::vector<std::pair<std::string, std::int64_t>>{{"2026-09", 2}}));
    EXPECT_EQ(unlocked, std::vector<std::string>{"profil_krone_silber"});
    const Value& record = save->data()["bestenliste"];
    EXPECT_EQ(engine::as_int(record["ausgewertet"]["2026-09"]), 2);
    EXPECT_EQ(engine::as_int(record["ausgewertet"]["2026-12"]), 0);
    EXPECT_EQ(Bestenliste::kronen_anzahl("profil_krone_silber"), 1);

    // Fetching a crown takes it off the queue. Only one comes out although two seasons were
    // recorded, as rank 0 queues nothing.
    EXPECT_EQ(b->naechste_krone_zeigen(), (Value{{"saison", "2026-09"}, {"rang", 2}}));
    const std::string written = engine::read_text(save->save_path()).value_or("");
    // With nothing left to show the call must not change the save file either, so its text is
    // compared before and after.
    EXPECT_TRUE(b->naechste_krone_zeigen().empty());
    EXPECT_EQ(engine::read_text(save->save_path()).value_or(""), written);
}

// The fixed clock lies after the end of the packaged seasons, so one sign-in evaluates them all.
// With rank 1 the number of gold crowns equals the number of seasons, whatever the content holds.
TEST_F(BestenlisteTest, StandInEvaluatesEndedSeasonsWithTheRankOfTheVariable) {
    load_seasons();
    const auto seasons = Registry::get<ContentDB>()->seasons();
    ASSERT_FALSE(seasons.empty());
    auto b = make(true, "1");
    b->anmelden();
    // A reference into the save data. The erase further down removes what it points to, so it must
    // not be read after that.
    const Value& done = save->data()["bestenliste"]["ausgewertet"];
    EXPECT_EQ(done.size(), seasons.size());
    EXPECT_EQ(Bestenliste::kronen_anzahl("profil_krone_gold"),
              static_cast<std::int64_t>(seasons.size()));

    // Without the variable the rank is 7: recorded, no crown.
    save->data().erase("bestenliste");
    // A fresh board is needed here: the first one is already signed in, and a repeated sign-in
    // would report without evaluating again.
    auto other = make(true);
    other->anmelden();
    EXPECT_EQ(engine::as_int(save->data()["bestenliste"]["ausgewertet"].front()), 7);
    EXPECT_EQ(Bestenliste::kronen_anzahl("profil_krone_gold"), 0);
}

// One answer of liste_geladen, kept as copies so that the checks can run after the signal has
// returned.
struct Geladen {
    std::string liste;
    std::string bereich;
    Value eintraege;
    Value eigener;
};

// The connection writes through a reference, so out has to stay alive as long as answers can
// arrive.
void record_answers(Bestenliste& b, std::vector<Geladen>& out) {
    b.liste_geladen.connect([&out](const std::string& liste, const std::string& bereich,
                                   const Value& eintraege, const Value& eigener) {
        out.push_back({liste, bereich, eintraege, eigener});
    });
}

// Steps in tenths of a second. The sum of 0.1 is not exact, so a run can take one step more than
// expected: ten additions give slightly less than 1.0, and run(tree, 1.0) makes 11 steps. The
// callers leave room for that around each time limit.
void run(engine::SceneTree& tree, double seconds) {
    for (double t = 0; t < seconds; t += 0.1)
        tree.step(0.1);
}

TEST_F(BestenlisteTest, StandAloneListsAreMadeUpAndAnsweredAtTheEndOfTheFrame) {
    load_seasons();
    auto b = make(true);
    engine::SceneTree tree;
    b->start(tree);
    std::vector<Geladen> answers;
    record_answers(*b, answers);

    // Signed out: answered at once, empty.
    b->laden("saison");
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_TRUE(answers[0].eintraege.empty());
    EXPECT_TRUE(answers[0].eigener.empty());

    b->anmelden();
    // The saved season must carry the id of the running one, so it is taken from SaisonPass
    // instead of being written out. The 50000 points are the value that later appears in the
    // player's own row.
    save->data()["saison"] = {{"id", engine::as_text(SaisonPass().saison()["id"])},
                              {"punkte", 50000},
                              {"abgeholt", Value::array()}};
    b->laden("saison");
    b->laden("saison", Bestenliste::FREUNDE);
    // Of the three requests only this one is answered before the frame ends, which makes two
    // answers so far. The other two follow in the order they were asked for, at index 2 and 3.
    b->laden("lexikon");  // no id for it: at once and empty
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[1].liste, "lexikon");
    EXPECT_TRUE(answers[1].eintraege.empty());
    tree.step(1.0 / 60.0);
    ASSERT_EQ(answers.size(), 4u);

    const Geladen& alle = answers[2];
    EXPECT_EQ(alle.bereich, "alle");
    ASSERT_EQ(alle.eintraege.size(), 13u);
    std::vector<std::int64_t> values;
    for (const Value& row : alle.eintraege)
        values.push_back(engine::as_int(row["wert"]));
    // Twelve made-up rows run from 13 times 9000 down to 2 times 9000. The player's 50000 is
    // sorted in between 54000 and 45000, which gives index 8 and rank 9.
    EXPECT_EQ(values, (std::vector<std::int64_t>{117000, 108000, 99000, 90000, 81000, 72000, 63000,
                                                 54000, 50000, 45000, 36000, 27000, 18000}));
    EXPECT_EQ(alle.eigener["rang"], 9);
    EXPECT_EQ(alle.eigener["name"], "Kapitaen");
    EXPECT_EQ(alle.eintraege[8], alle.eigener);
    EXPECT_EQ(alle.eintraege[0]["karte"]["bild"], "profil_krone_gold");
    EXPECT_EQ(alle.eintraege[0]["karte"]["gold"], 3);
    EXPECT_EQ(alle.eintraege[0]["karte"]["level"], 62);

    const Geladen& freunde = answers[3];
    EXPECT_EQ(freunde.bereich, "freunde");
    ASSERT_EQ(freunde.eintraege.size(), 7u);
    // The friends' list starts lower, at 63000, so just two rows lie above 50000 and the player
    // comes third.
    EXPECT_EQ(freunde.eintraege[0]["wert"], 7 * 9000);
    EXPECT_EQ(freunde.eigener["rang"], 3);
}

// Rank 0 means the service gave no rank. With value 0 as well there is no entry at all, but with a
// value, such as 250, there is one marked as hidden. A real rank leaves the mark out entirely, so
// readers test for the key.
TEST(BestenlisteOwnEntry, RulesForHiddenRanksAndRowsOfThePlayer) {
    EXPECT_TRUE(Bestenliste::eigener_eintrag(0, 0, "", "Ida").empty());
    const Value hidden = Bestenliste::eigener_eintrag(0, 250, "", "Ida");
    EXPECT_EQ(hidden["rang"], 0);
    EXPECT_EQ(hidden["wert"], 250);
    EXPECT_EQ(hidden["verborgen"], true);
    EXPECT_EQ(hidden["karte"], Value::object());
    EXPECT_FALSE(Bestenliste::eigener_eintrag(3, 250, "", "Ida").contains("verborgen"));

    const Value rows = {{{"rang", 1}, {"ich", false}}, {{"rang", 4}, {"ich", true}}};
    // An own entry without a rank, hidden or empty, is replaced by the row marked "ich", here the
    // one at rank 4. An entry that has a rank wins over the rows, and a hidden one stays when
    // there is no such row.
    EXPECT_EQ(Bestenliste::eigener_aus_liste(hidden, rows), rows[1]);
    EXPECT_EQ(Bestenliste::eigener_aus_liste(Value::object(), rows), rows[1]);
    const Value ranked = {{"rang", 7}};
    EXPECT_EQ(Bestenliste::eigener_aus_liste(ranked, rows), ranked);
    EXPECT_EQ(Bestenliste::eigener_aus_liste(hidden, Value::array()), hidden);
}

// The phone paths, for Game Center and for Play Games, on a scripted service.
class LeaderboardOnPhone : public ::testing::Test {
protected:
    explicit LeaderboardOnPhone(platform::GameService service) : service_(service) {}

    // Sets up two seasons with a list id for each service. By the clock of w the September season
    // is over and the December one is running, so s09 gets the crown check and s12 the points. The
    // content files are written before a test calls make().
    void SetUp() override {
        w.season("2026-09", {{"beginn", "2026-09-01"},
                             {"ende", "2026-11-30"},
                             {"bestenliste", {{"apple", "gc.s09"}, {"google", "gp_s09"}}}});
        w.season("2026-12", {{"beginn", "2026-12-01"},
                             {"ende", "2027-03-14"},
                             {"bestenliste", {{"apple", "gc.s12"}, {"google", "gp_s12"}}}});
        w.load();
        engine::write_text(w.dir.path() / "content" / Bestenliste::KONFIG,
                           Value{{"apple", {{"taucherlevel", "gc.tl"}, {"auftraege", "gc.af"}}},
                                 {"google", {{"taucherlevel", "gp_tl"}, {"auftraege", "gp_af"}}}}
                               .dump());
        engine::write_text(
            w.dir.path() / "content" / Profilkarte::DATEI,
            Value{{"bilder", {"profil_bullauge", "profil_kapitaen"}}, {"abzeichen", {"arten_1"}}}
                .dump());
        // These values become submissions: 700 points go to the running season's list, because the
        // id matches, and 4000 to "taucherlevel". No missions are set, so "auftraege" stays at 0.
        w.daten()["saison"] = {{"id", "2026-12"}, {"punkte", 700}, {"abgeholt", Value::array()}};
        w.daten()["punkte_gesamt"] = 4000;
        fake = std::make_shared<test::FakeGameServices>(service_);
        // Game Center names the player in the sign-in report itself. Play Games reports only the
        // success, and the name has to be loaded afterwards from fake->player.
        fake->sign_in_result =
            platform::SignInReport{true, apple() ? std::optional(spieler) : std::nullopt};
        fake->player = spieler;
    }

    bool apple() const { return service_ == platform::GameService::GameCenter; }
    std::string id(const std::string& kurz) const { return (apple() ? "gc." : "gp_") + kurz; }

    // The board belongs to the fixture and the caller gets a reference. The signals are connected
    // after start(), which loses nothing because the first attempt comes 2 seconds later or when a
    // test calls anmelden(). Anything sign-in depends on, such as own scores or missing lists,
    // must be set in the fake before that.
    Bestenliste& make() {
        Bestenliste::Options o;
        o.env = [](const std::string&) { return std::nullopt; };
        o.now = [this] { return w.clock.unix_time(); };
        o.testmodus = [] { return false; };
        o.bild_freischalten = [this](const std::string& bild) {
            w.state->profilbild_freischalten(bild);
        };
        // Shared with the board, so a test can still script the service and read its recorded
        // calls while the board is using it.
        o.dienst = fake;
        b = std::make_unique<Bestenliste>(std::move(o));
        b->start(tree);
        record_answers(*b, answers);
        b->anmeldung_geaendert.connect([this](bool on) { reports.push_back(on); });
        b->krone_vergeben.connect([this](const std::string& saison, std::int64_t rang) {
            crowns.emplace_back(saison, rang);
        });
        return *b;
    }

    platform::Score row(std::int64_t rank, std::int64_t value, const std::string& name,
                        std::int64_t card = 0) const {
        platform::Score s;
        s.rank = rank;
        s.value = value;
        s.player_name = name;
        // The player's nickname gets the player's id and other names get a different one, which is
        // how a row can be recognised as the player's own.
        s.player_id = name == spieler.nickname ? spieler.id : "x" + name;
        // Game Center carries the card as a number in the context, Play Games as text in the tag.
        // Card 0 stands for no card and leaves the tag empty.
        if (apple())
            s.context = static_cast<std::uint64_t>(card);
        else
            s.tag = card == 0 ? "" : Profilkarte::als_text(card);
        return s;
    }
    // The player's own score as each service gives it.
    void own(const std::string& liste_id, std::int64_t rank, std::int64_t value,
             platform::Scope scope = platform::Scope::Everyone) {
        // Game Center returns the own score together with the page of rows, Play Games through a
        // separate request. The scope is part of the key in both, so a score set for everyone does
        // not show up among friends.
        if (apple())
            fake->pages[{liste_id, scope}].own = row(rank, value, spieler.nickname);
        else
            fake->own_scores[{liste_id, scope}] = row(rank, value, spieler.nickname);
    }

    test::SpielWelt w;
    // At 38 characters the nickname is longer than the save takes. The profile name is cut to 24,
    // while spitzname() keeps it whole.
    platform::ServicePlayer spieler{"Ida Tiefenrausch-Meeresgrundforscherin", "p-ida"};
    std::shared_ptr<test::FakeGameServices> fake;
    engine::SceneTree tree;
    // Declared after w, fake and tree, so it is destroyed before them; its callbacks and its
    // service use them.
    std::unique_ptr<Bestenliste> b;
    std::vector<Geladen> answers;
    std::vector<bool> reports;
    std::vector<std::pair<std::string, std::int64_t>> crowns;

private:
    platform::GameService service_;
};

class PhoneLeaderboard : public LeaderboardOnPhone,
                         public ::testing::WithParamInterface<platform::GameService> {
protected:
    // GetParam() is static, so it can be used here before the base class exists. The service has
    // to be known this early because SetUp() chooses the reports by it.
    PhoneLeaderboard() : LeaderboardOnPhone(GetParam()) {}
};
// For behaviour that just one service has. These two fixtures fix the service, so their tests use
// TEST_F.
struct GameCenterLeaderboard : LeaderboardOnPhone {
    GameCenterLeaderboard() : LeaderboardOnPhone(platform::GameService::GameCenter) {}
};
struct PlayGamesLeaderboard : LeaderboardOnPhone {
    PlayGamesLeaderboard() : LeaderboardOnPhone(platform::GameService::PlayGames) {}
};

INSTANTIATE_TEST_SUITE_P(Services, PhoneLeaderboard,
                         ::testing::Values(platform::GameService::GameCenter,
                                           platform::GameService::PlayGames),
                         [](const auto& info) {
                             // The text becomes the end of the test's name, in place of a bare
                             // index. GoogleTest accepts only letters, digits and underscores
                             // there, and each name must be unique.
                             return info.param == platform::GameService::GameCenter
                                        ? std::string("GameCenter")
                                        : std::string("PlayGames");
                         });

TEST_P(PhoneLeaderboard, SignInSubmitsTheListsInOrderWithTheCardButNoZero) {
    Bestenliste& bl = make();
    EXPECT_EQ(bl.system(), apple() ? "apple" : "google");
    // 19 steps reach 1.9 s and must not have asked yet. Two more reach 2.1 s, past the attempt at
    // 2 s.
    run(tree, 1.9);
    EXPECT_TRUE(fake->sign_ins.empty());
    run(tree, 0.2);
    ASSERT_EQ(fake->sign_ins, std::vector<bool>{false});
    EXPECT_TRUE(bl.angemeldet());
    EXPECT_EQ(reports, std::vector<bool>{true});
    EXPECT_EQ(bl.spitzname(), spieler.nickname);
    EXPECT_EQ(w.daten()["profil"]["name"], "Ida Tiefenrausch-Meeresg");
    if (apple()) {
        ASSERT_EQ(fake->board_loads.size(), 1u);
        // The running season comes first, then the two lasting lists, then the ended season, which
        // is needed only for its crown check.
        EXPECT_EQ(fake->board_loads[0],
                  (std::vector<std::string>{"gc.s12", "gc.tl", "gc.af", "gc.s09"}));
        EXPECT_EQ(bl.gc_spieler()->id, "p-ida");
    } else {
        EXPECT_EQ(fake->player_loads, 1);
        EXPECT_FALSE(bl.gc_spieler());
    }

    // No missions done: "auftraege" is 0 and stays unsent.
    const std::int64_t card = Profilkarte::packen(Profilkarte::eigene());
    ASSERT_EQ(fake->submissions.size(), 2u);
    EXPECT_EQ(fake->submissions[0].id, id("s12"));
    EXPECT_EQ(fake->submissions[0].value, 700);
    EXPECT_EQ(fake->submissions[1].id, id("tl"));
    EXPECT_EQ(fake->submissions[1].value, 4000);
    // The same card travels in one field per service, and the other field has to stay empty.
    for (const auto& sent : fake->submissions) {
        EXPECT_EQ(sent.context, apple() ? static_cast<std::uint64_t>(card) : 0u);
        EXPECT_EQ(sent.tag, apple() ? "" : Profilkarte::als_text(card));
    }

    // A second positive result only reports.
    bl.anmelden();
    EXPECT_EQ(reports, (std::vector<bool>{true, true}));
    EXPECT_EQ(fake->submissions.size(), 2u);

    // A sign-out and a new sign-in submit again.
    fake->sign_in_reported.emit(platform::SignInReport{false, std::nullopt});
    EXPECT_FALSE(bl.angemeldet());
    bl.anmelden();
    EXPECT_EQ(reports, (std::vector<bool>{true, true, false, true}));
    // Two lists are sent per change to signed in, so the second change brings the total from 2 to
    // 4.
    EXPECT_EQ(fake->submissions.size(), 4u);
}

TEST_P(PhoneLeaderboard, FailuresAreOnlyLogged) {
    engine::LogCapture log;
    fake->submit_error = "offline";
    fake->sign_in_result.reset();
    Bestenliste& bl = make();
    fake->sign_in_failed.emit("abgelehnt");
    EXPECT_TRUE(reports.empty());
    EXPECT_TRUE(
        log.contains(engine::LogLevel::Warning, apple() ? "[Bestenliste] Game Center: abgelehnt"
                                                        : "[Bestenliste] Play Games: abgelehnt"));
    // Submitting starts with this report and fails, yet the sign-in stands: the error ends in the
    // log.
    fake->sign_in_reported.emit(platform::SignInReport{true, spieler});
    EXPECT_TRUE(bl.angemeldet());
    EXPECT_TRUE(
        log.contains(engine::LogLevel::Warning, "[Bestenliste] Melden fehlgeschlagen: offline"));
}

TEST_P(PhoneLeaderboard, ListsLoadByScopeWithTheOwnEntryAndTheCards) {
    Bestenliste& bl = make();
    bl.anmelden();
    // The card is packed into one number here and must come back as fields in the answer, whether
    // it travelled as a number or as text.
    const std::int64_t card = Profilkarte::packen(
        Value{{"bild", "profil_kapitaen"}, {"gold", 2}, {"sterne", 90}, {"level", 12}});
    fake->pages[{id("tl"), platform::Scope::Friends}].rows = {
        row(1, 9000, "Ozeanolli", card), row(2, 4000, spieler.nickname), row(3, 10, "Kiemenkim")};
    own(id("tl"), 2, 4000, platform::Scope::Friends);

    bl.laden("taucherlevel", Bestenliste::FREUNDE);
    EXPECT_EQ(fake->score_loads.back().id, id("tl"));
    EXPECT_EQ(fake->score_loads.back().scope, platform::Scope::Friends);
    EXPECT_EQ(fake->score_loads.back().count, apple() ? 50 : 25);
    ASSERT_EQ(answers.size(), 1u);
    const Geladen& a = answers[0];
    EXPECT_EQ(a.liste, "taucherlevel");
    EXPECT_EQ(a.bereich, "freunde");
    ASSERT_EQ(a.eintraege.size(), 3u);
    EXPECT_EQ(a.eintraege[0]["name"], "Ozeanolli");
    EXPECT_EQ(a.eintraege[0]["karte"]["bild"], "profil_kapitaen");
    EXPECT_EQ(a.eintraege[0]["karte"]["gold"], 2);
    EXPECT_EQ(a.eintraege[0]["ich"], false);
    EXPECT_EQ(a.eintraege[1]["ich"], true);
    // This row was built with card 0, so its card is an empty object and not a missing key.
    EXPECT_EQ(a.eintraege[2]["karte"], Value::object());
    EXPECT_EQ(a.eigener["rang"], 2);
    EXPECT_EQ(a.eigener["wert"], 4000);
    EXPECT_EQ(a.eigener["name"], spieler.nickname);
    EXPECT_EQ(a.eigener["ich"], true);

    // A hidden own score stays hidden when no row names the player.
    own(id("tl"), 0, 250);
    bl.laden("taucherlevel");
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_TRUE(answers[1].eintraege.empty());
    EXPECT_EQ(answers[1].eigener["wert"], 250);
    if (!apple()) {
        EXPECT_EQ(answers[1].eigener["verborgen"], true);
    }
}

TEST_P(PhoneLeaderboard, QuickScopeSwitchesNeverMixTheirRows) {
    Bestenliste& bl = make();
    bl.anmelden();
    fake->pages[{id("tl"), platform::Scope::Everyone}].rows = {row(1, 100, "Weltweit")};
    fake->pages[{id("tl"), platform::Scope::Friends}].rows = {row(1, 50, "Freundin")};
    // Switched after the sign-in, so that is already finished and just the list requests below are
    // held back.
    fake->answers = test::FakeGameServices::Answer::Later;
    bl.laden("taucherlevel");
    bl.laden("taucherlevel", Bestenliste::FREUNDE);
    bl.laden("taucherlevel");
    // Answered newest first, then the oldest: that one is no longer waited for.
    while (fake->waiting() > 0)
        fake->answer(fake->waiting() - 1);
    ASSERT_EQ(answers.size(), 2u);
    for (const Geladen& a : answers) {
        ASSERT_EQ(a.eintraege.size(), 1u) << a.bereich;
        EXPECT_EQ(a.eintraege[0]["name"], a.bereich == "alle" ? "Weltweit" : "Freundin");
    }
    // Runs past the time limit to show that the request no longer waited for does not come back as
    // an empty answer.
    run(tree, Bestenliste::kWarteZeit + 1.0);
    EXPECT_EQ(answers.size(), 2u);
}

TEST_P(PhoneLeaderboard, AListTheServiceNeverAnswersIsAnsweredEmptyAfterTheTimeOut) {
    Bestenliste& bl = make();
    bl.anmelden();
    // Set after the sign-in, which would otherwise never finish.
    fake->answers = test::FakeGameServices::Answer::Never;
    bl.laden("auftraege", Bestenliste::FREUNDE);
    run(tree, Bestenliste::kWarteZeit - 0.5);
    EXPECT_TRUE(answers.empty());
    run(tree, 1.0);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].liste, "auftraege");
    EXPECT_EQ(answers[0].bereich, "freunde");
    EXPECT_TRUE(answers[0].eintraege.empty());
    // The limit removes the request, so waiting through another full period brings no second empty
    // answer.
    run(tree, Bestenliste::kWarteZeit);
    EXPECT_EQ(answers.size(), 1u);
}

TEST_P(PhoneLeaderboard, AnEndedSeasonWithRankTwoGivesOneSilverCrown) {
    // The own score must be in place before anmelden(), because the check of ended seasons starts
    // with the sign-in.
    own(id("s09"), 2, 8000);
    Bestenliste& bl = make();
    bl.anmelden();
    ASSERT_EQ(fake->score_loads.size(), 1u);
    EXPECT_EQ(fake->score_loads[0].id, id("s09"));
    // The crown check asks for 3 rows, against the 50 or 25 of a list shown to the player. The
    // running season is not asked for at all.
    EXPECT_EQ(fake->score_loads[0].count, 3);
    EXPECT_EQ(crowns, (std::vector<std::pair<std::string, std::int64_t>>{{"2026-09", 2}}));
    EXPECT_EQ(Bestenliste::kronen_anzahl("profil_krone_silber"), 1);
    EXPECT_EQ(w.state->profilbilder(), (GameState::Ids{"profil_bullauge", "profil_krone_silber"}));
    EXPECT_EQ(bl.naechste_krone_zeigen(), (Value{{"saison", "2026-09"}, {"rang", 2}}));
    // The crown check is no list answer.
    EXPECT_TRUE(answers.empty());

    // Evaluated for good.
    fake->sign_in_reported.emit(platform::SignInReport{false, std::nullopt});
    bl.anmelden();
    EXPECT_EQ(fake->score_loads.size(), 1u);
    EXPECT_EQ(crowns.size(), 1u);
}

TEST_P(PhoneLeaderboard, ASeasonWithoutARealAnswerStaysOpen) {
    Bestenliste& bl = make();
    fake->answers = test::FakeGameServices::Answer::Later;
    bl.anmelden();
    // Answers one request at a time and stops as soon as the board is signed in, so the crown
    // check that follows stays unanswered.
    while (!bl.angemeldet() && fake->waiting() > 0)
        fake->answer(0);
    ASSERT_TRUE(bl.angemeldet());
    // The crown check gets no answer in time, and one that comes late counts no more.
    run(tree, Bestenliste::kWarteZeit + 1.0);
    fake->answer_all();
    EXPECT_FALSE(engine::has_member(w.daten()["bestenliste"]["ausgewertet"], "2026-09"));
    EXPECT_TRUE(answers.empty());

    // An error without an own entry: still open.
    fake->answers = test::FakeGameServices::Answer::AtOnce;
    // Both errors are needed: Game Center's own score comes with the page, Play Games' through a
    // request of its own. If either answered without an error, the season would be recorded at
    // rank 0 for that service.
    fake->pages[{id("s09"), platform::Scope::Everyone}].error = "zeitueberschreitung";
    fake->own_error = "zeitueberschreitung";
    // The check runs on the change to signed in, so a sign-out has to come before each new try.
    fake->sign_in_reported.emit(platform::SignInReport{false, std::nullopt});
    bl.anmelden();
    EXPECT_FALSE(engine::has_member(w.daten()["bestenliste"]["ausgewertet"], "2026-09"));

    // A real answer without a score is final at rank 0.
    fake->pages.clear();
    fake->own_error.clear();
    fake->sign_in_reported.emit(platform::SignInReport{false, std::nullopt});
    bl.anmelden();
    EXPECT_EQ(w.daten()["bestenliste"]["ausgewertet"]["2026-09"], 0);
    EXPECT_TRUE(crowns.empty());
}

TEST_P(PhoneLeaderboard, SeasonsSharingAListAreEachAnsweredForThemselves) {
    // The earlier season uses the same list ids as the September one, so both checks load the same
    // list. Unlike repeated requests for a shown list, neither may replace the other, and both end
    // with a gold rank.
    w.season("2026-06", {{"beginn", "2026-06-01"},
                         {"ende", "2026-08-31"},
                         {"bestenliste", {{"apple", "gc.s09"}, {"google", "gp_s09"}}}});
    // SetUp() has already loaded the content, so the added season is seen only after a reload.
    w.content->reload();
    own(id("s09"), 1, 8000);
    Bestenliste& bl = make();
    bl.anmelden();
    EXPECT_EQ(crowns,
              (std::vector<std::pair<std::string, std::int64_t>>{{"2026-06", 1}, {"2026-09", 1}}));
}

TEST_F(GameCenterLeaderboard, WaitsForTheListsItHasNotLoaded) {
    fake->missing_boards = {"gc.af", "gc.s09"};
    // Three missions make the value worth sending, so the count of 2 submissions below is due to
    // the missing list and not to the rule about zero.
    w.daten()["statistik"]["auftraege"] = 3;
    Bestenliste& bl = make();
    bl.anmelden();
    EXPECT_TRUE(bl.angemeldet());
    // Neither submitted nor checked while their lists are missing.
    ASSERT_EQ(fake->submissions.size(), 2u);
    EXPECT_TRUE(fake->score_loads.empty());
    bl.laden("auftraege");
    EXPECT_TRUE(fake->score_loads.empty());
    EXPECT_TRUE(answers.empty());

    fake->missing_boards.clear();
    // The board is already signed in, but calling again loads the lists once more. The request for
    // "auftraege" has been kept and is now sent and answered without a second laden().
    bl.anmelden();
    ASSERT_EQ(fake->score_loads.size(), 1u);
    EXPECT_EQ(fake->score_loads[0].id, "gc.af");
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].liste, "auftraege");
    // The season comes on the next change to signed in.
    EXPECT_FALSE(engine::has_member(w.daten()["bestenliste"], "ausgewertet"));
}

TEST_F(PlayGamesLeaderboard, NamesThePlayerAfterTheSignInAndOpensItsWindowLater) {
    Bestenliste& bl = make();
    bl.anmelden_mit_fenster();  // before the first silent attempt: nothing
    EXPECT_TRUE(fake->sign_ins.empty());
    fake->answers = test::FakeGameServices::Answer::Later;
    bl.anmelden();
    // Only the sign-in itself is answered here. The request for the player is still held back, so
    // for a while the board is signed in without a name and must leave the profile name alone.
    fake->answer(0);  // the sign-in report
    EXPECT_TRUE(bl.angemeldet());
    EXPECT_TRUE(bl.spitzname().empty());
    EXPECT_EQ(w.daten()["profil"]["name"], "");
    fake->answer_all();
    EXPECT_EQ(bl.spitzname(), spieler.nickname);
    EXPECT_EQ(w.daten()["profil"]["name"], "Ida Tiefenrausch-Meeresg");
    bl.anmelden_mit_fenster();
    // false is the silent attempt, true the one with the window. The refused call at the start
    // left no entry.
    EXPECT_EQ(fake->sign_ins, (std::vector<bool>{false, true}));
}

}  // namespace
}  // namespace glimmaro
