/*
 * Opens the reef's level map through the router and checks what a player sees: the level it opens
 * on, panning, the notice on a closed site, a new window size and picture nodes in two languages.
 * The fixture fills content and save before it starts the game, so whatever changes them has to be
 * set before the map is opened. Positions are compared in canvas coordinates, with expected values
 * taken from LevelMapLayout. Levels are asked for by number from 1, while the focus is an index
 * from 0, so focus 2 is level 3.
 */
#include "ui/maps/LevelMap.h"

#include <gtest/gtest.h>

#include "KartenInhalt.h"
#include "engine/gui/Label.h"
#include "engine/gui/TextureRect.h"
#include "engine/io/Translations.h"
#include "engine/render/Material.h"
#include "ui/InfoFenster.h"
#include "ui/LevelStars.h"
#include "ui/maps/CurrentLevelMarker.h"
#include "ui/maps/LevelMapLayout.h"

namespace glimmaro::test {
namespace {

using engine::Vec2;

struct LevelMapTest : BildschirmFixture {
    // The reef's sites drawn as pictures.
    bool karten_punkte = false;

    // The order matters: content and progress first, then the start, then the route to the map.
    // karten_punkte is read here, so setting it after this call changes nothing.
    LevelMap* oeffnen(const std::string& sprache = "de") {
        karten_inhalt(*welt);
        karten_fortschritt(*welt);
        if (karten_punkte) {
            // Sets the reef again under the same id, now with a picture for its nodes. It has to
            // follow karten_inhalt, which would otherwise set the plain reef last.
            welt->biome("korallenriff",
                        engine::Value{{"name_key", "BIOME_KORALLENRIFF"},
                                      {"levelpunkt", engine::Value{{"bild", "levelpunkt_riff"},
                                                                   {"mitte_y", 0.5}}}});
        }
        starten(sprache);
        router->go_to_level_map("korallenriff");
        frame(2);
        return screen_as<LevelMap>();
    }
    // The star row drawn over level k.
    LevelStars* sterne(LevelMap& karte, int k) {
        // The star row has no lookup of its own: it is taken to be the sibling right after the
        // level's node. If the map adds anything between the two, the cast gives null.
        engine::Button* knoten = karte.knoten(k);
        if (knoten == nullptr)
            return nullptr;
        const auto kinder = knoten->parent()->children();
        const auto it = std::find(kinder.begin(), kinder.end(), knoten);
        return it + 1 == kinder.end() ? nullptr : dynamic_cast<LevelStars*>(*(it + 1));
    }
    // rect() is relative to the parent, so the centre does not shift when the canvas is panned.
    Vec2 mitte(engine::Button* b) { return b->rect().center(); }
};

TEST_F(LevelMapTest, OpensOnTheLevelToPlayNextWithItsRing) {
    LevelMap* karte = oeffnen();
    ASSERT_NE(karte, nullptr);
    // Sites 1 and 2 have stars, 3 is open without, 4 is closed.
    EXPECT_EQ(karte->fokus(), 2);
    ASSERT_NE(karte->marker(), nullptr);
    EXPECT_EQ(karte->marker()->position(), mitte(karte->knoten(3)));
    EXPECT_DOUBLE_EQ(karte->marker()->radius, 60);
    // The ring lies under route, nodes and stars.
    EXPECT_EQ(karte->marker()->index_in_parent(), 0);
    // The canvas stands where site 3 is as central as the edges allow.
    const Vec2 schirm = karte->size();
    const Vec2 leinwand = karte->leinwand()->size();
    EXPECT_EQ(leinwand, LevelMapLayout::leinwand(schirm));
    EXPECT_EQ(karte->leinwand()->position(),
              LevelMapLayout::geklemmt(schirm * 0.5 - mitte(karte->knoten(3)), leinwand, schirm));

    ASSERT_NE(sterne(*karte, 1), nullptr);
    EXPECT_EQ(sterne(*karte, 1)->stars, 3);
    EXPECT_EQ(sterne(*karte, 1)->prisma, 3);
    EXPECT_FALSE(sterne(*karte, 1)->dimmed);
    EXPECT_TRUE(sterne(*karte, 4)->dimmed);
    // The star row stands 18 above the node.
    EXPECT_DOUBLE_EQ(sterne(*karte, 2)->position().y, karte->knoten(2)->rect().position.y - 18);
}

TEST_F(LevelMapTest, DraggingPansTheCanvasAndNeverPastAnEdge) {
    LevelMap* karte = oeffnen();
    ASSERT_NE(karte, nullptr);
    const Vec2 vorher = karte->leinwand()->position();
    // Well clear of every node: the sea between the sites.
    drag({1800, 200}, {1500, 300});
    EXPECT_FALSE(karte->zieht());
    const Vec2 nachher = karte->leinwand()->position();
    // Equality is allowed, since the canvas may already rest against its edge before a drag to the
    // left.
    EXPECT_LE(nachher.x, vorher.x);
    EXPECT_EQ(karte->ziel(), nachher);
    // Pushed hard against the bottom right: flush with it, also after easing.
    drag({1800, 900}, {-4000, -4000});
    frame(30);
    const Vec2 rand = karte->leinwand()->position();
    EXPECT_DOUBLE_EQ(rand.x, karte->size().x - karte->leinwand()->size().x);
    EXPECT_DOUBLE_EQ(rand.y, karte->size().y - karte->leinwand()->size().y);
}

TEST_F(LevelMapTest, AClosedSiteTellsWhatOpensIt) {
    LevelMap* karte = oeffnen();
    ASSERT_NE(karte, nullptr);
    tap(karte->knoten(4));
    frame();
    auto* fenster = dynamic_cast<InfoFenster*>(karte->find_child("InfoFenster", false));
    ASSERT_NE(fenster, nullptr);
    // \xC2\xB7 is the middle dot in UTF-8. The space after it also ends the escape; a hex digit
    // there would be read as part of it.
    EXPECT_EQ(fenster->titel, engine::tr("UI_ERGEBNIS_LEVEL") + " 4 \xC2\xB7 " +
                                  engine::tr("LEVEL_KORALLENRIFF_4"));
    // The hint names level 3, the one before the tapped site. The map must stay the current
    // screen, so the tap does not start a dive.
    EXPECT_EQ(fenster->text, engine::tr("UI_LEVEL_GESPERRT", {{"level", 3}}));
    EXPECT_EQ(screen()->name(), "level_map");
}

TEST_F(LevelMapTest, ANewScreenSizeRebuildsAndCentresTheFocusAgain) {
    LevelMap* karte = oeffnen();
    ASSERT_NE(karte, nullptr);
    // Moves the canvas before the resize, because the last check wants it placed from the focus
    // and not from where the player left it.
    drag({1800, 200}, {1200, 500});
    boot->gui().set_window_size({2400, 1080});
    frame(2);
    EXPECT_DOUBLE_EQ(karte->size().x, 2400);
    EXPECT_EQ(karte->leinwand()->size(), LevelMapLayout::leinwand({2400, 1080}));
    EXPECT_EQ(karte->leinwand()->position(),
              LevelMapLayout::geklemmt(karte->size() * 0.5 - mitte(karte->knoten(3)),
                                       karte->leinwand()->size(), karte->size()));
}

// Picture nodes: the crowned site shimmers, the closed one is grey; the map
// is not mirrored for Arabic.
void bildschirmfoto(LevelMapTest& t, const std::string& sprache) {
    // The picture must exist under the name the biome's levelpunkt uses before the map is opened.
    t.scheibe("levelpunkt_riff", 120, engine::Pixel{90, 200, 220, 255});
    t.karten_punkte = true;
    LevelMap* karte = t.oeffnen(sprache);
    ASSERT_NE(karte, nullptr);
    t.frame(3);
    t.aufnahme("landkarte_" + sprache);
    auto bild = [&](int k) {
        return dynamic_cast<engine::TextureRect*>(karte->knoten(k)->find_child("bild", false));
    };
    ASSERT_NE(bild(1), nullptr);
    ASSERT_NE(bild(1)->material(), nullptr);
    EXPECT_EQ(bild(1)->material()->shader()->name(), "prisma_schimmer");
    // Site 2 has stars and prism stage 1 but not the crowning stage 3, so its picture carries no
    // material.
    EXPECT_EQ(bild(2)->material(), nullptr);
    ASSERT_NE(bild(4)->material(), nullptr);
    EXPECT_EQ(bild(4)->self_modulate(), LevelMap::BILD_ZU);
    EXPECT_NEAR(karte->knoten(1)->size().x, 115.2, 1e-9);
    // The sites lie at 0.3 and 0.4 of the width, so site 1 stays left of site 2 in Arabic too.
    EXPECT_LT(karte->knoten(1)->rect().center().x, karte->knoten(2)->rect().center().x);
}

TEST_F(LevelMapTest, ScreenshotGerman) {
    bildschirmfoto(*this, "de");
}

TEST_F(LevelMapTest, ScreenshotArabic) {
    bildschirmfoto(*this, "ar");
}

}  // namespace
}  // namespace glimmaro::test
