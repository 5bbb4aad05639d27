/*
 * Checks that the swimming widget passes its species, length and speed on to the body it holds,
 * and that this body follows the widget's size, facing and rocking. Both tests add the widget
 * through the fixture, set it up and step a frame before they read the body.
 */
#include "ui/collection/SchwimmendesTier.h"

#include <gtest/gtest.h>

#include <cmath>

#include "SammlungFixture.h"
#include "content/ContentDB.h"
#include "gameplay/fish/KoerperBild.h"
#include "gameplay/fish/SpriteSchwimmen.h"

namespace glimmaro::test {
namespace {

struct SchwimmendesTierTest : SammlungFixture {};

TEST_F(SchwimmendesTierTest, TakesTheSpeciesAndFeedsItsBodyTheBeatOfItsStyle) {
    welt.fish("hai", "selten", 10);
    laden();
    FishSpecies art = *welt.content->fish("hai");
    art.schwimmart = "hai";
    art.body_length = 180;
    art.swim_speed = 90;
    art.sprite_tint = "#80ff80";

    auto* tier = add<SchwimmendesTier>();
    tier->setze_art(art);
    tier->set_size({200, 80});
    frame();
    ASSERT_NE(tier->koerper(), nullptr);
    EXPECT_EQ(tier->koerper()->schwimmart(), "hai");
    // The expected beat comes from the same static function, so this pins which values are passed
    // on, not the formula's result.
    EXPECT_DOUBLE_EQ(tier->koerper()->frequenz, SpriteSchwimmen::frequenz("hai", 180, 90));
    EXPECT_EQ(tier->koerper()->farbe, engine::Color::from_hex("#80ff80"));
    // A later change of length or speed reaches the body's beat at once.
    tier->set_laenge(40);
    EXPECT_DOUBLE_EQ(tier->koerper()->frequenz, SpriteSchwimmen::frequenz("hai", 40, 90));
    tier->set_reisetempo(20);
    EXPECT_DOUBLE_EQ(tier->koerper()->frequenz, SpriteSchwimmen::frequenz("hai", 40, 20));
}

TEST_F(SchwimmendesTierTest, TheBodyFillsTheWidgetFacesItsWayAndRocksGently) {
    auto* tier = add<SchwimmendesTier>();
    tier->set_position({300, 100});
    tier->set_size({120, 60});
    frame();
    KoerperBild* k = tier->koerper();
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->groesse, (engine::Vec2{120, 60}));
    // The body sits at the widget's middle in the widget's own coordinates: half of 120 by 60,
    // whatever the widget's position.
    EXPECT_EQ(k->position(), (engine::Vec2{60, 30}));
    EXPECT_EQ(k->scale().x, -1.0);  // faces left by default
    tier->nach_links = false;
    const double vorher = tier->schaukel();
    frame(0.5);
    EXPECT_EQ(k->scale().x, 1.0);
    // The phase grows by 1.1 a second, so 0.55 in this half second; the angle is its sine times
    // 0.05 and stays within 0.05 either way.
    EXPECT_NEAR(tier->schaukel() - vorher, 0.55, 1e-9);
    EXPECT_NEAR(k->rotation(), std::sin(tier->schaukel()) * 0.05, 1e-12);
}

}  // namespace
}  // namespace glimmaro::test
