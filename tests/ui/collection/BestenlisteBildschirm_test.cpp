#include "ui/collection/BestenlisteBildschirm.h"

#include <gtest/gtest.h>

#include <limits>

#include "PaketBildschirm.h"
#include "engine/gui/BoxContainer.h"
#include "engine/gui/Button.h"
#include "engine/gui/Label.h"
#include "engine/gui/PanelContainer.h"
#include "engine/gui/TextureRect.h"
#include "engine/io/Translations.h"
#include "support/TestPaths.h"
#include "ui/ErfolgOrden.h"
#include "ui/KronenZahl.h"
#include "ui/TouchRolle.h"
#include "ui/collection/ProfilAnsicht.h"
#include "ui/collection/SpielerKarte.h"

namespace glimmaro::test {
namespace {

using engine::Value;

struct ZahlTextTest : ::testing::Test {
    engine::Translations texte{data_dir() / "translations"};
    ZahlTextTest() { engine::Translations::set_active(&texte); }
    ~ZahlTextTest() override { engine::Translations::set_active(nullptr); }
};

TEST_F(ZahlTextTest, ShortNumbersAreCutAtEachBorderAndKeepTheirSign) {
    texte.set_locale("de");
    const std::vector<std::pair<std::int64_t, std::string>> faelle = {
        {0, "0"},
        {9'999, "9.999"},
        {10'000, "10 Tsd."},
        {12'999, "12 Tsd."},
        {999'999, "999 Tsd."},
        {1'000'000, "1 Mio."},
        {1'099'999, "1 Mio."},
        {1'250'000, "1,2 Mio."},
        {2'550'000, "2,5 Mio."},
        {999'999'999, "999,9 Mio."},
        {1'000'000'000, "1 Mrd."},
        {1'500'000'000, "1,5 Mrd."},
        {-12'345, "-12 Tsd."},
        {-7, "-7"},
        {std::numeric_limits<std::int64_t>::max(), "9.223.372.036,8 Mrd."},
        // Its magnitude has no 64-bit twin.
        {std::numeric_limits<std::int64_t>::min(), "-9.223.372.036,8 Mrd."},
    };
    for (const auto& [n, text] : faelle)
        EXPECT_EQ(BestenlisteBildschirm::kurz(n), text) << n;
    EXPECT_EQ(BestenlisteBildschirm::_zahl(1234), "1.234");
    EXPECT_EQ(BestenlisteBildschirm::_zahl(-1'234'567), "-1.234.567");
    EXPECT_EQ(BestenlisteBildschirm::_zahl(std::numeric_limits<std::int64_t>::min()),
              "-9.223.372.036.854.775.808");
}

TEST_F(ZahlTextTest, ValuesCarryTheirListsUnitAndTheDiverLevelItsLevel) {
    texte.set_locale("de");
    EXPECT_EQ(BestenlisteBildschirm::wert_text("saison", 27'000), "27 Tsd. Punkte");
    EXPECT_EQ(BestenlisteBildschirm::wert_text("auftraege", 12), "12 Aufträge");
    EXPECT_EQ(BestenlisteBildschirm::wert_text("taucherlevel", 0), "Level 1 · 0 %");
    EXPECT_EQ(BestenlisteBildschirm::level_text(0),
              BestenlisteBildschirm::wert_text("taucherlevel", 0));
    texte.set_locale("en");
    EXPECT_EQ(BestenlisteBildschirm::kurz(1'250'000), "1.2M");
    EXPECT_EQ(BestenlisteBildschirm::_zahl(1234), "1,234");
}

// The screen over a plain stand-in menu, on the packaged content.
struct BestenlisteTest : PaketBildschirm {
    BestenlisteBildschirm* seite = nullptr;

    void SetUp() override {
        PaketBildschirm::SetUp();
        if (IsSkipped())
            return;
        auto& d = welt->daten();
        d["profil"] = Value{{"name", "Ida"},
                            {"bild", "profil_kapitaen"},
                            {"bilder", Value::array({"profil_kapitaen"})}};
        d["punkte_gesamt"] = 1'500'000;
        d["saison"] = Value{{"id", "2026-12"}, {"punkte", 40'000}, {"abgeholt", Value::array()}};
        d["statistik"] = Value{{"tauchgaenge", 40}, {"auftraege", 17}};
    }

    BestenlisteBildschirm* oeffnen() {
        auto menue = std::make_unique<engine::Control>("main_menu");
        menue->set_offsets_preset(engine::LayoutPreset::FullRect);
        tree->change_screen(std::move(menue));
        frame();
        seite = screen()->add_child<BestenlisteBildschirm>();
        frame(3);
        return seite;
    }
    std::vector<std::string> namen() const {
        std::vector<std::string> n;
        for (engine::Control* z : seite->zeilen())
            n.push_back(PaketBildschirm::text(dynamic_cast<engine::Label*>(z->find_child("name"))));
        return n;
    }
    engine::Label* note(const std::string& name) const {
        return dynamic_cast<engine::Label*>(seite->inhalt()->find_child(name, false));
    }
    void tippe(engine::Control* c) {
        frame();
        tap(c);
        frame(2);
    }
};

TEST_F(BestenlisteTest, WorldwideAndFriendsListsWithMedalsTheOwnPlaceAndACard) {
    if (IsSkipped())
        return;
    for (const std::string sprache : {"de", "ar"}) {
        boot.reset();
        Registry::reset(Bestenliste::kName);
        tree.reset();
        starten(sprache);
        leaderboard(true);
        oeffnen();

        // Twelve made-up divers and the player, ranked by value.
        ASSERT_EQ(seite->zeilen().size(), 13u);
        for (int i = 0; i < 3; ++i)
            EXPECT_NE(seite->zeilen()[i]->find_child("medaille"), nullptr) << i;
        EXPECT_EQ(seite->zeilen()[3]->find_child("medaille"), nullptr);
        EXPECT_EQ(namen()[5], Bestenliste::kAttrappeName);
        EXPECT_EQ(text(seite->eigener_text()), engine::tr("UI_BL_DEIN_PLATZ", {{"rang", "6"}}));
        EXPECT_EQ(text(seite->eigener_wert()), BestenlisteBildschirm::level_text(1'500'000));
        EXPECT_EQ(text(seite->fuss()), engine::tr("UI_BL_FUSS_IMMER"));
        aufnahme("bestenliste_weltweit_" + sprache);

        tippe(seite->bereich_reiter(Bestenliste::FREUNDE));
        tippe(seite->listen_reiter("saison"));
        frame(2);
        EXPECT_EQ(seite->zeilen().size(), 7u);
        EXPECT_EQ(text(seite->eigener_text()), engine::tr("UI_BL_DEIN_PLATZ", {{"rang", "4"}}));
        EXPECT_EQ(text(seite->fuss()).rfind(engine::tr("UI_BL_KRONE_HINWEIS") + " · ", 0), 0u);
        aufnahme("bestenliste_freunde_" + sprache);

        // The leader's card: a gold crown won three times, badges, figures.
        tippe(seite->zeilen()[0]);
        SpielerKarte* karte = seite->karte();
        ASSERT_NE(karte, nullptr);
        EXPECT_EQ(karte->bild()->texture(), ProfilAnsicht::_bild("profil_krone_gold"));
        EXPECT_NE(karte->bild()->texture(), ProfilAnsicht::_bild("profil_bullauge"));
        EXPECT_NE(karte->bild()->find_child(KronenZahl::NAME), nullptr);
        ASSERT_EQ(karte->orden().size(), 3u);
        tippe(karte->orden()[0]);
        ASSERT_TRUE(karte->erklaerung()->is_visible());
        EXPECT_EQ(seite->karte(), karte);
        medaillen_laden();
        for (const ErfolgOrden* o : karte->orden())
            EXPECT_EQ(o->zeigt(), ErfolgOrden::Zeigt::Medaille);
        aufnahme("bestenliste_karte_" + sprache);
    }
}

}  // namespace
}  // namespace glimmaro::test
