/*
 * Checks how the badge bank of the main menu sizes itself and where a tap on its places leads. The
 * layout is tested as plain arithmetic; the rest runs on a real menu, with achievements written to
 * disk before the services start. A stub replaces the Codex screen and records which tab and back
 * flag the router passed on, so a test taps, runs a frame and reads the two fields.
 */
#include "ui/menu/Sandbank.h"

#include <gtest/gtest.h>

#include "HauptmenueFixture.h"
#include "engine/gui/Label.h"
#include "ui/ErfolgOrden.h"
#include "ui/collection/ErfolgDetail.h"
#include "ui/menu/Hauptmenue.h"

namespace glimmaro::test {
namespace {

using engine::Value;

TEST(SandbankMasse, AWideScreenGivesLargeBadgesANarrowOneSmallLiftedOnes) {
    const auto weit = Sandbank::masse({1600, 900}, 115, 115, 40);
    EXPECT_NEAR(weit.groesse, 149.6, 1e-9);
    EXPECT_DOUBLE_EQ(weit.hebung, 0);
    // By hand: 169.6 / 0.265 = 640, so the base is 640 wide and its left corner lies at 800 -
    // 326.4 = 473.6.
    const double p = (149.6 + 20) / 0.265;
    EXPECT_NEAR(weit.sockel.x, p, 1e-9);
    EXPECT_NEAR(weit.sockel_ecke.x, 800 - p * 0.51, 1e-9);
    EXPECT_NEAR(weit.sockel_ecke.y, 900 - 40 - 0.76 * p * 617 / 1500 - 26, 1e-9);
    // Free width 395: below 396 the smaller, lifted bank.
    const auto eng = Sandbank::masse({1385, 900}, 115, 115, 40);
    EXPECT_DOUBLE_EQ(eng.hebung, 120);
    // (1385 - 80) / 3.5 is about 373, so the cap of 130 wins and the size is 130 * 0.88 = 114.4.
    EXPECT_NEAR(eng.groesse, std::min(130.0, (1385 - 80) / 3.5) * 0.88, 1e-9);
    EXPECT_DOUBLE_EQ(Sandbank::masse({1386, 900}, 115, 115, 40).hebung, 0);
}

struct SandbankTest : HauptmenueFixture {
    void SetUp() override {
        HauptmenueFixture::SetUp();
        // A skip in the base SetUp only leaves that function, so it must be checked again before
        // the world is used.
        if (IsSkipped())
            return;
        engine::write_text(
            welt->dir.path() / "content/achievements.json",
            engine::to_json_text(Value::array(
                {Value{{"id", "fotos_1"}, {"art", "fotos"}, {"ziel", 1}, {"orden", "gold"}},
                 Value{{"id", "fotos_2"}, {"art", "fotos"}, {"ziel", 500}}})));
    }
    Hauptmenue* oeffnen() {
        dienste_starten();
        router->set_screen(SceneRouter::Ziel::Codex, [this](SceneRouter& r) {
            reiter = r.codex_reiter();
            zurueck = r.has_codex_zurueck();
            return std::make_unique<engine::Control>("codex_screen");
        });
        router->go_to_main_menu();
        frame(3);
        return screen_as<Hauptmenue>();
    }
    std::string reiter;
    bool zurueck = false;
};

TEST_F(SandbankTest, WithoutBadgesEveryPlaceLeadsToTheBadgesTab) {
    auto* bank = dynamic_cast<Sandbank*>(oeffnen()->find_child("sandbank"));
    ASSERT_NE(bank, nullptr);
    for (int i = 0; i < 3; ++i) {
        ASSERT_NE(bank->platz(i), nullptr);
        EXPECT_NE(bank->platz(i)->find_child("plus"), nullptr) << i;
    }
    tap(bank->platz(1));
    frame();
    EXPECT_EQ(reiter, "erfolge");
    EXPECT_TRUE(zurueck);
}

TEST_F(SandbankTest, AFavouriteStandsFirstAndOpensItsDetailWithoutTheToggle) {
    // Three photos reach the goal of 1 but not the 500 of the second badge, so one place is filled
    // and the next keeps its plus.
    welt->daten()["codex"] = Value{{"clown", Value{{"photo_count", 3}}}};
    welt->daten()["erfolge"] = Value::array({"fotos_1"});
    auto* menue = oeffnen();
    auto* bank = dynamic_cast<Sandbank*>(menue->find_child("sandbank"));
    ASSERT_NE(bank, nullptr);
    EXPECT_NE(dynamic_cast<ErfolgOrden*>(bank->platz(0)->child(0)), nullptr);
    EXPECT_NE(bank->platz(1)->find_child("plus"), nullptr);
    tap(bank->platz(0));
    frame(2);
    auto* detail = dynamic_cast<ErfolgDetail*>(menue->find_child("ErfolgDetail"));
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->lieblings_taste(), nullptr);
    ASSERT_NE(detail->sammlung_taste(), nullptr);
    tap(detail->sammlung_taste());
    frame();
    EXPECT_EQ(reiter, "erfolge");
}

}  // namespace
}  // namespace glimmaro::test
