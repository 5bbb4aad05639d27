/*
 * Checks occluders from the choice of their pictures to the finished node. The static functions
 * are tested first, with plain name lists or a PictureFolder. The later tests put Probes into a
 * scene tree, advance them by hand with tick() and compare sway, area and draw list. Equal seeds
 * must give equal results, wherever the plant stands.
 */
#include "gameplay/world/Occluder.h"

#include <gtest/gtest.h>

#include "PictureFolder.h"
#include "engine/core/SceneTree.h"
#include "engine/physics/Area2D.h"
#include "engine/physics/PhysicsSpace.h"
#include "engine/render/DrawList.h"

namespace glimmaro {
namespace {

// Opens draw() and process() to the tests, so that time passes only by the steps a test asks for.
class Probe : public Occluder {
public:
    engine::DrawList list() {
        engine::DrawList l;
        draw(l);
        return l;
    }
    void tick(double dt) { process(dt); }
};

std::vector<std::string> names(int n) {
    std::vector<std::string> out;
    for (int i = 1; i <= n; ++i) {
        out.push_back(std::to_string(i));
    }
    return out;
}

TEST(Occluder, LevelSubsetsOfThePictureList) {
    struct Case {
        int pictures;
        int level;
        std::vector<std::string> expected;
    };
    // Level 0 and lists of one or two pictures give the whole list. Otherwise the start moves two
    // places per level and wraps around: with five pictures, level 3 starts at index 4 and takes
    // "5", "1", "2".
    const Case cases[] = {
        {2, 7, {"1", "2"}},      {1, 3, {"1"}},           {5, 0, {"1", "2", "3", "4", "5"}},
        {5, 1, {"1", "2", "3"}}, {5, 2, {"3", "4", "5"}}, {5, 3, {"5", "1", "2"}},
        {5, 4, {"2", "3", "4"}}, {3, 2, {"3", "1"}},      {8, 1, {"1", "2", "3", "4", "5"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Occluder::level_subset(names(c.pictures), c.level), c.expected)
            << c.pictures << " " << c.level;
    }
}

TEST(Occluder, BiomePicturesFirstThenGeneralOnesGapsSkipped) {
    test::PictureFolder folder({"pflanze_riff_seegras_1", "pflanze_riff_seegras_3",
                                "pflanze_koralle_2", "pflanze_seegras_1"});
    // Number 2 is missing and number 3 is still found. Since the biome has pictures of its own,
    // the general pflanze_seegras_1 stays out.
    EXPECT_EQ(Occluder::picture_list("riff", Occluder::Kind::KELP),
              (std::vector<std::string>{"pflanze_riff_seegras_1", "pflanze_riff_seegras_3"}));
    // No coral picture names this biome, so the general one is used.
    EXPECT_EQ(Occluder::picture_list("riff", Occluder::Kind::KORALLE),
              (std::vector<std::string>{"pflanze_koralle_2"}));
    EXPECT_TRUE(Occluder::picture_list("riff", Occluder::Kind::FELS).empty());
    // A biome id that is no safe name never reaches a path.
    EXPECT_EQ(Occluder::picture_list("../riff", Occluder::Kind::KELP),
              (std::vector<std::string>{"pflanze_seegras_1"}));
}

TEST(Occluder, SeededPlantsLookAndSwayAlikeAndCarryTheirArea) {
    engine::SceneTree tree;
    // All fields are set before add_child, so the node enters the tree with its final size, seed
    // and layer.
    auto make = [&](std::int64_t saat, engine::Vec2 at) {
        auto o = std::make_unique<Probe>();
        o->kind = Occluder::Kind::KELP;
        o->saat = saat;
        o->depth_layer = 1.35;
        o->width = 60;
        o->height = 200;
        o->set_position(at);
        return tree.root()->add_child(std::move(o));
    };
    Probe* a = make(77, {0, 0});
    Probe* b = make(77, {1000, 0});
    Probe* c = make(0, {2000, 0});
    // The phase comes from the seed and not from the position, which differs by 1000 units.
    EXPECT_EQ(a->sway_phase(), b->sway_phase());
    for (int i = 0; i < 30; ++i) {
        a->tick(1.0 / 60);
        b->tick(1.0 / 60);
    }
    EXPECT_EQ(a->sway_offset(), b->sway_offset());
    EXPECT_NE(a->sway_phase(), c->sway_phase());

    engine::PhysicsSpace space(tree);
    engine::PhysicsSpace::Query q;
    q.collision_mask = Occluder::LAYER_OCCLUDER;
    // With width 60 and height 200 the plant at x 1000 lies within x 970 to 1030 and y -200 to 0.
    // This point hits it; the later ones lie just below the foot and one unit past the right edge.
    std::vector<engine::Area2D*> hits = space.intersect_point({1000, -150}, q);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_DOUBLE_EQ(hits[0]->get_meta("depth_layer").get<double>(), 1.35);
    // The link leads from a found area back to its occluder. With an empty mask and no monitoring,
    // the area can be found but does not look for others.
    EXPECT_EQ(hits[0]->link(), b);
    EXPECT_EQ(hits[0]->collision_mask(), 0u);
    EXPECT_FALSE(hits[0]->is_monitoring());
    EXPECT_TRUE(space.intersect_point({1000, 5}, q).empty());
    EXPECT_TRUE(space.intersect_point({1031, -150}, q).empty());
}

TEST(Occluder, DrawnCoralKeepsItsShapeAndShadowNeedsGroundColour) {
    engine::SceneTree tree;
    auto coral = std::make_unique<Probe>();
    coral->kind = Occluder::Kind::KORALLE;
    coral->saat = 5;
    Probe* p = tree.root()->add_child(std::move(coral));
    engine::DrawList first = p->list();
    // One second in total. The coral must neither sway nor be shaped anew on a later draw.
    for (int i = 0; i < 20; ++i) {
        p->tick(0.05);
    }
    engine::DrawList later = p->list();
    EXPECT_EQ(first.vertices().size(), later.vertices().size());
    EXPECT_EQ(first.bounds(), later.bounds());
    // No ground colour: nothing reaches below the foot but the branch's rounding.
    EXPECT_LT(first.bounds().end().y, 8.0);
    // With a ground colour set, the foot shadow is drawn too and reaches lower than the limit of 8
    // checked before.
    p->boden_farbe = engine::Color(0.5f, 0.5f, 0.5f, 1.0f);
    EXPECT_GT(p->list().bounds().end().y, 9.0);
}

TEST(Occluder, RocksStayStillAndHazeIsCapped) {
    engine::SceneTree tree;
    auto rock = std::make_unique<Probe>();
    rock->kind = Occluder::Kind::FELS;
    rock->saat = 9;
    rock->fade = 3.0;
    rock->tint = engine::Color(1, 0, 0);
    rock->fade_color = engine::Color(0, 0, 1);
    Probe* p = tree.root()->add_child(std::move(rock));
    p->tick(1.0);
    EXPECT_EQ(p->sway_offset(), 0.0);
    engine::DrawList l = p->list();
    ASSERT_FALSE(l.vertices().empty());
    // The haze share stops at 0.9 although fade is 3. Red falls from 1 to 1 * 0.1 + 0 * 0.9 = 0.1,
    // so some of the rock's own colour remains.
    EXPECT_NEAR(l.vertices()[0].color.r, 0.1f, 1e-5);
}

}  // namespace
}  // namespace glimmaro
