/*
 * Checks the number that KronenZahl puts on a crown picture, using a save whose leaderboard entry
 * holds one gold and three silver crowns. Each call of anhaengen first replaces what an earlier
 * call left on the picture, so counts() never finds more than one.
 */
#include "ui/KronenZahl.h"

#include <gtest/gtest.h>

#include "KitFixture.h"
#include "core/SaveSystem.h"

namespace glimmaro::test {
namespace {

struct KronenZahlTest : KitFixture {
    // Outlives the save registered from it: the destructor body drops the save before members are
    // destroyed.
    TempDir home;
    KronenZahlTest() {
        auto* save = Registry::set(std::make_unique<SaveSystem>(home.path() / "save.json"));
        save->data()["bestenliste"] = {
            {"kronen", {{"profil_krone_gold", 1}, {"profil_krone_silber", 3}}}};
    }
    ~KronenZahlTest() override { Registry::reset(SaveSystem::kName); }
    int counts(engine::Control& c) {
        int n = 0;
        for (engine::Node* k : c.children())
            n += dynamic_cast<KronenZahl*>(k) ? 1 : 0;
        return n;
    }
};

TEST_F(KronenZahlTest, OnlyCrownsWonTwiceOrMore) {
    auto* bild = add<engine::Control>("bild");
    bild->set_size({100, 100});
    auto* zahl = KronenZahl::anhaengen(*bild, "profil_krone_silber");
    ASSERT_NE(zahl, nullptr);
    EXPECT_EQ(zahl->text(), "3");
    EXPECT_EQ(zahl->theme_color("font_color"), UiTheme::DEEP);
    EXPECT_EQ(zahl->mouse_filter(), engine::MouseFilter::Ignore);
    frame();
    EXPECT_NEAR(zahl->rect().center().x, 50, 0.5);
    // The centre sits 0.395 of the picture's 100 below its middle, at 89.5.
    EXPECT_NEAR(zahl->rect().center().y, 50 + 39.5, 0.5);
    // Won once: no number, and the earlier one goes.
    EXPECT_EQ(KronenZahl::anhaengen(*bild, "profil_krone_gold"), nullptr);
    EXPECT_EQ(counts(*bild), 0);
    // The explicit 5 stands in for the saved count of 1, so a number appears for gold after all.
    KronenZahl::anhaengen(*bild, "profil_krone_gold", 26, 5);
    EXPECT_EQ(counts(*bild), 1);
    EXPECT_EQ(KronenZahl::anhaengen(*bild, "profil_taucher"), nullptr);
    EXPECT_EQ(counts(*bild), 0);
}

TEST_F(KronenZahlTest, FollowsThePictureSize) {
    auto* bild = add<engine::Control>("bild");
    bild->set_size({80, 200});
    auto* zahl = KronenZahl::anhaengen(*bild, "profil_krone_silber", 20);
    frame();
    EXPECT_NEAR(zahl->rect().center().y, 100 + 0.395 * 80, 0.5);
    bild->set_size({200, 200});
    // No frame runs in between: the number moves with the resize itself, from 131.6 to 179.
    EXPECT_NEAR(zahl->rect().center().y, 100 + 0.395 * 200, 0.5);
}

}  // namespace
}  // namespace glimmaro::test
