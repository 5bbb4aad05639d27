// Screenshots of the collection in German and Arabic on the packaged content
// and pictures, kept in the build's "screenshots" folder for looking at: the
// species tab, a species detail with its best photo, the badges tab, a badge
// detail, the reef with its aquarium and a new-badge plate.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <set>
#include <string>
#include <thread>

#include "../../engine/render/GlTestContext.h"
#include "content/ContentDB.h"
#include "content/FishSpecies.h"
#include "core/GameState.h"
#include "core/Registry.h"
#include "core/SafeArea.h"
#include "core/SceneRouter.h"
#include "core/UiBoot.h"
#include "engine/core/SceneTree.h"
#include "engine/gui/Button.h"
#include "engine/gui/Gui.h"
#include "engine/gui/PanelContainer.h"
#include "engine/gui/ScrollContainer.h"
#include "engine/image/ImageCodec.h"
#include "engine/io/Files.h"
#include "engine/io/Translations.h"
#include "engine/os/InputEvent.h"
#include "engine/os/Os.h"
#include "engine/render/TextureCache.h"
#include "progression/Erfolge.h"
#include "progression/FotoAlbum.h"
#include "support/SpielWelt.h"
#include "support/TestPaths.h"
#include "ui/Bilder.h"
#include "ui/EinsteigerTour.h"
#include "ui/ErfolgOrden.h"
#include "ui/UiTheme.h"
#include "ui/collection/AquariumAnsicht.h"
#include "ui/collection/ArtenAnsicht.h"
#include "ui/collection/ArtenKarte.h"
#include "ui/collection/CodexScreen.h"
#include "ui/collection/ErfolgDetail.h"
#include "ui/collection/ErfolgKachel.h"
#include "ui/collection/ErfolgeAnsicht.h"
#include "ui/collection/RiffAnsicht.h"
#include "ui/collection/SpeciesDetail.h"

namespace glimmaro::test {
namespace {

using engine::Rect2;
using engine::Value;

// Builds a full game around the packaged content but keeps the player's files in a temporary
// folder. SetUp fills the registry with the long-lived parts, while a test makes one Lauf per
// language for tree, boot and router.
struct SammlungGalerieTest : engine::test::GlTest {
    // Stays null when the test is skipped; TearDown runs even then and resets it without harm.
    std::unique_ptr<SpielWelt> welt;
    TempDir nutzer;
    // Both roots are read while the fixture is constructed, before SetUp redirects them, so
    // TearDown can put the former ones back for later tests.
    std::filesystem::path old_packaged = engine::DataRoots::packaged();
    std::filesystem::path old_user = engine::DataRoots::user();

    void SetUp() override {
        engine::test::GlTest::SetUp();
        if (IsSkipped())
            return;
        welt = std::make_unique<SpielWelt>();
        engine::DataRoots::set_packaged(data_dir());
        engine::DataRoots::set_user(nutzer.path());
        ContentDB::Options o;
        o.content_dir = data_dir() / "content";
        o.picture_dir = data_dir() / "assets" / "ki";
        Registry::set(std::make_unique<ContentDB>(nullptr, o));
        // The state takes the address of the world's clock, so the world has to exist first. The
        // registry owns the state; `welt->state` just points at it.
        welt->state = Registry::set(std::make_unique<GameState>(&welt->clock));
        Registry::set(std::make_unique<SafeArea>(true));
        Registry::set(Bilder::kName, std::make_unique<engine::TextureCache>());
        // Theme and card heights are kept in static storage and would carry over from an earlier
        // test; TearDown clears them again for the next one.
        UiTheme::zuruecksetzen();
        ArtenAnsicht::hoehen_memo().clear();
    }
    void TearDown() override {
        // The world goes while the data roots still point at this test's folders.
        welt.reset();
        engine::DataRoots::set_packaged(old_packaged);
        engine::DataRoots::set_user(old_user);
        UiTheme::zuruecksetzen();
        ArtenAnsicht::hoehen_memo().clear();
        engine::test::GlTest::TearDown();
    }

    // A player a few dives in on the coral reef: species photographed,
    // sighted and unmet, some badges reached, one of them a favourite, and
    // every tour seen.
    void spielstand(bool ein_neues = true) {
        Value& d = welt->daten();
        // Starts the codex afresh, because the tests call this once per language on the same
        // world.
        d["codex"] = Value::object();
        const auto foto = [&d](const char* id, const char* note, int anzahl) {
            d["codex"][id] = Value{{"best_grade", note},
                                   {"best_quality", 0.8},
                                   {"first_world", "korallenriff_1"},
                                   {"photo_count", anzahl}};
        };
        foto("clownfisch", "perfekt", 30);
        foto("doktorfisch", "gold", 12);
        foto("papageifisch", "silber", 4);
        foto("kaiserfisch", "bronze", 1);
        foto("meeresschildkroete", "gold", 9);
        foto("perlmutt_manta", "perfekt", 3);
        foto("hammerhai", "silber", 2);
        foto("riffhai", "gold", 5);
        // The clownfish is photographed as well as sighted, while the other two are sighted only
        // and supply the middle state among the cards.
        d["sightings"] = Value{{"riffbarsch", "korallenriff_1"},
                               {"falterfisch", "korallenriff_2"},
                               {"clownfisch", "korallenriff_1"}};
        d["statistik"] = Value{{"tauchgaenge", 12}, {"auftraege", 3}};
        d["worlds"] = Value{{"korallenriff_1", {{"stars", 3}, {"best_points", 900}}},
                            {"korallenriff_2", {{"stars", 2}, {"best_points", 500}}}};
        // tauchgaenge_1 is the favourite and also the badge that may be left uncelebrated below,
        // so one badge serves both checks.
        d["profil"] = Value{{"name", "Mara"}, {Erfolge::LIEBLINGS_KEY, {"tauchgaenge_1"}}};
        Value gesehen = Value::object();
        for (const char* tour : EinsteigerTour::ALLE)
            gesehen[tour] = true;
        d[EinsteigerTour::FELD] = gesehen;
        // Everything reached so far is celebrated, but the first dives badge.
        d[Erfolge::GEFEIERT] = Value::array();
        // Runs last, because whether a badge is reached depends on the values set above. With
        // `ein_neues` the reached tauchgaenge_1 stays off the list and gets its plate; without it
        // nothing is new and no plate covers the screen.
        for (const Value& b : Erfolge::alle())
            if (Erfolge::erreicht(b) && (b["id"] != "tauchgaenge_1" || !ein_neues))
                d[Erfolge::GEFEIERT].push_back(b["id"]);
    }

    // The species' best photo: its picture on reef water.
    void bestes_foto(const std::string& id) {
        const auto art = Registry::get<ContentDB>()->fish(id);
        ASSERT_NE(art, nullptr);
        // This colour is a mere start; the loop below paints over the whole area with water that
        // darkens from top to bottom.
        engine::Image foto(960, 600, engine::Pixel{18, 98, 138, 255});
        for (int y = 0; y < 600; ++y)
            for (int x = 0; x < 960; ++x) {
                // Runs from 0 in the top row to just under 1 in the last, so green falls from 130
                // to about 50 and blue from 180 to about 80.
                const auto t = static_cast<double>(y) / 600;
                foto.set_pixel(x, y,
                               engine::Pixel{static_cast<std::uint8_t>(20 + 10 * t),
                                             static_cast<std::uint8_t>(130 - 80 * t),
                                             static_cast<std::uint8_t>(180 - 100 * t), 255});
            }
        // A species without a picture leaves plain water, and the photo is still written.
        if (auto bild = art->sprite()) {
            // Centres the picture: one of 400 x 200 starts at 280, 200. A picture larger than the
            // photo gives a negative start, and the bounds check below drops what sticks out.
            const int ox = 480 - bild->width() / 2, oy = 300 - bild->height() / 2;
            for (int y = 0; y < bild->height(); ++y)
                for (int x = 0; x < bild->width(); ++x) {
                    const engine::Pixel p = bild->get_pixel(x, y);
                    // Cuts the fish out hard at half opacity and writes it fully opaque, since a
                    // JPEG holds no transparency.
                    if (p.a > 128 && ox + x >= 0 && ox + x < 960 && oy + y >= 0 && oy + y < 600)
                        foto.set_pixel(ox + x, oy + y, engine::Pixel{p.r, p.g, p.b, 255});
                }
        }
        // The folder has to exist before the photo is saved into it.
        std::filesystem::create_directories(nutzer.path() / FotoAlbum::ARTEN);
        ASSERT_TRUE(engine::ImageCodec::save_jpeg(foto, FotoAlbum::art_pfad(id), 0.86));
        // Replaces the whole info file, so after a second call it would name just the last
        // species.
        engine::write_text(nutzer.path() / FotoAlbum::ARTEN_INFO,
                           engine::to_json_text(Value{{id, {{"welt", "korallenriff_1"}}}}));
    }

    // One run of the game in one language. The boot is given references to the tree and the Os, so
    // both are declared before it and outlive it.
    struct Lauf {
        engine::SceneTree tree;
        engine::Os os;
        UiBoot boot;
        SceneRouter* router = nullptr;
        explicit Lauf(const std::string& sprache)
            : os({"--sprache=" + sprache}), boot(UiBoot::Umgebung{tree, os, nullptr, nullptr, {}}) {
            // The window size is set before the start, so the first layout already has the size
            // the screenshots use.
            boot.gui().set_window_size({1920, 1080});
            boot.start();
            router = Registry::set(std::make_unique<SceneRouter>(&tree));
        }
        // Takes the router out of the registry while the tree it points to still exists; members
        // are destroyed after this body.
        ~Lauf() { Registry::reset(SceneRouter::kName); }
        // Besides stepping the tree, takes in pictures loaded in the background; stepping alone
        // would leave them waiting.
        void frames(int n) {
            for (int i = 0; i < n; ++i) {
                tree.step(1.0 / 60.0);
                // As the start-up does once a frame.
                if (auto* bilder = Bilder::cache())
                    bilder->poll();
                ErfolgOrden::abfragen();
            }
        }
        // Opens the collection on the given tab and gives it half a second of frames. Returns null
        // if another screen is up, so callers check the result.
        CodexScreen* codex(const std::string& reiter) {
            router->go_to_codex(reiter);
            frames(30);
            return dynamic_cast<CodexScreen*>(tree.current_screen());
        }
        // Taps through the tree's input at the control's centre, so whatever lies on top there
        // gets the tap, as with a real finger. The frames afterwards let the effect play out.
        void tippe(const engine::Control* c) {
            ASSERT_NE(c, nullptr);
            const engine::Vec2 at = c->global_rect().center();
            tree.push_input(
                engine::InputEvent::pointer(engine::InputEvent::Type::PointerPress, at));
            tree.push_input(
                engine::InputEvent::pointer(engine::InputEvent::Type::PointerRelease, at));
            frames(20);
        }
    };

    // Searches the whole subtree and stops at the first medal still waiting for its picture.
    static bool wartet(const engine::Node* n) {
        if (const auto* o = dynamic_cast<const ErfolgOrden*>(n); o && o->wartet())
            return true;
        for (const engine::Node* k : n->children())
            if (wartet(k))
                return true;
        return false;
    }

    void speichern(Lauf& lauf, const std::string& name) {
        // A medal asks for its pictures when it is drawn; they arrive from
        // the background loader, two at a time.
        for (int i = 0; i < 200; ++i) {
            (void)canvas->render_to_image(*lauf.tree.root(), 1920, 1080, {0, 0, 0, 1});
            // At least two drawings are made before the search counts, with a pause and a frame
            // between them for pictures asked for by the first.
            if (i > 0 && !wartet(lauf.tree.root()))
                break;
            // Frames here pass faster than real time, so the loader needs a true pause. With 200
            // rounds the wait lasts about a second at least; after that the picture is taken as it
            // stands.
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            lauf.frames(1);
        }
        // Drawn once more after the loop, so that the saved image shows the final state.
        const engine::Image bild =
            canvas->render_to_image(*lauf.tree.root(), 1920, 1080, {0, 0, 0, 1});
        const auto out = data_dir().parent_path() / "screenshots";
        std::filesystem::create_directories(out);
        EXPECT_TRUE(engine::ImageCodec::save_png(bild, out / (name + ".png")));
    }

    // A window panel keeps inside the safe area.
    static void im_bild(const engine::Control* panel) {
        ASSERT_NE(panel, nullptr);
        const Rect2 r = panel->global_rect();
        // The margins differ by side: 115 left and right, 12 at the top and 40 at the bottom, so a
        // panel must lie between x 115 and 1805 and y 12 and 1040.
        EXPECT_GE(r.position.x, 115);
        EXPECT_LE(r.end().x, 1920 - 115);
        EXPECT_GE(r.position.y, 12);
        EXPECT_LE(r.end().y, 1080 - 40);
    }
    template <class T>
    static T* finde(engine::Node* wo) {
        // Looks at direct children only and returns the first match; something nested deeper gives
        // null.
        for (engine::Node* n : wo->children())
            if (auto* t = dynamic_cast<T*>(n))
                return t;
        return nullptr;
    }
};

TEST_F(SammlungGalerieTest, SpeciesTabWithAFilterAndASortAndASpeciesDetailWithItsBestPhoto) {
    for (const std::string sprache : {"de", "ar"}) {
        // No new badge here, as its plate would lie over the cards in the screenshot.
        spielstand(false);
        // Written before the run starts, so the detail finds the photo on disk when it opens.
        bestes_foto("meeresschildkroete");
        Lauf lauf(sprache);
        auto* s = lauf.codex("arten");
        ASSERT_NE(s, nullptr);
        auto* tab = dynamic_cast<ArtenAnsicht*>(s->ansicht("arten"));
        ASSERT_NE(tab, nullptr);
        // The biome of the coral reef, sorted by grade.
        while (tab->biom() != "korallenriff")
            lauf.tippe(tab->biom_knopf());
        // One tap moves from the first sort order to the second, number 1, which puts the
        // clownfish with its "perfekt" on top.
        lauf.tippe(tab->sortier_knopf());
        EXPECT_EQ(tab->sortierung(), 1);
        EXPECT_EQ(tab->liste().front()->id, "clownfisch");
        // Photographed, sighted and unmet species are all among the cards.
        std::set<std::string> zustaende;
        // Gathers states from the cards actually built, whose numbers are positions in the sorted
        // list. Three different states mean that photographed, sighted and unmet are each present.
        for (int i : tab->gemachte_karten())
            zustaende.insert(
                ArtenKarte::zustand_von(tab->liste()[static_cast<std::size_t>(i)]->id));
        EXPECT_EQ(zustaende.size(), 3u);
        speichern(lauf, "sammlung_arten_" + sprache);

        tab->oeffnen(Registry::get<ContentDB>()->fish("meeresschildkroete"), "foto");
        lauf.frames(20);
        // The detail is attached directly to the collection screen, not to the tab, so the search
        // starts at `s`.
        auto* detail = finde<SpeciesDetail>(s);
        ASSERT_NE(detail, nullptr);
        EXPECT_NE(detail->foto(), nullptr);
        im_bild(detail->panel());
        speichern(lauf, "sammlung_art_detail_" + sprache);
    }
}

TEST_F(SammlungGalerieTest, BadgesTabWithAFavouriteABadgeDetailAndANewBadgePlate) {
    for (const std::string sprache : {"de", "ar"}) {
        spielstand();
        Lauf lauf(sprache);
        auto* s = lauf.codex("erfolge");
        ASSERT_NE(s, nullptr);
        // Twelve dives have reached tauchgaenge_1 and spielstand() left it uncelebrated, so it is
        // the one badge that counts as new.
        ASSERT_EQ(s->neue_abzeichen().size(), 1u);
        // The plate of the one new badge, early in its life.
        lauf.frames(5);
        speichern(lauf, "sammlung_neues_abzeichen_" + sprache);

        // Over three seconds of frames, so that the plate is out of the way before the tab itself
        // is checked and pictured.
        lauf.frames(200);
        auto* tab = dynamic_cast<ErfolgeAnsicht*>(s->ansicht("erfolge"));
        ASSERT_NE(tab, nullptr);
        EXPECT_EQ(tab->wartend(), 0);
        // The flags are added up as 0 or 1. Exactly one favourite must come through from the save,
        // and some badges must still be open so that both looks are in the picture.
        int lieblinge = 0, offen = 0;
        for (auto* k : tab->kacheln()) {
            lieblinge += k->ist_liebling();
            offen += !k->erreicht();
        }
        EXPECT_EQ(lieblinge, 1);
        EXPECT_GT(offen, 0);
        // Down to where the general badges, with the favourite among them,
        // give way to the first biome's.
        auto* rolle = dynamic_cast<engine::ScrollContainer*>(tab->find_child("rolle"));
        ASSERT_NE(rolle, nullptr);
        std::vector<engine::Control*> koepfe;
        for (engine::Node* n : tab->abschnitte()->children())
            if (n->name() == "abschnitt")
                koepfe.push_back(dynamic_cast<engine::Control*>(n));
        // The second heading is used as a landmark below, so there must be at least two sections.
        ASSERT_GE(koepfe.size(), 2u);
        // Scrolls so that the second heading stands 560 below the top edge, leaving the end of the
        // first section visible above it. The frames afterwards let the new position take effect.
        rolle->set_v_scroll(static_cast<int>(koepfe[1]->position().y) - 560);
        lauf.frames(3);
        speichern(lauf, "sammlung_erfolge_" + sprache);

        ErfolgKachel* liebling = nullptr;
        for (auto* k : tab->kacheln())
            if (k->ist_liebling())
                liebling = k;
        ErfolgDetail* detail = tab->oeffnen(liebling->abzeichen());
        lauf.frames(20);
        ASSERT_NE(detail, nullptr);
        ASSERT_NE(detail->lieblings_taste(), nullptr);
        // The badge is already the favourite, so its button offers to remove it. The text is
        // looked up in the language of the run, which lets the check hold for both.
        EXPECT_EQ(detail->lieblings_taste()->text(), engine::tr("UI_FAVORITE_REMOVE"));
        im_bild(detail->panel());
        speichern(lauf, "sammlung_erfolg_detail_" + sprache);
    }
}

TEST_F(SammlungGalerieTest, ReefWithItsAquarium) {
    for (const std::string sprache : {"de", "ar"}) {
        // Eight photographed species feed the aquarium, and without a new badge no plate hides it.
        spielstand(false);
        Lauf lauf(sprache);
        auto* s = lauf.codex("riff");
        ASSERT_NE(s, nullptr);
        auto* riff = dynamic_cast<RiffAnsicht*>(s->ansicht("riff"));
        ASSERT_NE(riff, nullptr);
        // More than three fish must pass the filter and have a picture, or the screenshot would
        // show a nearly empty basin.
        EXPECT_GT(riff->becken()->tiere().size(), 3u);
        // One second of swimming, so the picture shows the fish under way and not at their
        // starting places.
        lauf.frames(60);
        speichern(lauf, "sammlung_riff_" + sprache);
    }
}

}  // namespace
}  // namespace glimmaro::test
