/*
 * Runs the spawn director inside a scene tree and checks residents, announced guests, fish caps,
 * repeatability and texture lifetime. The first fixture writes a tiny content folder, loads it
 * through ContentDB and gives the director three empty layers to fill. A test there creates a
 * director, calls begin_dive and then advances the tree in physics steps, looking at the layers,
 * the timeline or the EventBus signals. The later tests use a packaged reef level with its own
 * world and camera, and one of them needs a GL context for textures.
 */
#include "gameplay/fish/SpawnDirector.h"

#include <gtest/gtest.h>

#include <limits>

#include "content/ContentDB.h"
#include "core/EventBus.h"
#include "core/Registry.h"
#include "engine/core/SceneTree.h"
#include "engine/image/Image.h"
#include "engine/image/ImageCodec.h"
#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "engine/render/GlTestContext.h"
#include "gameplay/fish/Fish.h"
#include "gameplay/fish/HintMarker.h"
#include "gameplay/world/DiveWorld.h"
#include "gameplay/world/ScenePictures.h"
#include "gameplay/world/WorldPreview.h"
#include "support/TestPaths.h"

namespace glimmaro {
namespace {

// A small sea: three common species, one guest of every visit and a
// phantom, each with a picture, in one level of 60 seconds.
class SpawnDirectorTest : public ::testing::Test {
protected:
    // The order matters: species files, pictures, world and biome are on disk before the ContentDB
    // that reads them is made. The layers come last and belong to the tree; the map only points at
    // them.
    void SetUp() override {
        const auto content = dir.path() / "content";
        const auto pictures = dir.path() / "ki";
        engine::make_dirs(pictures);
        species("grundel", "haeufig", 1.0, {2, 3});
        species("barsch", "haeufig", 1.0, {3, 4});
        species("brasse", "haeufig", 1.0, {1, 1});
        species("gast", "selten", 1.0, {1, 1});
        species("geist", "phantom", 1.0, {1, 1});
        // "ohne_eintrag" has a row here but no species file, so each dive in this fixture also
        // meets a row that leads to no species.
        engine::Value world = {{"id", "riff_1"},
                               {"biome", "riff"},
                               {"dive_seconds", 60},
                               {"spawn_table",
                                {{{"fish", "grundel"}, {"max_concurrent", 8}},
                                 {{"fish", "barsch"}, {"max_concurrent", 8}},
                                 {{"fish", "brasse"}, {"max_concurrent", 4}},
                                 {{"fish", "gast"}, {"max_concurrent", 1}},
                                 {{"fish", "geist"}, {"max_concurrent", 1}},
                                 {{"fish", "ohne_eintrag"}, {"max_concurrent", 1}}}}};
        write(content / "worlds" / "riff_1" / "world.json", world);
        write(content / "biomes" / "riff.json", {{"id", "riff"}});
        db = Registry::set("ContentDB", std::make_unique<ContentDB>(
                                            nullptr, ContentDB::Options{content, pictures}));
        bus = Registry::set("EventBus", std::make_unique<EventBus>());
        for (const char* layer : {"fern", "spieler", "nah"}) {
            layers[layer] = tree.root()->add_child<engine::Node2D>(layer);
        }
    }
    // Runs before the members are destroyed, so the database and the bus are gone while the tree
    // still stands.
    void TearDown() override { Registry::clear(); }

    // Writes the species entry and a blank picture whose file name is built from the same id. Both
    // folders must match the ones handed to ContentDB in SetUp.
    void species(const std::string& id, const std::string& rarity, double chance,
                 std::array<int, 2> school) {
        write(dir.path() / "content" / "fish" / (id + ".json"),
              {{"id", id},
               {"rarity", rarity},
               {"spawn_chance_per_dive", chance},
               {"school_size", {school[0], school[1]}},
               {"visibility_window", {5, 8}}});
        engine::ImageCodec::save_png(engine::Image(8, 4),
                                     dir.path() / "ki" / ("fisch_" + id + ".png"));
    }
    static void write(const std::filesystem::path& path, const engine::Value& value) {
        engine::make_dirs(path.parent_path());
        engine::write_text(path, engine::to_json_text(value));
    }

    // Configures a director but does not begin the dive, so a test decides when the first fish
    // appear. The tree owns the director, and a second call adds another one that shares the same
    // layers.
    SpawnDirector* director(std::uint64_t seed) {
        auto* made = tree.root()->add_child<SpawnDirector>();
        made->configure(db->world("riff_1"), {0, 0, 4000, 1200}, layers, seed);
        return made;
    }
    // Searches the children of all three layers. The cast skips nodes that are not fish, so other
    // things placed in a layer do not disturb the count.
    std::vector<Fish*> fish_of(const std::string& id) const {
        std::vector<Fish*> out;
        for (const auto& [name, layer] : layers) {
            for (engine::Node* child : layer->children()) {
                auto* fish = dynamic_cast<Fish*>(child);
                if (fish != nullptr && fish->species->id == id) {
                    out.push_back(fish);
                }
            }
        }
        return out;
    }
    // Advances sixty steps for each second and drops a started step: run(3.0) makes 180 steps, and
    // run(0.99) makes 59.
    void run(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            tree.step(engine::SceneTree::kPhysicsStep);
        }
    }

    test::TempDir dir;
    engine::SceneTree tree;
    // Both pointers refer to objects handed over to the Registry and are valid only until TearDown
    // clears it.
    ContentDB* db = nullptr;
    EventBus* bus = nullptr;
    SpawnDirector::Layers layers;
};

TEST_F(SpawnDirectorTest, ResidentsFillTheirTargetsAtTheStart) {
    // Starts before the director is made, so messages from configuring are captured as well as
    // those from begin_dive.
    engine::LogCapture log;
    SpawnDirector* d = director(17);
    d->begin_dive();
    const auto cast = d->stammbesetzung();
    // Five of the six table rows have a species, but the guest and the phantom are visitors and do
    // not belong to the residents.
    ASSERT_EQ(cast.size(), 3u);
    std::int64_t wished = 0;
    for (const auto& entry : cast) {
        wished += entry.count;
    }
    // 8 + 8 + 4 fish fit the resident budget; groups land in all three layers.
    EXPECT_EQ(wished, 20);
    EXPECT_EQ(d->alive_of("grundel") + d->alive_of("barsch") + d->alive_of("brasse"), 20);
    // The director's own tally has to agree with the fish really hanging in the layers.
    EXPECT_EQ(static_cast<std::int64_t>(fish_of("barsch").size()), d->alive_of("barsch"));
    EXPECT_FALSE(log.contains(engine::LogLevel::Warning, "ohne_eintrag"));
}

// Remote values can set any count; no sum of them may overflow.
TEST_F(SpawnDirectorTest, HugeCountsFromRemoteValuesStayWithinTheFishCap) {
    // Works on a copy, because the world held by the database is shared and must keep its counts.
    auto world = std::make_shared<WorldData>(*db->world("riff_1"));
    for (SpawnEntry& row : world->spawn_table)
        row.max_concurrent = std::numeric_limits<std::int64_t>::max();
    auto* d = tree.root()->add_child<SpawnDirector>();
    d->configure(world, {0, 0, 4000, 1200}, layers, 5);
    d->begin_dive();
    // Twenty seconds, or 1200 steps, let later arrivals and refills meet the cap too, not only the
    // first filling.
    run(20);
    // A count that overflowed into the negative would leave the sea empty and still pass the upper
    // limit, so both ends are checked.
    EXPECT_GT(d->alive(), 0);
    EXPECT_LE(d->alive(), SpawnDirector::kTiereHoechstens);
}

TEST_F(SpawnDirectorTest, GuestIsAnnouncedThreeSecondsBeforeItSwimsIn) {
    SpawnDirector* d = director(3);
    d->begin_dive();
    const Appearance* guest = nullptr;
    for (const Appearance& visit : d->timeline()) {
        if (visit.species->id == "gast") {
            guest = &visit;
        }
    }
    ASSERT_NE(guest, nullptr);
    // Copied out first, so that nothing after the steps below depends on the pointer into the
    // timeline.
    const double at = guest->at;
    // The lower limit also makes sure that no hint is due before the listener below is connected.
    // The upper one leaves 9 of the 60 seconds: 3 for the notice and 6 for the visit.
    EXPECT_GE(at, 0.2);
    EXPECT_LE(at, 51.0);
    int hints = 0;
    bus->rare_fish_hint.connect([&](const std::string&, engine::Vec2) { ++hints; });
    // The extra 0.1 seconds is six steps, enough to cover the part of a step that run() drops. The
    // hint must be out by now while the guest is still missing.
    run(at + 0.1);
    EXPECT_GE(hints, 1);
    EXPECT_TRUE(fish_of("gast").empty());
    run(3.0);
    const auto guests = fish_of("gast");
    ASSERT_EQ(guests.size(), 1u);
    // A guest stays for a limited time, so a lifetime has to be set on it.
    EXPECT_GT(guests[0]->lifetime, 0.0);
    EXPECT_FALSE(d->phantom_appeared());  // the phantom is locked without progress
}

TEST_F(SpawnDirectorTest, SameSeedSameDive) {
    SpawnDirector* a = director(99);
    a->begin_dive();
    // The times are copied before the second director exists. Both directors live in the same
    // tree, so the seed has to decide the result, not the fish already swimming.
    std::vector<double> first;
    for (const Appearance& v : a->timeline()) {
        first.push_back(v.at);
    }
    SpawnDirector* b = director(99);
    b->begin_dive();
    // Equal lengths are required before the loop indexes both lists together.
    ASSERT_EQ(b->timeline().size(), first.size());
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_DOUBLE_EQ(b->timeline()[i].at, first[i]);
    }
}

TEST_F(SpawnDirectorTest, RemovedFishIsCountedOnce) {
    SpawnDirector* d = director(5);
    d->begin_dive();
    std::vector<Fish*> brasse = fish_of("brasse");
    ASSERT_FALSE(brasse.empty());
    const std::int64_t before = d->alive_of("brasse");
    int gone = 0;
    bus->fish_despawned.connect([&](engine::Node*) { ++gone; });
    brasse[0]->expired.emit(brasse[0]);
    // The same pointer emits again with no tree step in between, so a fish has to outlive its own
    // expired signal. With no step there is also no refill that could hide a wrong count.
    brasse[0]->expired.emit(brasse[0]);
    EXPECT_EQ(d->alive_of("brasse"), before - 1);
    EXPECT_EQ(gone, 1);
}

}  // namespace
}  // namespace glimmaro

namespace glimmaro {
namespace {

// A packaged reef level with its real world, camera and layers, and a
// director whose dive has begun there.
struct ReefDive {
    ContentDB* db = nullptr;
    engine::SceneTree tree;
    WorldPreview* preview = nullptr;
    SpawnDirector* director = nullptr;

    // The data root is set before ContentDB is made, since this ContentDB is given no folders of
    // its own. If the preview can't be created the constructor stops early and director stays
    // null, which is why the tests assert on it first.
    ReefDive() {
        engine::DataRoots::set_packaged(test::data_dir());
        db = Registry::set("ContentDB", std::make_unique<ContentDB>());
        preview = tree.root()->add_child(WorldPreview::create(*db, "korallenriff_1", 11));
        if (preview == nullptr)
            return;
        // One step lets the preview settle in the tree before the director takes its world and
        // camera.
        tree.step(engine::SceneTree::kPhysicsStep);
        director = preview->add_child<SpawnDirector>();
        director->configure_from(*preview->world(), *preview->camera(), 21);
        director->begin_dive();
    }
};

TEST(SpawnDirectorInWorld, ResidentsFillThreeLayersAndTheCastIsKept) {
    ReefDive dive;
    ASSERT_NE(dive.director, nullptr);
    engine::SceneTree& tree = dive.tree;
    WorldPreview* preview = dive.preview;
    SpawnDirector* director = dive.director;
    const std::int64_t at_start = director->alive();
    EXPECT_GT(at_start, 10);
    EXPECT_LE(at_start, SpawnDirector::kTiereHoechstens);

    // 2400 steps are 40 seconds of diving, long enough for groups to leave and be replaced.
    for (int i = 0; i < 60 * 40; ++i) {
        tree.step(engine::SceneTree::kPhysicsStep);
    }
    int layers_with_fish = 0;
    for (const char* name : {"fern", "spieler", "nah"}) {
        int here = 0;
        for (engine::Node* child : preview->world()->layer(name)->children()) {
            here += dynamic_cast<Fish*>(child) != nullptr ? 1 : 0;
        }
        layers_with_fish += here > 0 ? 1 : 0;
    }
    // Two of the three layers are enough, because groups come and go and one layer may be empty at
    // the moment of counting.
    EXPECT_GE(layers_with_fish, 2);
    // Groups were sent away and refilled: the residents are still there.
    EXPECT_GE(director->alive(), at_start / 2);
    Registry::clear();
}

struct SpawnDirectorPictures : engine::test::GlTest {};

TEST_F(SpawnDirectorPictures, EverySpeciesOfTheDiveHasItsTextureReadyUntilTheDirectorGoes) {
    ReefDive dive;
    ASSERT_NE(dive.director, nullptr);
    WorldPreview* preview = dive.preview;
    // Held by the director, not only by fish already swimming: a guest's
    // texture is there before it swims in.
    std::vector<std::weak_ptr<engine::Texture>> held;
    for (const auto& row : preview->world()->world().spawn_table) {
        auto species = dive.db->fish(row.fish_id);
        if (species && species->hat_bild()) {
            // The shared pointer returned here dies at the end of the statement and the list keeps
            // only a weak one. If the texture is still alive on the next line, something else is
            // holding it.
            held.push_back(Fish::sprite_texture(*species));
            EXPECT_FALSE(held.back().expired()) << row.fish_id;
        }
    }
    // Without this an empty list would let the final loop pass without checking anything.
    ASSERT_FALSE(held.empty());
    // Takes the director out together with the preview above it, and the last hold on the textures
    // must go with them.
    dive.tree.root()->remove_child(preview);
    for (const auto& texture : held) {
        EXPECT_TRUE(texture.expired());
    }
    Registry::clear();
}

}  // namespace
}  // namespace glimmaro
