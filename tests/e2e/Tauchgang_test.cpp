// One dive of the real game, headless and drawn: the router starts a level,
// scripted keys swim the diver to a fish, the space key presses the shutter,
// and the photo, its picture, the film, the missions and the end of the dive
// land in the save. The dive result screen shows the record, its video offer
// pays a food, "dive again" dives the level once more with that food, and
// "next level" starts the next one.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <optional>

#include "FotoTaucher.h"
#include "SpielTest.h"
#include "content/ContentDB.h"
#include "core/EventBus.h"
#include "core/GameStartup.h"
#include "core/GameState.h"
#include "core/Registry.h"
#include "core/RemoteValues.h"
#include "core/SaveSystem.h"
#include "core/SceneRouter.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/SceneTree.h"
#include "engine/gui/Button.h"
#include "engine/gui/Label.h"
#include "engine/io/Files.h"
#include "engine/os/Display.h"
#include "engine/os/InputEvent.h"
#include "engine/os/Os.h"
#include "engine/render/GlTestContext.h"
#include "gameplay/world/DiveScene.h"
#include "gameplay/world/FotoQuelle.h"
#include "progression/FotoAlbum.h"
#include "support/TestPaths.h"
#include "ui/TauchPause.h"
#include "ui/dive/HUD.h"
#include "ui/maps/ErgebnisSterne.h"
#include "ui/maps/TauchErgebnis.h"
#include "ui/services/VideoAngebot.h"

namespace glimmaro {
namespace {

using engine::Value;
using engine::Vec2;

constexpr const char* kLevel = "korallenriff_1";
// The level's first mission asks for one photo of this species.
constexpr const char* kZielArt = "clownfisch";

class TauchgangTest : public test::SpielTest {
protected:
    DiveScene* scene() const { return dynamic_cast<DiveScene*>(tree.current_screen()); }
};

TEST_F(TauchgangTest, SwimToAFishTakeAGradedPhotoAndSurfaceWithEverythingBooked) {
    auto* state = Registry::get<GameState>();
    auto* router = Registry::get<SceneRouter>();
    auto* bus = Registry::get<EventBus>();
    std::vector<Value> finished;
    bus->dive_finished.connect([&](const Value& r) { finished.push_back(r); });

    // A returning player: the first-dive tour would pause this dive, and the
    // result screen offers a video from the second dive on.
    Registry::get<SaveSystem>()->data()["tour"] = Value{{HUD::TOUR_ID, true}};
    Registry::get<SaveSystem>()->data()["statistik"]["tauchgaenge"] = 4;
    router->start_dive(kLevel);
    frame();
    DiveScene* dive = scene();
    ASSERT_NE(dive, nullptr);
    ASSERT_TRUE(dive->dive_active());
    EXPECT_EQ(dive->film_uebrig(), 10);
    const std::int64_t shells_before = state->shells();

    // Swim toward a fish until it sits in the viewfinder, then press space.
    FotoTaucher taucher(tree, kZielArt);
    for (int i = 0; i < 60 * 60 && dive->photos().empty(); ++i) {
        taucher.schritt(*dive, i);
        frame();
    }
    taucher.loslassen();
    // The frame of the shot, kept next to the test program for looking at.
    std::filesystem::create_directories("screenshots");
    canvas->write_screenshot(std::string("screenshots/tauchgang_") + kLevel + ".png");
    ASSERT_EQ(dive->photos().size(), 1u) << "no graded photo within a minute of swimming";
    const Value photo = dive->photos().front();
    const Value& entry = photo["entries"].front();
    const std::string fish_id = entry["fish_id"].get<std::string>();
    Value species_in_photo = Value::array();
    bool has_target = false;
    for (const auto& e : photo["entries"]) {
        species_in_photo.push_back(e["fish_id"]);
        has_target = has_target || e["fish_id"] == kZielArt;
    }
    EXPECT_NE(entry["grade"], "keine");
    EXPECT_GT(photo["total_points"].get<std::int64_t>(), 0);

    // Booked in the collection, one shot used, a picture on its way.
    EXPECT_TRUE(state->has_photographed(fish_id));
    EXPECT_EQ(dive->film_uebrig(), 9);
    EXPECT_EQ(dive->total_points(), photo["total_points"].get<std::int64_t>());
    ASSERT_TRUE(photo.contains("bild"));
    for (int i = 0; i < 10; ++i)
        frame();
    Registry::get<FotoAlbum>()->warten();
    const std::filesystem::path bild = photo["bild"].get<std::string>();
    EXPECT_TRUE(std::filesystem::exists(bild)) << bild;
    EXPECT_GT(std::filesystem::file_size(bild), 0u);
    EXPECT_TRUE(FotoAlbum::hat_art(fish_id));
    EXPECT_TRUE(FotoAlbum::arten_info().contains(fish_id));

    // The level's missions: the "arten" mission counts one species, and a
    // photo of the mission's species completes the first mission.
    bool arten_advanced = false;
    for (const auto& m : dive->tafel())
        if (m["type"] == "arten")
            arten_advanced = m["progress"] == photo["distinct_species"];
    for (const auto& m : dive->completed_missions())
        arten_advanced = arten_advanced || m["type"] == "arten";
    EXPECT_TRUE(arten_advanced);
    std::int64_t rewards = 0;
    bool species_mission = false;
    for (const auto& m : dive->completed_missions()) {
        EXPECT_EQ(m["done"], true);
        rewards += m["reward_shells"].get<std::int64_t>();
        species_mission = species_mission || m["id"] == "korallenriff_1_auftrag_1";
    }
    EXPECT_EQ(species_mission, has_target);
    EXPECT_GE(state->shells(), shells_before + rewards);
    // Nothing of the dive is in the save file yet.
    const auto saved_before = engine::read_text(engine::user_path("pondrel_save.json"));
    if (saved_before) {
        EXPECT_EQ(saved_before->find(fish_id), std::string::npos);
    }

    // Surface through the question and the dive ends with the record booked.
    dive->hud()->surface_requested.emit();
    ASSERT_NE(dive->pause_window(), nullptr);
    EXPECT_TRUE(tree.is_paused());
    dive->pause_window()->auftauchen.emit();
    EXPECT_FALSE(tree.is_paused());
    ASSERT_EQ(finished.size(), 1u);
    frame();
    auto* result_screen = dynamic_cast<TauchErgebnis*>(tree.current_screen());
    ASSERT_NE(result_screen, nullptr);

    const Value& record = router->last_dive_result();
    EXPECT_EQ(record, finished.front());
    EXPECT_EQ(record["world_id"], kLevel);
    EXPECT_EQ(record["points"], photo["total_points"]);
    EXPECT_EQ(record["photos"].size(), 1u);
    EXPECT_EQ(record["newly_discovered"], species_in_photo);
    EXPECT_GE(record["stars"].get<int>(), 0);
    EXPECT_EQ(record["stars_neu"], record["stars"].get<int>() > 0);
    EXPECT_EQ(record["booster"], "");
    EXPECT_EQ(record["freigeschaltet"],
              record["stars"].get<int>() > 0 && state->is_world_unlocked("korallenriff_2"));
    for (const char* k :
         {"stars_lauf", "best_points", "prisma_sterne", "prisma_neu", "shells", "prisma",
          "completed_missions", "level_neu", "level_stufen", "bonus_pakete", "next_goal"})
        EXPECT_TRUE(record.contains(k)) << k;

    // The save file holds the dive: the photo, the level's stars and points.
    const auto text = engine::read_text(engine::user_path("pondrel_save.json"));
    ASSERT_TRUE(text);
    const auto saved = engine::parse_json(*text);
    ASSERT_TRUE(saved);
    EXPECT_TRUE((*saved)["codex"].contains(fish_id));
    const Value& level = (*saved)["worlds"][kLevel];
    EXPECT_EQ(level["best_points"], record["points"]);
    EXPECT_EQ(level["stars"], record["stars"]);
    EXPECT_EQ((*saved)["shells"].get<std::int64_t>(), state->shells());
    EXPECT_GE(state->shells(), shells_before + record["shells"].get<std::int64_t>());

    // The result screen shows the record: this dive's stars and its points.
    for (int i = 0; i < 3; ++i)
        frame();
    EXPECT_EQ(result_screen->sterne()->stars, record["stars_lauf"].get<int>());
    auto* punkte = dynamic_cast<engine::Label*>(result_screen->find_child("punkte"));
    ASSERT_NE(punkte, nullptr);
    EXPECT_EQ(punkte->text(), std::to_string(record["points"].get<std::int64_t>()));
    EXPECT_TRUE(result_screen->zeigt_foto(1));

    // The video offer pays a small food, set aside for the next dive.
    auto* angebot = dynamic_cast<VideoAngebot*>(result_screen->find_child("video"));
    ASSERT_NE(angebot, nullptr);
    const std::int64_t klein = state->booster(GameState::BOOSTER_KLEIN);
    angebot->knopf()->pressed.emit();
    for (int i = 0; i < 3; ++i)
        frame();
    EXPECT_EQ(state->booster_vorgemerkt, GameState::BOOSTER_KLEIN);
    EXPECT_EQ(state->booster(GameState::BOOSTER_KLEIN), klein + 1);

    // "Dive again" goes straight into the same level, which eats that food.
    result_screen->knopf("nochmal")->pressed.emit();
    frame();
    dive = scene();
    ASSERT_NE(dive, nullptr);
    EXPECT_EQ(dive->world()->id, kLevel);
    EXPECT_EQ(dive->futter_art(), GameState::BOOSTER_KLEIN);
    EXPECT_EQ(state->booster_vorgemerkt, "");
    EXPECT_EQ(state->booster(GameState::BOOSTER_KLEIN), klein);
    dive->hud()->surface_requested.emit();
    dive->pause_window()->auftauchen.emit();
    frame();
    ASSERT_EQ(finished.size(), 2u);
    EXPECT_EQ(finished.back()["booster"], GameState::BOOSTER_KLEIN);
    result_screen = dynamic_cast<TauchErgebnis*>(tree.current_screen());
    ASSERT_NE(result_screen, nullptr);
    EXPECT_EQ(result_screen->sterne()->stars, finished.back()["stars_lauf"].get<int>());

    // "Next level" starts the next one once this level holds a star.
    state->daten()["worlds"][kLevel]["stars"] = std::max(1, record["stars"].get<int>());
    router->show_dive_result(finished.back());
    frame();
    result_screen = dynamic_cast<TauchErgebnis*>(tree.current_screen());
    ASSERT_NE(result_screen, nullptr);
    const std::string next = state->naechstes_level(kLevel);
    ASSERT_NE(result_screen->knopf("weiter"), nullptr);
    result_screen->knopf("weiter")->pressed.emit();
    frame();
    dive = scene();
    ASSERT_NE(dive, nullptr);
    EXPECT_EQ(dive->world()->id, next);
    EXPECT_EQ(router->current_world_id(), next);
}

}  // namespace
}  // namespace glimmaro
