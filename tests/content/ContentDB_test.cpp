/*
 * Loads small content folders written by each test and compares the resulting records, orders and
 * error notes; the last test loads the packaged content instead. In the fixture, `put` writes
 * files and `load` builds a database that reads them at once. Files written afterwards therefore
 * count only after `reload`. Remote values enter through a fetcher callback that the test answers
 * itself, so no network is needed.
 */
#include "content/ContentDB.h"

#include <gtest/gtest.h>

#include <set>

#include "core/RemoteValues.h"
#include "engine/io/Files.h"
#include "support/TestPaths.h"

namespace glimmaro {
namespace {

using engine::Value;

class ContentFolder : public ::testing::Test {
protected:
    void put(const std::string& rel, const std::string& text) {
        const auto path = dir.path() / "content" / rel;
        engine::make_dirs(path.parent_path());
        engine::write_text(path, text);
    }
    // A folder that is missing is reported as an error, so all five must exist, even empty, for a
    // test that expects no errors.
    void SetUp() override {
        for (const char* folder : {"biomes", "equipment", "fish", "seasons", "worlds"})
            engine::make_dirs(dir.path() / "content" / folder);
    }
    std::unique_ptr<ContentDB> load(RemoteValues* remote = nullptr) {
        ContentDB::Options options;
        options.content_dir = dir.path() / "content";
        // No test here creates this folder, so the species load without pictures.
        options.picture_dir = dir.path() / "ki";
        return std::make_unique<ContentDB>(remote, options);
    }
    std::string content_path(const std::string& rel) const {
        return (dir.path() / "content" / rel).string();
    }

    test::TempDir dir;
};

TEST_F(ContentFolder, LoadOrderDuplicatesAndSeasonSpecies) {
    put("fish/b.json", R"({"id": "y"})");
    put("fish/a.json", R"({"id": "x", "base_points": 5})");
    put("fish/c.json", R"({"id": "x", "base_points": 7})");
    put("fish/d.json", R"({"id": "s", "saison": "2026-12"})");
    put("fish/e.txt", R"({"id": "nicht_gelesen"})");
    put("fish/unter/f.json", R"({"id": "auch_nicht"})");
    put("equipment/lenses.json", R"({"id": "lenses", "entries": [{"id": "weit"}]})");
    put("equipment/leer.json", R"({"id": "leer"})");
    auto db = load();
    EXPECT_TRUE(db->load_errors().empty());
    EXPECT_EQ(db->all_fish_ids(), (std::vector<std::string>{"x", "y"}));
    // A species with a `saison` is listed apart and does not appear in `all_fish_ids`.
    EXPECT_EQ(db->saison_arten(), std::vector<std::string>{"s"});
    EXPECT_EQ(db->fish("x")->base_points, 7);
    // Only .json files directly inside the folder are read; the text file and the subfolder are
    // passed over without an error.
    EXPECT_EQ(db->fish("nicht_gelesen"), nullptr);
    EXPECT_EQ(db->equipment("lenses").size(), 1u);
    // A known table without `entries` still gives an array, so callers can loop over it.
    EXPECT_TRUE(db->equipment("leer").is_array());
    EXPECT_TRUE(db->equipment("gibtsnicht").empty());
    EXPECT_TRUE(db->biome("gibtsnicht").empty());
}

TEST_F(ContentFolder, BadFilesAreNotedAndSkipped) {
    put("fish/liste.json", "[1, 2]");
    put("fish/kaputt.json", "{\"id\": ");
    put("fish/leer.json", "{}");
    put("fish/ohne.json", R"({"name_key": "X"})");
    put("fish/gut.json", R"({"id": "gut"})");
    put("biomes/ohne.json", R"({"x": 1})");
    // An empty id counts the same as a missing one.
    put("seasons/ohne.json", R"({"id": ""})");
    engine::make_dirs(dir.path() / "content" / "worlds" / "ohne_datei");
    put("worlds/ohne_id/world.json", R"({"biome": "riff"})");
    put("worlds/gut_1/world.json", R"({"id": "gut_1"})");
    // Undoes part of `SetUp` to provoke the note about an unreadable folder.
    engine::remove_tree(dir.path() / "content" / "equipment");
    auto db = load();
    // Compared as sets, so the order of the notes is left open. It also folds equal texts:
    // fish/leer.json and fish/ohne.json both lack an id, and their note names only the folder, so
    // one expected line covers both.
    const std::set<std::string> errors(db->load_errors().begin(), db->load_errors().end());
    const std::set<std::string> expected = {
        "Kein gueltiges JSON-Objekt: " + content_path("fish/liste.json"),
        "Kein gueltiges JSON-Objekt: " + content_path("fish/kaputt.json"),
        "Fischart ohne id in " + content_path("fish"),
        "Biom ohne id in " + content_path("biomes"),
        "Saison ohne id in " + content_path("seasons"),
        "Datei fehlt: " + content_path("worlds/ohne_datei/world.json"),
        "Welt ohne id in " + content_path("worlds/ohne_id/world.json"),
        "Ordner nicht lesbar: " + content_path("equipment"),
    };
    EXPECT_EQ(errors, expected);
    // One bad file does not stop the rest of its folder from loading.
    EXPECT_EQ(db->all_fish_ids(), std::vector<std::string>{"gut"});
    EXPECT_EQ(db->all_world_ids(), std::vector<std::string>{"gut_1"});
}

// A species without its own `schwimmart` takes the one its `sprite_source` has at that moment, in
// a single pass over the files. Renaming files can therefore change the result.
TEST_F(ContentFolder, SwimStyleIsInheritedOneStepInLoadOrder) {
    put("fish/1.json", R"({"id": "a", "sprite_source": "b"})");
    put("fish/2.json", R"({"id": "b", "sprite_source": "c"})");
    put("fish/3.json", R"({"id": "c", "body_archetype": "qualle"})");
    put("fish/4.json", R"({"id": "d", "sprite_source": "c", "schwimmart": "aal"})");
    put("fish/5.json", R"({"id": "e", "sprite_source": "fehlt", "body_archetype": "rochen"})");
    auto db = load();
    // "a" looks at "b" before "b" took the style of "c".
    EXPECT_EQ(db->fish("a")->schwimmart, "fisch");
    // "c" already has "qualle" from its body, although its file comes later; only styles taken
    // over from another species depend on the pass.
    EXPECT_EQ(db->fish("b")->schwimmart, "qualle");
    // A style of its own beats the one of the picture source.
    EXPECT_EQ(db->fish("d")->schwimmart, "aal");
    // The source "fehlt" is not loaded, so the style derived from its own body stays.
    EXPECT_EQ(db->fish("e")->schwimmart, "rochen");
}

TEST_F(ContentFolder, OrderedTablesAndDerivedTablesFollowAReload) {
    put("fish/a.json", R"({"id": "a"})");
    put("fish/b.json", R"({"id": "b", "rarity": "selten"})");
    put("fish/c.json", R"({"id": "c"})");
    put("worlds/w1/world.json", R"({"id": "riff_2", "biome": "riff", "order": 2,
        "spawn_table": [{"fish": "a", "max_concurrent": 2}, {"fish": "b"}]})");
    put("worlds/w2/world.json", R"({"id": "riff_1", "biome": "riff", "order": 1,
        "spawn_table": [{"fish": "a", "max_concurrent": 5}, {"fish": "zz"}]})");
    put("worlds/w3/world.json", R"({"id": "tief_1", "biome": "tief", "order": 0,
        "spawn_table": [{"fish": "a"}], "phantom": {"fish": "c"}})");
    auto db = load();
    std::vector<std::string> ordered;
    for (const auto& w : db->worlds_in_order())
        ordered.push_back(w->id);
    // Sorted by `order` (0, 1, 2), whereas `all_world_ids` keeps the order of the folders w1, w2,
    // w3.
    EXPECT_EQ(ordered, (std::vector<std::string>{"tief_1", "riff_1", "riff_2"}));
    EXPECT_EQ(db->all_world_ids(), (std::vector<std::string>{"riff_2", "riff_1", "tief_1"}));
    // A biome takes the place of its first world in that order, and riff appears once despite its
    // two worlds.
    EXPECT_EQ(db->biomes_in_order(), (std::vector<std::string>{"tief", "riff"}));
    EXPECT_EQ(db->biome_von_art("a"), (std::vector<std::string>{"riff", "tief"}));
    // "c" stands in no spawn table; being the phantom of tief_1 is enough to count for the biome.
    EXPECT_EQ(db->biome_von_art("c"), std::vector<std::string>{"tief"});
    EXPECT_TRUE(db->biome_von_art("keiner").empty());
    const auto common = db->haeufige_im_biom("riff");
    ASSERT_EQ(common.size(), 1u);  // "b" is rare, "zz" is not loaded
    EXPECT_EQ(common[0].fish_id, "a");
    // The two riff worlds list "a" with 2 and 5, and the biome gives a single row with 5.
    EXPECT_EQ(common[0].max_concurrent, 5);

    // Swapping the two rarities must swap the result, which fails if the table derived before the
    // reload is kept.
    put("fish/a.json", R"({"id": "a", "rarity": "selten"})");
    put("fish/b.json", R"({"id": "b"})");
    db->reload();
    const auto after = db->haeufige_im_biom("riff");
    ASSERT_EQ(after.size(), 1u);
    EXPECT_EQ(after[0].fish_id, "b");
}

TEST_F(ContentFolder, RecordsHeldByAScreenSurviveARemoteReload) {
    put("fish/a.json", R"({"id": "a", "base_points": 10})");
    engine::write_text(dir.path() / "packaged.json", R"({"werte": {"x": 1}})");
    // Declared before `remote`, whose fetcher writes to it by reference. The fetcher only keeps
    // the callback, so the test decides when the response arrives.
    std::function<void(const engine::HttpResponse&)> answer;
    RemoteValues::Options o;
    o.packaged_file = dir.path() / "packaged.json";
    o.cache_file = dir.path() / "cache.json";
    o.address = "https://werte.example/";
    o.fetcher = [&](const engine::HttpRequest&, auto done) { answer = std::move(done); };
    RemoteValues remote(std::move(o));
    auto db = load(&remote);
    int reloads = 0;
    db->reloaded.connect([&] { ++reloads; });
    // Fetched before the answer arrives, like a record that a screen still holds.
    const auto held = db->fish("a");

    engine::HttpResponse response;
    response.status = 200;
    response.body = R"({"schema": 1, "inhalte": {"fish/a/base_points": 25, "fish/a/id": "b"}})";
    answer(response);
    // The reload runs inside the call to `answer`, so the counter can be checked right away, and
    // one response causes exactly one reload.
    EXPECT_EQ(reloads, 1);
    EXPECT_EQ(db->fish("a")->base_points, 25);
    // The reload puts a new record in place instead of changing the old one, so a holder keeps
    // consistent values until it asks again.
    EXPECT_EQ(held->base_points, 10);
    // Changing an id remotely would break references to it, so that one value is refused and noted
    // while the points from the same response still apply.
    EXPECT_EQ(db->fish("b"), nullptr);
    EXPECT_EQ(db->load_errors(),
              std::vector<std::string>{"Fernwert fish/a/id darf keine id aendern"});
}

// Every packaged file loads, and everything a level names exists.
TEST(PackagedContent, LoadsWithoutProblemsAndItsReferencesResolve) {
    RemoteValues::Options o;
    o.packaged_file = test::data_dir() / "content" / "remote_values.json";
    test::TempDir user;
    // An empty temporary folder keeps cached values from an earlier run out of the test.
    o.cache_file = user.path() / "remote_values.json";
    RemoteValues remote(std::move(o));
    EXPECT_TRUE(remote.load_errors().empty());
    ContentDB::Options options;
    options.content_dir = test::data_dir() / "content";
    options.picture_dir = test::data_dir() / "assets" / "ki";
    ContentDB db(&remote, options);
    // Each problem becomes a failure of its own, so one run shows them all.
    for (const auto& problem : db.load_errors())
        ADD_FAILURE() << problem;
    ASSERT_FALSE(db.all_fish_ids().empty());
    ASSERT_FALSE(db.all_world_ids().empty());
    EXPECT_FALSE(db.equipment("vehicles").empty());
    EXPECT_FALSE(db.equipment("lenses").empty());
    EXPECT_FALSE(db.seasons().empty());
    for (const auto& world : db.worlds_in_order()) {
        SCOPED_TRACE(world->id);
        EXPECT_FALSE(db.biome(world->biome).empty()) << world->biome;
        for (const auto& row : world->spawn_table)
            EXPECT_NE(db.fish(row.fish_id), nullptr) << row.fish_id;
        // A phantom is optional; an empty id means that the level has none.
        if (!world->phantom_fish_id.empty()) {
            EXPECT_NE(db.fish(world->phantom_fish_id), nullptr) << world->phantom_fish_id;
        }
    }
}

}  // namespace
}  // namespace glimmaro
