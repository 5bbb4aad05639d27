/*
 * Takes the screen shown after a dive from a record of values to its labels, buttons and windows.
 * Two helpers build the photo records, the scene router carries the record to the screen, and the
 * tests then read the screen through its accessors and named children. Taps and frames drive the
 * rest: a scene change completes at the end of a frame, and a picture file written later is found
 * while frames run. The stars saved in the game decide whether the next level is open, so they are
 * set before the screen is shown. A second fixture renders two records in German and Arabic.
 */
#include "ui/maps/TauchErgebnis.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "../services/DienstBild.h"
#include "PaketFixture.h"
#include "TestFoto.h"
#include "core/SceneRouter.h"
#include "engine/gui/Button.h"
#include "engine/gui/Label.h"
#include "engine/gui/StyleBox.h"
#include "engine/image/ImageCodec.h"
#include "engine/io/Files.h"
#include "engine/io/Translations.h"
#include "engine/text/Font.h"
#include "progression/FotoAlbum.h"
#include "progression/PhotoGrade.h"
#include "ui/InfoFenster.h"
#include "ui/UiTheme.h"
#include "ui/maps/ErgebnisSterne.h"
#include "ui/maps/FotoAnsicht.h"
#include "ui/maps/SterneInfo.h"

namespace glimmaro::test {
namespace {

using engine::Value;

// All four quality factors start at 1.0, so a caller that lowers one of them has made that one the
// smallest. Variant and first sighting start neutral and are overwritten on the returned value
// where a picture needs them.
Value eintrag(const std::string& art, std::int64_t punkte, const std::string& note = "gold") {
    return Value{{"fish_id", art},   {"variant", ""},       {"grade", note},
                 {"points", punkte}, {"first_time", false}, {"framing", 1.0},
                 {"centering", 1.0}, {"pose", 1.0},         {"visibility", 1.0}};
}

// The total is the plain sum of the points, with the bonus stored beside it and not multiplied in.
// Entries of 200 and 100 points give n = 2, a bonus of 1.0 + 0.25 * 1 = 1.25 and a total of 300.
// The species count is simply the number of entries, so callers must not list one species twice in
// a photo.
Value foto(std::vector<Value> eintraege, const std::string& bild = "") {
    Value e = Value::array();
    std::int64_t summe = 0;
    for (auto& x : eintraege) {
        // The points are read before the entry is moved into the array; after the move x no longer
        // holds them.
        summe += x["points"].get<std::int64_t>();
        e.push_back(std::move(x));
    }
    const auto n = static_cast<std::int64_t>(e.size());
    Value f{{"entries", e},
            {"distinct_species", n},
            {"bonus", 1.0 + 0.25 * static_cast<double>(n - 1)},
            {"total_points", summe}};
    // Without a path the key is left out altogether, so the record names no picture instead of
    // naming an empty one.
    if (!bild.empty())
        f["bild"] = bild;
    return f;
}

// Puts a router over the fixture's own tree, so that the buttons of the screen cause real scene
// changes that can be counted.
struct ErgebnisTest : PaketFixture {
    SceneRouter* router = nullptr;

    ErgebnisTest() {
        router = Registry::set(std::make_unique<SceneRouter>(&tree));
        // The dive target is a bare node here. Diving again or going on to the next level can then
        // complete without building the dive scene.
        router->set_screen(SceneRouter::Ziel::Dive,
                           [](SceneRouter&) { return std::make_unique<engine::Node>("dive"); });
    }
    ~ErgebnisTest() override {
        // The screen leaves the tree and the tree is flushed while the router is still registered;
        // the reverse order would take the router away from under a live screen.
        tree.change_screen(nullptr);
        tree.flush();
        Registry::reset(SceneRouter::kName);
    }

    // Goes through the router, as the game does, and lets the tree settle before looking. The
    // result is null if some other screen is current, so a test that doubts the type asserts on it
    // first.
    TauchErgebnis* zeigen(Value record) {
        router->show_dive_result(record);
        settle();
        return dynamic_cast<TauchErgebnis*>(tree.current_screen());
    }
    // Searches the direct children of the current screen from the last to the first, so with two
    // windows of one type the one added later is found. Null means that no such window is open,
    // which several tests rely on.
    template <class T>
    T* oben() {
        for (int i = tree.current_screen()->child_count() - 1; i >= 0; --i)
            if (auto* t = dynamic_cast<T*>(tree.current_screen()->child(i)))
                return t;
        return nullptr;
    }
    // A photo file as the album writes it.
    std::string bild_datei(int nummer) {
        const std::string pfad = FotoAlbum::tauchgang_foto(nummer);
        // EXPECT and not ASSERT, because an ASSERT returns without a value and cannot stand in a
        // function that returns a string.
        EXPECT_TRUE(engine::ImageCodec::save_jpeg(
            engine::Image(60, 40, engine::Pixel{30, 120, 200, 255}), pfad, 0.8));
        return pfad;
    }
};

// Compares the text for the weakest factor of an entry. Framing, centering and pose compete by
// size, while visibility follows a rule of its own, which the cases pin down from both sides.
TEST_F(ErgebnisTest, TheWeakPointIsTheSmallestFactorUnlessVisibilityWeighsMore) {
    deutsch();
    auto e = [](double f, double c, double p, double v) {
        return Value{{"framing", f}, {"centering", c}, {"pose", p}, {"visibility", v}};
    };
    const std::string sichtbar_75 = engine::tr("UI_VISIBILITY", {{"percent", 75}});
    struct Fall {
        Value entry;
        std::string text;
    };
    for (const Fall& f : {
             // Centering and pose tie at 0.7 and centering is named. Visibility at 0.9 or 0.8 does
             // not displace it.
             Fall{e(0.8, 0.7, 0.7, 0.9), engine::tr("UI_WEAK_CENTERING")},
             Fall{e(0.8, 0.7, 0.7, 0.8), engine::tr("UI_WEAK_CENTERING")},
             Fall{e(0.8, 0.7, 0.7, 0.75), sichtbar_75},
             Fall{e(0.95, 0.93, 0.96, 1.0), engine::tr("UI_VISIBILITY", {{"percent", 100}})},
             Fall{e(0.5, 0.9, 0.9, 1.0), engine::tr("UI_WEAK_FRAMING")},
             Fall{e(0.9, 0.9, 0.4, 1.0), engine::tr("UI_WEAK_POSE")},
             // Absent factors count as 1.
             Fall{Value::object(), engine::tr("UI_VISIBILITY", {{"percent", 100}})},
         })
        EXPECT_EQ(TauchErgebnis::schwachpunkt(f.entry), f.text) << f.entry.dump();
}

// The clownfish appears with 120, 150 and 150 points. The 150 of the second photo replaces the
// 120, and the equal 150 of the third must not replace it, which the grade silber reveals. The
// entry with an empty species is dropped despite its 999 points.
TEST_F(ErgebnisTest, TheBestOfKeepsTheFirstOfEqualPointsPerSpecies) {
    Value erster = eintrag("clownfisch", 150, "silber");
    Value zweiter = eintrag("clownfisch", 150, "gold");
    const Value photos = Value::array({foto({eintrag("clownfisch", 120)}),
                                       foto({erster, eintrag("doktorfisch", 300)}),
                                       foto({zweiter, eintrag("", 999)})});
    const auto beste = TauchErgebnis::beste(photos);
    ASSERT_EQ(beste.size(), 2u);
    // The result is ordered by points from high to low, so the 300 points come before the 150
    // although the clownfish was met first.
    EXPECT_EQ(beste[0]["fish_id"], "doktorfisch");
    EXPECT_EQ(beste[1]["points"], 150);
    EXPECT_EQ(beste[1]["grade"], "silber");
}

TEST_F(ErgebnisTest, ADiveWithoutPhotosShowsTheHintAndItsOwnStars) {
    // The saved best is 2 stars and this dive earned 1. The two differ so that the check below can
    // tell which one the screen displays.
    TauchErgebnis* s = zeigen(Value{{"world_id", "korallenriff_1"},
                                    {"stars", 2},
                                    {"stars_lauf", 1},
                                    {"points", 300},
                                    {"photos", Value::array()}});
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->sterne()->stars, 1);
    EXPECT_TRUE(s->sterne()->antippbar);
    EXPECT_NE(suche(s, "keine_fotos"), nullptr);
    EXPECT_EQ(suche(s, "beste"), nullptr);
    EXPECT_NE(suche(s, "keine_auftraege"), nullptr);
    EXPECT_NE(suche(s, "levelzeile"), nullptr);
    EXPECT_NE(suche(s, "sterne_frage"), nullptr);
    EXPECT_EQ(suche<engine::Label>(s, "punkte")->text(), "300");
    // Counted for the rating prompt and saved.
    EXPECT_EQ(spiel.daten()["bewertung"]["tauchgaenge"], 1);
    EXPECT_TRUE(std::filesystem::exists(spiel.dir.path() / "save.json"));
}

// Both the question button and the row of stars must lead to the same window for the level of the
// dive.
TEST_F(ErgebnisTest, TheStarsAndTheirButtonOpenTheLevelsStarInformation) {
    TauchErgebnis* s = zeigen(Value{{"world_id", "korallenriff_2"}, {"stars_lauf", 2}});
    tippe(suche(s, "sterne_frage"));
    frame();
    auto* info = oben<SterneInfo>();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->world->id, "korallenriff_2");
    // The first window has to be gone before the second tap, or the search afterwards would find
    // it and pass even if tapping the stars did nothing.
    info->schliessen();
    frame();
    tippe(s->sterne());
    frame();
    ASSERT_NE(oben<SterneInfo>(), nullptr);
    EXPECT_EQ(oben<SterneInfo>()->world->id, "korallenriff_2");
}

// Photo 1 holds two species and gets the bonus part with 1.25; photo 2 holds one and gets the bare
// row. The 300 in the first heading is the sum before the bonus. Panels and headings count from 1.
TEST_F(ErgebnisTest, ThePhotoHeadingNamesTheBonusOnlyForSeveralSpecies) {
    deutsch();
    TauchErgebnis* s = zeigen(Value{
        {"world_id", "korallenriff_1"},
        {"photos", Value::array({foto({eintrag("clownfisch", 200), eintrag("doktorfisch", 100)}),
                                 foto({eintrag("clownfisch", 90)})})}});
    const auto kopf = [&](int n) { return suche<engine::Label>(s->foto_panel(n), "kopf")->text(); };
    EXPECT_EQ(kopf(1), engine::tr("UI_PHOTO_ROW", {{"index", 1}, {"points", 300}}) +
                           engine::tr("UI_PHOTO_ROW_BONUS", {{"species", 2}, {"bonus", "1.25"}}));
    EXPECT_EQ(kopf(2), engine::tr("UI_PHOTO_ROW", {{"index", 2}, {"points", 90}}));
}

TEST_F(ErgebnisTest, APhotoIsShownOnceItsPictureHasLandedAndOnlyThenOpensTheView) {
    // Three states of a picture: a path with no file yet, a file that exists but is empty, and a
    // finished JPEG. The empty one stands for a file that is there but cannot be decoded, so its
    // mere existence must not count as landed.
    const std::string wartet = FotoAlbum::tauchgang_foto(1);
    const std::string leer = FotoAlbum::tauchgang_foto(2);
    ASSERT_TRUE(engine::write_text(leer, ""));
    const std::string da = bild_datei(3);
    TauchErgebnis* s =
        zeigen(Value{{"world_id", "mangroven_2"},
                     {"photos", Value::array({foto({eintrag("clownfisch", 200)}, wartet),
                                              foto({eintrag("doktorfisch", 100)}, leer),
                                              foto({eintrag("falterfisch", 50)}, da)})}});
    EXPECT_FALSE(s->zeigt_foto(1));
    EXPECT_FALSE(s->zeigt_foto(2));
    EXPECT_TRUE(s->zeigt_foto(3));
    EXPECT_EQ(s->wartet_auf(), 2);
    EXPECT_EQ(suche(s->foto_panel(1), "bild"), nullptr);
    // A panel without its picture takes no taps.
    tippe(s->foto_panel(1));
    frame();
    EXPECT_EQ(oben<FotoAnsicht>(), nullptr);

    // The file appears while the screen is open. Within 20 frames the first panel must find it,
    // show it and start taking taps, while the empty file keeps the number of awaited pictures at
    // 1.
    bild_datei(1);
    for (int i = 0; i < 20; ++i)
        frame();
    EXPECT_TRUE(s->zeigt_foto(1));
    EXPECT_NE(suche(s->foto_panel(1), "bild"), nullptr);
    EXPECT_NE(suche(s->foto_panel(1), "antippen"), nullptr);
    EXPECT_FALSE(s->zeigt_foto(2));
    EXPECT_EQ(s->wartet_auf(), 1);

    tippe(s->foto_panel(1));
    frame();
    auto* ansicht = oben<FotoAnsicht>();
    ASSERT_NE(ansicht, nullptr);
    // The biome comes from the level, mangroven_2, and the caption is the display name of the
    // species, not its id.
    EXPECT_EQ(ansicht->biom, "mangroven");
    EXPECT_EQ(ansicht->beschriftung, spiel.content->fish("clownfisch")->display_name());
    EXPECT_EQ(ansicht->titel, "FOTO_TITEL");

    // The search for a picture that never comes ends.
    for (int i = 0; i < 60 * 21; i += 30)
        frame(0.5);
    EXPECT_EQ(s->wartet_auf(), 0);
}

// Taps of one frame all reach the old screen, since it is replaced only when the frame ends. The
// first tap must therefore lock the others out, whichever button they hit.
TEST_F(ErgebnisTest, OnePressOfAWayOnChangesTheSceneOnce) {
    for (const char* knopf : {"nochmal", "karte", "menue"}) {
        TauchErgebnis* s = zeigen(Value{{"world_id", "korallenriff_1"}});
        // Read after the screen is shown, so that the router's count grows from here by the taps
        // alone.
        const int vorher = router->changes();
        frame();
        // A double tap, and another way, before the screen goes at the frame's end.
        tap(s->knopf(knopf)->global_rect().center());
        tap(s->knopf(knopf)->global_rect().center());
        tap(s->knopf("menue")->global_rect().center());
        EXPECT_EQ(router->changes(), vorher + 1) << knopf;
        EXPECT_TRUE(UiTheme::szenenwechsel_unterwegs(*s));
        frame();
    }
    // The loop ends with the menu button, so the main menu is the last target.
    EXPECT_EQ(router->last_target(), SceneRouter::Ziel::MainMenu);
}

// Covers an open next level, a locked one and no next level at all. One star on korallenriff_1
// opens korallenriff_2, while none on korallenriff_2 keeps korallenriff_3 shut.
TEST_F(ErgebnisTest, TheFooterLeadsToTheSameTheNextLevelTheMapOrTheMenu) {
    struct Fall {
        const char* welt;
        int sterne_vorher;  // stars of the level itself, which opens the next
        const char* naechstes;
        bool offen;
    };
    // Kept in a named string because the table below stores a bare pointer into it, which must
    // stay valid for the whole loop.
    const std::string letztes = spiel.content->worlds_in_order().back()->id;
    for (const Fall& f : {Fall{"korallenriff_1", 1, "korallenriff_2", true},
                          Fall{"korallenriff_2", 0, "korallenriff_3", false},
                          Fall{letztes.c_str(), 3, "", false}}) {
        spiel.sterne(f.welt, f.sterne_vorher);
        TauchErgebnis* s = zeigen(Value{{"world_id", f.welt}});
        EXPECT_EQ(s->naechstes_level(), f.naechstes);
        // The button depends on whether a next level exists, not on whether it is open. A locked
        // level keeps its button, which then explains the lock.
        EXPECT_EQ(s->knopf("weiter") != nullptr, !std::string(f.naechstes).empty()) << f.welt;
        EXPECT_EQ(s->knopf("nochmal")->find_child("text") != nullptr, true);
        // The look is told by the font colour of the label: DEEP marks the primary button. It
        // belongs to going on when the next level is open, and to diving again otherwise.
        const auto farbe = [&](const char* k) {
            return suche<engine::Label>(s->knopf(k), "text")->theme_color("font_color");
        };
        // Exactly one way has the primary look.
        EXPECT_EQ(farbe("nochmal") == UiTheme::DEEP, !f.offen) << f.welt;
        if (s->knopf("weiter")) {
            EXPECT_EQ(farbe("weiter") == UiTheme::DEEP, f.offen) << f.welt;
        }
        if (f.offen) {
            tippe(s->knopf("weiter"));
            EXPECT_EQ(router->current_world_id(), f.naechstes);
            EXPECT_EQ(router->last_target(), SceneRouter::Ziel::Dive);
        } else {
            tippe(s->knopf("karte"));
            EXPECT_EQ(router->current_biome(), spiel.content->world(f.welt)->biome);
        }
        // Lets the scene change complete before the next case shows its own screen.
        frame();
    }
}

// Fits a footer text to its button by lowering the font size, down to a fixed minimum below which
// the text is cut instead.
TEST_F(ErgebnisTest, AFooterTextTooLongShrinksStepByStepToEighteen) {
    TauchErgebnis* s = zeigen(Value{{"world_id", "korallenriff_1"}});
    auto* text = suche<engine::Label>(s->knopf("karte"), "text");
    // The width left for the text: the button's width less both style margins and 24 more. It is
    // measured anew at each call.
    const auto frei = [&] {
        const auto box = s->knopf("karte")->theme_stylebox("normal");
        return s->knopf("karte")->size().x - box->margin_left() - box->margin_right() - 24;
    };
    EXPECT_EQ(text->theme_font_size(), TauchErgebnis::FUSS_SCHRIFT_MAX);
    text->set_text("Zurück zur Karte des Korallenriffs");
    // The fitting hangs on the button's resized signal. A new text leaves the button's size as it
    // is, so the signal is sent by hand.
    s->knopf("karte")->resized.emit();
    const int g = text->theme_font_size();
    ASSERT_GT(g, TauchErgebnis::FUSS_SCHRIFT_MIN);
    // The text fits at size g and no longer at g + 1, which proves that the largest fitting size
    // was chosen and not just some fitting one.
    EXPECT_LE(schrift->width(text->text(), g), frei());
    EXPECT_GT(schrift->width(text->text(), g + 1), frei());
    text->set_text("Zurück zur Karte des Korallenriffs und noch viel weiter hinaus aufs Meer");
    s->knopf("karte")->resized.emit();
    EXPECT_EQ(text->theme_font_size(), TauchErgebnis::FUSS_SCHRIFT_MIN);
    // The text is cut at the button's edge instead of widening it.
    frame();
    EXPECT_TRUE(s->knopf("karte")->clip_contents());
    EXPECT_EQ(s->knopf("karte")->size().x, s->knopf("menue")->size().x);
}

// Two kinds of lock with different windows: the next level of the same biome names the level that
// lacks stars, while a next level in another biome shows that biome's name and its own condition.
TEST_F(ErgebnisTest, ALockedNextLevelTellsWhyInsteadOfDiving) {
    deutsch();
    spiel.sterne("korallenriff_2", 0);
    TauchErgebnis* s = zeigen(Value{{"world_id", "korallenriff_2"}});
    const int vorher = router->changes();
    tippe(s->knopf("weiter"));
    frame();
    auto* fenster = oben<InfoFenster>();
    ASSERT_NE(fenster, nullptr);
    const auto naechstes = spiel.content->world("korallenriff_3");
    EXPECT_EQ(fenster->titel,
              engine::tr("UI_ERGEBNIS_LEVEL") + " 3 · " + engine::tr(naechstes->name_key));
    // The text names level 2, the one to be improved, and not level 3, which the title carries.
    EXPECT_EQ(fenster->text, engine::tr("UI_LEVEL_GESPERRT", {{"level", 2}}));
    EXPECT_EQ(router->changes(), vorher);
    fenster->schliessen();

    // The last level of a biome leads into the next biome, closed here.
    const auto riff = spiel.state->biome_worlds("korallenriff");
    s = zeigen(Value{{"world_id", riff.back()->id}});
    const std::string weiter = s->naechstes_level();
    const auto naechste = spiel.content->world(weiter);
    // These checks secure what the second half needs from the game's content: a following level
    // that lies in another biome and is still closed.
    ASSERT_NE(naechste, nullptr);
    ASSERT_NE(naechste->biome, "korallenriff");
    ASSERT_FALSE(spiel.state->is_world_unlocked(weiter));
    tippe(s->knopf("weiter"));
    frame();
    fenster = oben<InfoFenster>();
    ASSERT_NE(fenster, nullptr);
    EXPECT_EQ(fenster->titel,
              engine::tr(engine::as_text(spiel.content->biome(naechste->biome)["name_key"])));
    EXPECT_EQ(fenster->text, spiel.state->biom_sperre_text(naechste->biome));
}

// The level id is unknown to the content, so all that is looked up through it falls away: the
// level line, the star information and the way on. What the record itself carries is still
// displayed.
TEST_F(ErgebnisTest, ALevelTheContentLacksStillShowsTheDive) {
    router->go_to_level_map("arktis");
    frame();
    TauchErgebnis* s = zeigen(
        Value{{"world_id", "gibt_es_nicht_1"},
              {"stars", 3},
              {"points", 999},
              {"photos", Value::array({foto({eintrag("gibt_es_nicht", 50)}, bild_datei(1))})}});
    ASSERT_NE(s, nullptr);
    // The record has no stars_lauf, so the value of stars is used.
    EXPECT_EQ(s->sterne()->stars, 3);
    EXPECT_FALSE(s->sterne()->antippbar);
    EXPECT_EQ(s->sterne()->mouse_filter(), engine::MouseFilter::Ignore);
    EXPECT_EQ(suche(s, "levelzeile"), nullptr);
    EXPECT_EQ(suche(s, "sterne_frage"), nullptr);
    EXPECT_EQ(s->knopf("weiter"), nullptr);
    // The unknown species has no place in the best-of row.
    EXPECT_EQ(suche(s, "platz_1"), nullptr);
    tippe(s->foto_panel(1));
    frame();
    auto* ansicht = oben<FotoAnsicht>();
    ASSERT_NE(ansicht, nullptr);
    // With no level to ask, the photo view falls back to korallenriff, and the caption to the raw
    // id of the unknown species.
    EXPECT_EQ(ansicht->biom, "korallenriff");
    EXPECT_EQ(ansicht->beschriftung, "gibt_es_nicht");
    ansicht->schliessen();
    frame();
    tippe(s->knopf("karte"));
    // The map button cannot take the biome from the level, so it returns to the one the router was
    // at before, arktis.
    EXPECT_EQ(router->current_biome(), "arktis");
}

// Checks the size formula by itself first, by star index, number of stars and time, and then the
// tones that go with the growing.
TEST_F(ErgebnisTest, TheStarsGrowInOneAfterAnother) {
    auto* sterne = add<ErgebnisSterne>();
    sterne->stars = 2;
    sterne->set_size({320, 96});
    EXPECT_DOUBLE_EQ(ErgebnisSterne::groesse(0, 2, 0.0), 0.55);
    // Star 1 starts 0.22 s after star 0 and needs 1 / 3.4 s to grow. Half of that time later it
    // stands halfway between 0.55 and 1.0, at 0.775.
    EXPECT_DOUBLE_EQ(ErgebnisSterne::groesse(1, 2, 0.22 + 0.5 / 3.4), 0.55 + 0.45 * 0.5);
    // Index 2 lies beyond the 2 earned stars; even after 5 seconds it has the fixed size 0.9.
    EXPECT_DOUBLE_EQ(ErgebnisSterne::groesse(2, 2, 5.0), 0.9);
    EXPECT_NEAR(ErgebnisSterne::groesse(0, 2, 1.0), 1.0 + 0.03 * std::sin(2.2), 1e-12);
    // One tone sounds as each earned star begins. At 0.01 s the first has begun, at 0.23 s the
    // second, past its 0.22, and the long frame after that adds none for the unearned third.
    frame(0.01);
    EXPECT_EQ(sterne->toene(), 1);
    frame(0.22);
    EXPECT_EQ(sterne->toene(), 2);
    frame(1.0);
    EXPECT_EQ(sterne->toene(), 2);
    // Not tappable: a tap goes through.
    int getippt = 0;
    sterne->angetippt.connect([&] { ++getippt; });
    tap(sterne->global_rect().center());
    EXPECT_EQ(getippt, 0);
}

// Pictures of the screen as a player sees it, in German and Arabic.
struct ErgebnisBilder : DienstBildTest {
    TempDir user;
    std::unique_ptr<PaketSpiel> spiel;
    SceneRouter* router = nullptr;
    void SetUp() override {
        DienstBildTest::SetUp();
        // The base may skip the test in its own set-up. The rest is then left out, but TearDown
        // still runs and must cope with an empty game pointer.
        if (IsSkipped())
            return;
        engine::DataRoots::set_user(user.path());
        spiel = std::make_unique<PaketSpiel>();
        // The router gets no tree, because it only has to hold the record here. The screen is
        // added by hand below and picks the record up from it.
        router = Registry::set(std::make_unique<SceneRouter>(nullptr));
    }
    void TearDown() override {
        Registry::reset(SceneRouter::kName);
        spiel.reset();
        DienstBildTest::TearDown();
    }
    // The record is handed over once and serves both languages, for which the screen is built
    // afresh. The 150 steps of 1/60 s make 2.5 seconds.
    void bild(const std::string& name, const Value& record) {
        router->show_dive_result(record);
        for (const std::string sprache : {"de", "ar"})
            aufnehmen(name, sprache, [](engine::Node& wurzel) {
                wurzel.add_child<TauchErgebnis>();
                // Past the stars' growing and the video offer's fading in.
                for (int i = 0; i < 150; ++i)
                    wurzel.get_tree()->step(1.0 / 60.0);
            });
    }
};

TEST_F(ErgebnisBilder, AGoodDiveAndOneWithoutPhotos) {
    // The texture cache is registered just for drawing the sample photo and removed again before
    // the screen is rendered.
    Registry::set(Bilder::kName, std::make_unique<engine::TextureCache>());
    const engine::Image aufnahme = test_foto(*canvas);
    Registry::reset(Bilder::kName);
    std::vector<std::string> pfade;
    for (int i = 1; i <= 3; ++i) {
        pfade.push_back(FotoAlbum::tauchgang_foto(i));
        ASSERT_TRUE(engine::ImageCodec::save_jpeg(aufnahme, pfade.back(), 0.86));
    }
    // The entries differ on purpose: a variant, two first sightings, four grades and two lowered
    // factors bring many forms of the photo row into one picture. The clownfish comes twice, with
    // 620 and 300 points, so the best-of has a choice to make.
    Value zwei = eintrag("doktorfisch", 380, "silber");
    zwei["variant"] = "jungtier";
    zwei["first_time"] = true;
    Value erstes = eintrag("clownfisch", 620, "perfekt");
    erstes["first_time"] = true;
    erstes["visibility"] = 0.82;
    Value drittes = eintrag("falterfisch", 210, "bronze");
    drittes["centering"] = 0.5;
    const auto welt = spiel->content->world("korallenriff_1");
    Value missionen = Value::array();
    for (const auto& m : welt->missions)
        missionen.push_back(m);
    bild("tauchergebnis_gut",
         Value{{"world_id", "korallenriff_1"},
               {"points", 1830},
               {"stars", 3},
               {"stars_neu", true},
               {"stars_lauf", 3},
               {"shells", 183},
               {"prisma", 2},
               {"photos", Value::array({foto({erstes, zwei}, pfade[0]), foto({drittes}, pfade[1]),
                                        foto({eintrag("clownfisch", 300, "gold")}, pfade[2])})},
               {"newly_discovered", Value::array({"clownfisch", "doktorfisch"})},
               {"completed_missions", missionen},
               {"level_neu", 3},
               {"level_stufen", Value::array({Value{{"level", 3}, {"muscheln", 100}}})},
               {"bonus_pakete", 2},
               {"next_goal", ""},
               {"freigeschaltet", true},
               {"booster", "pro"}});
    // Here stars is 1 but stars_lauf is 0, so the picture has no earned star, and a next goal
    // takes the place of rewards.
    bild("tauchergebnis_ohne_foto", Value{{"world_id", "arktis_3"},
                                          {"points", 140},
                                          {"stars", 1},
                                          {"stars_lauf", 0},
                                          {"shells", 14},
                                          {"photos", Value::array()},
                                          {"next_goal", "Noch 860 Punkte bis zum ersten Stern"}});
}

}  // namespace
}  // namespace glimmaro::test
