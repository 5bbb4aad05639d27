// Screenshots of the main menu's screens in German and Arabic, on the
// packaged pictures, kept in the build's "screenshots" folder for looking at.

#include <gtest/gtest.h>

#include "HauptmenueFixture.h"
#include "ui/Bilder.h"
#include "ui/ErfolgOrden.h"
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
    // As the game runs: every frame drawn (a medal asks for its picture when
    // it is drawn) and the pictures loaded meanwhile taken in.
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            frame();
            if (i % 30 == 0)
                canvas->render_to_image(*tree->root(), 1920, 1080, {0, 0, 0, 1});
            if (auto* bilder = Bilder::cache())
                bilder->poll();
            ErfolgOrden::abfragen();
        }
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

// A player of a few weeks: stars on the first reef levels, shells and food,
// a season under way and three badges reached, two of them favourites. The
// video hint is not due (it has screenshots of its own).
void spielstand(Value& d) {
    d["shells"] = 12450;
    d["prisma_shells"] = 37;
    d["booster"] =
        Value::array({Value{{"art", "klein"}, {"bis", -1}}, Value{{"art", "pro"}, {"bis", -1}}});
    Value welten = Value::object();
    for (const char* biom : {"korallenriff", "arktis"})
        for (int i = 1; i <= 4; ++i)
            welten[std::string(biom) + "_" + std::to_string(i)] = Value{{"stars", 3}};
    d["worlds"] = welten;
    d["codex"] = Value{{"clownfisch", Value{{"photo_count", 40}, {"best_grade", "gold"}}}};
    d["profil"] = Value{{"name", "Nemo"},
                        {"lieblingsabzeichen", Value::array({"sterne_1", "tauchgaenge_1"})}};
    d["erfolge"] = Value::array({"drei_sterne_1", "sterne_1", "tauchgaenge_1"});
    d["saison"] = Value{{"id", "2026-12"}, {"punkte", 4200}, {"abgeholt", Value::array()}};
    d["statistik"] = Value{{"tauchgaenge", 12}};
    d["videohinweis"] = Value{{"video", true}};
}

TEST_F(HauptmenueGalerie, TheMainMenuUnderwaterWithTheParadeAndTheSandBank) {
    for (const std::string sprache : {"de", "ar"}) {
        dienste_starten(sprache);
        paket_inhalt();
        spielstand(welt->daten());
        router->go_to_main_menu();
        // The first phantoms glide in from the sides.
        frames(60 * 12);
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
        frames(10);
        auto* menue = screen_as<Hauptmenue>();
        ASSERT_NE(menue, nullptr);
        ASSERT_TRUE(menue->strand());
        EXPECT_NE(menue->boot(), nullptr);
        aufnahme("hauptmenue_strand_" + sprache);
    }
}

}  // namespace
}  // namespace glimmaro::test
