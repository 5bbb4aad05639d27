/*
 * Checks the rules that turn a level number, a biome's data and a random generator into the look
 * of a level: mood, floor shape, backdrop, colours, landmarks, plants and camera. All calls are
 * static functions whose inputs are passed in, so no world has to be built and results can be
 * compared with hand-worked numbers. Landmark zones link several of them, since zones block the
 * placing of plants and ground props. Random placement is tested by giving equally seeded
 * generators to the code and to the test.
 */
#include "gameplay/world/WorldLayout.h"

#include <gtest/gtest.h>

#include <set>

namespace glimmaro {
namespace {

using engine::Color;

TEST(WorldLayout, MoodAndSeabedFormFollowTheLevelNumber) {
    EXPECT_STREQ(WorldLayout::stimmung(1).name, "mittag");
    EXPECT_STREQ(WorldLayout::stimmung(11).name, "mittag");
    EXPECT_STREQ(WorldLayout::stimmung(5).name, "dickicht");
    EXPECT_STREQ(WorldLayout::stimmung(0).name, "klarwasser");
    // These values fit (level - 1) mod 6: level 11 gives 10 mod 6 = 4. Level 0 has to wrap round
    // to 5, whereas the plain C++ remainder would be -1 and point outside the forms.
    EXPECT_EQ(WorldLayout::bodenform(11), 4);
    EXPECT_EQ(WorldLayout::bodenform(1), 0);
    EXPECT_EQ(WorldLayout::bodenform(0), 5);
}

TEST(WorldLayout, WaterLinesAndBackdropChoice) {
    // The name may come with a folder and an extension or without them. A name without a level
    // number gets no water line, which is 0.
    EXPECT_DOUBLE_EQ(WorldLayout::wasserlinie("welt_hochsee_hintergrund_3"), 0.3);
    EXPECT_DOUBLE_EQ(WorldLayout::wasserlinie("ki/welt_riff_hintergrund_4.png"), 0.12);
    EXPECT_DOUBLE_EQ(WorldLayout::wasserlinie("welt_riff_hintergrund"), 0.0);
    std::set<std::string> pictures = {"b", "b_3", "b_4", "b_7"};
    auto exists = [&](const std::string& n) { return pictures.count(n) > 0; };
    // There is no b_1, so level 1 takes candidate (1 - 1) mod 4 = 0, the plain name.
    EXPECT_EQ(WorldLayout::backdrop_path("b", 1, exists), "b");
    EXPECT_EQ(WorldLayout::backdrop_path("b", 4, exists), "b_4");
    // Level 2 has no own picture: candidates b, b_3, b_4, b_7, number (2 - 1) mod 4.
    EXPECT_EQ(WorldLayout::backdrop_path("b", 2, exists), "b_3");
    // Level 6 has no picture either: (6 - 1) mod 4 = 1 picks the same candidate as level 2.
    EXPECT_EQ(WorldLayout::backdrop_path("b", 6, exists), "b_3");
    // When no candidate exists, the base name comes back unchanged, so the caller must still
    // expect a missing picture.
    EXPECT_EQ(WorldLayout::backdrop_path("none", 3, [](const std::string&) { return false; }),
              "none");
}

TEST(WorldLayout, LayerTintsMixTowardTheBiomeTint) {
    engine::Value biome = engine::parse_json(
                              R"({"parallax_layers": [{"id": "fern", "tint": "#000000"},
                                                      {"id": "spieler", "tint": "#000000"}]})")
                              .value();
    Color fern = WorldLayout::layer_tint(biome, WorldLayout::DEPTHS[1]);
    // Black as the biome tint shows the mixing share directly: a red of 1 drops by 0.108. The
    // other two layers stay untinted, even though the biome also names black for "spieler".
    EXPECT_NEAR(fern.r, 1 - 0.108, 1e-6);
    EXPECT_EQ(WorldLayout::layer_tint(biome, WorldLayout::DEPTHS[2]), Color());
    EXPECT_EQ(WorldLayout::layer_tint(biome, WorldLayout::DEPTHS[0]), Color());
}

TEST(WorldLayout, SeabedColourWithAndWithoutABackdropGround) {
    engine::Value biome = engine::Value::object();
    EXPECT_EQ(WorldLayout::bodenfarbe(2, std::nullopt, biome), Color::from_hex("#cdb178"));
    Color ground(0.6f, 0.5f, 0.3f);
    Color c = WorldLayout::bodenfarbe(2, ground, biome);
    engine::Hsv h = c.to_hsv();
    engine::Hsv g = ground.to_hsv();
    EXPECT_NEAR(h.h, g.h, 1e-4);
    // The backdrop's hue is kept and its brightness raised: 0.6 * 1.16 = 0.696. The cap at 1
    // matters for bright grounds.
    EXPECT_NEAR(h.v, std::min(1.0, g.v * 1.16), 1e-4);
    // A dark ground is lifted off the deep water colour.
    Color dark = WorldLayout::bodenfarbe(3, Color(0.05f, 0.06f, 0.08f), biome);
    // The deep water colour has brightness 99 / 255, about 0.388, so the floor is lifted to about
    // 0.688. Brightening alone would leave this ground near 0.093, darker than the water.
    double deep = Color::from_hex("#0b3d63").to_hsv().v;
    EXPECT_NEAR(dark.to_hsv().v, deep + 0.3, 1e-4);
    Color back = Color::from_hsv(Color(0.2f, 0.7f, 0.4f).to_hsv(), 1.0f);
    EXPECT_NEAR(back.g, 0.7f, 1e-5);
    EXPECT_NEAR(back.b, 0.4f, 1e-5);
}

TEST(WorldLayout, BackdropGroundSamplesTheOpaqueBottomRows) {
    // Only the last 12 rows are opaque. Mixing in a transparent pixel from above would pull the
    // green away from 128 / 255.
    engine::Image img(320, 100, engine::Pixel{0, 0, 0, 0});
    for (int y = 88; y < 100; ++y) {
        for (int x = 0; x < 320; ++x) {
            img.set_pixel(x, y, engine::Pixel{255, 128, 0, 255});
        }
    }
    std::optional<Color> g = WorldLayout::kulissenboden(img);
    ASSERT_TRUE(g.has_value());
    EXPECT_NEAR(g->g, 128 / 255.0, 1e-5);
    // Seven rows are too few to sample even when opaque, and the result is then empty rather than
    // black.
    EXPECT_FALSE(WorldLayout::kulissenboden(engine::Image(10, 7, engine::Pixel{1, 1, 1, 255})));
    EXPECT_FALSE(WorldLayout::kulissenboden(engine::Image(10, 50)));
}

TEST(WorldLayout, LandmarkZonesAndTheirViewFromThePlayerLayer) {
    engine::Value landmarks = engine::parse_json(
                                  R"([{"type": "statue", "at": 0.25, "layer": "fern"},
                                      {"type": "schloss"}, {"at": 1.0, "layer": "mond"}])")
                                  .value();
    engine::Rect2 water(0, 100, 4000, 1000);
    auto zones = WorldLayout::landmark_clearances(landmarks, water);
    ASSERT_EQ(zones.size(), 3u);
    // x is the "at" share of the water width, 0.25 * 4000; without "at" the middle is used. The
    // half width is 0.6 of the landmark's width plus 60, so a statue gives 180. An unknown layer
    // such as "mond" counts as depth 1.0.
    EXPECT_DOUBLE_EQ(zones[0].x, 1000);
    EXPECT_DOUBLE_EQ(zones[0].half, 200 * 0.6 + 60);
    EXPECT_DOUBLE_EQ(zones[0].depth, 0.4);
    EXPECT_DOUBLE_EQ(zones[1].half, 660 * 0.6 + 60);  // unknown kind counts as a wreck
    EXPECT_DOUBLE_EQ(zones[1].x, 2000);
    EXPECT_DOUBLE_EQ(zones[2].depth, 1.0);
    WorldLayout::Zone z{1000, 480, 0.4, true};
    // A layer of depth 0.4 moves more slowly than the player layer, so distances from the
    // reference x are divided by the depth: 2000 + (1000 - 2000) / 0.4 = -500, and 480 / 0.4 =
    // 1200.
    WorldLayout::Zone seen = WorldLayout::to_player_layer(z, 2000);
    EXPECT_NEAR(seen.x, -500, 1e-9);
    EXPECT_NEAR(seen.half, 1200, 1e-9);
    // 1100 lies inside 1000 plus or minus 480, so depth decides: 0.15 is behind the landmark and
    // may stay, 1.0 would stand in front of it and cover it.
    EXPECT_TRUE(WorldLayout::is_clear_of_landmarks(1100, 0.15, {z}));
    EXPECT_FALSE(WorldLayout::is_clear_of_landmarks(1100, 1.0, {z}));
    EXPECT_FALSE(WorldLayout::zone_record(WorldLayout::Zone{}).contains("wichtig"));
}

TEST(WorldLayout, OccludersComeFromTheLevelGeneratorInOrder) {
    engine::Rect2 water(0, 0, 4000, 1000);
    engine::Rng a(123), b(123);
    auto first = WorldLayout::draw_occluders(a, 2, 1.0, water, {});
    auto again = WorldLayout::draw_occluders(b, 2, 1.0, water, {});
    ASSERT_EQ(first.size(), 30u);
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(first[i].saat, again[i].saat);
        EXPECT_EQ(first[i].x, again[i].x);
    }
    // The draws follow the binding order: seed, kind, height, width, colour, x.
    engine::Rng c(123);
    auto saat = static_cast<std::int64_t>(c.randi());
    // The result is not needed, but the draw must still happen so that the next value is the
    // height. An added or reordered draw in the generator code would change every plant after it.
    c.randi_range(0, 2);
    double h = c.randf_range(95, 195);
    EXPECT_EQ(first[0].saat, saat);
    EXPECT_DOUBLE_EQ(first[0].height, h);
    // A thicket mood gives the foreground round(13.5) = 14 kelp.
    engine::Rng d(5);
    EXPECT_EQ(WorldLayout::draw_occluders(d, 4, 1.35, water, {}).size(), 14u);
    // A landmark zone of the player layer keeps its plants out, but not the
    // near layer's, which stand in front of it.
    WorldLayout::Zone zone{2000, 1000, 1.35, true};
    // Equal seeds leave the depth of the zone as the difference between the two runs. The zone
    // spans 1000 to 3000, half of the water, so an unhindered run should put many plants there.
    engine::Rng e(8), f(8);
    int inside_far = 0;
    for (const auto& o : WorldLayout::draw_occluders(e, 2, 1.0, water, {zone})) {
        inside_far += std::fabs(o.x - 2000) < 1000;
    }
    WorldLayout::Zone player_zone{2000, 1000, 1.0, true};
    int inside_player = 0;
    for (const auto& o : WorldLayout::draw_occluders(f, 2, 1.0, water, {player_zone})) {
        inside_player += std::fabs(o.x - 2000) < 1000;
    }
    EXPECT_GT(inside_far, 5);
    // One plant inside is accepted, so callers must not rely on the zone being completely empty.
    EXPECT_LE(inside_player, 1);
}

TEST(WorldLayout, GroundPropsWantedAndPlaced) {
    EXPECT_EQ(WorldLayout::ground_props_wanted(4096, 5), 38);
    EXPECT_EQ(WorldLayout::ground_props_wanted(900, 0), 10);
    EXPECT_EQ(WorldLayout::ground_props_wanted(100000, 0), 52);
    engine::Rng rng(1);
    engine::Rect2 water(0, 0, 1000, 500);
    WorldLayout::Zone block{500, 60, 1.0, true};
    auto props = WorldLayout::draw_ground_props(rng, water, 10, {block});
    // The block covers 440 to 560. Fewer props than requested come back, so the wanted number is
    // an upper limit and not a promise.
    EXPECT_LT(props.size(), 10u);
    for (const auto& p : props) {
        EXPECT_GE(p.x, 30);
        EXPECT_LE(p.x, 970);
        EXPECT_GE(std::fabs(p.x - 500), 60);
        EXPECT_GE(p.size_factor, 0.85);
    }
}

TEST(WorldLayout, CameraClampAndParallax) {
    engine::Rect2 limits(0, 0, 4000, 1000);
    // Half the view is 960, so x 100 is pushed to 960. The view is 1080 high but the world only
    // 1000, so there is no valid range for y and the world is centred at 500.
    EXPECT_EQ(WorldLayout::clamp_camera({100, 500}, limits, {1920, 1080}),
              (engine::Vec2{960, 500}));
    // The right limit is 4000 - 960 = 3040. With a height of 800, y may range from 400 to 600 and
    // 500 is kept.
    EXPECT_EQ(WorldLayout::clamp_camera({3900, 500}, limits, {1920, 800}),
              (engine::Vec2{3040, 500}));
    engine::Vec2 s = WorldLayout::parallax_shift({2500, 700}, {2000, 500}, 0.6);
    EXPECT_NEAR(s.x, 300, 1e-9);
    // Vertical shift is damped by a further 0.35, giving 42 instead of 120.
    EXPECT_NEAR(s.y, 200 * 0.6 * 0.35, 1e-9);
}

}  // namespace
}  // namespace glimmaro
