#include "ui/maps/LabelPlacement.h"

#include <gtest/gtest.h>

namespace glimmaro {
namespace {

using engine::Rect2;
using engine::Vec2;
using Schild = LabelPlacement::Schild;

const LabelPlacement::Grenzen kGrenzen{32, 20, 1888, 1048};

Schild schild(Vec2 mitte, Vec2 groesse = {160, 60}) {
    const double hb = 48;
    return {mitte, hb, groesse, Rect2{mitte - Vec2{hb, hb}, {2 * hb, 2 * hb}}};
}

std::vector<Rect2> fest_fuer(const std::vector<Schild>& s, Rect2 kopf = {}) {
    std::vector<Rect2> fest = {kopf};
    for (const Schild& x : s)
        fest.push_back(x.abzeichen);
    return fest;
}

TEST(LabelPlacementTest, CandidatesKeepInsideTheBoundsAndOffTheBadges) {
    const Schild s = schild({900, 500});
    const auto k = LabelPlacement::kandidaten(s, kGrenzen, fest_fuer({s}));
    ASSERT_EQ(k.size(), 8u);
    EXPECT_EQ(k[0], (Vec2{820, 552}));            // below
    EXPECT_EQ(k[1], (Vec2{820, 500 - 48 - 64}));  // above
    EXPECT_EQ(k[2], (Vec2{954, 470}));            // right
    EXPECT_EQ(k[3], (Vec2{900 - 54 - 160, 470}));

    // Near the bottom edge nothing below fits; near the left edge x is clamped.
    const Schild unten = schild({40, 1000});
    for (const Vec2& p : LabelPlacement::kandidaten(unten, kGrenzen, fest_fuer({unten}))) {
        EXPECT_LE(p.y + 60, kGrenzen.unten);
        EXPECT_GE(p.x, kGrenzen.links);
    }
}

TEST(LabelPlacementTest, ASideLabelMustLieNearerItsOwnBadge) {
    const Rect2 eigen{{0, 0}, {100, 100}};
    const Rect2 anderer{{300, 0}, {100, 100}};
    // 20 from its own badge, 150 from the other: it belongs.
    EXPECT_TRUE(LabelPlacement::gehoert_zu({{120, 0}, {30, 30}}, eigen, {eigen, anderer}));
    // 95 from its own, 100 from the other: not 12 nearer.
    EXPECT_FALSE(LabelPlacement::gehoert_zu({{195, 0}, {5, 30}}, eigen, {eigen, anderer}));
    // Empty rectangles (no header yet) do not count.
    EXPECT_TRUE(LabelPlacement::gehoert_zu({{195, 0}, {5, 30}}, eigen, {eigen, Rect2{}}));
    EXPECT_DOUBLE_EQ(LabelPlacement::abstand({{0, 0}, {10, 10}}, {{13, 14}, {5, 5}}), 5);
}

TEST(LabelPlacementTest, LabelsFarApartTakeTheirFirstPlaceWithTheWidestGap) {
    const std::vector<Schild> s = {schild({300, 300}), schild({1200, 700})};
    const auto e = LabelPlacement::verteilen(s, kGrenzen, fest_fuer(s));
    EXPECT_EQ(e.luft, 0);
    EXPECT_FALSE(e.begrenzt);
    EXPECT_EQ(e.plaetze[0], LabelPlacement::kandidaten(s[0], kGrenzen, fest_fuer(s))[0]);
}

TEST(LabelPlacementTest, CloseNeighboursAreSpreadApart) {
    // Side by side: both below would overlap, so the second moves.
    const std::vector<Schild> s = {schild({600, 500}), schild({720, 500})};
    const auto e = LabelPlacement::verteilen(s, kGrenzen, fest_fuer(s));
    ASSERT_GE(e.luft, 0);
    const Rect2 a{e.plaetze[0], s[0].groesse};
    const Rect2 b{e.plaetze[1], s[1].groesse};
    EXPECT_FALSE(a.intersects(b));
}

TEST(LabelPlacementTest, ALabelWithoutAnyPlaceSendsEveryLabelToItsFirst) {
    // The second label is taller than the bounds.
    const std::vector<Schild> s = {schild({600, 500}), schild({1200, 500}, {160, 1100})};
    const auto fest = fest_fuer(s);
    ASSERT_TRUE(LabelPlacement::kandidaten(s[1], kGrenzen, fest).empty());
    const auto e = LabelPlacement::verteilen(s, kGrenzen, fest);
    EXPECT_EQ(e.luft, -1);
    EXPECT_EQ(e.schritte, 0);
    EXPECT_EQ(e.plaetze[0], LabelPlacement::kandidaten(s[0], kGrenzen, fest)[0]);
    EXPECT_EQ(e.plaetze[1], LabelPlacement::notplatz(s[1], kGrenzen));
    // Below would pass the bottom, above too: it is held at the top bound.
    EXPECT_EQ(e.plaetze[1], (Vec2{1120, kGrenzen.oben}));
}

TEST(LabelPlacementTest, ACrowdedMapStopsSearchingAndKeepsTheBestPlacementFound) {
    // Thirty badges in a tight grid: every label has places of its own, and
    // setting them apart takes more tries than this search may make.
    std::vector<Schild> s;
    for (int i = 0; i < 30; ++i)
        s.push_back(schild({400.0 + (i % 6) * 200.0, 200.0 + (i / 6) * 170.0}, {150, 60}));
    const auto fest = fest_fuer(s);
    const int grenze = 12;
    const auto e = LabelPlacement::verteilen(s, kGrenzen, fest, grenze);
    ASSERT_EQ(e.plaetze.size(), s.size());
    EXPECT_EQ(e.luft, -1);
    EXPECT_TRUE(e.begrenzt);
    EXPECT_LE(e.schritte, 3 * grenze);
    // The best placement found keeps its labels apart; the rest join where they fit.
    for (std::size_t i = 0; i < 5; ++i) {
        for (std::size_t j = i + 1; j < 5; ++j) {
            EXPECT_FALSE(
                Rect2(e.plaetze[i], s[i].groesse).intersects(Rect2(e.plaetze[j], s[j].groesse)))
                << i << " " << j;
        }
    }
    // Every label keeps one of its own places.
    for (std::size_t i = 0; i < s.size(); ++i) {
        const auto k = LabelPlacement::kandidaten(s[i], kGrenzen, fest);
        if (!k.empty()) {
            EXPECT_NE(std::find(k.begin(), k.end(), e.plaetze[i]), k.end()) << i;
        }
    }
}

}  // namespace
}  // namespace glimmaro
