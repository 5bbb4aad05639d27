/*
 * Drives the settings dialog with real pointer input and compares three things: the live data, the
 * save file read back from disk, and how often the main menu was rebuilt. The dialog hangs on a
 * plain backdrop instead of the router's menu, so the counter stays at zero until the dialog
 * itself asks for a reload. Closing takes effect over a frame, which is why most checks on a
 * closed dialog or a new child run one first.
 */
#include "ui/menu/SettingsDialog.h"

#include <gtest/gtest.h>

#include "HauptmenueFixture.h"
#include "engine/gui/HSlider.h"
#include "engine/gui/Label.h"
#include "engine/io/JsonReader.h"
#include "engine/io/Translations.h"
#include "ui/menu/LizenzenDialog.h"
#include "ui/services/QuinGames.h"

namespace glimmaro::test {
namespace {

using engine::Value;
using engine::Vec2;

struct SettingsTest : HauptmenueFixture {
    int menues = 0;
    // Turns false once the dialog is destroyed, so tests can ask whether it is gone without
    // touching a dead pointer.
    engine::ObjectRef<SettingsDialog> dialog;

    void oeffnen(const std::string& sprache = "de", bool testbereich = true) {
        dienste_starten(sprache);
        // The factory counts its calls; nothing in this function goes to the menu, so a count of 1
        // later means one reload by the dialog.
        router->set_screen(SceneRouter::Ziel::MainMenu, [this](SceneRouter&) {
            ++menues;
            return std::make_unique<engine::Control>("main_menu");
        });
        auto* grund = tree->root()->add_child<engine::Control>("grund");
        grund->set_offsets_preset(engine::LayoutPreset::FullRect);
        UiTheme::background(*grund);
        auto neu = std::make_unique<SettingsDialog>();
        neu->testbereich = testbereich;
        dialog = engine::ObjectRef<SettingsDialog>(grund->add_child(std::move(neu)));
        frame(3);
    }
    // A missing or unreadable file gives an empty object, so a check on a field then fails as a
    // comparison and does not crash.
    Value gespeichert() {
        const auto text = engine::read_text(welt->dir.path() / "save.json");
        return text ? engine::parse_json(*text).value_or(Value::object()) : Value::object();
    }
    int spielende_effekte() const {
        int n = 0;
        for (int i = 0; i < AudioDirector::EFFEKT_SPIELER; ++i)
            n += audio->effekt_spieler(i).is_playing() ? 1 : 0;
        return n;
    }
    // The slider's point for a value, as its track runs in this layout.
    static Vec2 punkt(const engine::HSlider* r, double wert) {
        const engine::Rect2 g = r->global_rect();
        const double rad = r->theme_constant("grabber_radius");
        const double anteil = r->is_layout_rtl() ? 1 - wert : wert;
        // The grabber's centre stops one radius short of both ends. With a width of 220 and a
        // radius of 10, the value 0.5 lies at 10 + 0.5 * 200 = 110 from the left; right to left,
        // 0.25 is found where 0.75 would be. This takes the slider's range to be 0 to 1.
        return {g.position.x + rad + anteil * (g.size.x - 2 * rad), g.center().y};
    }
};

TEST_F(SettingsTest, AVolumeIsHeardAtEachStepAndSavedWhenTheSliderIsLetGo) {
    welt->daten()["audio"] = Value{{"musik_staerke", 0.45}};
    oeffnen();
    auto* regler = dialog->regler("musik");
    ASSERT_NE(regler, nullptr);
    EXPECT_DOUBLE_EQ(regler->value(), 0.45);
    using Type = engine::InputEvent::Type;
    // The press lands on the stored value, so the changes below come from the motion alone.
    tree->push_input(engine::InputEvent::pointer(Type::PointerPress, punkt(regler, 0.45)));
    std::vector<float> pegel;
    for (double wert : {0.5, 0.55, 0.6}) {
        auto e = engine::InputEvent::pointer(Type::PointerMotion, punkt(regler, wert));
        // Marks the motion as a drag with the pointer held down, not a hover.
        e.pressed = true;
        tree->push_input(e);
        EXPECT_NEAR(engine::as_real(welt->daten()["audio"]["musik_staerke"]), wert, 1e-9);
        pegel.push_back(mixer.bus_volume_db("Musik"));
    }
    EXPECT_LT(pegel[0], pegel[1]);
    EXPECT_LT(pegel[1], pegel[2]);
    // Nothing was written while the finger moved.
    EXPECT_FALSE(welt->save_file_exists());
    tree->push_input(engine::InputEvent::pointer(Type::PointerRelease, punkt(regler, 0.6)));
    EXPECT_NEAR(engine::as_real(gespeichert()["audio"]["musik_staerke"]), 0.6, 1e-9);
    // The music slider plays no sample when let go.
    EXPECT_EQ(spielende_effekte(), 0);
}

TEST_F(SettingsTest, EffectsOffDimTheirSliderAndLettingItGoPlaysTheShell) {
    echte_bilder();
    welt->daten()["audio"] = Value{{"effekte", false}, {"effekt_staerke", 0.5}};
    oeffnen();
    auto* regler = dialog->regler("effekte");
    auto* schalter = dialog->schalter("effekte");
    EXPECT_FALSE(regler->is_editable());
    EXPECT_FLOAT_EQ(regler->modulate().a, 0.45f);
    EXPECT_EQ(schalter->text(), engine::tr("UI_OFF"));
    // While effects are off, the same gesture that later moves the slider must leave it at 0.5.
    drag(punkt(regler, 0.5), punkt(regler, 0.9));
    EXPECT_DOUBLE_EQ(regler->value(), 0.5);

    tap(schalter);
    EXPECT_TRUE(audio->effekte_an());
    EXPECT_TRUE(regler->is_editable());
    EXPECT_FLOAT_EQ(regler->modulate().a, 1.0f);
    EXPECT_EQ(schalter->text(), engine::tr("UI_ON"));
    // Counted after the tap on the switch, so a sample already playing by then is not mistaken for
    // the one the slider starts.
    const int vorher = spielende_effekte();
    drag(punkt(regler, 0.5), punkt(regler, 0.8));
    EXPECT_NEAR(regler->value(), 0.8, 1e-9);
    EXPECT_NEAR(engine::as_real(gespeichert()["audio"]["effekt_staerke"]), 0.8, 1e-9);
    EXPECT_EQ(spielende_effekte(), vorher + 1);
}

TEST_F(SettingsTest, TheMenuLookRowWaitsForTheHouseAndAChangeReloadsTheMenu) {
    // House stage 2 is one short of what the row needs; stage 3 below brings it.
    welt->daten()["strandhaus"] = Value{{"haus", 2}};
    oeffnen();
    EXPECT_EQ(dialog->knopf("menue_strand"), nullptr);
    dialog->schliessen();
    frame();

    welt->daten()["strandhaus"] = Value{{"haus", 3}};
    oeffnen();
    ASSERT_NE(dialog->knopf("menue_strand"), nullptr);
    // Underwater is the look in use while nothing is stored, so choosing it neither reloads the
    // menu nor writes the field.
    tap(dialog->knopf("menue_unterwasser"));
    frame();
    EXPECT_EQ(menues, 0);
    EXPECT_FALSE(welt->daten().contains("hauptmenue"));
    tap(dialog->knopf("menue_strand"));
    frame();
    EXPECT_EQ(gespeichert()["hauptmenue"], "strand");
    EXPECT_EQ(menues, 1);
}

TEST_F(SettingsTest, ReplayingTheToursForgetsThemAllAndReloadsTheMenu) {
    oeffnen();
    // Without a tour that counts as seen beforehand, the loop below would prove nothing.
    ASSERT_TRUE(EinsteigerTour::schon_gesehen("hauptmenue"));
    tap(dialog->knopf("tour_nochmal"));
    frame();
    // The field stays in the save as an empty object; it is not removed.
    EXPECT_EQ(gespeichert()[EinsteigerTour::FELD], Value::object());
    for (const char* id : EinsteigerTour::ALLE)
        EXPECT_FALSE(EinsteigerTour::schon_gesehen(id)) << id;
    EXPECT_FALSE(dialog);
    EXPECT_EQ(menues, 1);
}

TEST_F(SettingsTest, TheAnalyticsSwitchStoresTheAnswer) {
    oeffnen();
    ASSERT_EQ(dialog->schalter("statistik")->text(), engine::tr("UI_ON"));
    tap(dialog->schalter("statistik"));
    EXPECT_EQ(gespeichert()[Auswertung::FELD], false);
    EXPECT_EQ(dialog->knopf("datenschutz"), nullptr);
}

TEST_F(SettingsTest, TestMoneyOnlyWhileTheTestModeIsOnAndNeverInAReleaseBuild) {
    // Without the test area these controls are not created at all, rather than created and hidden.
    oeffnen("de", false);
    for (const char* name : {"testmodus_schalter", "testgeld", "testmodus_hinweis", "trenner"})
        EXPECT_EQ(dialog->find_child(name), nullptr) << name;
    dialog->schliessen();
    frame();

    oeffnen();
    auto* geld = dialog->knopf("testgeld");
    ASSERT_NE(geld, nullptr);
    EXPECT_TRUE(geld->is_disabled());
    // A tap on the disabled button must not pay out, so the purse is still empty afterwards.
    tap(geld);
    EXPECT_EQ(welt->state->shells(), 0);
    // Switching the mode on tops the purse up; each press adds the test money.
    tap(dialog->schalter("testmodus"));
    EXPECT_TRUE(welt->state->testmodus());
    EXPECT_FALSE(geld->is_disabled());
    // Read after the switch, because turning the mode on has already changed the balance.
    const auto muscheln = welt->state->shells();
    const auto prisma = welt->state->prisma_shells();
    tap(geld);
    tap(geld);
    // Two presses give 1,000,000 shells and 100 prisma shells together, so one press is worth
    // 500,000 and 50.
    EXPECT_EQ(welt->state->shells(), muscheln + 1000000);
    EXPECT_EQ(welt->state->prisma_shells(), prisma + 100);
    EXPECT_EQ(engine::as_int(gespeichert()["shells"]), muscheln + 1000000);
    tap(dialog->schalter("testmodus"));
    EXPECT_TRUE(geld->is_disabled());
}

TEST_F(SettingsTest, APressBesideThePanelClosesAtOnce) {
    oeffnen();
    // On the panel nothing happens.
    tree->push_input(engine::InputEvent::pointer(engine::InputEvent::Type::PointerPress,
                                                 dialog->panel()->global_rect().center()));
    // Gives a pending removal the chance to happen; without the frame the next check could pass
    // too early.
    frame();
    ASSERT_TRUE(dialog);
    tree->push_input(
        engine::InputEvent::pointer(engine::InputEvent::Type::PointerPress, Vec2{30, 540}));
    // Hidden within the same press, before any frame has run; the object itself goes a frame
    // later.
    EXPECT_FALSE(dialog->is_visible());
    frame();
    EXPECT_FALSE(dialog);
}

TEST_F(SettingsTest, TheBottomRowOpensTheMakersCardAndTheLicences) {
    oeffnen();
    tap(dialog->knopf("studio"));
    frame(2);
    auto* karte = dynamic_cast<QuinGames*>(dialog->find_child("QuinGames"));
    ASSERT_NE(karte, nullptr);
    // The card is closed first so that it does not lie over the licences button.
    karte->schliessen();
    frame();
    tap(dialog->knopf("lizenzen"));
    frame(2);
    auto* lizenzen = dynamic_cast<LizenzenDialog*>(dialog->find_child("LizenzenDialog"));
    ASSERT_NE(lizenzen, nullptr);
    // The licences lie over the settings and close on their own.
    tap(Vec2{30, 540});
    frame();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->find_child("LizenzenDialog"), nullptr);
    tap(dialog->knopf("schliessen"));
    frame();
    EXPECT_FALSE(dialog);
}

}  // namespace
}  // namespace glimmaro::test
