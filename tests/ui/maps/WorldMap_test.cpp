/*
 * Opens the world map through the router, as the game does, and checks where badges lead, where
 * badges and labels stand and what a tap changes. Each test goes through oeffnen, which writes
 * content and progress, starts the interface and only then opens the map. Extra content, pictures
 * or a tour to be shown must therefore be set up before that call. The screen belongs to the
 * router: once a change has gone through at the end of a frame, the pointer to the map is stale.
 */
#include "ui/maps/WorldMap.h"

#include <gtest/gtest.h>

#include "KartenInhalt.h"
#include "engine/gui/Label.h"
#include "engine/gui/TextureRect.h"
#include "engine/io/Log.h"
#include "engine/io/Translations.h"
#include "engine/render/Material.h"
#include "ui/Schloss.h"

namespace glimmaro::test {
namespace {

using engine::Rect2;

struct WorldMapTest : BildschirmFixture {
    // Returns what screen_as finds after two frames, which can be null, so callers assert it
    // before use.
    WorldMap* oeffnen(const std::string& sprache = "de") {
        karten_inhalt(*welt);
        karten_fortschritt(*welt);
        starten(sprache);
        router->go_to_world_map();
        frame(2);
        return screen_as<WorldMap>();
    }
    // The label is the first child of the holder that schild returns. Null means that there is no
    // holder or that its first child is no label.
    engine::Label* text(WorldMap& karte, const std::string& biom) {
        engine::Control* halter = karte.schild(biom);
        return halter ? dynamic_cast<engine::Label*>(halter->child(0)) : nullptr;
    }
};

TEST_F(WorldMapTest, EachBadgeLeadsWhereItsBiomeStands) {
    WorldMap* karte = oeffnen();
    ASSERT_NE(karte, nullptr);
    EXPECT_EQ(karte->weg("korallenriff"), WorldMap::Weg::LevelMap);
    // Its stars are met, only the rowing boat is missing.
    EXPECT_EQ(karte->weg("mangroven"), WorldMap::Weg::Werft);
    EXPECT_EQ(karte->weg("hochsee"), WorldMap::Weg::Sperre);

    // An open biome's label counts its stars; a closed one shows its name alone.
    engine::Label* offen = text(*karte, "korallenriff");
    engine::Label* zu = text(*karte, "hochsee");
    ASSERT_TRUE(offen && zu);
    // The escaped bytes are the UTF-8 form of ★. The space after them also ends the hex escape,
    // which would otherwise swallow the 5 as a further digit.
    EXPECT_EQ(offen->text(), engine::tr("BIOME_KORALLENRIFF") + "\n\xE2\x98\x85 5 / 12");
    EXPECT_EQ(zu->text(), engine::tr("BIOME_HOCHSEE"));
    // 30 and 26 are what WorldMapLayout::schriftgroesse gives an open and a closed label at 1920
    // by 1080.
    EXPECT_EQ(offen->theme_font_size(), 30);
    EXPECT_EQ(zu->theme_font_size(), 26);
    EXPECT_EQ(zu->theme_color("font_color"), WorldMap::SCHILD_ZU);
}

TEST_F(WorldMapTest, LabelsFindPlacesClearOfTheBadgesAndTheHeader) {
    WorldMap* karte = oeffnen();
    ASSERT_NE(karte, nullptr);
    // Every label is held against the header and all three badges, not just its own badge. Labels
    // are not compared with each other.
    std::vector<Rect2> fest = {karte->kopf_rechteck()};
    for (const char* b : {"korallenriff", "mangroven", "hochsee"})
        fest.push_back(karte->abzeichen(b)->rect());
    for (const char* b : {"korallenriff", "mangroven", "hochsee"}) {
        const Rect2 r = karte->schild(b)->rect();
        for (const Rect2& f : fest)
            EXPECT_FALSE(r.intersects(f)) << b;
        // Each label stands by its own badge.
        EXPECT_LT(r.center().distance_to(karte->abzeichen(b)->rect().center()), 150) << b;
    }
}

TEST_F(WorldMapTest, ABadPositionCountsAsNoneAndStaysOnTheMap) {
    // The list has the right length but holds words, so WorldMapLayout::position yields nothing
    // and the biome falls back to its slot on the diagonal.
    welt->biome("tiefsee", engine::Value{{"map_position", engine::Value::array({"weit", "weg"})},
                                         {"freischaltung", engine::Value{{"x", 1}}}});
    welt->world("tiefsee_1", "tiefsee", 30, {"clownfisch"});
    // Capturing starts before oeffnen because the warning comes while the map is being opened.
    engine::LogCapture log;
    WorldMap* karte = oeffnen();
    ASSERT_NE(karte, nullptr);
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "tiefsee"));
    const Rect2 r = karte->abzeichen("tiefsee")->rect();
    // The whole badge has to lie on the map, not only its centre.
    EXPECT_TRUE(Rect2({}, karte->size()).encloses(r));
}

TEST_F(WorldMapTest, ATapOnTheOpenBadgeEndsTheTourAndOpensTheLevelMap) {
    tour_zeigen(WorldMap::TOUR);
    WorldMap* karte = oeffnen();
    ASSERT_NE(karte, nullptr);
    // The tour comes up with a delay counted in frames, so the test waits a little longer than
    // TOUR_NACH.
    frame(WorldMap::TOUR_NACH + 2);
    ASSERT_NE(karte->tour(), nullptr);
    // The tour points at the reef's badge.
    ASSERT_TRUE(karte->tour()->loch());
    EXPECT_TRUE(karte->tour()->loch()->intersects(karte->abzeichen("korallenriff")->global_rect()));
    tap(karte->abzeichen("korallenriff"));
    frame();
    // One tap does two things: it marks the tour as seen for good and hands the biome to the
    // router along with the change of screen.
    EXPECT_TRUE(EinsteigerTour::schon_gesehen(WorldMap::TOUR));
    EXPECT_EQ(screen()->name(), "level_map");
    EXPECT_EQ(router->current_biome(), "korallenriff");
}

TEST_F(WorldMapTest, OnePressLeavesTheMapOnce) {
    WorldMap* karte = oeffnen();
    ASSERT_NE(karte, nullptr);
    // Read after the map has opened, so that only the taps below count.
    const int vorher = router->changes();
    auto* zurueck = dynamic_cast<engine::Control*>(karte->find_child("zurueck", false));
    ASSERT_NE(zurueck, nullptr);
    // A double press of back, then a badge, all before the screen goes at the frame's end.
    tap(zurueck);
    tap(zurueck);
    tap(karte->abzeichen("korallenriff"));
    // Checked before the frame ends: the router counts a change when it is asked for, and the two
    // later taps must add nothing although the map is still there.
    EXPECT_EQ(router->changes(), vorher + 1);
    frame();
    EXPECT_EQ(screen()->name(), "main_menu");

    // The same in the other order, badge first and back last. The map is a new screen, so karte is
    // fetched again.
    router->go_to_world_map();
    frame(2);
    karte = screen_as<WorldMap>();
    ASSERT_NE(karte, nullptr);
    tap(karte->abzeichen("korallenriff"));
    tap(karte->abzeichen("korallenriff"));
    tap(dynamic_cast<engine::Control*>(karte->find_child("zurueck", false)));
    EXPECT_EQ(router->changes(), vorher + 3);  // the map's own opening and one way on
    frame();
    EXPECT_EQ(screen()->name(), "level_map");
}

// Picture badges: the closed ones greyed under a padlock. The chart is not
// mirrored for Arabic: the reef stays west of the mangroves.
void bildschirmfoto(WorldMapTest& t, const std::string& sprache) {
    // The disc pictures must exist before oeffnen starts the interface, or the badges would have
    // no picture to show.
    for (const char* b : {"korallenriff", "mangroven", "hochsee"})
        t.scheibe(std::string("abzeichen_") + b + "_entdecker", 160,
                  engine::Pixel{240, 170, 60, 255});
    WorldMap* karte = t.oeffnen(sprache);
    ASSERT_NE(karte, nullptr);
    t.frame(3);
    // Taken ahead of the checks below, so a failing check still leaves a picture to look at.
    t.aufnahme("weltkarte_" + sprache);
    engine::Button* zu = karte->abzeichen("hochsee");
    ASSERT_NE(zu, nullptr);
    EXPECT_NE(zu->find_child("Schloss", false), nullptr);
    auto* gesicht = dynamic_cast<engine::TextureRect*>(zu->find_child("bild", false));
    ASSERT_NE(gesicht, nullptr);
    EXPECT_NE(gesicht->material(), nullptr);
    EXPECT_EQ(gesicht->self_modulate(), WorldMap::BILD_ZU);
    // 139.2 is twice 69.6, the half badge by which WorldMapLayout::kopf_ausweichen clears the
    // header.
    EXPECT_NEAR(zu->size().x, 139.2, 1e-9);
    EXPECT_EQ(karte->abzeichen("korallenriff")->find_child("Schloss", false), nullptr);
    EXPECT_LT(karte->abzeichen("korallenriff")->rect().center().x,
              karte->abzeichen("mangroven")->rect().center().x);
}

TEST_F(WorldMapTest, ScreenshotGerman) {
    bildschirmfoto(*this, "de");
}

TEST_F(WorldMapTest, ScreenshotArabic) {
    bildschirmfoto(*this, "ar");
}

}  // namespace
}  // namespace glimmaro::test
