// Screenshots of the beach house, its catalogues and the season page in
// German and Arabic, on the packaged content and pictures, kept in the
// build's "screenshots" folder for looking at.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "../../engine/render/GlTestContext.h"
#include "core/Registry.h"
#include "core/SafeArea.h"
#include "core/UiBoot.h"
#include "economy/SaisonPass.h"
#include "engine/core/SceneTree.h"
#include "engine/gui/Gui.h"
#include "engine/gui/Label.h"
#include "engine/gui/PanelContainer.h"
#include "engine/image/ImageCodec.h"
#include "engine/io/Files.h"
#include "engine/io/Translations.h"
#include "engine/os/InputEvent.h"
#include "engine/os/Os.h"
#include "engine/render/TextureCache.h"
#include "support/SpielWelt.h"
#include "support/TestPaths.h"
#include "ui/Bilder.h"
#include "ui/EinsteigerTour.h"
#include "ui/UiTheme.h"
#include "ui/menu/BelohnungsFlug.h"
#include "ui/menu/SaisonBildschirm.h"
#include "ui/menu/StrandErsatz.h"
#include "ui/menu/StrandFenster.h"
#include "ui/menu/StrandhausBildschirm.h"

namespace glimmaro::test {
namespace {

using engine::Rect2;
using engine::Value;
using engine::Vec2;

// Runs the real pages on packaged content inside a temporary world. The world lasts for the whole
// test, while each language gets its own Lauf with a new tree. What a page books therefore stays
// in the save until spielstand() writes over it.
struct MenuGalerieTest : engine::test::GlTest {
    std::unique_ptr<SpielWelt> welt;
    // Read when the test object is built, before SetUp points the root elsewhere, so that TearDown
    // can put it back for the tests that follow.
    std::filesystem::path old_packaged = engine::DataRoots::packaged();

    void SetUp() override {
        engine::test::GlTest::SetUp();
        if (IsSkipped())
            return;
        // The content files must be copied before load() reads them. The registry entries come
        // after the world, because its start empties the registry and would take them along.
        welt = std::make_unique<SpielWelt>();
        const auto inhalt = welt->dir.path() / "content";
        const auto von = data_dir() / "content";
        std::filesystem::copy_file(von / "strandhaus.json", inhalt / "strandhaus.json");
        for (const auto& f : std::filesystem::directory_iterator(von / "seasons"))
            std::filesystem::copy_file(f.path(), inhalt / "seasons" / f.path().filename());
        welt->load();
        engine::DataRoots::set_packaged(data_dir());
        Registry::set(std::make_unique<SafeArea>(true));
        Registry::set(Bilder::kName, std::make_unique<engine::TextureCache>());
        UiTheme::zuruecksetzen();
    }
    // GoogleTest runs this after a skipped SetUp too. The world is then still null, which reset()
    // accepts, and the folder put back is the one already set. The GL base is torn down last,
    // after what was built on top of it.
    void TearDown() override {
        welt.reset();
        engine::DataRoots::set_packaged(old_packaged);
        UiTheme::zuruecksetzen();
        engine::test::GlTest::TearDown();
    }

    GameState& gs() { return *welt->state; }

    // A player who has built a little and owns a few things.
    void spielstand() {
        // Runs at the start of each language round. Without it the Arabic round would find tier 3
        // already claimed by the German one, and no flight would start.
        Value& d = welt->daten();
        d["shells"] = 1500;
        d["booster"] = Value::array();
        gs().add_booster(2, -1.0, GameState::BOOSTER_PRO);
        d["strandhaus"] = Value{{"haus", 3}, {"steg", 1}, {"leuchtturm", 4}, {"strandbar", 2}};
        // kanu is owned but stands nowhere, while sandburg is owned and also placed on platz_3,
        // the spot the test taps later.
        d["deko_besitz"] = Value::array({"sandburg", "kanu"});
        d["deko_plaetze"] = Value{{"platz_3", "sandburg"}};
        d["stile_besitz"] = Value::array({"blau_weiss"});
        d["stile"] = Value{{"leuchtturm", "blau_weiss"}};
        // Tier 3 of "2026-12" reached, its club reward claimed.
        d["saison"] =
            Value{{"id", "2026-12"}, {"punkte", 3 * 3500 + 1200}, {"abgeholt", {"3:club"}}};
        d[EinsteigerTour::FELD] = Value{{"strandhaus", true}, {"saison", true}};
    }

    // The member order matters. boot is built from tree and os, and C++ initialises members in the
    // order of their declaration and destroys them in reverse, so boot is gone before the two it
    // was given.
    struct Lauf {
        engine::SceneTree tree;
        engine::Os os;
        UiBoot boot;
        explicit Lauf(const std::string& sprache)
            : os({"--sprache=" + sprache}), boot(UiBoot::Umgebung{tree, os, nullptr, nullptr, {}}) {
            boot.gui().set_window_size({1920, 1080});
            boot.start();
        }
        void frames(int n) {
            for (int i = 0; i < n; ++i)
                tree.step(1.0 / 60.0);
        }
        void tippe(const engine::Control* c) {
            // ASSERT macros need a function that returns void. On failure they leave just this
            // helper, and the test that called it runs on.
            ASSERT_NE(c, nullptr);
            // The point comes from the last layout, so a page needs a few frames before its first
            // tap. Press and release share the point, which makes it a tap and not a swipe, and
            // the four frames afterwards let the page react.
            const Vec2 at = c->global_rect().center();
            tree.push_input(
                engine::InputEvent::pointer(engine::InputEvent::Type::PointerPress, at));
            tree.push_input(
                engine::InputEvent::pointer(engine::InputEvent::Type::PointerRelease, at));
            frames(4);
        }
    };

    void speichern(Lauf& lauf, const std::string& name) {
        // Draws the whole tree at the window's size over opaque black. The target folder lies
        // beside the data folder, and create_directories accepts one that already exists. Callers
        // put the language into the name, so the two rounds do not write over each other's
        // pictures.
        const engine::Image bild =
            canvas->render_to_image(*lauf.tree.root(), 1920, 1080, {0, 0, 0, 1});
        const auto out = data_dir().parent_path() / "screenshots";
        std::filesystem::create_directories(out);
        EXPECT_TRUE(engine::ImageCodec::save_png(bild, out / (name + ".png")));
    }

    static engine::Control* finde(engine::Node* wo, const std::string& name) {
        // A null parent, a missing name and a node that is no Control all give null, because
        // dynamic_cast passes null through.
        return wo ? dynamic_cast<engine::Control*>(wo->find_child(name)) : nullptr;
    }

    static int ersatz_zahl(const engine::Node* wo) {
        int n = dynamic_cast<const StrandErsatz*>(wo) ? 1 : 0;
        for (const engine::Node* kind : wo->children())
            n += ersatz_zahl(kind);
        return n;
    }

    // The window's card keeps inside the safe area.
    static void im_bild(const StrandFenster* f) {
        ASSERT_NE(f, nullptr);
        // On the 1920 x 1080 view the card must lie between x 115 and 1805 and between y 12 and
        // 1040.
        const Rect2 karte = f->karte()->global_rect();
        EXPECT_GE(karte.position.x, 115);
        EXPECT_LE(karte.end().x, 1920 - 115);
        EXPECT_GE(karte.position.y, 12);
        EXPECT_LE(karte.end().y, 1080 - 40);
    }
};

TEST_F(MenuGalerieTest, BeachHouseWithItsBuildWindowAndCatalogues) {
    for (const std::string sprache : {"de", "ar"}) {
        spielstand();
        Lauf lauf(sprache);
        auto* seite = lauf.tree.root()->add_child<StrandhausBildschirm>();
        lauf.frames(4);
        // The close button and the counter keep their corners in both directions.
        EXPECT_EQ(finde(seite, "schliessen")->global_rect().position, (Vec2{115, 22}));
        EXPECT_NEAR(finde(seite, "muscheln")->global_rect().end().x, 1920 - 115, 1e-6);
        EXPECT_NE(finde(seite->bereich_ebene(), "deko_platz_3"), nullptr);
        // Every area and piece shows its packaged picture, not a drawn stand-in.
        EXPECT_EQ(ersatz_zahl(seite), 0);

        lauf.tippe(finde(seite->schild_ebene(), "schild_haus"));
        im_bild(seite->fenster());
        speichern(lauf, "strandhaus_" + sprache);

        // The open window is closed before the next tap. fenster() is asked again afterwards
        // instead of being kept in a pointer, since each tap brings up another window, told apart
        // by its title.
        seite->fenster()->schliessen();
        lauf.tippe(finde(seite->bereich_ebene(), "bereich_leuchtturm"));
        im_bild(seite->fenster());
        // Compared through tr(), so the same check holds in both languages.
        EXPECT_EQ(seite->fenster()->titel()->text(), engine::tr("STRAND_STIL_TITEL"));
        speichern(lauf, "strandhaus_stile_" + sprache);

        seite->fenster()->schliessen();
        lauf.tippe(finde(seite->bereich_ebene(), "deko_platz_3"));
        im_bild(seite->fenster());
        EXPECT_EQ(seite->fenster()->titel()->text(), engine::tr("STRAND_DEKO_TITEL"));
        speichern(lauf, "strandhaus_deko_" + sprache);
    }
}

TEST_F(MenuGalerieTest, SeasonPageWithBothTracksAndAFlightUnderWay) {
    for (const std::string sprache : {"de", "ar"}) {
        spielstand();
        Lauf lauf(sprache);
        auto* seite = lauf.tree.root()->add_child<SaisonBildschirm>();
        lauf.frames(4);
        // The track is not mirrored: tier 1 stays left of tier 2.
        ASSERT_NE(seite->feld(1, "frei"), nullptr);
        EXPECT_LT(seite->feld(1, "frei")->global_rect().position.x,
                  seite->feld(2, "frei")->global_rect().position.x);
        // The save holds 3 * 3500 + 1200 = 11700 points, which is tier 3 with 1200 over, so tier 4
        // is still open. The entry "3:club" marks that one reward alone: the club reward of tier 2
        // stays claimable although a later one has been taken.
        EXPECT_EQ(engine::as_text(seite->feld(3, "club")->get_meta("zustand")), "abgeholt");
        EXPECT_EQ(engine::as_text(seite->feld(2, "club")->get_meta("zustand")), "abholbar");
        EXPECT_EQ(engine::as_text(seite->feld(4, "frei")->get_meta("zustand")), "offen");
        // Claim the shells of tier 3 on the free track and look mid-flight.
        lauf.tippe(seite->feld(3, "frei"));
        // Together with the four frames inside tippe() this makes 22 frames, about 0.37 s, a
        // moment at which five pieces are in the air. A change to the flight's timing can shift
        // that count.
        lauf.frames(18);
        auto* flug = dynamic_cast<BelohnungsFlug*>(seite->find_child("BelohnungsFlug"));
        ASSERT_NE(flug, nullptr);
        EXPECT_EQ(flug->unterwegs(), 5);
        speichern(lauf, "saison_" + sprache);
        // Two more seconds pass before the claim is looked up, through a SaisonPass made anew from
        // the game state and not through the page.
        lauf.frames(120);
        EXPECT_TRUE(SaisonPass(gs()).abgeholt(3, SaisonPass::BAHN_FREI));
    }
}

}  // namespace
}  // namespace glimmaro::test
