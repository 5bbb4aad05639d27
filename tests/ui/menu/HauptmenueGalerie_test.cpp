// Screenshots of the main menu's screens in German and Arabic, on the
// packaged pictures, kept in the build's "screenshots" folder for looking at.

#include <gtest/gtest.h>

#include "HauptmenueFixture.h"
#include "ui/menu/Hauptmenue.h"
#include "ui/menu/LizenzenDialog.h"
#include "ui/menu/SettingsDialog.h"

namespace glimmaro::test {
namespace {

using engine::Value;

struct HauptmenueGalerie : HauptmenueFixture {
    void SetUp() override {
        HauptmenueFixture::SetUp();
        if (IsSkipped())
            return;
        echte_bilder();
        const auto von = data_dir() / "content";
        for (const char* datei : {"bestandteile.json", "lizenzen.json", "strandhaus.json"})
            std::filesystem::copy_file(von / datei, welt->dir.path() / "content" / datei);
    }
    engine::Control* grund() {
        auto* g = tree->root()->add_child<engine::Control>("grund");
        g->set_offsets_preset(engine::LayoutPreset::FullRect);
        UiTheme::background(*g);
        return g;
    }
};

TEST_F(HauptmenueGalerie, TheSettingsAndTheLicences) {
    for (const std::string sprache : {"de", "ar"}) {
        welt->daten()["strandhaus"] = Value{{"haus", 3}};
        welt->daten()["audio"] = Value{{"effekte", false}};
        dienste_starten(sprache);
        auto* dialog = grund()->add_child<SettingsDialog>();
        frame(4);
        aufnahme("einstellungen_" + sprache);

        auto* lizenzen = dialog->add_child<LizenzenDialog>();
        frame(4);
        aufnahme("lizenzen_" + sprache);
        EXPECT_NE(lizenzen->rolle(), nullptr);
    }
}

// A player of a few weeks: stars, shells and food, three favourite badges
// and a season under way.
void spielstand(Value& d) {
    d["shells"] = 12450;
    d["prisma_shells"] = 37;
    d["booster"] =
        Value::array({Value{{"art", "klein"}, {"bis", -1}}, Value{{"art", "pro"}, {"bis", -1}}});
    d["worlds"] =
        Value{{"korallenriff_1", Value{{"stars", 3}}}, {"korallenriff_2", Value{{"stars", 2}}}};
    d["codex"] = Value{{"clownfisch", Value{{"photo_count", 40}, {"best_grade", "gold"}}}};
    d["erfolge"] = Value::array({"arten_1", "fotos_1", "tauchgaenge_1"});
    d["saison"] = Value{{"id", "2026-12"}, {"punkte", 4200}, {"abgeholt", Value::array()}};
    d["statistik"] = Value{{"tauchgaenge", 12}};
}

TEST_F(HauptmenueGalerie, TheMainMenuUnderwaterWithTheParadeAndTheSandBank) {
    for (const std::string sprache : {"de", "ar"}) {
        dienste_starten(sprache);
        paket_inhalt();
        spielstand(welt->daten());
        router->go_to_main_menu();
        // The first phantom glides in from the right.
        frame(60 * 12);
        auto* menue = screen_as<Hauptmenue>();
        ASSERT_NE(menue, nullptr);
        EXPECT_GT(menue->parade_unten()->child_count(), 0);
        aufnahme("hauptmenue_" + sprache);
    }
}

TEST_F(HauptmenueGalerie, TheMainMenuOnTheBeachWithTheBoat) {
    for (const std::string sprache : {"de", "ar"}) {
        dienste_starten(sprache);
        paket_inhalt();
        spielstand(welt->daten());
        Value& d = welt->daten();
        d["strandhaus"] = Value{{"haus", 3}, {"steg", 1}, {"leuchtturm", 2}};
        d["hauptmenue"] = "strand";
        d["equipment"] = Value{{"ruderboot_level", 4}};
        router->go_to_main_menu();
        frame(10);
        auto* menue = screen_as<Hauptmenue>();
        ASSERT_NE(menue, nullptr);
        ASSERT_TRUE(menue->strand());
        EXPECT_NE(menue->boot(), nullptr);
        aufnahme("hauptmenue_strand_" + sprache);
    }
}

}  // namespace
}  // namespace glimmaro::test
