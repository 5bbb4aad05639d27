// The whole road of a new player through the real game, headless and drawn,
// every screen reached through the router as the game reaches it: the
// loading screen, the main menu, the world map, a level map, the dive
// preparation, a dive with a photo, the dive result, the collection's
// species, the profile and back to the main menu. Each screen's first-visit
// tour is followed to its end, and after each step the save file on
// disk holds what that step booked.

#include <gtest/gtest.h>

#include <SDL_keycode.h>

#include <functional>
#include <optional>
#include <string>

#include "FotoTaucher.h"
#include "SpielTest.h"
#include "content/FishSpecies.h"
#include "core/Auswertung.h"
#include "core/GameStartup.h"
#include "core/GameState.h"
#include "core/Registry.h"
#include "core/RemoteValues.h"
#include "core/SaveSystem.h"
#include "core/SceneRouter.h"
#include "core/UiBoot.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/SceneTree.h"
#include "engine/gui/Button.h"
#include "engine/gui/Gui.h"
#include "engine/gui/LineEdit.h"
#include "engine/io/Files.h"
#include "engine/os/Display.h"
#include "engine/os/InputEvent.h"
#include "engine/os/Os.h"
#include "engine/render/GlTestContext.h"
#include "gameplay/world/DiveScene.h"
#include "gameplay/world/FotoQuelle.h"
#include "progression/FotoAlbum.h"
#include "support/TestPaths.h"
#include "ui/EinsteigerTour.h"
#include "ui/TauchPause.h"
#include "ui/collection/ArtenAnsicht.h"
#include "ui/collection/ArtenKarte.h"
#include "ui/collection/CodexScreen.h"
#include "ui/collection/NamensSchild.h"
#include "ui/collection/ProfilAnsicht.h"
#include "ui/dive/CodexThumb.h"
#include "ui/dive/HUD.h"
#include "ui/maps/LevelMap.h"
#include "ui/maps/TauchErgebnis.h"
#include "ui/maps/Tauchvorbereitung.h"
#include "ui/maps/WorldMap.h"
#include "ui/menu/Hauptmenue.h"
#include "ui/menu/Ladebildschirm.h"
#include "ui/menu/MenueEroeffnung.h"
#include "ui/services/StatistikFrage.h"

namespace glimmaro {
namespace {

using engine::Value;

constexpr const char* kBiom = "korallenriff";
constexpr const char* kLevel = "korallenriff_1";
constexpr const char* kZielArt = "clownfisch";

class SpielwegTest : public test::SpielTest {
protected:
    void SetUp() override {
        test::SpielTest::SetUp();
        router = Registry::get<SceneRouter>();
        state = Registry::get<GameState>();
    }

    void frame(int n = 1) {
        for (int i = 0; i < n; ++i)
            test::SpielTest::frame();
    }
    template <class T>
    T* screen() const {
        return dynamic_cast<T*>(tree.current_screen());
    }
    // Frames until the current screen is a T, at most `n`.
    template <class T>
    T* warten_auf(int n = 10) {
        for (int i = 0; i < n && !screen<T>(); ++i)
            frame();
        return screen<T>();
    }
    void tap(const engine::Control* c) {
        ASSERT_NE(c, nullptr);
        ASSERT_TRUE(c->is_visible_in_tree()) << c->get_path();
        const engine::Vec2 at =
            Registry::get<UiBoot>()->gui().view_scale().to_window(c->global_rect().center());
        using Type = engine::InputEvent::Type;
        tree.push_input(engine::InputEvent::pointer(Type::PointerPress, at));
        tree.push_input(engine::InputEvent::pointer(Type::PointerRelease, at));
        frame();
    }

    void tippen(const std::string& text) {
        engine::InputEvent e = engine::InputEvent::of(engine::InputEvent::Type::Text);
        e.text = text;
        tree.push_input(e);
        frame();
    }
    void taste(SDL_Keycode code, int mal = 1) {
        for (int i = 0; i < mal; ++i) {
            tree.push_input(engine::InputEvent::key_event(code, true));
            tree.push_input(engine::InputEvent::key_event(code, false));
        }
        frame();
    }
    template <class T>
    static T* unter(engine::Node& n) {
        if (auto* t = dynamic_cast<T*>(&n))
            return t;
        for (engine::Node* kind : n.children())
            if (T* t = unter<T>(*kind))
                return t;
        return nullptr;
    }

    static EinsteigerTour* tour_unter(engine::Node& n, const std::string& schluessel) {
        if (auto* t = dynamic_cast<EinsteigerTour*>(&n); t && t->schluessel() == schluessel)
            return t;
        for (engine::Node* kind : n.children())
            if (EinsteigerTour* t = tour_unter(*kind, schluessel))
                return t;
        return nullptr;
    }
    // Goes through the screen's first-visit tour, once it shows, with its
    // Next button up to its end or to a step that waits for the real
    // control (which the road taps next). Skip would end every tour.
    void tour_mitgehen(const std::string& schluessel, const std::string& name = "") {
        EinsteigerTour* tour = nullptr;
        for (int i = 0; i < 240 && !tour; ++i) {
            frame();
            tour = tour_unter(*tree.root(), schluessel);
        }
        ASSERT_NE(tour, nullptr) << "no tour " << schluessel;
        for (int schritt = 0; schritt < 20 && tour_unter(*tree.root(), schluessel); ++schritt) {
            // The bubble settles before it takes a tap.
            for (int i = 0; i < 60 && !tour->blase_bereit(); ++i)
                frame();
            auto* weiter = dynamic_cast<engine::Control*>(tour->find_child("weiter"));
            if (!weiter)
                return;
            if (engine::LineEdit* feld = tour->eingabe(); feld && feld->text().empty()) {
                tap(feld);
                tippen(name);
            }
            tap(weiter);
        }
        frame(2);
        EXPECT_EQ(tour_unter(*tree.root(), schluessel), nullptr) << schluessel;
        tour_gebucht(schluessel);
    }
    void tour_gebucht(const std::string& schluessel) {
        const Value touren = gespeichert()[EinsteigerTour::FELD];
        EXPECT_EQ(touren[schluessel], true) << schluessel;
        // Each tour books itself alone.
        for (const char* andere : EinsteigerTour::ALLE)
            EXPECT_EQ(EinsteigerTour::schon_gesehen(andere), touren.contains(andere)) << andere;
    }

    // The save file as it is on disk; an empty object while there is none.
    static Value gespeichert() {
        const auto text = engine::read_text(engine::user_path("pondrel_save.json"));
        if (!text)
            return Value::object();
        auto doc = engine::parse_json(*text);
        return doc ? *doc : Value::object();
    }

    SceneRouter* router = nullptr;
    GameState* state = nullptr;
};

TEST_F(SpielwegTest, ANewPlayerFromTheLoadingScreenThroughADiveToTheProfileAndBack) {
    // The loading screen, then the main menu once its minimum time is over.
    ASSERT_NE(warten_auf<Ladebildschirm>(1), nullptr);
    EXPECT_FALSE(gespeichert().contains(EinsteigerTour::FELD));
    auto* menue = warten_auf<Hauptmenue>(3 * 60);
    ASSERT_NE(menue, nullptr);
    EXPECT_EQ(router->changes(), 1);
    EXPECT_FALSE(menue->strand());

    // The menu opens with the analytics question, then its tour, which asks
    // for the player's name and ends on the start button.
    StatistikFrage* frage = nullptr;
    for (int i = 0; i < 120 && !frage; ++i) {
        frame();
        frage = unter<StatistikFrage>(*menue);
    }
    ASSERT_NE(frage, nullptr);
    EXPECT_EQ(tour_unter(*tree.root(), MenueEroeffnung::TOUR), nullptr);
    tap(dynamic_cast<engine::Control*>(frage->find_child("nein")));
    EXPECT_EQ(gespeichert()[Auswertung::FELD], false);
    tour_mitgehen(MenueEroeffnung::TOUR, "Meeri");
    EXPECT_EQ(gespeichert()["profil"]["name"], "Meeri");
    tap(menue->knopf("start"));
    tour_gebucht(MenueEroeffnung::TOUR);

    // The world map: its tour points at the coral reef's badge.
    auto* welt = warten_auf<WorldMap>();
    ASSERT_NE(welt, nullptr);
    tour_mitgehen(WorldMap::TOUR);
    ASSERT_EQ(welt->weg(kBiom), WorldMap::Weg::LevelMap);
    tap(welt->abzeichen(kBiom));
    tour_gebucht(WorldMap::TOUR);

    // The level map opens on its first level, which opens the preparation.
    auto* karte = warten_auf<LevelMap>();
    ASSERT_NE(karte, nullptr);
    EXPECT_EQ(karte->biom(), kBiom);
    EXPECT_EQ(karte->fokus(), 0);
    tour_mitgehen(LevelMap::TOUR);
    tap(karte->knoten(1));
    tour_gebucht(LevelMap::TOUR);
    frame(3);
    auto* vorbereitung =
        dynamic_cast<Tauchvorbereitung*>(karte->find_child("Tauchvorbereitung", false));
    ASSERT_NE(vorbereitung, nullptr);
    EXPECT_EQ(vorbereitung->world->id, kLevel);
    tour_mitgehen(Tauchvorbereitung::TOUR);
    tap(vorbereitung->teil("abtauchen"));

    // The first dive: its tour pauses it until skipped; then swim to a fish
    // and take one graded photo. Nothing of the dive is saved before it ends.
    auto* dive = warten_auf<DiveScene>();
    ASSERT_NE(dive, nullptr);
    EXPECT_EQ(state->current_world_id, kLevel);
    tour_mitgehen(HUD::TOUR_ID);
    ASSERT_TRUE(dive->dive_active());
    FotoTaucher taucher(tree, kZielArt);
    for (int i = 0; i < 60 * 60 && dive->photos().empty(); ++i) {
        taucher.schritt(*dive, i);
        frame();
    }
    taucher.loslassen();
    ASSERT_EQ(dive->photos().size(), 1u) << "no graded photo within a minute of swimming";
    const std::string art = dive->photos().front()["entries"].front()["fish_id"].get<std::string>();
    EXPECT_TRUE(state->has_photographed(art));
    EXPECT_FALSE(gespeichert()["codex"].contains(art));
    EXPECT_FALSE(gespeichert()["worlds"].contains(kLevel));

    // Surface through the question: the result screen, the dive booked.
    tap(dynamic_cast<engine::Control*>(dive->hud()->find_child("Auftauchen")));
    ASSERT_NE(dive->pause_window(), nullptr);
    tap(dive->pause_window()->auftauchen_knopf());
    auto* ergebnis = warten_auf<TauchErgebnis>();
    ASSERT_NE(ergebnis, nullptr);
    const Value& record = router->last_dive_result();
    EXPECT_EQ(record["world_id"], kLevel);
    {
        const Value saved = gespeichert();
        EXPECT_TRUE(saved["codex"].contains(art));
        EXPECT_EQ(saved["worlds"][kLevel]["best_points"], record["points"]);
        EXPECT_EQ(saved["worlds"][kLevel]["stars"], record["stars"]);
        EXPECT_EQ(saved["statistik"]["tauchgaenge"], 1);
        EXPECT_EQ(saved["shells"].get<std::int64_t>(), state->shells());
    }
    Registry::get<FotoAlbum>()->warten();
    EXPECT_TRUE(FotoAlbum::hat_art(art));

    // Result → main menu → the collection, on the species tab.
    tap(ergebnis->knopf("menue"));
    menue = warten_auf<Hauptmenue>();
    ASSERT_NE(menue, nullptr);
    frame(3);
    tap(menue->knopf("sammlung"));
    auto* sammlung = warten_auf<CodexScreen>();
    ASSERT_NE(sammlung, nullptr);
    tour_mitgehen(CodexScreen::TOUR_ID);
    EXPECT_EQ(sammlung->offener_reiter(), "arten");
    auto* arten = dynamic_cast<ArtenAnsicht*>(sammlung->ansicht("arten"));
    ASSERT_NE(arten, nullptr);
    int index = -1;
    for (std::size_t i = 0; i < arten->liste().size(); ++i)
        index = arten->liste()[i]->id == art ? static_cast<int>(i) : index;
    ASSERT_GE(index, 0) << art << " is not in the species list";
    ArtenKarte* karte_der_art = arten->karte(index);
    ASSERT_NE(karte_der_art, nullptr) << "the new species' card is not shown";
    EXPECT_EQ(karte_der_art->zustand(), CodexThumb::FOTO);
    tap(sammlung->schliess_knopf());
    menue = warten_auf<Hauptmenue>();
    ASSERT_NE(menue, nullptr);
    frame(3);

    // Main menu → profile: its tour, the name changed on the plate, and back.
    tap(menue->knopf("profil"));
    auto* profil = warten_auf<ProfilAnsicht>();
    ASSERT_NE(profil, nullptr);
    tour_mitgehen(ProfilAnsicht::TOUR);
    engine::LineEdit* feld = profil->namensschild() ? profil->namensschild()->feld() : nullptr;
    ASSERT_NE(feld, nullptr);
    EXPECT_EQ(feld->text(), "Meeri");
    tap(feld);
    taste(SDLK_END);
    taste(SDLK_BACKSPACE, 5);
    tippen("Perla");
    taste(SDLK_RETURN);
    EXPECT_EQ(gespeichert()["profil"]["name"], "Perla");
    tap(dynamic_cast<engine::Control*>(profil->find_child("schliessen")));
    ASSERT_NE(warten_auf<Hauptmenue>(), nullptr);

    // What the whole road booked is on disk, as the game holds it.
    EXPECT_EQ(gespeichert(), Registry::get<SaveSystem>()->data());
}

}  // namespace
}  // namespace glimmaro
