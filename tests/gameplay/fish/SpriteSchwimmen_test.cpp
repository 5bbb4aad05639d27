/*
 * Checks the swimming motion of fish pictures in two parts. SpriteSchwimmen supplies the beat
 * frequency and the displacement of a point for a given style and phase, and KoerperBild advances
 * the phase and lays the grid that is bent. The two meet at kPhasePeriod, where the phase wraps,
 * so the displacement of each style has to repeat over exactly that span.
 */
#include "gameplay/fish/SpriteSchwimmen.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/SceneTree.h"
#include "gameplay/fish/KoerperBild.h"

namespace glimmaro {
namespace {

// The wrap test walks this list, so a style that is missing here is not covered by it.
const char* const kStyles[] = {"fisch",    "aal",    "hai",         "wal",
                               "rochen",   "qualle", "kopffuesser", "bodentier",
                               "kriecher", "panzer", "seepferd"};

TEST(SpriteSchwimmen, BeatFrequencyFollowsStyleSizeAndSpeed) {
    struct Case {
        const char* style;
        double length;
        double speed;
        double expected;
    };
    // A third of the speed only halves the beat of "fisch", from 1.8 to 0.9. Length 0 gives the
    // finite 2.6 instead of a division by zero. "qualle" beats even at speed 0, held between 0.5
    // for huge bodies and 1.8 for tiny ones.
    const Case cases[] = {
        {"fisch", 60, 60, 1.8},     {"fisch", 60, 20, 0.9}, {"hai", 300, 100, 0.5333},
        {"qualle", 70, 0, 0.99},    {"qualle", 20, 0, 1.8}, {"bodentier", 70, 0, 1.76},
        {"unbekannt", 60, 20, 0.9}, {"fisch", 0, 50, 2.6},  {"qualle", 1, 0, 1.8},
        {"qualle", 100000, 0, 0.5},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(SpriteSchwimmen::frequenz(c.style, c.length, c.speed), c.expected, 1e-3)
            << c.style << " " << c.length;
    }
}

TEST(SpriteSchwimmen, UnknownStyleMovesLikeFishAndAmplitudeIsCapped) {
    // Comparing addresses shows that an unknown style gets the very same entry, not an equal copy.
    EXPECT_EQ(&SpriteSchwimmen::beschreibung("gibtsnicht"),
              &SpriteSchwimmen::beschreibung("fisch"));
    // A copy, so the exaggerated amplitude does not reach the shared style entry.
    SpriteSchwimmen::Art wild = SpriteSchwimmen::beschreibung("aal");
    wild.ausschlag = 5.0;
    SpriteSchwimmen::Art capped = wild;
    capped.ausschlag = SpriteSchwimmen::AUSSCHLAG_MAX;
    for (double phi : {0.3, 1.7, 4.0}) {
        engine::Vec2 a = SpriteSchwimmen::verschiebung(wild, 0.1, 0.5, phi);
        engine::Vec2 b = SpriteSchwimmen::verschiebung(capped, 0.1, 0.5, phi);
        EXPECT_TRUE(a.is_equal_approx(b));
        EXPECT_LE(std::fabs(a.x), 0.15);
    }
}

TEST(SpriteSchwimmen, EveryStyleRepeatsAfterThePhaseWrap) {
    // A wrap at a span some style does not repeat in makes that style jump.
    for (const char* style : kStyles) {
        const SpriteSchwimmen::Art& art = SpriteSchwimmen::beschreibung(style);
        for (double phi : {0.2, 2.9, 5.5}) {
            for (double u : {0.0, 0.2, 0.6, 1.0}) {
                for (double v : {0.0, 0.3, 0.8}) {
                    engine::Vec2 a = SpriteSchwimmen::verschiebung(art, u, v, phi);
                    engine::Vec2 b = SpriteSchwimmen::verschiebung(
                        art, u, v, phi + SpriteSchwimmen::kPhasePeriod);
                    EXPECT_TRUE(a.is_equal_approx(b, 1e-9)) << style << " " << u << " " << v;
                }
            }
        }
    }
    // A beat of 1 for 0.1 seconds adds 2 * pi * 0.1 = 0.628. The first 0.1 of that reaches the end
    // of the period and the rest, 0.528, is the new phase.
    double p = KoerperBild::advance_phase(SpriteSchwimmen::kPhasePeriod - 0.1, 0.1, 1.0);
    EXPECT_NEAR(p, 2 * M_PI * 0.1 - 0.1, 1e-9);
    EXPECT_DOUBLE_EQ(KoerperBild::advance_phase(1.25, 3.0, 0.0), 1.25);
}

TEST(KoerperBild, GridFollowsDrawnWidthAndSharesTriangles) {
    struct Case {
        double width;
        int columns;
        int rows;
    };
    // The columns agree with one per 14 units of width, rounded and kept within 8 to 24: 200 / 14
    // = 14.3 gives 14, 329 / 14 = 23.5 gives 24, and 40 stays at 8.
    const Case cases[] = {{40, 8, 3},   {100, 8, 3},  {118, 8, 3},  {200, 14, 4},
                          {250, 18, 5}, {329, 24, 6}, {2000, 24, 6}};
    for (const Case& c : cases) {
        KoerperBild::Grid g = KoerperBild::grid_for({c.width, 10});
        EXPECT_EQ(g.columns, c.columns) << c.width;
        EXPECT_EQ(g.rows, c.rows) << c.width;
    }
    const auto& tris = KoerperBild::triangles(8, 3);
    // Each of the 8 * 3 cells has two triangles of three indices, 144 in all. Eight columns need
    // nine points per row, so the point below 0 is 9.
    ASSERT_EQ(tris.size(), 8u * 3u * 6u);
    // Cell (0, 0): a = 0, b = 1, c2 = 9, d = 10.
    EXPECT_EQ(std::vector<std::uint32_t>(tris.begin(), tris.begin() + 6),
              (std::vector<std::uint32_t>{0, 9, 1, 1, 9, 10}));
    // The same grid size must return the same list, so bodies share it instead of building their
    // own.
    EXPECT_EQ(&KoerperBild::triangles(8, 3), &tris);
}

TEST(KoerperBild, DrawsNothingWithoutAPictureAndHoldsItsPoseAtRest) {
    engine::SceneTree tree;
    auto* body = tree.root()->add_child<KoerperBild>(1.0);
    body->set_schwimmart("qualle");
    // With a frequency of 0 the body keeps the phase it was constructed with, even through a long
    // step.
    body->frequenz = 0.0;
    tree.step(0.5);
    EXPECT_DOUBLE_EQ(body->phase(), 1.0);
    EXPECT_TRUE(body->draw_list().empty());
    body->frequenz = 1.0;
    tree.step(0.25);
    // A quarter of a second at one beat per second is a quarter turn, so pi / 2 is added although
    // there is no picture to draw.
    EXPECT_NEAR(body->phase(), 1.0 + M_PI / 2, 1e-9);
}

}  // namespace
}  // namespace glimmaro
