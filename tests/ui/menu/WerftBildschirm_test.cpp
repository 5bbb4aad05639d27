/*
 * Opens the workshop screen over a small made-up world, taps it like a player and checks the
 * result in three places: the screen's text lines and buttons, the picture on its stage, and the
 * saved game. A test first calls inhalt_laden, then sets shells, levels or boosters, and then
 * calls oeffnen, so the screen starts from that state. A tap is followed by a frame before the
 * redrawn screen is read. Tests that press twice without a frame between check that the second
 * press has no effect. The two screenshot tests share one helper and differ in language.
 */
#include "ui/menu/WerftBildschirm.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "../BildschirmFixture.h"
#include "core/GameState.h"
#include "engine/gui/GridContainer.h"
#include "engine/gui/RichTextLabel.h"
#include "engine/gui/StyleBoxFlat.h"
#include "engine/gui/TextureRect.h"
#include "engine/io/Translations.h"
#include "engine/render/Material.h"
#include "ui/menu/Anstrich.h"
#include "ui/menu/WerftBuehne.h"

namespace glimmaro::test {
namespace {

using engine::Value;

// Builds one stage entry. anteil is the share of the finished vehicle's length that the stage's
// picture shows, 1.0 for the full length. All stages carry the same part key, so the line naming
// the next part reads alike for each of them.
Value stufe(std::int64_t muscheln, std::int64_t prisma, const std::string& bild,
            double anteil = 1.0) {
    return Value{{"cost_shells", muscheln},
                 {"cost_prisma", prisma},
                 {"bild", bild},
                 {"anteil", anteil},
                 {"teil_key", "VEHICLE_RUDERBOOT_TEIL_1"}};
}

struct WerftTest : BildschirmFixture {
    // Has to be set before oeffnen, which draws the pictures just before it starts the interface.
    bool bilder = false;
    // Filled by the return action that oeffnen installs; still empty means the action has not run.
    std::string zurueck_gerufen;

    void SetUp() override {
        BildschirmFixture::SetUp();
        // A skip in the base SetUp returns from that function alone, so without this check the
        // lines below would go on with a fixture that was not set up.
        if (IsSkipped())
            return;
        welt->biome("korallenriff", Value{{"name_key", "BIOME_KORALLENRIFF"}});
        // This biome asks for the rowing boat, which is why the boat's page can name the mangroves
        // as what it is for.
        welt->biome("mangroven", Value{{"name_key", "BIOME_MANGROVEN"},
                                       {"freischaltung", Value{{"vorheriges_alle_mindestens", 0}}},
                                       {"required_vehicle", "ruderboot"}});
        welt->world("korallenriff_1", "korallenriff", 1, {});
        welt->world("mangroven_1", "mangroven", 2, {});
        // Three cases: ruderboot costs 150 and then 250 shells, schiff waits for ruderboot and
        // asks 2 prisma in its second stage, and leer has no stages entry at all.
        welt->vehicles(Value::array({
            Value{
                {"id", "ruderboot"},
                {"name_key", "VEHICLE_RUDERBOOT"},
                {"art_key", "VEHICLE_RUDERBOOT_ART"},
                {"bild_fertig", "boot_fertig"},
                {"stages", Value::array({stufe(150, 0, "boot_1", 0.7), stufe(250, 0, "boot_2")})}},
            Value{{"id", "schiff"},
                  {"name_key", "VEHICLE_SCHIFF"},
                  {"braucht", "ruderboot"},
                  {"bild_fertig", "boot_fertig"},
                  {"stages", Value::array({stufe(500, 0, "boot_1"), stufe(700, 2, "boot_2")})}},
            Value{{"id", "leer"}, {"name_key", "VEHICLE_UBOOT"}},
        }));
    }

    // Loads the world and then adds the paint list, which covers ruderboot alone. The prices are
    // chosen for the paint tests: seeblau at 1000 is dearer than the 700 shells given there, gold
    // at 300 is not, and umsonst has the price 0.
    void inhalt_laden() {
        welt->load();
        const Value farben = Value::array({
            Value{{"id", "seeblau"},
                  {"name_key", "ANSTRICH_RUDERBOOT_SEEBLAU"},
                  {"kosten", 1000},
                  {"a", "#2a6aa8"},
                  {"b", "#e8eef2"}},
            Value{{"id", "gold"},
                  {"name_key", "ANSTRICH_RUDERBOOT_GOLDRAND"},
                  {"kosten", 300},
                  {"a", "gold"},
                  {"c", "#c8402a"}},
            Value{{"id", "umsonst"}, {"kosten", 0}},
        });
        engine::write_text(welt->content->content_dir() / Anstrich::DATEI,
                           engine::to_json_text(Value{
                               {"fahrzeuge", Value{{"ruderboot", Value{{"farben", farben}}}}}}));
    }

    // The workshop, the boat's stages and its mask, drawn simply.
    void malen() {
        bild("welt_werft_werkstatt", 640, 360, [](int, int y) {
            return y > 270 ? engine::Pixel{120, 90, 60, 255} : engine::Pixel{60, 80, 100, 255};
        });
        // The hull is opaque and leaves a clear border of 12 pixels at the left, right and bottom.
        // A picture 424 wide thus holds a hull of 400.
        auto boot = [this](const std::string& name, int w) {
            bild(name, w, 124, [w](int x, int y) {
                const bool rumpf = x >= 12 && x < w - 12 && y >= 40 && y < 112;
                return rumpf ? engine::Pixel{200, 200, 200, 255} : engine::Pixel{0, 0, 0, 0};
            });
        };
        // 300 wide less the two borders gives a hull of 276, or 0.69 of the finished 400, which
        // fits the share of 0.7 in the first stage.
        boot("boot_1", 300);
        boot("boot_2", 424);
        // Same size as boot_fertig, so the mask lies on the hull pixel for pixel. The hull spans
        // rows 40 to 111, and the split at 76 gives each area 36 of them.
        boot("boot_fertig", 424);
        // The upper half is area a, the lower b.
        bild("anstrich_maske_ruderboot", 424, 124, [](int, int y) {
            return y < 76 ? engine::Pixel{255, 0, 0, 255} : engine::Pixel{0, 255, 0, 255};
        });
    }

    // Vehicle and return action are set before the screen joins the tree, so they are in place
    // when it builds itself. The tree owns the screen; the returned pointer is good until the
    // screen is freed. Two frames run first so that the layout has settled before a test taps.
    WerftBildschirm* oeffnen(const std::string& fahrzeug = "ruderboot",
                             const std::string& sprache = "de", bool mit_zurueck = true) {
        if (bilder)
            malen();
        starten(sprache);
        auto werft = std::make_unique<WerftBildschirm>();
        werft->vehicle_id = fahrzeug;
        if (mit_zurueck)
            werft->zurueck = [this] { zurueck_gerufen = "menue"; };
        auto* w = tree->root()->add_child(std::move(werft));
        frame(2);
        return w;
    }

    // Compares whole lines, so a text that is merely part of a longer line does not count.
    bool zeigt(WerftBildschirm& w, const std::string& text) {
        const auto z = w.zeilen();
        return std::find(z.begin(), z.end(), text) != z.end();
    }
    // Gives the border colour of the button's normal look, by which the tests tell the marked
    // paint. A button without a flat style box yields the default colour. The pointer must not be
    // null.
    engine::Color rahmen(engine::Button* b) {
        auto box = std::dynamic_pointer_cast<engine::StyleBoxFlat>(b->theme_stylebox("normal"));
        return box ? box->border_color : engine::Color{};
    }
};

TEST_F(WerftTest, AFreshGameShowsAnEmptyRampAndTheFirstStagesPrice) {
    inhalt_laden();
    WerftBildschirm* w = oeffnen();
    EXPECT_TRUE(zeigt(*w, engine::tr("UI_WERFT_LEER")));
    EXPECT_TRUE(zeigt(*w, engine::tr("UI_VEHICLE_STAGE", {{"level", 0}, {"max", 2}})));
    EXPECT_TRUE(zeigt(*w, engine::tr("UI_WERFT_FUER", {{"biom", engine::tr("BIOME_MANGROVEN")}})));
    EXPECT_TRUE(zeigt(
        *w, engine::tr("UI_WERFT_NAECHSTES", {{"teil", engine::tr("VEHICLE_RUDERBOOT_TEIL_1")}})));
    ASSERT_NE(w->bauknopf(), nullptr);
    // The new game has no shells and the first stage costs 150. The button is there but disabled,
    // unlike on a locked vehicle, where it is missing.
    EXPECT_TRUE(w->bauknopf()->is_disabled());
    EXPECT_EQ(w->buehne()->schemen, WerftBildschirm::GEIST_HELL);
    EXPECT_EQ(WerftBildschirm::naechstes_fahrzeug(), "ruderboot");
}

TEST_F(WerftTest, ALockedVehicleCanBeViewedButNotBuilt) {
    inhalt_laden();
    WerftBildschirm* w = oeffnen("schiff");
    EXPECT_TRUE(
        zeigt(*w, engine::tr("UI_WERFT_GESPERRT", {{"vorher", engine::tr("VEHICLE_RUDERBOOT")}})));
    // Null, not disabled: being locked removes the button, while being short of shells only greys
    // it out.
    EXPECT_EQ(w->bauknopf(), nullptr);
    EXPECT_EQ(w->buehne()->schemen, WerftBildschirm::GEIST_DUNKEL);
    // Its tab switches back to a vehicle that can be built.
    tap(w->reiter("ruderboot"));
    frame();
    // The same screen object changes its vehicle, so the pointer w stays good after the switch.
    EXPECT_EQ(w->vehicle_id, "ruderboot");
    EXPECT_NE(w->bauknopf(), nullptr);
}

TEST_F(WerftTest, ADoublePressBuildsOneStageAndPaysOnce) {
    inhalt_laden();
    // Enough for both stages together (150 + 250 = 400). A second purchase would therefore not
    // fail for lack of shells, and the test really depends on the screen ignoring the second
    // press.
    welt->state->add_shells(1000);
    WerftBildschirm* w = oeffnen();
    ASSERT_FALSE(w->bauknopf()->is_disabled());
    // Only the shell price: no prism price in the row.
    EXPECT_EQ(w->bauknopf()->parent()->child_count(), 2);
    tap(w->bauknopf());
    tap(w->bauknopf());
    frame();
    EXPECT_EQ(welt->state->vehicle_level("ruderboot"), 1);
    // 1000 - 150. Had both presses counted, 600 would be left and the level would be 2.
    EXPECT_EQ(welt->state->shells(), 850);
    EXPECT_TRUE(zeigt(*w, engine::tr("UI_VEHICLE_STAGE", {{"level", 1}, {"max", 2}})));

    // The last stage completes it: unpainted at first, with the paint grid.
    tap(w->bauknopf());
    frame();
    // 850 - 250, the price of the second stage.
    EXPECT_EQ(welt->state->shells(), 600);
    EXPECT_TRUE(zeigt(*w, engine::tr("UI_VEHICLE_COMPLETE")));
    EXPECT_EQ(w->bauknopf(), nullptr);
    ASSERT_NE(w->anstrich_knopf(""), nullptr);
    // This border colour marks the chosen paint; the empty id stands for the unpainted vehicle.
    EXPECT_EQ(rahmen(w->anstrich_knopf("")), hex_farbe(0xffe9a8));
    EXPECT_NE(w->anstrich_knopf("seeblau"), nullptr);
    EXPECT_EQ(WerftBildschirm::naechstes_fahrzeug(), "schiff");
}

TEST_F(WerftTest, APrismPriceShowsBesideTheShells) {
    inhalt_laden();
    // Level 2 completes the rowing boat and so unlocks the ship. With the ship at level 1, its
    // next stage is the one for 700 shells and 2 prisma.
    welt->daten()["equipment"] = Value{{"ruderboot_level", 2}, {"schiff_level", 1}};
    welt->state->add_shells(5000);
    WerftBildschirm* w = oeffnen("schiff");
    ASSERT_NE(w->bauknopf(), nullptr);
    // One more child than in the row with a shell price alone, which has 2.
    EXPECT_EQ(w->bauknopf()->parent()->child_count(), 3);
    // Enough shells, but no prism shells.
    EXPECT_TRUE(w->bauknopf()->is_disabled());
}

TEST_F(WerftTest, AVehicleWithoutStagesIsNeverComplete) {
    inhalt_laden();
    WerftBildschirm* w = oeffnen("leer");
    // Level 0 of 0 would pass a plain "level has reached the maximum" test, so a vehicle without
    // stages needs its own answer.
    EXPECT_FALSE(zeigt(*w, engine::tr("UI_VEHICLE_COMPLETE")));
    EXPECT_TRUE(zeigt(*w, engine::tr("UI_WERFT_LEER")));
    EXPECT_TRUE(zeigt(*w, engine::tr("UI_VEHICLE_STAGE", {{"level", 0}, {"max", 0}})));
    EXPECT_EQ(w->bauknopf(), nullptr);
    EXPECT_EQ(w->anstrich_knopf(""), nullptr);
    // A saved level for it changes nothing.
    welt->daten()["equipment"] = Value{{"leer_level", 5}};
    // Tapping the tab of the vehicle already shown makes the screen read the saved level again.
    tap(w->reiter("leer"));
    frame();
    EXPECT_FALSE(zeigt(*w, engine::tr("UI_VEHICLE_COMPLETE")));
}

TEST_F(WerftTest, APaintIsPreviewedFirstAndBoughtOnTheSecondPress) {
    inhalt_laden();
    bilder = true;
    welt->daten()["equipment"] = Value{{"ruderboot_level", 2}};
    // Less than the full price of 1000 but more than the 600 that remain when 2 boosters are used,
    // so the purchase depends on the boosters.
    welt->state->add_shells(700);
    welt->state->add_booster(3, -1, GameState::BOOSTER_PRO);
    WerftBildschirm* w = oeffnen();
    ASSERT_NE(w->anstrich_knopf("seeblau"), nullptr);

    // Gold costs 300 and could be paid at once. The unchanged 700 shells further down show that a
    // first press on a paint buys nothing, even when another paint was previewed before.
    tap(w->anstrich_knopf("gold"));
    frame();
    EXPECT_EQ(w->vorschau(), "gold");
    tap(w->anstrich_knopf("seeblau"));
    frame();
    EXPECT_EQ(w->vorschau(), "seeblau");
    EXPECT_EQ(rahmen(w->anstrich_knopf("seeblau")), hex_farbe(0xffe9a8));
    EXPECT_NE(rahmen(w->anstrich_knopf("gold")), hex_farbe(0xffe9a8));
    // The stage shows the paint; the hint tells the price with the food.
    ASSERT_NE(w->buehne()->fahrzeugbild()->material(), nullptr);
    const std::string preis = engine::tr("STRAND_DEKO_MIT_PRO", {{"shells", 600}, {"pro", 2}});
    EXPECT_NE(w->hinweis()->plain_text().find(engine::tr("ANSTRICH_RUDERBOOT_SEEBLAU")),
              std::string::npos);
    EXPECT_NE(w->hinweis()->text().find("600"), std::string::npos);
    EXPECT_EQ(welt->state->shells(), 700);

    tap(w->anstrich_knopf("seeblau"));
    frame();
    // 700 - 600 leaves 100 shells, and 3 - 2 leaves 1 booster.
    EXPECT_EQ(welt->state->shells(), 100);
    EXPECT_EQ(welt->state->booster(GameState::BOOSTER_PRO), 1);
    EXPECT_EQ(Anstrich::gewaehlt("ruderboot"), "seeblau");
    // Buying ends the preview. The border stays on the paint because it is now the chosen one.
    EXPECT_EQ(w->vorschau(), "");
    EXPECT_EQ(rahmen(w->anstrich_knopf("seeblau")), hex_farbe(0xffe9a8));

    // The unpainted entry is owned: one press chooses it.
    tap(w->anstrich_knopf(""));
    frame();
    EXPECT_EQ(Anstrich::gewaehlt("ruderboot"), "");
    // The unpainted vehicle is drawn without any material, so the paint shader has to be taken off
    // again.
    EXPECT_EQ(w->buehne()->fahrzeugbild()->material(), nullptr);
}

TEST_F(WerftTest, APaintWithoutAPriceStaysPreviewed) {
    inhalt_laden();
    welt->daten()["equipment"] = Value{{"ruderboot_level", 2}};
    welt->state->add_shells(10);
    WerftBildschirm* w = oeffnen();
    // A frame after each press lets the second and third meet a paint already in preview, the
    // state in which a priced paint would be bought. A price of 0 does not count as a gift.
    for (int i = 0; i < 3; ++i) {
        tap(w->anstrich_knopf("umsonst"));
        frame();
    }
    EXPECT_EQ(w->vorschau(), "umsonst");
    EXPECT_FALSE(Anstrich::hat("ruderboot", "umsonst"));
    EXPECT_EQ(welt->state->shells(), 10);
}

TEST_F(WerftTest, ClosingRunsTheReturnActionOrOpensTheWorldMap) {
    inhalt_laden();
    WerftBildschirm* w = oeffnen();
    tap(dynamic_cast<engine::Control*>(w->find_child("schliessen", false)));
    EXPECT_EQ(zurueck_gerufen, "menue");
    // With a return action set, the screen leaves the router alone.
    EXPECT_EQ(router->changes(), 0);

    // The freed screen goes at the frame's end, so the second one is added to a tree without it.
    w->queue_free();
    frame();
    auto ohne = std::make_unique<WerftBildschirm>();
    auto* zweite = tree->root()->add_child(std::move(ohne));
    frame(2);
    tap(dynamic_cast<engine::Control*>(zweite->find_child("schliessen", false)));
    frame();
    EXPECT_EQ(router->last_target(), SceneRouter::Ziel::WorldMap);
}

TEST_F(WerftTest, ADoublePressOnCloseGoesBackOnce) {
    inhalt_laden();
    WerftBildschirm* w = oeffnen();
    // Replaces the action on the open screen; it is looked up at the press, not when the screen is
    // built.
    w->zurueck = [this] { router->go_to_main_menu(); };
    for (const bool mit_zurueck : {true, false}) {
        if (!mit_zurueck) {
            w->queue_free();
            frame();
            w = tree->root()->add_child(std::make_unique<WerftBildschirm>());
            frame(2);
        }
        // The counter runs on through both rounds, so each round compares with its own start.
        const int vorher = router->changes();
        auto* zu = dynamic_cast<engine::Control*>(w->find_child("schliessen", false));
        ASSERT_NE(zu, nullptr);
        // Both presses land before the reload at the frame's end.
        tap(zu);
        tap(zu);
        EXPECT_EQ(router->changes(), vorher + 1) << mit_zurueck;
        EXPECT_EQ(router->last_target(),
                  mit_zurueck ? SceneRouter::Ziel::MainMenu : SceneRouter::Ziel::WorldMap);
        frame();
    }
}

// A boat half built, and one built and painted.
void bildschirmfoto(WerftTest& t, const std::string& sprache) {
    t.inhalt_laden();
    t.bilder = true;
    t.welt->daten()["equipment"] = Value{{"ruderboot_level", 1}};
    // The second stage costs 250, so 400 shells keep the build button enabled in the picture.
    t.welt->state->add_shells(400);
    WerftBildschirm* w = t.oeffnen("ruderboot", sprache);
    t.frame(2);
    t.aufnahme("werft_bau_" + sprache);
    ASSERT_TRUE(w->buehne()->lage().mit_fahrzeug);
    EXPECT_FALSE(w->bauknopf()->is_disabled());

    t.welt->daten()["equipment"]["ruderboot_level"] = 2;
    // Ownership is stored as vehicle/paint and is written before the paint is chosen.
    t.welt->daten()[Anstrich::BESITZ] = Value::array({"ruderboot/seeblau"});
    Anstrich::waehlen("ruderboot", "seeblau");
    // The save was changed behind the screen's back; tapping the tab makes it redraw with the
    // finished, painted boat.
    t.tap(w->reiter("ruderboot"));
    t.frame(3);
    t.aufnahme("werft_anstrich_" + sprache);
    ASSERT_NE(w->buehne()->fahrzeugbild()->material(), nullptr);
    EXPECT_EQ(w->buehne()->fahrzeugbild()->material()->shader()->name(), Anstrich::SHADER);
    // The close button keeps the left corner in both directions; the tabs clear it.
    const auto* zu = dynamic_cast<engine::Control*>(w->find_child("schliessen", false));
    for (const char* id : {"ruderboot", "schiff", "leer"})
        EXPECT_FALSE(w->reiter(id)->global_rect().intersects(zu->global_rect())) << id;
}

TEST_F(WerftTest, ScreenshotGerman) {
    bildschirmfoto(*this, "de");
}

// Arabic runs from right to left, so this picture also covers the mirrored layout.
TEST_F(WerftTest, ScreenshotArabic) {
    bildschirmfoto(*this, "ar");
}

}  // namespace
}  // namespace glimmaro::test
