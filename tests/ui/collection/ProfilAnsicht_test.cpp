/*
 * Drives the profile scene from outside: a test fills the save, builds the scene, taps or types,
 * then reads back the save, the router or the scene's nodes. ProfilTest works on a small world
 * whose constructor loads species and badges, so its tests vary the save but not the content.
 * Column count and tile scale are checked as plain functions of a view size. ProfilGalerie runs
 * the scene on the packaged content, once in German and once in Arabic, and takes a picture of the
 * profile and of its picture chooser.
 */
#include "ui/collection/ProfilAnsicht.h"

#include <SDL_keycode.h>
#include <gtest/gtest.h>

#include "../BildschirmFixture.h"
#include "PaketBildschirm.h"
#include "SammlungFixture.h"
#include "core/SceneRouter.h"
#include "engine/gui/Label.h"
#include "engine/gui/LineEdit.h"
#include "engine/gui/PanelContainer.h"
#include "engine/gui/StyleBoxTexture.h"
#include "engine/gui/TextureRect.h"
#include "engine/io/Log.h"
#include "engine/os/InputEvent.h"
#include "ui/EinsteigerTour.h"
#include "ui/ErfolgOrden.h"
#include "ui/KronenZahl.h"
#include "ui/collection/ErfolgDetail.h"
#include "ui/collection/NamensSchild.h"
#include "ui/collection/ProfilBildWahl.h"

namespace glimmaro::test {
namespace {

using engine::Value;

struct ProfilBildTest : BildschirmFixture {};

// Results are compared by texture pointer, so the fallback has to hand back the same shared
// texture and not an equal copy. The bad ids are an empty one, one with no picture made for it, a
// path that climbs out of the folder, and a real name in the wrong letter case.
TEST_F(ProfilBildTest, AnUnsafeOrUnknownIdShowsTheStartPicture) {
    if (IsSkipped())
        return;
    scheibe("profil_bullauge", 16, {10, 20, 200, 255});
    scheibe("profil_kapitaen", 16, {200, 20, 10, 255});
    starten();
    const auto start = ProfilAnsicht::_bild("profil_bullauge");
    // If the start picture were missing, the loop below could compare null with null and pass.
    ASSERT_NE(start, nullptr);
    // Shows that a good id does not fall back too; otherwise the loop would prove nothing.
    EXPECT_NE(ProfilAnsicht::_bild("profil_kapitaen"), start);
    engine::LogCapture log;
    for (const char* id : {"", "profil_seebaer", "../assets/ki/profil_kapitaen", "Profil_Kapitaen"})
        EXPECT_EQ(ProfilAnsicht::_bild(id), start) << id;
    // A refused name is logged; a missing picture is not a fault.
    EXPECT_TRUE(log.contains("../assets/ki/profil_kapitaen"));
}

// Builds a badge that counts something up to `ziel`. Crown and biome badges carry other fields and
// are written out in the fixture.
Value badge(const std::string& id, const std::string& art, int ziel, int stufe,
            const std::string& orden) {
    return Value{{"id", id}, {"art", art}, {"ziel", ziel}, {"stufe", stufe}, {"orden", orden}};
}

// The scene on a small world, without pictures; the router's screens are
// plain nodes so that the way a tap takes can be read.
struct ProfilTest : SammlungFixture {
    // The base class, and with it the tree, is complete before this member is made. The raw
    // pointer below reads from this owner and must stay declared after it.
    std::unique_ptr<SceneRouter> router_besitz = std::make_unique<SceneRouter>(&tree);
    SceneRouter* router = router_besitz.get();

    ProfilTest() {
        kleine_welt();
        // A seasonal species on top of the small world's ten; the species tile has to leave it
        // out.
        welt.fish("s", "selten", 10, "2026-12");
        // Written before laden() reads the content. The targets are low so that little play earns
        // them: one dive for t1, two photographed species for a1 and a2. t3 at 99 dives stays open
        // throughout.
        abzeichen(Value::array({
            badge("t1", "tauchgaenge", 1, 1, "bronze"),
            badge("t2", "tauchgaenge", 2, 2, "silber"),
            badge("t3", "tauchgaenge", 99, 3, "gold"),
            badge("a1", "arten", 1, 1, "gold"),
            badge("a2", "arten", 2, 2, "gold"),
            badge("f1", "fotos", 1, 3, "gold"),
            badge("p1", "phantome", 1, 1, "phantom"),
            Value{{"id", "krone_1"}, {"art", "krone"}, {"platz", 3}, {"orden", "phantom"}},
            Value{{"id", "riff_e"},
                  {"art", "biom_entdecker"},
                  {"biom", "riff"},
                  {"orden", "phantom"}},
        }));
        laden();
        deutsch();
        // Gives each router target a bare node named after it, so going there needs none of the
        // real screens.
        for (int i = 0; i < SceneRouter::kZielAnzahl; ++i) {
            const auto ziel = static_cast<SceneRouter::Ziel>(i);
            router->set_screen(ziel, [ziel](SceneRouter&) {
                return std::make_unique<engine::Node>(SceneRouter::screen_id(ziel));
            });
        }
        // Marks the profile's tour as seen, so that it does not start over the scene; the
        // first-visit test empties this field again.
        welt.daten()[EinsteigerTour::FELD] = Value{{"profil", true}};
    }
    ~ProfilTest() override { router_besitz.reset(); }

    ProfilAnsicht* zeige() {
        auto* p = add<ProfilAnsicht>(*router);
        settle();
        return p;
    }
    static engine::LineEdit* feld(ProfilAnsicht* p) { return p->namensschild()->feld(); }
    // Sends the string as one text event through the tree, not to a field, so the name field must
    // have been tapped first.
    void tippen(const std::string& text) {
        auto e = engine::InputEvent::of(engine::InputEvent::Type::Text);
        e.text = text;
        tree.push_input(e);
    }
    // Reads the name from the file and not from memory, which tells a name that was saved from one
    // that was merely set. A missing or unreadable file gives a text that matches no name.
    std::string gespeichert_in_datei() {
        const auto text = engine::read_text(welt.dir.path() / "save.json");
        const auto doc = text ? engine::parse_json(*text) : std::nullopt;
        return doc ? engine::as_text(engine::member(engine::member(*doc, "profil"), "name"))
                   : "<keine Datei>";
    }
    // Tiles are found by their translation key, which is also the node's name. A missing tile
    // gives "<keine>", so the test fails on a text comparison.
    std::string kachel(ProfilAnsicht* p, const std::string& titel) {
        auto* k = p->ziel("leisten")->find_child(titel);
        auto* wert = k ? dynamic_cast<engine::Label*>(k->find_child("wert")) : nullptr;
        return wert ? wert->text() : "<keine>";
    }
};

// Three photographed species earn a1 and a2, both gold, so the higher stage a2 stands for its
// kind. The photographed phantom earns p1, three photos earn f1, and four dives earn t1 and t2.
// Sorted by metal, then stage: p1 is phantom, f1 gold at stage 3, a2 gold at stage 2, t2 silver.
TEST_F(ProfilTest, TheBestEarnedBadgeOfEachKindByMetalThenStage) {
    fotografiert("a");
    fotografiert("c");
    fotografiert("p");
    tauchgaenge(4);
    welt.daten()["bestenliste"] = Value{{"ausgewertet", {{"2026-09", 1}}}};
    std::vector<std::string> ids;
    for (const Value& b : ProfilAnsicht::beste_abzeichen())
        ids.push_back(engine::as_text(b["id"]));
    // Of the dives, the second stands (the third is still open); crowns and
    // biomes never show.
    EXPECT_EQ(ids, (std::vector<std::string>{"p1", "f1", "a2", "t2"}));
    // A metal that none of the badges above uses gets rank 0.
    EXPECT_EQ(ProfilAnsicht::metall_rang("kupfer"), 0);
}

TEST_F(ProfilTest, BadgeSlotsOpenTheDetailAndEmptyOnesTheCollectionWithAWayBack) {
    // One dive earns t1 alone, so the first slot holds a medal and the remaining ones are empty.
    tauchgaenge(1);
    auto* p = zeige();
    auto* slots = p->ziel("abzeichen");
    ASSERT_NE(slots->find_child("platz_0")->find_child("orden"), nullptr);
    EXPECT_EQ(slots->find_child("platz_1")->find_child("orden"), nullptr);
    tippe(suche(slots, "platz_0"));
    frame();
    ASSERT_NE(p->detail(), nullptr);
    EXPECT_EQ(engine::as_text(p->detail()->abzeichen["id"]), "t1");
    ASSERT_NE(p->detail()->sammlung_taste(), nullptr);
    ASSERT_NE(p->detail()->lieblings_taste(), nullptr);
    // The detail is closed and given a frame before the next tap is aimed at a slot.
    p->detail()->schliessen();
    frame();

    tippe(suche(slots, "platz_3"));
    EXPECT_EQ(router->last_target(), SceneRouter::Ziel::Codex);
    EXPECT_EQ(router->codex_reiter(), "erfolge");
    ASSERT_TRUE(router->has_codex_zurueck());
    // The first call takes the way back out of the router, the second pair of brackets runs it.
    router->take_codex_zurueck()();
    EXPECT_EQ(router->last_target(), SceneRouter::Ziel::Profil);
}

TEST_F(ProfilTest, AServiceNicknameStaysWholeUntilThePlayerEditsTheName) {
    const std::string lang = "Ida Tiefenrausch-Meeresg";  // 24 characters
    welt.daten()["profil"] = Value{{"name", lang}};
    // Puts the long name into the file, so that the later file check finds the old name and not a
    // missing file.
    welt.save->save_game();
    auto* p = zeige();
    // The field shows 16 of the 24 characters, "Ida Tiefenrausch", while the save keeps the whole
    // name.
    EXPECT_EQ(feld(p)->text(), lang.substr(0, 16));
    // Focus that comes and goes writes nothing.
    tippe(feld(p));
    frame();
    // Without this check, a tap that missed the field would make the focus test pass without
    // testing it.
    ASSERT_TRUE(feld(p)->has_focus());
    feld(p)->release_focus();
    frame();
    EXPECT_EQ(welt.daten()["profil"]["name"], lang);
    EXPECT_EQ(gespeichert_in_datei(), lang);

    // A real edit stores what the field holds, trimmed.
    tippe(feld(p));
    frame();
    // Backspace makes the shown 16 characters 15, "Ida Tiefenrausc". From here the shortened text
    // replaces the 24-character name for good.
    tree.push_input(engine::InputEvent::key_event(SDLK_BACKSPACE, true));
    tree.push_input(engine::InputEvent::key_event(SDLK_RETURN, true));
    EXPECT_EQ(welt.daten()["profil"]["name"], "Ida Tiefenrausc");
    EXPECT_EQ(gespeichert_in_datei(), "Ida Tiefenrausc");
}

TEST_F(ProfilTest, ATypedNameIsStoredTrimmedAndAClearedOneEmpty) {
    auto* p = zeige();
    // An empty field has its own font size, which changes as soon as text is typed and comes back
    // once the field is cleared.
    EXPECT_EQ(feld(p)->theme_font_size("font_size"), NamensSchild::SCHRIFT_LEER);
    tippe(feld(p));
    frame();
    tippen("  Bo ");
    EXPECT_EQ(feld(p)->theme_font_size("font_size"), NamensSchild::SCHRIFT);
    // Typing alone stores nothing.
    EXPECT_EQ(NamensSchild::gespeichert(), "");
    // Return stores "Bo" but leaves the typed spaces in the field; the trimming applies to the
    // stored value alone.
    tree.push_input(engine::InputEvent::key_event(SDLK_RETURN, true));
    EXPECT_EQ(welt.daten()["profil"]["name"], "Bo");
    EXPECT_EQ(feld(p)->text(), "  Bo ");

    // Five presses, because the field still holds the five characters of "  Bo ".
    for (int i = 0; i < 5; ++i)
        tree.push_input(engine::InputEvent::key_event(SDLK_BACKSPACE, true));
    // Losing the focus stores as well, this time without Return.
    feld(p)->release_focus();
    EXPECT_EQ(welt.daten()["profil"]["name"], "");
    EXPECT_EQ(feld(p)->theme_font_size("font_size"), NamensSchild::SCHRIFT_LEER);
}

TEST_F(ProfilTest, OnePictureShowsLargeAndMoreOpenTheChooserThatPicksAtOnce) {
    auto* p = zeige();
    // The save lists no pictures yet, so the tap shows the current one large, with nothing to
    // choose from.
    tippe(p->kopfbild());
    frame();
    ASSERT_NE(p->bildwahl(), nullptr);
    EXPECT_TRUE(p->bildwahl()->nur_gross());
    p->bildwahl()->schliessen();
    frame();

    // The list changes while the scene is open; the next tap has to go by the new list, without
    // the scene being built again.
    welt.daten()["profil"] =
        Value{{"bilder", Value::array({"profil_kapitaen", "profil_krone_gold"})}};
    welt.daten()["bestenliste"] = Value{{"kronen", {{"profil_krone_gold", 3}}}};
    tippe(p->kopfbild());
    frame();
    ProfilBildWahl* wahl = p->bildwahl();
    ASSERT_NE(wahl, nullptr);
    ASSERT_FALSE(wahl->nur_gross());
    ASSERT_NE(wahl->knopf("profil_krone_gold"), nullptr);
    // One tap is enough to store the picture, with no confirming step.
    tippe(wahl->knopf("profil_krone_gold"));
    frame();
    EXPECT_EQ(welt.daten()["profil"]["bild"], "profil_krone_gold");
    // The crown picture carries its count from the save, here 3, as a child node on the head
    // picture.
    auto* zahl = dynamic_cast<KronenZahl*>(p->kopfbild()->find_child(KronenZahl::NAME));
    ASSERT_NE(zahl, nullptr);
    EXPECT_EQ(zahl->text(), "3");
    EXPECT_EQ(zahl->theme_font_size("font_size"), 44);
    // A picture not owned changes nothing; the chooser stays open.
    wahl->waehlen("profil_seebaer");
    EXPECT_EQ(welt.daten()["profil"]["bild"], "profil_krone_gold");
    EXPECT_EQ(p->bildwahl(), wahl);
}

TEST_F(ProfilTest, TilesCountSpeciesWithoutSeasonOnesAndPhotosOfAll) {
    fotografiert("a", "gold", 3);
    // The seasonal species adds its 4 photos to the 3 of "a", giving 7, but counts on neither side
    // of the species tile, which stays at 1 / 10.
    fotografiert("s", "gold", 4);
    // Stars are 3 + 1 out of three for each of the four levels, hence 4 / 12.
    welt.daten()["worlds"] = Value{{"riff_1", {{"stars", 3}}}, {"wald_2", {{"stars", 1}}}};
    // Large numbers are shortened with the German unit, so the tile depends on deutsch() in the
    // constructor.
    welt.daten()["shells"] = 12'345;
    tauchgaenge(7);
    auto* p = zeige();
    EXPECT_EQ(kachel(p, "UI_PROFILE_STARS"), "4 / 12");
    EXPECT_EQ(kachel(p, "UI_PROFILE_SPECIES"), "1 / 10");
    EXPECT_EQ(kachel(p, "UI_PROFIL_K_FOTOS"), "7");
    EXPECT_EQ(kachel(p, "UI_PROFIL_K_TAUCHGAENGE"), "7");
    EXPECT_EQ(kachel(p, "UI_PROFIL_K_MUSCHELN"), "12 Tsd.");
}

TEST_F(ProfilTest, AHighLevelTakesTheSmallerCoinText) {
    // Enough points for a level of at least three digits, the case in which the number shrinks to
    // size 32.
    welt.daten()["punkte_gesamt"] = 100'000'000;
    auto* p = zeige();
    auto* zahl = suche<engine::Label>(p->ziel("level"), "zahl");
    ASSERT_NE(zahl, nullptr);
    EXPECT_GE(std::stoll(zahl->text()), 100);
    EXPECT_EQ(zahl->theme_font_size("font_size"), 32);
    EXPECT_NE(suche<engine::Label>(p->ziel("level"), "prozent")->text(), "100 %");
}

TEST_F(ProfilTest, AFirstVisitShowsTheTourOverEveryPartThreeFramesLater) {
    welt.daten()[EinsteigerTour::FELD] = Value::object();
    // Not zeige(), which settles and would run past the moment before the tour appears.
    auto* p = add<ProfilAnsicht>(*router);
    frame();
    EXPECT_EQ(p->tour(), nullptr);
    settle();
    ASSERT_NE(p->tour(), nullptr);
    EXPECT_EQ(p->tour()->schluessel(), ProfilAnsicht::TOUR);
    EXPECT_EQ(p->tour()->anzahl(), 6);
}

// With the phone's side margins of 115.
struct ProfilKacheln : KitFixture {};

TEST_F(ProfilKacheln, FourColumnsFromAnAspectOfOnePointSixAndTilesNeverBelowThreeQuarters) {
    // 1728 / 1080 is exactly 1.6 and still gets four columns; one pixel less gives two.
    EXPECT_EQ(ProfilAnsicht::spalten({1728, 1080}), 4);
    EXPECT_EQ(ProfilAnsicht::spalten({1727, 1080}), 2);
    EXPECT_EQ(ProfilAnsicht::kachel_massstab({1920, 1080}, 4), 1.0);
    // 1500 x 900 is wide enough for four columns but smaller than the full view, so the scale
    // falls between the two limits. The narrow view below it stops at the floor of 0.75.
    const double mittel = ProfilAnsicht::kachel_massstab({1500, 900}, 4);
    EXPECT_GT(mittel, 0.75);
    EXPECT_LT(mittel, 1.0);
    EXPECT_EQ(ProfilAnsicht::kachel_massstab({1100, 1080}, 2), 0.75);
}

// The whole scene on the packaged content and pictures.
struct ProfilGalerie : PaketBildschirm {
    void spielstand() {
        auto& d = welt->daten();
        d["profil"] =
            Value{{"name", "Ida"},
                  {"bild", "profil_kapitaen"},
                  {"bilder", Value::array({"profil_kapitaen", "profil_krone_gold", "profil_seebaer",
                                           "profil_bluete", "profil_eiskristall"})}};
        d["bestenliste"] = Value{{"kronen", {{"profil_krone_gold", 2}}}};
        d["punkte_gesamt"] = 1'500'000;
        d["saison"] = Value{{"id", "2026-12"}, {"punkte", 40'000}, {"abgeholt", Value::array()}};
        d["saison_bestwerte"] = Value{{"2026-09", 212'000}};
        d["statistik"] = Value{{"tauchgaenge", 140}, {"auftraege", 17}};
        d["shells"] = 12'500;
        d["prisma_shells"] = 37;
        // `n` has already gone up when the grade is chosen, so the species taken see 1, 3, 5, 7,
        // 9: those at 3 and 9 become "perfekt", the others "gold".
        int n = 0;
        for (const std::string& id : welt->content->all_fish_ids()) {
            if (n++ % 2 == 0)
                d["codex"][id] = Value{{"best_grade", n % 3 ? "gold" : "perfekt"},
                                       {"best_quality", 0.9},
                                       {"first_world", ""},
                                       {"photo_count", 6}};
        }
        for (const auto& w : welt->content->all_world_ids())
            d["worlds"][w] = Value{{"stars", 3}};
    }
};

TEST_F(ProfilGalerie, ProfileAndPictureChooserInGermanAndArabic) {
    if (IsSkipped())
        return;
    for (const std::string sprache : {"de", "ar"}) {
        // The boot works on the tree and therefore goes first; starten() then builds both anew in
        // the next language.
        boot.reset();
        tree.reset();
        starten(sprache);
        // Filled after the start but before the router opens the profile, so the scene is built
        // from this save.
        spielstand();
        router->go_to_profil();
        frame(3);
        auto* p = screen_as<ProfilAnsicht>();
        ASSERT_NE(p, nullptr);
        // The packaged pictures, not the fallbacks.
        EXPECT_EQ(p->kopfbild()->texture(), ProfilAnsicht::_bild("profil_kapitaen"));
        // Comparing with the id's own lookup is not enough, because that lookup may itself return
        // the start picture.
        EXPECT_NE(p->kopfbild()->texture(), ProfilAnsicht::_bild("profil_bullauge"));
        for (const char* panel : {"abzeichen", "leisten"}) {
            auto* c = dynamic_cast<engine::PanelContainer*>(p->ziel(panel));
            EXPECT_NE(
                std::dynamic_pointer_cast<engine::StyleBoxTexture>(c->theme_stylebox("panel")),
                nullptr);
        }
        EXPECT_NE(std::dynamic_pointer_cast<engine::StyleBoxTexture>(
                      p->namensschild()->theme_stylebox("panel")),
                  nullptr);
        // Has to come before the medals are checked, since their pictures are not yet loaded at
        // this point.
        medaillen_laden();
        for (int i = 0; i < 4; ++i) {
            auto* platz = dynamic_cast<engine::TextureRect*>(
                p->ziel("abzeichen")->find_child("platz_" + std::to_string(i)));
            ASSERT_NE(platz, nullptr);
            EXPECT_NE(platz->texture(), nullptr);
            auto* orden = dynamic_cast<ErfolgOrden*>(platz->find_child("orden"));
            ASSERT_NE(orden, nullptr) << i;
            EXPECT_NE(orden->zeigt(), ErfolgOrden::Zeigt::Sechseck);
        }
        aufnahme("profil_" + sprache);

        // The save lists five pictures, so the tap opens the chooser and not the single large
        // view.
        tap(p->kopfbild());
        frame(3);
        ASSERT_NE(p->bildwahl(), nullptr);
        EXPECT_FALSE(p->bildwahl()->nur_gross());
        ASSERT_NE(p->bildwahl()->knopf("profil_krone_gold"), nullptr);
        EXPECT_NE(p->bildwahl()->knopf("profil_krone_gold")->find_child(KronenZahl::NAME), nullptr);
        aufnahme("profil_bildwahl_" + sprache);
    }
}

}  // namespace
}  // namespace glimmaro::test
