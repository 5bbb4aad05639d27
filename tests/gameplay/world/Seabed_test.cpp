/*
 * Checks the sea floor's height curve and its drawn mesh, then the small props on the ground. Most
 * tests set public fields on an object, ask for a height or the drawn vertices, and compare them
 * with a formula worked out by hand. Heights are written as positive numbers above the base, while
 * the surface y comes back negated. No scene tree or graphics context is needed, because drawing
 * goes into a plain vertex list.
 */
#include "gameplay/world/Seabed.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/DrawList.h"
#include "gameplay/world/GroundProp.h"

namespace glimmaro {
namespace {

// Exposes the drawing of a piece for inspection.
template <class T>
class Drawn : public T {
public:
    // The this-> is required: the base depends on T, so a bare draw(l) would not be looked up
    // there.
    engine::DrawList list() {
        engine::DrawList l;
        this->draw(l);
        return l;
    }
};

// Base 100 and amplitude 50 turn the shape factors into the numbers used below: 0.55 of the
// amplitude is 27.5, 1.6 is 80 and 0.85 is 42.5.
std::unique_ptr<Seabed> make(int form, std::int64_t seed, double width = 1000) {
    auto s = std::make_unique<Seabed>();
    s->form = form;
    s->seed_value = seed;
    s->width = width;
    s->base_height = 100;
    s->amplitude = 50;
    return s;
}

TEST(Seabed, SurfaceHeightsOfEachForm) {
    struct Case {
        int form;
        std::int64_t seed;
        double x;
        double expected_height;
    };
    // Phase shift of seed 1. Other seeds multiply it, hence 2 * o, 3 * o and -3 * o in the table,
    // and seed 0 has no shift.
    const double o = 0.37;
    const Case cases[] = {
        {0, 1, 0, 100 + 30 * std::sin(o) + 12.5 * std::sin(1.7 * o)},
        {0, 1, 500, 100 + 30 * std::sin(4.5 + o) + 12.5 * std::sin(10.5 + 1.7 * o)},
        // Gorge centre at 0.38 + 0.24 * 0.37: the full 1.6 A deep there.
        {1, 1, 1000 * (0.38 + 0.24 * o),
         100 + 27.5 - 80 + 7 * std::sin(14 * (0.38 + 0.24 * o) + o)},
        // Plateau well past its edge: the whole step.
        {2, 1, 950, 100 + 42.5 + 5 * std::sin(11 * 0.95 + o)},
        {3, 2, 1000, 100 + 27.5 + 9 * std::sin(7 + 2 * o)},
        {3, 3, 1000, 100 - 27.5 + 9 * std::sin(7 + 3 * o)},
        {3, -3, 1000, 100 - 27.5 + 9 * std::sin(7 - 3 * o)},
        {4, 0, 500, 100 + 0 + 6 * std::sin(8.5)},
        {4, 0, 0, 100 + 47.5},
        {5, 0, 0, 100},
        {6, 5, 333, 100},
        {-1, 5, 333, 100},
    };
    // With width 1000, x = 500 is half way, so form 0 has sin(4.5 + o) from 9 * 0.5. Form 3 rises
    // for an even seed and falls for an odd one; -3 has to count as odd although -3 % 2 is -1 in
    // C++. Forms 6 and -1 stay flat at the base height.
    for (const Case& c : cases) {
        auto s = make(c.form, c.seed);
        EXPECT_NEAR(s->surface_y_at(c.x), -c.expected_height, 1e-6) << c.form << " " << c.x;
    }
}

TEST(Seabed, NegativeSeedsKeepGorgeAndStepInsideTheStrip) {
    // The fractional part of a negative offset stays in 0..1.
    auto gorge = make(1, -7);
    double o = -7 * 0.37;
    // Here o is -2.59 and its floor -3, so the fraction is 0.41 and the centre 0.4784. Cutting
    // toward zero would give -0.59 and move the gorge to 0.2384.
    double c = 0.38 + 0.24 * (o - std::floor(o));
    EXPECT_NEAR(gorge->surface_y_at(1000 * c), -(100 + 27.5 - 80 + 7 * std::sin(14 * c + o)), 1e-6);
    auto step = make(2, -7);
    double k = 0.34 + 0.32 * (1.3 * o - std::floor(1.3 * o));
    EXPECT_GE(k, 0.34);
    EXPECT_NEAR(step->surface_y_at(1000 * (k + 0.05)),
                -(100 + 42.5 + 5 * std::sin(11 * (k + 0.05) + o)), 1e-6);
}

TEST(Seabed, TinyWidthCountsAsOneAndPartnersMatch) {
    auto narrow = make(0, 0, 0.0);
    auto one = make(0, 0, 1.0);
    EXPECT_DOUBLE_EQ(narrow->surface_y_at(0.5), one->surface_y_at(0.5));
    auto placed = make(0, 4);
    placed->set_position({-200, 900});
    // World x 300 is local x 500 for a strip placed at -200, and the strip's own y is added to the
    // result.
    EXPECT_DOUBLE_EQ(placed->ground_y_under(300), 900 + placed->surface_y_at(500));

    Drawn<Seabed> a, b;
    a.seed_value = b.seed_value = 9;
    engine::DrawList la = a.list();
    engine::DrawList lb = b.list();
    ASSERT_EQ(la.vertices().size(), lb.vertices().size());
    for (std::size_t i = 0; i < la.vertices().size(); ++i) {
        ASSERT_EQ(la.vertices()[i].x, lb.vertices()[i].x);
    }
}

TEST(Seabed, SeamMatchesTheStripColoursOnItsBand) {
    Drawn<Seabed> seam;
    seam.saum = true;
    seam.seed_value = 3;
    engine::DrawList l = seam.list();
    // The first band is the seam: pairs of (surface, 52 below) vertices.
    const auto& v = l.vertices();
    ASSERT_GE(v.size(), 2u * 97u);
    double top_y = v[0].y;
    EXPECT_NEAR(v[1].y, top_y + Seabed::SAUM, 1e-4);
    // The seam ends part of the way down to TIEFE, so its lower colour must be the strip's
    // gradient at that same share, or an edge would show where the two meet.
    double share = Seabed::SAUM / (Seabed::TIEFE - top_y);
    engine::Color expected = seam.color.lerp(seam.color.darkened(0.42f), static_cast<float>(share));
    EXPECT_NEAR(v[1].color.r, expected.r, 1e-5);
    EXPECT_NEAR(v[1].color.b, expected.b, 1e-5);
    EXPECT_EQ(v[0].color, seam.color);
}

TEST(GroundProp, SeedZeroIsSeedOneAndSandRippleIgnoresSize) {
    // SANDWELLE is left out of this list because its bounds do not grow with size_factor, as the
    // last check shows.
    for (auto kind :
         {GroundProp::Kind::STEIN, GroundProp::Kind::SCHERBEN, GroundProp::Kind::KORALLENBRUCH,
          GroundProp::Kind::GRASBUESCHEL, GroundProp::Kind::TANGFETZEN}) {
        Drawn<GroundProp> zero, one, big;
        zero.kind = one.kind = big.kind = kind;
        zero.saat = 0;
        one.saat = 1;
        big.saat = 1;
        big.size_factor = 2.0;
        engine::Rect2 bz = zero.list().bounds();
        engine::Rect2 b1 = one.list().bounds();
        engine::Rect2 b2 = big.list().bounds();
        EXPECT_EQ(bz, b1);
        EXPECT_NEAR(b2.size.y, 2 * b1.size.y, 1e-3);
    }
    Drawn<GroundProp> ripple, wide;
    ripple.kind = wide.kind = GroundProp::Kind::SANDWELLE;
    wide.size_factor = 1.6;
    EXPECT_EQ(ripple.list().bounds(), wide.list().bounds());
}

}  // namespace
}  // namespace glimmaro
