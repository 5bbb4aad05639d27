/*
 * Opens the window about a level's stars over a small made-up content and reads its labels back by
 * node name: the ladder of gold and prism rows, and the grids of missing and photographed species.
 * A test registers the content and starts the game, writes the save entry, then opens the window;
 * to show a changed entry it closes the window, runs a frame and opens a new one. The last test
 * instead takes pictures over the packaged content, in German and Arabic.
 */
#include "ui/maps/SterneInfo.h"

#include <gtest/gtest.h>

#include "../KitSpiel.h"
#include "../services/DienstBild.h"
#include "PaketSpiel.h"
#include "content/FishSpecies.h"
#include "engine/gui/BoxContainer.h"
#include "engine/gui/GridContainer.h"
#include "engine/gui/Label.h"
#include "engine/text/Font.h"

namespace glimmaro::test {
namespace {

using engine::Value;

// A level of four known species (one of each rarity up to "sehr_selten"),
// one the content does not hold, and optionally a phantom.
struct SterneInfoTest : KitSpiel {
    // Counts the closed signals of all windows a test opens, not of the latest alone.
    int zu = 0;

    void level(const std::string& phantom = "") {
        // b_fisch comes before a_fisch here and the level lists c_fisch first, so neither order
        // can pass for the sorted one the tests expect. "geist" is registered each time but
        // belongs to the level just when it is passed as phantom.
        welt.fish("b_fisch", "haeufig", 10);
        welt.fish("a_fisch", "haeufig", 10);
        welt.fish("c_fisch", "ungewoehnlich", 20);
        welt.fish("d_fisch", "selten", 40);
        welt.fish("e_fisch", "sehr_selten", 80);
        welt.fish("geist", "phantom", 200);
        welt.world("riff_1", "riff", 1,
                   {"c_fisch", "b_fisch", "a_fisch", "d_fisch", "e_fisch", "gibt_es_nicht"},
                   phantom);
        // Comes last, when all species and the level are registered.
        spiel();
    }
    void stand(int sterne, int prisma, const std::vector<std::string>& fotos) {
        Value liste = Value::array();
        for (const auto& f : fotos)
            liste.push_back(f);
        // Replaces the level's whole entry, so a second call keeps nothing of the first.
        welt.daten()["worlds"]["riff_1"] = Value{{"stars", sterne},
                                                 {"best_points", 1234},
                                                 {"prisma", prisma},
                                                 {"species_photographed", liste}};
    }
    SterneInfo* oeffnen() {
        auto fenster = std::make_unique<SterneInfo>();
        fenster->world = welt.content->world("riff_1");
        // World and listener are set before the window is handed over. After the move fenster is
        // empty, so the pointer returned by add is the one to use.
        fenster->geschlossen.connect([this] { ++zu; });
        auto* w = add(std::move(fenster));
        settle();
        return w;
    }
    // "<keiner>" tells a missing label from one that is there but empty, a difference the tests
    // rely on. A null node is allowed, so the result of find_child can be passed straight in.
    static std::string text(engine::Node* n, const char* name) {
        auto* l = n ? dynamic_cast<engine::Label*>(n->find_child(name)) : nullptr;
        return l ? l->text() : "<keiner>";
    }
    static std::vector<std::string> zeilen(SterneInfo* w) {
        std::vector<std::string> aus;
        for (engine::Node* n : w->leiter()->children())
            aus.push_back(n->name());
        return aus;
    }
    // Gives "species id:shown name" in the grid's order. A grid that does not exist gives an empty
    // list, just as one without cells does.
    static std::vector<std::string> zellen(SterneInfo* w, const char* raster) {
        std::vector<std::string> aus;
        if (auto* g = w->artenliste()->find_child(raster, false))
            for (engine::Node* n : g->children())
                aus.push_back(n->name() + ":" + text(n, "name"));
        return aus;
    }
};

TEST_F(SterneInfoTest, ALevelWithoutPhantomHasFiveRowsAndKnownSpeciesOnly) {
    level();
    // One photo is of the species the content does not hold. It must not count: a_fisch alone
    // makes 1 of the 4 species a to d, and 1 of 5 once e_fisch joins.
    stand(0, 0, {"a_fisch", "gibt_es_nicht"});
    auto* w = oeffnen();
    EXPECT_EQ(w->layer(), 60);
    EXPECT_EQ(zeilen(w),
              (std::vector<std::string>{"gold_1", "gold_2", "gold_3", "prisma_1", "prisma_2"}));
    // The unknown species counts nowhere: stage 1 holds the three below "sehr_selten".
    EXPECT_EQ(text(w->leiter()->find_child("prisma_1"), "text"),
              "Alle häufigen bis seltenen Arten fotografiert (1/4)");
    EXPECT_EQ(text(w->leiter()->find_child("prisma_2"), "text"),
              "Auch alle sehr seltenen Arten fotografiert (1/5)");
    // Missing first by rarity, then by name; the had grid after its heading.
    EXPECT_EQ(zellen(w, "fehlen"),
              (std::vector<std::string>{"b_fisch:FISH_b_fisch", "c_fisch:FISH_c_fisch",
                                        "d_fisch:FISH_d_fisch", "e_fisch:FISH_e_fisch"}));
    EXPECT_EQ(text(w->artenliste(), "kopf"), "Es fehlen noch 4 Arten");
    EXPECT_EQ(text(w->artenliste(), "tipp"),
              "Häufige Arten triffst du bei jedem Tauchgang – halt die Augen offen!");
    EXPECT_EQ(text(w->artenliste(), "hat"), "Schon fotografiert: 1");
    EXPECT_EQ(zellen(w, "da"), (std::vector<std::string>{"a_fisch:FISH_a_fisch"}));
}

TEST_F(SterneInfoTest, AllNeededHadButThePhantomMissingShowsOnlyItsHiddenCell) {
    level("geist");
    stand(3, 2, {"a_fisch", "b_fisch", "c_fisch", "d_fisch", "e_fisch"});
    auto* w = oeffnen();
    // The phantom adds a sixth row to the five of a level without one.
    EXPECT_EQ(zeilen(w).size(), 6u);
    // The phantom is left out of the sum: with the five others photographed the heading says all
    // are there, though its cell still stands under the missing ones.
    EXPECT_EQ(text(w->artenliste(), "kopf"), "Alle Arten beisammen!");
    EXPECT_EQ(text(w->artenliste(), "tipp"), "<keiner>");
    EXPECT_EQ(zellen(w, "fehlen"), (std::vector<std::string>{"geist:???"}));
    EXPECT_EQ(text(w->artenliste(), "hat"), "Schon fotografiert: 5");

    // Once photographed the phantom stands named after the had species.
    stand(3, 3, {"a_fisch", "b_fisch", "c_fisch", "d_fisch", "e_fisch", "geist"});
    // The new entry is read by a freshly opened window; the frame lets the closed one go first.
    w->schliessen();
    frame();
    w = oeffnen();
    EXPECT_TRUE(zellen(w, "fehlen").empty());
    EXPECT_EQ(zellen(w, "da").back(), "geist:FISH_geist");
    // Still 5 with six photos, as the phantom gets a cell but is not counted.
    EXPECT_EQ(text(w->artenliste(), "hat"), "Schon fotografiert: 5");
}

TEST_F(SterneInfoTest, OneOrTwoMissingSpeciesAreCountedInWords) {
    level();
    // Three of the five known species are photographed, so two are missing. With one missing the
    // verb changes as well, from "fehlen" to "fehlt".
    stand(0, 0, {"a_fisch", "b_fisch", "c_fisch"});
    auto* w = oeffnen();
    EXPECT_EQ(text(w->artenliste(), "kopf"), "Es fehlen noch zwei Arten");
    stand(0, 0, {"a_fisch", "b_fisch", "c_fisch", "d_fisch"});
    w->schliessen();
    frame();
    w = oeffnen();
    EXPECT_EQ(text(w->artenliste(), "kopf"), "Es fehlt noch eine Art");
}

TEST_F(SterneInfoTest, ALongNameShrinksUntilNoWordBreaks) {
    // The German name of this species is one long word.
    welt.fish("MEERESSCHILDKROETE", "selten", 40);
    welt.fish("kurz", "haeufig", 10);
    // Needs an id with a real German name, because the made-up ones show up as FISH_ and their id.
    // level() is not used here, so the test starts the game itself.
    welt.world("riff_1", "riff", 1, {"MEERESSCHILDKROETE", "kurz"});
    spiel();
    stand(0, 0, {});
    auto* w = oeffnen();
    auto name_in = [w](const char* zelle) {
        engine::Node* z = w->artenliste()->find_child(zelle);
        return z ? dynamic_cast<engine::Label*>(z->find_child("name")) : nullptr;
    };
    engine::Label* lang = name_in("MEERESSCHILDKROETE");
    engine::Label* kurz = name_in("kurz");
    ASSERT_TRUE(lang && kurz);
    // Makes sure the long name is really shown; with any shorter text the size checks below would
    // say nothing.
    ASSERT_EQ(lang->text(), "Suppenschildkröte");
    // 17 is the size a name has when it fits. The long one must go below it, but not under
    // NAME_KLEINSTE, and then fit the cell's width on one line.
    EXPECT_LT(lang->theme_font_size(), 17);
    EXPECT_GE(lang->theme_font_size(), SterneInfo::NAME_KLEINSTE);
    EXPECT_LE(lang->theme_font()->width(lang->text(), lang->theme_font_size()),
              SterneInfo::ZELLE.x);
    EXPECT_EQ(lang->line_count(), 1);
    // The shrinking is done label by label: a long neighbour leaves the short name at 17.
    EXPECT_EQ(kurz->theme_font_size(), 17);
}

TEST_F(SterneInfoTest, TheBestNoteStandsOnTheNextStarAndPrismRowsWaitForGold) {
    level("geist");
    // A state of the save and the gold row that must carry the best score; the other two must have
    // no note.
    struct Fall {
        int sterne, prisma;
        const char* bestwert_auf;
    };
    // The note stands on the row of the next star: none held gives gold_1, one gives gold_2. With
    // three held there is no next star, and it stays on gold_3.
    for (const Fall f : {Fall{0, 0, "gold_1"}, Fall{1, 0, "gold_2"}, Fall{3, 1, "gold_3"}}) {
        stand(f.sterne, f.prisma, {});
        auto* w = oeffnen();
        for (const char* z : {"gold_1", "gold_2", "gold_3"}) {
            const std::string erwartet =
                std::string(z) == f.bestwert_auf ? "Dein Bestwert: 1234" : "<keiner>";
            EXPECT_EQ(text(w->leiter()->find_child(z), "notiz"), erwartet) << f.sterne << z;
        }
        // The tick's label is there even without a star, with empty text, so "" is expected and
        // not "<keiner>".
        EXPECT_EQ(text(w->leiter()->find_child("gold_1"), "haken"), f.sterne >= 1 ? "✓" : "");
        w->schliessen();
        frame();
    }
    stand(1, 0, {});
    auto* w = oeffnen();
    // With one star held, stage 1 has no note, while stages 2 and 3 name the 2 and 3 stars they
    // wait for. The third row exists because this level has a phantom.
    EXPECT_EQ(text(w->leiter()->find_child("prisma_1"), "notiz"), "<keiner>");
    EXPECT_EQ(text(w->leiter()->find_child("prisma_2"), "notiz"), "Zuerst 2 ★ holen");
    EXPECT_EQ(text(w->leiter()->find_child("prisma_3"), "notiz"), "Zuerst 3 ★ holen");
}

TEST_F(SterneInfoTest, TheDimClosesOnceAndTheListsFitTheView) {
    level();
    stand(0, 0, {});
    auto* w = oeffnen();
    // Taken while the window lives, so that its end can be checked without touching w, which
    // dangles after the frame.
    engine::ObjectRef<SterneInfo> ref(w);
    tap({30, 1000});
    // A second close after the tap on the dim, before the frame removes the window: geschlossen
    // must still have fired once.
    w->schliessen();
    frame();
    EXPECT_FALSE(ref);
    EXPECT_EQ(zu, 1);
    // The three results fit the view's height less 170, held between 300 and 560: 720 gives 550,
    // 1080 would give 910 and is cut to 560, 400 would give 230 and is raised to 300.
    EXPECT_DOUBLE_EQ(SterneInfo::listen_hoehe(720), 550);
    EXPECT_DOUBLE_EQ(SterneInfo::listen_hoehe(1080), 560);
    EXPECT_DOUBLE_EQ(SterneInfo::listen_hoehe(400), 300);
}

}  // namespace
}  // namespace glimmaro::test

namespace glimmaro::test {
namespace {

using SterneInfoBilder = DienstBildTest;

// A level with a phantom, one star held and some species photographed.
TEST_F(SterneInfoBilder, StarInformationInGermanAndArabic) {
    for (const std::string sprache : {"de", "ar"}) {
        // Built anew in each pass: it registers the game's services by name and takes them out
        // again when the pass ends.
        PaketSpiel spiel;
        auto welt = spiel.content->world("korallenriff_1");
        ASSERT_NE(welt, nullptr);
        engine::Value fotos = engine::Value::array();
        const auto arten = welt->fish_ids();
        // Takes every second species, at 0, 2, 4 and so on, so that the picture shows photographed
        // and missing ones side by side.
        for (std::size_t i = 0; i < arten.size(); i += 2)
            fotos.push_back(arten[i]);
        // Written before the window is built below. It has no "prisma" key, unlike the entries
        // stand() writes.
        spiel.daten()["worlds"][welt->id] =
            engine::Value{{"stars", 1}, {"best_points", 640}, {"species_photographed", fotos}};
        aufnehmen("sterneinfo", sprache, [&](engine::Node& wurzel) {
            auto fenster = std::make_unique<SterneInfo>();
            fenster->world = welt;
            wurzel.add_child(std::move(fenster));
        });
    }
}

}  // namespace
}  // namespace glimmaro::test
