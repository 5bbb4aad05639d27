/*
 * Checks what the detail panel of a species shows in each state of discovery, how it finds the
 * best photo and its biome, and how it opens and closes. The fixture loads a small world and
 * points the user data at a temporary folder, into which the tests write photos and their index. A
 * test first records what the player has achieved, then opens the detail, since the panel is built
 * from what is there at that moment.
 */
#include "ui/collection/SpeciesDetail.h"

#include <gtest/gtest.h>

#include "SammlungFixture.h"
#include "content/ContentDB.h"
#include "engine/gui/Button.h"
#include "engine/gui/Label.h"
#include "engine/gui/PanelContainer.h"
#include "engine/gui/TextureRect.h"
#include "engine/io/Log.h"
#include "progression/FotoAlbum.h"
#include "progression/Meisterschaft.h"
#include "ui/dive/CodexThumb.h"
#include "ui/maps/FotoAnsicht.h"

namespace glimmaro::test {
namespace {

using engine::Value;

struct SpeciesDetailTest : SammlungFixture {
    TempDir nutzer;
    // Read before the constructor body changes the root, so the destructor can put the old folder
    // back; its body runs before nutzer is destroyed.
    std::filesystem::path altes_nutzer = engine::DataRoots::user();

    SpeciesDetailTest() {
        engine::DataRoots::set_user(nutzer.path());
        kleine_welt();
        laden();
        deutsch();
    }
    ~SpeciesDetailTest() override { engine::DataRoots::set_user(altes_nutzer); }

    // Species and state are set before the node joins the tree, because a detail that comes up
    // without a species closes itself. The tree owns the detail; the returned pointer is only
    // borrowed.
    SpeciesDetail* zeige(const std::string& id, const std::string& zustand) {
        auto d = std::make_unique<SpeciesDetail>();
        d->species = welt.content->fish(id);
        d->state = zustand;
        auto* detail = add(std::move(d));
        settle();
        return detail;
    }
    std::string text(SpeciesDetail* d, const std::string& name) {
        auto* l = suche<engine::Label>(d, name);
        return l ? l->text() : "<none>";
    }
    engine::Label* label(SpeciesDetail* d, const std::string& name) {
        return suche<engine::Label>(d, name);
    }
    // The best photo of a species, and its index entry naming a level.
    void bestes_foto(const std::string& id, const std::string& welt_id, bool leer = false) {
        // The folder has to exist before the picture and the index are written. With leer the
        // picture is a file of zero bytes, while the index still names the level. The index holds
        // just this one id, so a later call can move the same species to another level.
        std::filesystem::create_directories(nutzer.path() / FotoAlbum::ARTEN);
        const auto datei = FotoAlbum::art_pfad(id);
        if (leer)
            engine::write_text(datei, "");
        else
            ASSERT_TRUE(engine::ImageCodec::save_jpeg(
                engine::Image(64, 40, engine::Pixel{20, 120, 200, 255}), datei, 0.86));
        engine::write_text(nutzer.path() / FotoAlbum::ARTEN_INFO,
                           engine::to_json_text(Value{{id, {{"welt", welt_id}}}}));
    }
};

TEST_F(SpeciesDetailTest, AnUnknownSpeciesRevealsOnlyItsRarityAndSilhouette) {
    auto* d = zeige("e", "unbekannt");
    EXPECT_EQ(text(d, "titel"), engine::tr("UI_UNKNOWN_NAME"));
    EXPECT_EQ(label(d, "seltenheit")->theme_color("font_color"), UiTheme::MUTED);
    EXPECT_EQ(suche<CodexThumb>(d, "bild")->state, "unbekannt");
    EXPECT_EQ(text(d, "status"), engine::tr("UI_NOT_DISCOVERED"));
    // These nodes must be absent altogether; an empty label under one of the names would fail the
    // test.
    for (const char* fehlt : {"meisterschaft", "groesse", "tiefe", "foto_titel"})
        EXPECT_EQ(d->find_child(fehlt), nullptr) << fehlt;
}

TEST_F(SpeciesDetailTest, ASightedSpeciesShowsWhereAndItsSizeButNoMastery) {
    gesichtet("e", "riff_1");
    auto* d = zeige("e", "gesichtet");
    EXPECT_EQ(text(d, "titel"), engine::tr("FISH_e"));
    EXPECT_EQ(suche<CodexThumb>(d, "bild")->state, "gesichtet");
    EXPECT_FALSE(suche<CodexThumb>(d, "bild")->klein);
    EXPECT_EQ(text(d, "status"),
              engine::tr("UI_SIGHTED_IN", {{"world", engine::tr("WELT_RIFF_1")}}));
    // Size and depth are already shown for a sighting, while the mastery line has to wait for a
    // photo.
    EXPECT_EQ(text(d, "groesse"), engine::tr("UI_DETAIL_SIZE", {{"cm", 40}}));
    EXPECT_EQ(text(d, "tiefe"), engine::tr("UI_DETAIL_DEPTH", {{"from", 0}, {"to", 100}}));
    EXPECT_EQ(d->find_child("meisterschaft"), nullptr);
}

TEST_F(SpeciesDetailTest, APhotographedSpeciesAtMasteryZeroShowsItsLineInBronze) {
    fotografiert("e", "gold", 2);
    auto* d = zeige("e", "foto");
    EXPECT_EQ(text(d, "meisterschaft"), Meisterschaft::zeile(*welt.content->fish("e")));
    // At mastery zero the line borrows the colour of level 1 and has none of its own.
    EXPECT_EQ(label(d, "meisterschaft")->theme_color("font_color"), Meisterschaft::farbe(1));
    EXPECT_EQ(text(d, "status"),
              engine::tr("UI_PHOTO_COUNT", {{"grade", engine::tr("GRADE_GOLD")}, {"count", 2}}));
}

TEST_F(SpeciesDetailTest, TheBestPhotoShowsWithItsLevelsBiomeAndAnEmptyFileCountsAsNone) {
    fotografiert("e");
    bestes_foto("e", "wald_1");
    auto* d = zeige("e", "foto");
    EXPECT_NE(d->foto(), nullptr);
    EXPECT_NE(d->teilen_knopf(), nullptr);
    EXPECT_EQ(text(d, "foto_titel"), engine::tr("FOTO_DEIN_BESTES"));
    EXPECT_EQ(d->foto_biom(), "wald");

    // A level the content no longer holds, or none, gives the coral reef's frames.
    for (const char* welt_id : {"weg_3", ""}) {
        // The detail stays open while the index is rewritten, and no frame runs in between:
        // foto_biom() has to follow the index at the time of the call, as it answered "wald" just
        // before.
        bestes_foto("e", welt_id);
        EXPECT_EQ(d->foto_biom(), SpeciesDetail::STANDARD_BIOM) << welt_id;
    }
    bestes_foto("e", "riff_1", true);
    // A second detail is opened here, as the first one already holds the good photo.
    EXPECT_EQ(zeige("e", "foto")->foto(), nullptr);
}

TEST_F(SpeciesDetailTest, ATapOnTheBestPhotoOrTheShareButtonOpensThePhotoViewOnce) {
    fotografiert("e");
    bestes_foto("e", "wald_1");
    auto* d = zeige("e", "foto");
    tippe(d->foto());
    auto* ansicht = dynamic_cast<FotoAnsicht*>(d->foto_ansicht());
    ASSERT_NE(ansicht, nullptr);
    EXPECT_EQ(ansicht->parent(), d);
    EXPECT_EQ(ansicht->biom, "wald");
    EXPECT_EQ(ansicht->beschriftung, engine::tr("FISH_e"));
    EXPECT_EQ(ansicht->titel, engine::tr("FISH_e"));
    // A second request while the view is open must keep the same view and not stack another on
    // top.
    d->foto_oeffnen();
    EXPECT_EQ(d->foto_ansicht(), ansicht);

    // Closing the detail takes the view with it.
    engine::ObjectRef<engine::Node> ref(ansicht);
    d->schliessen();
    // The check waits for a frame, so the nodes need not vanish within schliessen() itself. The
    // reference turns false once its node is gone, where a plain pointer would dangle.
    frame();
    EXPECT_FALSE(ref);
    auto* zweites = zeige("e", "foto");
    tippe(zweites->teilen_knopf());
    EXPECT_NE(zweites->foto_ansicht(), nullptr);
}

TEST_F(SpeciesDetailTest, WithoutASpeciesItLogsAndClosesAndAPressOnTheDimClosesIt) {
    engine::LogCapture log;
    // Added directly and not through zeige(), which would fill in a species. The reference allows
    // the check after the detail has removed itself.
    engine::ObjectRef<SpeciesDetail> leer(add<SpeciesDetail>());
    frame();
    EXPECT_FALSE(leer);
    EXPECT_FALSE(log.lines().empty());

    engine::ObjectRef<SpeciesDetail> d(zeige("a", "unbekannt"));
    // This point lies on the dim: the panel ends at 1080 - 40 - 8 = 1032 at the lowest, and the
    // press is at 1060.
    press({130, 1060});
    frame();
    EXPECT_FALSE(d);
}

// The view is never narrower than 1920 units, so the panel always gets its
// full width; a long profile scrolls inside it.
TEST_F(SpeciesDetailTest, ThePanelKeepsItsWidthInsideTheSafeAreaAndItsContentScrolls) {
    fotografiert("e");
    bestes_foto("e", "riff_1");
    auto* d = zeige("e", "foto");
    const engine::Rect2 r = d->panel()->global_rect();
    EXPECT_EQ(r.size.x, SpeciesDetail::BREITE);
    EXPECT_NEAR(r.center().x, 960, 1);
    // The panel has to stay between y 20 and y 1032, at most 1012 high, so a longer profile can
    // only fit by scrolling.
    EXPECT_GE(r.position.y, 12 + 8);
    EXPECT_LE(r.end().y, 1080 - 40 - 8);
}

}  // namespace
}  // namespace glimmaro::test
