// The road through the maps as the router takes it: the world map, a biome's
// level map, a site's dive; the shipyard for a biome that lacks only its
// vehicle, and the message of a biome still closed.
#include <gtest/gtest.h>

#include "KartenInhalt.h"
#include "core/GameState.h"
#include "engine/gui/Button.h"
#include "engine/io/Translations.h"
#include "ui/InfoFenster.h"
#include "ui/maps/LevelMap.h"
#include "ui/maps/Tauchvorbereitung.h"
#include "ui/maps/WorldMap.h"
#include "ui/menu/WerftBildschirm.h"

namespace glimmaro::test {
namespace {

struct KartenFlussTest : BildschirmFixture {
    void SetUp() override {
        BildschirmFixture::SetUp();
        if (IsSkipped())
            return;
        karten_inhalt(*welt);
        karten_fortschritt(*welt);
        starten();
        // The dive itself has tests of its own: here it is the router's target.
        router->set_screen(SceneRouter::Ziel::Dive,
                           [](SceneRouter&) { return std::make_unique<engine::Node>("dive"); });
        router->go_to_world_map();
        frame(2);
    }
    WorldMap* weltkarte() { return screen_as<WorldMap>(); }
    engine::Button* knopf(const char* name) {
        return dynamic_cast<engine::Button*>(screen()->find_child(name, true));
    }
};

TEST_F(KartenFlussTest, FromTheWorldMapIntoADive) {
    ASSERT_NE(weltkarte(), nullptr);
    tap(weltkarte()->abzeichen("korallenriff"));
    frame(2);
    auto* karte = screen_as<LevelMap>();
    ASSERT_NE(karte, nullptr);
    EXPECT_EQ(router->current_biome(), "korallenriff");
    EXPECT_EQ(karte->biom(), "korallenriff");

    // An open site opens its dive preparation, whose dive button starts the dive.
    tap(karte->knoten(3));
    frame(3);
    auto* vorbereitung =
        dynamic_cast<Tauchvorbereitung*>(karte->find_child("Tauchvorbereitung", false));
    ASSERT_NE(vorbereitung, nullptr);
    EXPECT_EQ(vorbereitung->world->id, "korallenriff_3");
    EXPECT_EQ(screen()->name(), "level_map");
    tap(vorbereitung->teil("abtauchen"));
    frame();
    EXPECT_EQ(screen()->name(), "dive");
    EXPECT_EQ(router->last_target(), SceneRouter::Ziel::Dive);
    EXPECT_EQ(welt->state->current_world_id, "korallenriff_3");
}

TEST_F(KartenFlussTest, BackButtonsLeadBackToTheMainMenu) {
    tap(weltkarte()->abzeichen("korallenriff"));
    frame(2);
    tap(knopf("zurueck"));
    frame(2);
    ASSERT_NE(weltkarte(), nullptr);
    tap(knopf("zurueck"));
    frame();
    EXPECT_EQ(router->last_target(), SceneRouter::Ziel::MainMenu);
}

TEST_F(KartenFlussTest, ABiomeLackingOnlyItsVehicleOpensTheShipyardWhichReturnsToTheMap) {
    WorldMap* vorher = weltkarte();
    ASSERT_NE(vorher, nullptr);
    welt->state->add_shells(1000);
    const int oeffnungen = router->changes();
    tap(vorher->abzeichen("mangroven"));
    frame(2);
    auto* werft = dynamic_cast<WerftBildschirm*>(vorher->find_child("WerftBildschirm", false));
    ASSERT_NE(werft, nullptr);
    EXPECT_EQ(werft->vehicle_id, "ruderboot");
    EXPECT_EQ(router->changes(), oeffnungen);

    // Built up, then closed: the map comes back anew with the boat.
    for (int i = 0; i < 2; ++i) {
        tap(werft->bauknopf());
        frame();
    }
    EXPECT_EQ(welt->state->vehicle_level("ruderboot"), 2);
    tap(knopf("schliessen"));
    frame(2);
    ASSERT_NE(weltkarte(), nullptr);
    EXPECT_EQ(router->changes(), oeffnungen + 1);
    EXPECT_EQ(router->last_target(), SceneRouter::Ziel::WorldMap);
    EXPECT_EQ(weltkarte()->weg("mangroven"), WorldMap::Weg::LevelMap);
}

TEST_F(KartenFlussTest, AClosedBiomeShowsItsMessage) {
    tap(weltkarte()->abzeichen("hochsee"));
    frame();
    auto* fenster = dynamic_cast<InfoFenster*>(weltkarte()->find_child("InfoFenster", false));
    ASSERT_NE(fenster, nullptr);
    EXPECT_EQ(fenster->titel, engine::tr("BIOME_HOCHSEE"));
    EXPECT_EQ(fenster->text, welt->state->biom_sperre_text("hochsee"));
    EXPECT_EQ(screen()->name(), "world_map");
}

}  // namespace
}  // namespace glimmaro::test
