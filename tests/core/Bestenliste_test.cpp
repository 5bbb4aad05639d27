#include "core/Bestenliste.h"

#include <gtest/gtest.h>

#include "content/ContentDB.h"
#include "core/Registry.h"
#include "core/SaveSystem.h"
#include "engine/core/SceneTree.h"
#include "engine/io/Files.h"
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
    SaveSystem* save = nullptr;
    std::vector<std::string> unlocked;
};

TEST_F(BestenlisteTest, DesktopWithoutTheVariableNeverSignsIn) {
    auto b = make(false);
    std::vector<bool> reports;
    b->anmeldung_geaendert.connect([&](bool on) { reports.push_back(on); });
    engine::SceneTree tree;
    b->start(tree);
    for (int i = 0; i < 180; ++i)
        tree.step(1.0 / 60.0);
    EXPECT_EQ(b->system(), "attrappe");
    EXPECT_FALSE(b->angemeldet());
    EXPECT_TRUE(b->spitzname().empty());
    EXPECT_TRUE(reports.empty());
}

TEST_F(BestenlisteTest, StandInSignsInTwoSecondsAfterStartAndFillsAnEmptyName) {
    auto b = make(true);
    std::vector<bool> reports;
    b->anmeldung_geaendert.connect([&](bool on) { reports.push_back(on); });
    engine::SceneTree tree;
    b->start(tree);
    for (int i = 0; i < 110; ++i)
        tree.step(1.0 / 60.0);
    EXPECT_FALSE(b->angemeldet());
    for (int i = 0; i < 20; ++i)
        tree.step(1.0 / 60.0);
    EXPECT_TRUE(b->angemeldet());
    EXPECT_EQ(b->spitzname(), "Kapitaen");
    EXPECT_EQ(reports, std::vector<bool>{true});
    EXPECT_EQ(save->data()["profil"]["name"], "Kapitaen");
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
    save->data()["bestenliste"] = Value{{"kronen", {{"profil_krone_silber", 2.0}}}};
    EXPECT_EQ(Bestenliste::kronen_anzahl("profil_krone_silber"), 2);
    EXPECT_EQ(Bestenliste::kronen_anzahl("profil_krone_gold"), 0);
    save->data()["bestenliste"] = Value::array();
    EXPECT_EQ(Bestenliste::kronen_anzahl("profil_krone_silber"), 0);
}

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

    EXPECT_EQ(b->naechste_krone_zeigen(), (Value{{"saison", "2026-09"}, {"rang", 2}}));
    const std::string written = engine::read_text(save->save_path()).value_or("");
    EXPECT_TRUE(b->naechste_krone_zeigen().empty());
    EXPECT_EQ(engine::read_text(save->save_path()).value_or(""), written);
}

TEST_F(BestenlisteTest, StandInEvaluatesEndedSeasonsWithTheRankOfTheVariable) {
    load_seasons();
    const auto seasons = Registry::get<ContentDB>()->seasons();
    ASSERT_FALSE(seasons.empty());
    auto b = make(true, "1");
    b->anmelden();
    const Value& done = save->data()["bestenliste"]["ausgewertet"];
    EXPECT_EQ(done.size(), seasons.size());
    EXPECT_EQ(Bestenliste::kronen_anzahl("profil_krone_gold"),
              static_cast<std::int64_t>(seasons.size()));

    // Without the variable the rank is 7: recorded, no crown.
    save->data().erase("bestenliste");
    auto other = make(true);
    other->anmelden();
    EXPECT_EQ(engine::as_int(save->data()["bestenliste"]["ausgewertet"].front()), 7);
    EXPECT_EQ(Bestenliste::kronen_anzahl("profil_krone_gold"), 0);
}

}  // namespace
}  // namespace glimmaro
