#include "ui/menu/WerftBuehne.h"

#include <gtest/gtest.h>

namespace glimmaro {
namespace {

using engine::Rect2;
using engine::Value;
using engine::Vec2;

const Vec2 kBuehne{1000, 600};
const Rect2 kBox{{100, 100}, {600, 400}};
const Vec2 kWerkstatt{800, 450};
// 400 x 100 inside the 12 px border.
const Vec2 kBoot{424, 124};

TEST(WerftBuehneTest, TheRampStandsCentredOverTheStageBox) {
    const WerftBuehne::Helling h;
    const auto l = WerftBuehne::berechne(kBuehne, kBox, kWerkstatt, kBoot, kBoot, 1.0, h);
    ASSERT_TRUE(l.sichtbar);
    // Covering the stage, then 1.3 times larger.
    const double skala = 600.0 / 450.0 * 1.3;
    EXPECT_NEAR(l.hintergrund.size.x, 800 * skala, 1e-9);
    EXPECT_NEAR((l.x0 + l.x1) / 2, kBox.center().x, 1e-9);
    EXPECT_NEAR(l.y, kBox.end().y - h.luft, 1e-9);
    // The backdrop covers the whole stage.
    EXPECT_LE(l.hintergrund.position.x, 0);
    EXPECT_GE(l.hintergrund.end().x, kBuehne.x);
    EXPECT_GE(l.hintergrund.end().y, kBuehne.y);

    // The boat is as long as the ramp and stands on it, its border hanging below.
    ASSERT_TRUE(l.mit_fahrzeug);
    const double s = (l.x1 - l.x0) / 400.0;
    EXPECT_NEAR(l.fahrzeug.size.x, 424 * s, 1e-9);
    EXPECT_NEAR(l.fahrzeug.center().x, kBox.center().x, 1e-9);
    EXPECT_NEAR(l.fahrzeug.end().y, l.y + 12 * s, 1e-9);
    // The shadow lies under it, from 16 above the ramp line.
    EXPECT_NEAR(l.schatten.size.x, 0.92 * l.fahrzeug.size.x, 1e-9);
    EXPECT_NEAR(l.schatten.position.y, l.y - 16, 1e-9);
}

TEST(WerftBuehneTest, AnEarlyStageIsItsShareOfTheWholeBoat) {
    const WerftBuehne::Helling h;
    const auto ganz = WerftBuehne::berechne(kBuehne, kBox, kWerkstatt, kBoot, kBoot, 1.0, h);
    const auto halb =
        WerftBuehne::berechne(kBuehne, kBox, kWerkstatt, Vec2{224, 124}, kBoot, 0.5, h);
    // Half the length inside the border: 200 of 400.
    EXPECT_NEAR(halb.fahrzeug.size.x - 24 * halb.fahrzeug.size.x / 224,
                (ganz.fahrzeug.size.x - 24 * ganz.fahrzeug.size.x / 424) / 2, 1e-6);
}

TEST(WerftBuehneTest, ALowStageBoxLimitsTheBoat) {
    const WerftBuehne::Helling h;
    const Rect2 flach{{100, 100}, {600, 120}};
    const auto l = WerftBuehne::berechne(kBuehne, flach, kWerkstatt, kBoot, kBoot, 1.0, h);
    // 64 free above the ramp: the boat is at most 1.1 times that high inside its border.
    EXPECT_LE(l.fahrzeug.size.y * 100 / 124, 1.1 * 64 + 1e-9);
}

TEST(WerftBuehneTest, WithoutAWorkshopPictureNothingShows) {
    const auto l = WerftBuehne::berechne(kBuehne, kBox, std::nullopt, kBoot, kBoot, 1.0, {});
    EXPECT_FALSE(l.sichtbar);
    const auto ohne_boot =
        WerftBuehne::berechne(kBuehne, kBox, kWerkstatt, std::nullopt, kBoot, 1.0, {});
    EXPECT_TRUE(ohne_boot.sichtbar);
    EXPECT_FALSE(ohne_boot.mit_fahrzeug);
}

TEST(WerftBuehneTest, AVehiclesOwnRampNeedsItsThreeEnds) {
    const auto eigene = WerftBuehne::helling_aus(
        Value{{"links", 0.34}, {"rechts", 0.66}, {"oben", 0.76}, {"zoom", 1.35}});
    ASSERT_TRUE(eigene);
    EXPECT_DOUBLE_EQ(eigene->links, 0.34);
    EXPECT_DOUBLE_EQ(eigene->zoom, 1.35);
    EXPECT_DOUBLE_EQ(eigene->luft, 56);
    for (const Value& falsch :
         {Value::object(), Value{{"links", 0.3}, {"rechts", 0.7}},
          Value{{"links", 0.7}, {"rechts", 0.3}, {"oben", 0.7}},
          Value{{"links", "0.3"}, {"rechts", 0.7}, {"oben", 0.7}}, Value::array()}) {
        EXPECT_FALSE(WerftBuehne::helling_aus(falsch)) << falsch.dump();
    }
}

}  // namespace
}  // namespace glimmaro
