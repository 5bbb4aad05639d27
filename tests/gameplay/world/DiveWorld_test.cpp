/*
 * Builds whole dive worlds from the content data inside a scene tree and checks what ends up in
 * them: layers, seabeds, occluders, landmarks, modifiers and parallax. Most tests go through the
 * fixture's build(), which runs build_water, build_layers and populate_scenery in that order and
 * returns a pointer to a node the tree owns. They then search the nodes by type with all<T>() or
 * ask the world directly. Where a picture on disk matters, a PictureFolder takes over the packaged
 * data root before the world is built.
 */
#include "gameplay/world/DiveWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>

#include "PictureFolder.h"
#include "content/ContentDB.h"
#include "content/WorldData.h"
#include "engine/core/SceneTree.h"
#include "engine/io/Files.h"
#include "engine/physics/Area2D.h"
#include "engine/render/GlTestContext.h"
#include "engine/render/Texture.h"
#include "gameplay/diver/Diver.h"
#include "gameplay/diver/Whirlpool.h"
#include "gameplay/world/GroundProp.h"
#include "gameplay/world/Landmark.h"
#include "gameplay/world/Occluder.h"
#include "gameplay/world/PaintedBackdrop.h"
#include "gameplay/world/Seabed.h"
#include "support/TestPaths.h"

namespace glimmaro {
namespace {

class DiveWorldTest : public ::testing::Test {
protected:
    // Runs once before the suite's first test. A PictureFolder inside a test swaps this root and
    // puts it back when it is destroyed.
    static void SetUpTestSuite() { engine::DataRoots::set_packaged(test::data_dir()); }

    DiveWorld* build(const std::string& id, std::uint64_t dive_seed, engine::SceneTree& tree,
                     const engine::Value& modifiers = nullptr) {
        std::shared_ptr<const WorldData> world = content.world(id);
        EXPECT_TRUE(world) << id;
        if (!modifiers.is_null()) {
            // The level held by content is shared and const, so the modifiers go into a copy and
            // the loaded entry stays as it was.
            auto changed = std::make_shared<WorldData>(*world);
            changed->modifiers = modifiers;
            world = changed;
        }
        // The world receives a pointer to content. That is a fixture member and so outlives the
        // tree, which is local to each test.
        auto made =
            std::make_unique<DiveWorld>(world, content.biome(world->biome), &content, dive_seed);
        DiveWorld* w = tree.root()->add_child(std::move(made));
        w->build_water();
        w->build_layers();
        w->populate_scenery();
        return w;
    }

    template <class T>
    static std::vector<T*> all(engine::Node* n) {
        // Collects depth first, parent before children, so two trees built alike give lists that
        // can be compared index by index.
        std::vector<T*> out;
        if (auto* t = dynamic_cast<T*>(n)) {
            out.push_back(t);
        }
        for (engine::Node* c : n->children()) {
            std::vector<T*> more = all<T>(c);
            out.insert(out.end(), more.begin(), more.end());
        }
        return out;
    }

    ContentDB content;
};

TEST_F(DiveWorldTest, SameLevelSameSceneryWhileDiveExtrasDiffer) {
    // The level's painted backdrop is left out: every layer keeps its ground.
    test::PictureFolder pictures({});
    engine::SceneTree t1, t2;
    DiveWorld* a = build("arktis_1", 1, t1);
    DiveWorld* b = build("arktis_1", 2, t2);
    auto oa = all<Occluder>(a);
    auto ob = all<Occluder>(b);
    ASSERT_FALSE(oa.empty());
    ASSERT_EQ(oa.size(), ob.size());
    for (std::size_t i = 0; i < oa.size(); ++i) {
        EXPECT_EQ(oa[i]->position(), ob[i]->position());
        EXPECT_EQ(oa[i]->saat, ob[i]->saat);
    }
    // The occluders follow the level alone, while the prop places also depend on the dive seed,
    // here 1 against 2.
    EXPECT_NE(a->ground_prop_x(), b->ground_prop_x());
    EXPECT_EQ(all<GroundProp>(a).size(), a->ground_prop_x().size());
    // Without a painted backdrop every layer has its seabed and its seam.
    EXPECT_EQ(all<Seabed>(a).size(), 10u);
    EXPECT_FALSE(a->painted());
    EXPECT_EQ(a->bounds(), a->bounds_voll());
}

// Remote values can set any count: the stationary places saturate and the
// ground props keep their smallest number.
TEST_F(DiveWorldTest, HugeSpawnCountsLeaveTheFewestGroundProps) {
    auto world = std::make_shared<WorldData>(*content.world("arktis_1"));
    // Two maximum entries cannot be added in std::int64_t without overflow, and the minimum brings
    // a negative count under a kind that is already listed.
    world->spawn_table = {{"anglerfisch", std::numeric_limits<std::int64_t>::max()},
                          {"fangschreckenkrebs", std::numeric_limits<std::int64_t>::max()},
                          {"anglerfisch", std::numeric_limits<std::int64_t>::min()}};
    engine::SceneTree tree;
    DiveWorld* w = tree.root()->add_child(
        std::make_unique<DiveWorld>(world, content.biome(world->biome), &content, 3));
    w->build_water();
    w->build_layers();
    w->populate_scenery();
    EXPECT_FALSE(w->ground_prop_x().empty());
    EXPECT_LE(w->ground_prop_x().size(), 10u);
}

TEST_F(DiveWorldTest, LandmarksStandOnTheGroundOrHangFromTheWaterTop) {
    engine::SceneTree tree;
    DiveWorld* w = build("arktis_1", 3, tree);
    auto marks = all<Landmark>(w);
    ASSERT_EQ(marks.size(), 2u);
    // The order in which the two landmarks were added is not relied on; the kind decides which is
    // which.
    Landmark* berg = marks[0]->kind == "eisberg" ? marks[0] : marks[1];
    Landmark* fels = marks[0]->kind == "eisberg" ? marks[1] : marks[0];
    // y grows downward, so the iceberg's anchor lies 20 units above the upper edge of the bounds
    // and the ice reaches down into the water.
    EXPECT_DOUBLE_EQ(berg->position().y, w->bounds().position.y - 20);
    EXPECT_NEAR(berg->position().x, w->bounds().size.x * 0.35, 1e-9);
    Seabed* ground = w->seabed("spieler");
    // 0.09 * 250 is 22.5, so the foot is pushed at most 22.5 units below the ground line, measured
    // at the landmark's own x.
    double sink = std::min(WorldLayout::EINBETTUNG + 6, 0.09 * 250);
    EXPECT_NEAR(fels->position().y, ground->ground_y_under(fels->position().x) + sink, 1e-9);
    // Keep-out: the two landmark zones, then the growth zones of the nearer layers.
    std::vector<engine::Value> zones = w->keep_out();
    ASSERT_GT(zones.size(), 2u);
    // The landmark zones carry the "wichtig" flag and come first; index 2 is the first growth
    // zone, which lacks the key altogether.
    EXPECT_TRUE(zones[0].value("wichtig", false));
    EXPECT_FALSE(zones[2].contains("wichtig"));
    EXPECT_EQ(zones.size(), 2 + w->bewuchs_zonen().size());
}

TEST_F(DiveWorldTest, ModifiersDriftMurkAndWhirlpools) {
    engine::SceneTree tree;
    engine::Value mods = engine::parse_json(R"({"stroemung": 0.5, "strudel": 3,
                                                "truebwasser": 0.3})")
                             .value();
    DiveWorld* w = build("arktis_1", 4, tree, mods);
    // The diver has to exist before apply_modifiers, which writes the current into its drift.
    Diver* diver = w->build_diver();
    ASSERT_NE(diver, nullptr);
    // A negative grow shrinks the rectangle, here by 40 units on each side.
    EXPECT_EQ(diver->bounds, w->bounds().grow(-40));
    w->apply_modifiers(diver, {});
    // A strength of 0.5 gives 60 units of sideways drift, so full strength would correspond to 120
    // if the scale is linear.
    EXPECT_EQ(diver->drift, (engine::Vec2{60, 0}));
    auto pools = all<Whirlpool>(w);
    ASSERT_EQ(pools.size(), 3u);
    for (Whirlpool* p : pools) {
        EXPECT_GE(p->position().x, 0.08 * w->bounds().size.x);
        EXPECT_LE(p->position().x, 0.92 * w->bounds().size.x);
    }
    EXPECT_NE(w->find_child("Truebung", false), nullptr);
}

TEST_F(DiveWorldTest, PaintedBackdropRaisesTheWaterLineAndEmptiesTheBackLayer) {
    test::PictureFolder pictures({});
    // Added before build(), because build_layers already looks for the picture and settles
    // painted().
    pictures.add("welt_hochsee_hintergrund_3", 64, 40);
    engine::SceneTree tree;
    DiveWorld* w = build("hochsee_3", 6, tree);
    ASSERT_TRUE(w->painted());
    EXPECT_EQ(w->backdrop(), "welt_hochsee_hintergrund_3");
    // The upper 30 percent of the full height is taken from the playable bounds; bounds_voll()
    // keeps the whole area.
    EXPECT_DOUBLE_EQ(w->bounds().position.y, 0.3 * w->bounds_voll().size.y);
    EXPECT_EQ(w->seabed("hintergrund"), nullptr);
    EXPECT_TRUE(all<Occluder>(w->layer("hintergrund")).empty());
    // Ten seabed nodes without a painting, less the ground and the seam of the back layer, leaves
    // eight.
    EXPECT_EQ(all<Seabed>(w).size(), 8u);
    // The ground colour comes from the picture's bottom rows (200, 180, 150).
    ASSERT_TRUE(w->backdrop_ground().has_value());
    EXPECT_NEAR(w->backdrop_ground()->r, 200 / 255.0, 1e-5);
    for (Occluder* o : all<Occluder>(w)) {
        EXPECT_GE(o->position().y, w->bounds().position.y);
    }
}

TEST_F(DiveWorldTest, ParallaxAndFrontGround) {
    engine::SceneTree tree;
    DiveWorld* w = build("arktis_1", 5, tree);
    engine::Vec2 m = w->bounds().center();
    w->update_parallax(m + engine::Vec2{100, 50});
    // Layers shift by the point's distance from the centre of the bounds. 100 units to the right
    // move "fern" by 60, while "nah" goes the other way: 50 * -0.35 * 0.35 is -6.125 vertically.
    EXPECT_NEAR(w->layer("fern")->position().x, 60, 1e-9);
    EXPECT_NEAR(w->layer("nah")->position().y, 50 * -0.35 * 0.35, 1e-9);
    EXPECT_EQ(w->layer("spieler")->position(), engine::Vec2{});
    // Without a camera the view centres on the point itself.
    engine::Vec2 p = m;
    // The smaller y is the higher ground, so the minimum picks whichever front layer covers more
    // at this x.
    double expected = std::min(w->seabed("nah")->ground_y_under(p.x),
                               w->seabed("vordergrund")->ground_y_under(p.x));
    EXPECT_NEAR(w->vorderer_boden(p), expected, 1e-9);
    w->seabed("nah")->hide();
    w->seabed("vordergrund")->hide();
    // Hidden seabeds do not count. With neither left there is no front ground, and the answer is
    // infinite.
    EXPECT_TRUE(std::isinf(w->vorderer_boden(p)));
}

// A separate fixture supplies the GL context that the texture needs. The other suite's
// SetUpTestSuite does not run for it, so the test sets the data root itself.
class DiveWorldGlTest : public engine::test::GlTest {};

TEST_F(DiveWorldGlTest, ThePaintedBackdropsTextureIsMadeFromTheReadForItsGroundColour) {
    engine::DataRoots::set_packaged(test::data_dir());
    // Made before the PictureFolder takes over the root, since that folder holds pictures and no
    // level data.
    ContentDB content;
    test::PictureFolder pictures({});
    // The file lies in the temporary folder, so removing it further down touches no real asset.
    pictures.add("welt_hochsee_hintergrund_3", 64, 40);
    std::shared_ptr<const WorldData> world = content.world("hochsee_3");
    ASSERT_TRUE(world);
    engine::SceneTree tree;
    auto* w = tree.root()->add_child(
        std::make_unique<DiveWorld>(world, content.biome(world->biome), &content, 6));
    w->build_layers();
    ASSERT_TRUE(w->painted());
    // Gone from disk once the world has read it: only that read can make the texture.
    std::filesystem::remove(engine::packaged_path("assets/ki/welt_hochsee_hintergrund_3.png"));
    w->populate_scenery();
    PaintedBackdrop* backdrop = nullptr;
    // Keeps the first PaintedBackdrop among the layer's direct children.
    for (engine::Node* child : w->layer("hintergrund")->children()) {
        backdrop = backdrop ? backdrop : dynamic_cast<PaintedBackdrop*>(child);
    }
    ASSERT_NE(backdrop, nullptr);
    ASSERT_NE(backdrop->picture, nullptr);
    EXPECT_EQ(backdrop->picture->size(), (engine::Vec2{64, 40}));
}

}  // namespace
}  // namespace glimmaro
