/*
 * Covers the beach version of the main menu, where a finished vehicle lies moored on the backdrop
 * and leads to the shipyard. SetUp writes vehicles, page content and pictures before any service
 * starts, and stores the house stage and menu look that select the beach. Each test then sets the
 * vehicle levels, opens the menu and inspects the boat button, or the shipyard button that stands
 * in for it.
 */
#include "ui/menu/StrandMenue.h"

#include <gtest/gtest.h>

#include "HauptmenueFixture.h"
#include "engine/gui/TextureRect.h"
#include "ui/menu/Hauptmenue.h"
#include "ui/menu/StrandhausBildschirm.h"
#include "ui/menu/WerftBildschirm.h"

namespace glimmaro::test {
namespace {

using engine::Value;
using engine::Vec2;

// With a single stage, level 1 already means complete. The finished picture is named after the id,
// as in kutter_fertig.
Value fahrzeug(const std::string& id) {
    return Value{{"id", id},
                 {"name_key", "VEHICLE_RUDERBOOT"},
                 {"bild_fertig", id + "_fertig"},
                 {"stages", Value::array({Value{{"cost_shells", 10}}})}};
}

struct StrandMenueTest : HauptmenueFixture {
    void SetUp() override {
        HauptmenueFixture::SetUp();
        // A skip raised in the base SetUp does not end this one, so it has to be asked for.
        if (IsSkipped())
            return;
        welt->vehicles(
            Value::array({fahrzeug("ruderboot"), fahrzeug("kutter"), fahrzeug("uboot")}));
        engine::write_text(welt->dir.path() / "content/strandhaus.json",
                           engine::read_text(data_dir() / "content/strandhaus.json").value());
        // A backdrop twice as wide as high, so any screen shape crops it.
        bild("strand_kulisse", 200, 100, [](int, int) {
            return engine::Pixel{200, 180, 120, 255};
        });
        // The submarine gets no picture, which the last test relies on.
        for (const char* id : {"ruderboot", "kutter"})
            bild(std::string(id) + "_fertig", 50, 40, [](int, int) {
                return engine::Pixel{90, 60, 30, 255};
            });
        welt->daten()["strandhaus"] = Value{{"haus", 3}};
        welt->daten()["hauptmenue"] = "strand";
    }
    Hauptmenue* oeffnen() {
        dienste_starten();
        router->go_to_main_menu();
        frame(3);
        return screen_as<Hauptmenue>();
    }
};

TEST_F(StrandMenueTest, TheLaterCompleteVehicleIsMooredOnItsWaterPoint) {
    // The rowing boat finished after the cutter: content order decides.
    welt->daten()["equipment"] = Value{{"kutter_level", 1}, {"ruderboot_level", 1}};
    auto* menue = oeffnen();
    ASSERT_TRUE(menue->strand());
    auto* kulisse = dynamic_cast<StrandhausBildschirm*>(menue->child(0));
    ASSERT_NE(kulisse, nullptr);
    EXPECT_TRUE(kulisse->nur_kulisse);
    engine::Button* kahn = menue->boot();
    ASSERT_NE(kahn, nullptr);
    // Directly above the backdrop, which is child 0, and so below the rest of the menu.
    EXPECT_EQ(kahn->index_in_parent(), 1);
    auto* bild = dynamic_cast<engine::TextureRect*>(kahn->find_child("bild"));
    ASSERT_NE(bild, nullptr);
    for (const Vec2 groesse : {Vec2{1920, 1080}, Vec2{2400, 1080}}) {
        // Here boot is the fixture's member, not the moored vehicle, which is kahn.
        boot->gui().set_window_size(groesse);
        frame(2);
        const Vec2 masz = kulisse->_kulisse_masz();
        const Vec2 wasser = kulisse->_kulisse_punkt(StrandMenue::BOOT_ORT);
        const engine::Rect2 r = kahn->global_rect();
        // At 1920 by 1080 the 2:1 backdrop covers the page with 2160 by 1080. The boat is then
        // 183.6 wide, its 50 by 40 picture 146.88 high and the button 0.8 of that, 117.504. The
        // button's lower edge sits on the water point.
        EXPECT_NEAR(r.size.x, masz.x * 0.085, 1e-6);
        EXPECT_NEAR(bild->size().y, r.size.x * 40 / 50, 1e-6);
        EXPECT_NEAR(r.size.y, 0.8 * bild->size().y, 1e-6);
        EXPECT_NEAR(r.center().x, wasser.x, 1e-6);
        EXPECT_NEAR(r.end().y, wasser.y, 1e-6);
    }
    tap(kahn);
    frame(2);
    auto* werft = dynamic_cast<WerftBildschirm*>(menue->find_child("WerftBildschirm"));
    ASSERT_NE(werft, nullptr);
    EXPECT_EQ(werft->vehicle_id, "kutter");
}

TEST_F(StrandMenueTest, NoFinishedVehicleOrNoPictureLeavesTheShipyardButton) {
    // First nothing is built; then the submarine is complete but has no picture to show.
    for (const Value& equipment : {Value::object(), Value{{"uboot_level", 1}}}) {
        welt->daten()["equipment"] = equipment;
        auto* menue = oeffnen();
        EXPECT_EQ(menue->boot(), nullptr);
        EXPECT_NE(menue->ziel("werft"), nullptr);
    }
}

}  // namespace
}  // namespace glimmaro::test
