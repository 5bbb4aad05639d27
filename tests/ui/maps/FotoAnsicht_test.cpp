/*
 * Checks the photo card and the view around it, from layout and frame choice to the shared picture
 * file. FotoTest works without a renderer: it measures the card's hole, plate and font sizes, sets
 * stars to see which frame is preselected or locked, and follows taps on the strip to the hint and
 * the card. TeilenTest adds a canvas, a temporary user folder and a photo source, because sharing
 * draws the card off screen over several frames before it is written and handed to a share sheet.
 * Frames therefore have to be stepped between a press on share and any look at the result.
 */
#include "ui/maps/FotoAnsicht.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>

#include "../../engine/render/GlTestContext.h"
#include "../services/DienstBild.h"
#include "PaketFixture.h"
#include "TestFoto.h"
#include "core/Teilen.h"
#include "engine/core/SceneTree.h"
#include "engine/gui/AspectRatioContainer.h"
#include "engine/gui/BoxContainer.h"
#include "engine/gui/Button.h"
#include "engine/gui/Label.h"
#include "engine/gui/StyleBoxFlat.h"
#include "engine/gui/TextureRect.h"
#include "engine/io/Files.h"
#include "engine/io/Translations.h"
#include "engine/render/Texture.h"
#include "engine/text/Font.h"
#include "gameplay/world/FotoQuelle.h"
#include "progression/Fotorahmen.h"
#include "support/FakeShareSheet.h"
#include "ui/maps/FotoKarte.h"

namespace glimmaro::test {
namespace {

using engine::Rect2;
using engine::Vec2;

// The packaged measures name every real frame; this one has none.
constexpr const char* kOhneMasse = "fotorahmen_nirgends_1";

struct FotoTest : PaketFixture {
    // Builds a card whose frame has no packaged measures, so the default hole and plate apply. The
    // caption has to be set before auffrischen(), which takes it over. At the default size of 1500
    // by 1000 the expected values are plain fractions of those two numbers.
    FotoKarte* karte(const std::string& beschriftung, Vec2 groesse = {1500, 1000}) {
        auto* k = add<FotoKarte>();
        k->rahmen_id = kOhneMasse;
        k->beschriftung = beschriftung;
        k->auffrischen();
        k->set_size(groesse);
        return k;
    }
    // The close counter is optional. When given, it must outlive the view, since the signal
    // handler keeps the bare pointer.
    FotoAnsicht* ansicht(int* zu = nullptr) {
        auto v = std::make_unique<FotoAnsicht>();
        v->titel = "Foto 1";
        v->beschriftung = "Clownfisch";
        if (zu)
            v->geschlossen.connect([zu] { ++*zu; });
        auto* raw = add(std::move(v));
        settle();
        return raw;
    }
    // Gives null when the strip's child is not a button.
    engine::Button* mini(FotoAnsicht* v, int i) {
        return dynamic_cast<engine::Button*>(v->leiste()->child(i));
    }
};

TEST_F(FotoTest, ACardWithoutFramePictureUsesTheDefaultHoleAndPlate) {
    FotoKarte* k = karte("Clownfisch");
    EXPECT_DOUBLE_EQ(k->seitenverhaeltnis(), 1.5);
    const double u = FotoKarte::UEBERSTAND;
    const Rect2 loch = k->foto_halter()->rect();
    // The default hole starts at 0.15 of the width and height and measures 0.7 by 0.6. The photo's
    // holder is larger by UEBERSTAND on each side, so the photo reaches under the frame's edge and
    // leaves no gap.
    EXPECT_NEAR(loch.position.x, (0.15 - u) * 1500, 1e-6);
    EXPECT_NEAR(loch.position.y, (0.15 - u) * 1000, 1e-6);
    EXPECT_NEAR(loch.size.x, (0.7 + 2 * u) * 1500, 1e-6);
    EXPECT_NEAR(loch.size.y, (0.6 + 2 * u) * 1000, 1e-6);
    EXPECT_TRUE(k->foto_halter()->clip_contents());
    // Without a player name the caption takes the whole plate at 0.42.
    EXPECT_FALSE(k->name_zeile()->is_visible());
    const Rect2 tafel = k->beschriftung_zeile()->rect();
    EXPECT_NEAR(tafel.position.x, 0.34 * 1500, 1e-6);
    EXPECT_NEAR(tafel.size.y, 0.12 * 1000, 1e-6);
    // The plate is 0.12 * 1000 = 120 high, and 120 * 0.42 = 50.4 is cut to 50.
    EXPECT_EQ(k->beschriftung_zeile()->theme_font_size(), static_cast<int>(0.12 * 1000 * 0.42));
}

TEST_F(FotoTest, WithAPlayerNameTheCaptionSharesThePlate) {
    spiel.name("  Mira  ");
    FotoKarte* k = karte("Clownfisch");
    ASSERT_TRUE(k->name_zeile()->is_visible());
    // No translation is loaded yet, so the bare key shows. After deutsch() the card needs another
    // auffrischen() to fetch the text, and the blanks around the name are gone.
    EXPECT_EQ(k->name_zeile()->text(), "FOTO_VON");
    deutsch();
    k->auffrischen();
    EXPECT_EQ(k->name_zeile()->text(), "Foto: Mira");
    const int gross = k->beschriftung_zeile()->theme_font_size();
    // With two lines on the plate the caption's limit falls from 50 to 120 * 0.34 = 40.8, cut to
    // 40. The name gets at most 0.8 of the caption's actual size, so it shrinks along with a long
    // caption.
    EXPECT_LE(gross, static_cast<int>(0.12 * 1000 * 0.34));
    EXPECT_LE(k->name_zeile()->theme_font_size(), static_cast<int>(0.8 * gross));
    const Rect2 tafel{0.34 * 1500, 0.8 * 1000, 0.32 * 1500, 0.12 * 1000};
    // The plate spans 800 to 920: the caption starts at 800 + 0.14 * 120 = 816.8 and the name ends
    // at 800 + 0.88 * 120 = 905.6.
    EXPECT_NEAR(k->beschriftung_zeile()->rect().position.y, tafel.position.y + 0.14 * tafel.size.y,
                1e-6);
    EXPECT_NEAR(k->name_zeile()->rect().end().y, tafel.position.y + 0.88 * tafel.size.y, 1e-6);
}

TEST_F(FotoTest, ALongCaptionShrinksToFitThePlateButNotBelowTen) {
    // The caption may use 0.86 of the plate's width, here 0.86 * 480 = 412.8.
    const double breite = 0.86 * 0.32 * 1500;
    for (const std::string text : {"Blaupunkt-Stechrochen im Seegras",
                                   "Ein sehr, sehr langer Name eines Fisches, der nie passt"}) {
        FotoKarte* k = karte(text);
        const int g = k->beschriftung_zeile()->theme_font_size();
        EXPECT_GE(g, FotoKarte::SCHRIFT_MIN) << text;
        EXPECT_LT(g, static_cast<int>(0.12 * 1000 * 0.42)) << text;
        // Above the minimum the size must be the largest that fits: g stays within the width and g
        // + 1 does not. At the minimum the text may be wider than the plate, so the width is not
        // checked.
        if (g > FotoKarte::SCHRIFT_MIN) {
            EXPECT_LE(schrift->width(text, g), breite) << text;
            EXPECT_GT(schrift->width(text, g + 1), breite) << text;
        }
    }
    // On a card of 300 by 200 the plate is only 24 high, and the size still does not drop below
    // the minimum.
    EXPECT_EQ(karte("Ein sehr, sehr langer Name eines Fisches, der nie passt", {300, 200})
                  ->beschriftung_zeile()
                  ->theme_font_size(),
              FotoKarte::SCHRIFT_MIN);
}

TEST_F(FotoTest, TheBestUnlockedFrameIsPreselected) {
    struct Fall {
        int riff;      // stars in the coral reef, three to a level
        int anderswo;  // stars of the mangrove levels
        const char* erwartet;
    };
    // The reef has 6 levels with 18 stars, all biomes together 90. The third case has 3 + 24 = 27
    // stars, which is 30 % of all, but the reef is below the 9 its second stage needs, so the
    // overall frame wins. The last case has every star.
    for (const Fall f : {Fall{0, 0, "fotorahmen_korallenriff_1"},
                         // Half the reef and 30 % of all: biome 2 (rank 4) beats overall 1 (3).
                         Fall{9, 18, "fotorahmen_korallenriff_2"},
                         Fall{3, 24, "fotorahmen_gesamt_1"}, Fall{18, 72, "fotorahmen_gesamt_3"}}) {
        // The game lives on from case to case, and the next loop only sets the first levels.
        // Without this reset the third case would keep 9 reef stars from the second and preselect
        // the wrong frame.
        for (const auto& w : spiel.state->biome_worlds("korallenriff"))
            spiel.sterne(w->id, 0);
        for (int i = 1; i <= f.riff / 3; ++i)
            spiel.sterne("korallenriff_" + std::to_string(i), 3);
        int rest = f.anderswo;
        for (const char* biom : {"mangroven", "arktis", "hochsee", "tiefsee"})
            for (const auto& w : spiel.state->biome_worlds(biom)) {
                // Hands out the stars three to a level until none are left. Later levels get 0,
                // which also clears what the case before had set.
                spiel.sterne(w->id, std::min(rest, 3));
                rest -= std::min(rest, 3);
            }
        FotoAnsicht* v = ansicht();
        EXPECT_EQ(v->rahmen(), f.erwartet) << f.riff << " " << f.anderswo;
        EXPECT_EQ(v->karte()->rahmen_id, f.erwartet);
        v->schliessen();
        frame();
    }
}

TEST_F(FotoTest, ALockedFrameTellsItsConditionAnOpenOneBecomesTheCard) {
    deutsch();
    spiel.biom_sterne("korallenriff", 2);  // 12 of 18: stage 2 open, stage 3 at 15
    FotoAnsicht* v = ansicht();
    // The three reef frames come first, at 0 to 2, then the three overall ones at 3 to 5.
    ASSERT_EQ(v->leiste()->child_count(), 6);
    EXPECT_EQ(v->rahmen(), "fotorahmen_korallenriff_2");
    EXPECT_EQ(v->hinweis()->text(), engine::tr("FOTO_RAHMEN_WAEHLEN"));
    EXPECT_NE(mini(v, 2)->find_child("schloss"), nullptr);
    EXPECT_EQ(mini(v, 0)->find_child("schloss"), nullptr);

    // A tap on a locked frame changes only the hint; the chosen frame stays.
    tippe(mini(v, 2));
    EXPECT_EQ(v->rahmen(), "fotorahmen_korallenriff_2");
    EXPECT_EQ(
        v->hinweis()->text(),
        engine::tr("FOTO_RAHMEN_BIOM", {{"sterne", 15}, {"hat", 12}, {"biom", "Korallenriff"}}));
    tippe(mini(v, 4));  // overall stage 2: 54 of 90
    EXPECT_EQ(v->hinweis()->text(),
              engine::tr("FOTO_RAHMEN_GESAMT", {{"sterne", 54}, {"hat", 12}}));

    tippe(mini(v, 0));
    frame();
    EXPECT_EQ(v->rahmen(), "fotorahmen_korallenriff_1");
    EXPECT_EQ(v->karte()->rahmen_id, "fotorahmen_korallenriff_1");
    EXPECT_EQ(v->hinweis()->text(), engine::tr("FOTO_RAHMEN_WAEHLEN"));
    // The cast gives null if a frame button uses another kind of style box, hence the check before
    // the border is read.
    auto stil = [&](int i) {
        return std::dynamic_pointer_cast<engine::StyleBoxFlat>(
            mini(v, i)->theme_stylebox("normal"));
    };
    ASSERT_TRUE(stil(0) && stil(1));
    EXPECT_EQ(stil(0)->border_width.left, 3);
    EXPECT_EQ(stil(0)->border_color, UiTheme::BRASS);
    // Only the chosen frame has a border; the others have width 0 and a fully transparent
    // background.
    EXPECT_EQ(stil(1)->border_width.left, 0);
    EXPECT_EQ(stil(1)->bg_color.a, 0.0f);
}

TEST_F(FotoTest, OnlyTheCloseButtonClosesTheView) {
    int zu = 0;
    FotoAnsicht* v = ansicht(&zu);
    EXPECT_EQ(v->layer(), FotoAnsicht::EBENE);
    // Becomes empty once the view is freed, so it can be asked safely where the raw pointer
    // cannot.
    engine::ObjectRef<FotoAnsicht> ref(v);
    tap({960, 300});
    frame();
    EXPECT_TRUE(ref);
    auto* knopf = dynamic_cast<engine::Button*>(v->find_child("schliessen"));
    ASSERT_NE(knopf, nullptr);
    EXPECT_EQ(knopf->get_meta("ton"), "fenster_zu");
    tippe(knopf);
    // A second close before the next frame must not send the signal again. The call relies on the
    // view outliving the tap until frame() runs.
    v->schliessen();
    frame();
    EXPECT_FALSE(ref);
    EXPECT_EQ(zu, 1);
}

TEST_F(FotoTest, ACardThatCannotBeDrawnIsReportedAsNotSaved) {
    // No renderer: nothing is drawn, nothing is written.
    deutsch();
    FotoAnsicht* v = ansicht();
    tippe(v->teilen_knopf());
    // The share is still under way right after the press; it ends during the frames that settle()
    // runs.
    EXPECT_TRUE(v->teilt());
    settle();
    EXPECT_FALSE(v->teilt());
    EXPECT_EQ(v->hinweis()->text(), engine::tr("FOTO_NICHT_GESPEICHERT"));
    EXPECT_FALSE(std::filesystem::exists(user.path() / Teilen::DATEI));
}

// Sharing draws the card off screen, which needs the renderer.
struct TeilenTest : DienstBildTest {
    TempDir user;
    std::unique_ptr<PaketSpiel> spiel;
    void SetUp() override {
        DienstBildTest::SetUp();
        // A skip in the base class only leaves the base SetUp, so it has to be asked for here
        // before the canvas is used.
        if (IsSkipped())
            return;
        engine::DataRoots::set_user(user.path());
        spiel = std::make_unique<PaketSpiel>();
        // The source holds the canvas as a bare pointer. TearDown therefore removes it from the
        // registry before the base class cleans up.
        Registry::set(std::make_unique<FotoQuelle>(canvas.get()));
    }
    // GoogleTest calls this after a skipped SetUp too, when spiel is still null; reset() allows
    // for that. The rename switch is global and is turned off here so that a test that stops early
    // cannot pass it on to the next.
    void TearDown() override {
        Registry::reset(FotoQuelle::kName);
        Registry::reset(Teilen::kBlatt);
        engine::set_fail_renames_for_tests(false);
        spiel.reset();
        DienstBildTest::TearDown();
    }

    // Presses share in a view and runs `frames` frames before it closes the
    // view (`schliessen`) or leaves it open; gives the hint shown at the end
    // and what `erwartet` says it should be, both in the view's language.
    struct Hinweis {
        std::string gezeigt;
        std::string erwartet;
    };
    Hinweis teilen(const std::function<std::string()>& erwartet, int frames = 0,
                   bool schliessen = false) {
        Hinweis h;
        aufnehmen("foto_teilen", "de", [&](engine::Node& wurzel) {
            auto v = std::make_unique<FotoAnsicht>();
            v->titel = "Foto 2";
            v->beschriftung = "Clownfisch";
            // A view that closes is freed while the tree is stepped, so it is held by a reference
            // that can be asked afterwards.
            engine::ObjectRef<FotoAnsicht> ansicht(wurzel.add_child(std::move(v)));
            ansicht->teilen_knopf()->pressed.emit();
            engine::SceneTree* tree = wurzel.get_tree();
            for (int i = 0; i < frames; ++i)
                tree->step(1.0 / 60.0);
            if (schliessen)
                ansicht->schliessen();
            // Four more frames let the share finish, or let a closed view be freed, before the
            // hint is read.
            for (int i = 0; i < 4; ++i)
                tree->step(1.0 / 60.0);
            // An empty text means that the view no longer exists.
            h.gezeigt = ansicht ? ansicht->hinweis()->text() : "";
            // Called in here, after the share, because the language set for the picture applies
            // and the text may depend on what has been written.
            h.erwartet = erwartet ? erwartet() : "";
        });
        return h;
    }
};

TEST_F(TeilenTest, WithoutAShareSheetThePictureIsWrittenAndItsPathShown) {
    const auto h = teilen([] {
        return engine::tr("FOTO_GESPEICHERT", {{"pfad", Teilen::gespeichert_unter()}});
    });
    EXPECT_EQ(h.gezeigt, h.erwartet);
    const auto datei = user.path() / Teilen::DATEI;
    ASSERT_TRUE(std::filesystem::exists(datei));
    const auto bild = engine::ImageCodec::load_file(datei);
    ASSERT_TRUE(bild);
    EXPECT_EQ(bild->width(), FotoKarte::BILD_BREITE);
    // The height follows from the card's ratio of 1.5, rounded to whole pixels.
    EXPECT_EQ(bild->height(), static_cast<int>(std::round(FotoKarte::BILD_BREITE / 1.5)));
}

TEST_F(TeilenTest, AShareSheetGetsTheWrittenPictureAndTheTitle) {
    // The registry owns the sheet. The pointer kept here is valid until TearDown resets the entry.
    auto* blatt =
        Registry::set<platform::ShareSheet>(Teilen::kBlatt, std::make_unique<FakeShareSheet>());
    // With a sheet no path is shown; the hint stays at the invitation to choose a frame.
    const auto h = teilen([] { return engine::tr("FOTO_RAHMEN_WAEHLEN"); });
    EXPECT_EQ(h.gezeigt, h.erwartet);
    auto& shares = static_cast<FakeShareSheet*>(blatt)->shares;
    ASSERT_EQ(shares.size(), 1u);
    // The file must already be on disk when the sheet is called, not just at the end of the test.
    EXPECT_TRUE(shares[0].file_existed);
    EXPECT_EQ(shares[0].title, "Foto 2");
    EXPECT_EQ(shares[0].text, Teilen::TEXT);
}

TEST_F(TeilenTest, APictureThatCouldNotBeWrittenIsNeverCalledSaved) {
    auto* blatt =
        Registry::set<platform::ShareSheet>(Teilen::kBlatt, std::make_unique<FakeShareSheet>());
    // Makes the write fail at its rename. The switch has to stay on during the whole share, so it
    // is turned off only in the callback that teilen() runs after the last frame.
    engine::set_fail_renames_for_tests(true);
    const auto h = teilen([] {
        // The screenshot of the view is written after this.
        engine::set_fail_renames_for_tests(false);
        return engine::tr("FOTO_NICHT_GESPEICHERT");
    });
    EXPECT_EQ(h.gezeigt, h.erwartet);
    EXPECT_TRUE(static_cast<FakeShareSheet*>(blatt)->shares.empty());
    EXPECT_FALSE(std::filesystem::exists(user.path() / Teilen::DATEI));
}

TEST_F(TeilenTest, AShareUnderWayIsDroppedWhenTheViewCloses) {
    // Closes right after the press, with no frame in between, so the share has begun but has drawn
    // nothing. The empty function is allowed, as no hint is compared.
    EXPECT_EQ(teilen({}, 0, true).gezeigt, "");
    EXPECT_FALSE(std::filesystem::exists(user.path() / Teilen::DATEI));
}

// Pictures: the view in each of its six frames (the rest locked for a
// player with stars in the reef only), and the shared card at its size.
TEST_F(TeilenTest, PicturesOfTheSixFramesAndTheSharedCard) {
    spiel->name("Mira");
    for (const std::string sprache : {"de", "ar"}) {
        for (int i = 0; i < 6; ++i) {
            // All stars, so each frame can be chosen; the first picture shows locks.
            for (const auto& w : spiel->content->worlds_in_order())
                spiel->sterne(w->id, i == 0 ? (w->biome == "korallenriff" ? 2 : 0) : 3);
            // Carried out of the callback so that the choice can be checked once the picture is
            // taken.
            std::string rahmen;
            aufnehmen("fotoansicht_" + std::to_string(i + 1), sprache, [&](engine::Node& wurzel) {
                auto v = std::make_unique<FotoAnsicht>();
                v->foto = test_foto_textur(*canvas);
                v->titel = engine::tr("FOTO_TITEL", {{"nummer", 1}});
                // Looked up inside the callback so that the name comes in the language of the
                // picture.
                v->beschriftung = spiel->content->fish("clownfisch")->display_name();
                auto* ansicht = wurzel.add_child(std::move(v));
                if (i > 0)
                    dynamic_cast<engine::Button*>(ansicht->leiste()->child(i))->pressed.emit();
                wurzel.get_tree()->step(1.0 / 60.0);
                rahmen = ansicht->rahmen();
            });
            if (i > 0) {
                // The strip must list the frames in the same order as Fotorahmen::auswahl(), since
                // both are read by the same index.
                EXPECT_EQ(rahmen, engine::as_text(Fotorahmen::auswahl("korallenriff")[i]["id"]));
            }
        }
    }

    engine::Image karte;
    aufnehmen("fotokarte_rechnen", "de", [&](engine::Node& wurzel) {
        FotoKarte::bild_rechnen(wurzel, test_foto_textur(*canvas), "fotorahmen_korallenriff_3",
                                "Clownfisch", [&](engine::Image b) { karte = std::move(b); });
        // The picture arrives through the callback after some frames, so the tree must be stepped
        // while the root still exists.
        for (int i = 0; i < 3; ++i)
            wurzel.get_tree()->step(1.0 / 60.0);
    });
    // Stops here if no picture came, since the pixel read below needs one.
    ASSERT_EQ(karte.width(), FotoKarte::BILD_BREITE);
    EXPECT_EQ(karte.height(), static_cast<int>(std::round(FotoKarte::BILD_BREITE / 1.5)));
    // The reef's coral frame, not the bare blue gradient, surrounds the photo.
    const engine::Pixel rand = karte.get_pixel(karte.width() / 20, karte.height() / 2);
    // The pixel lies 5 % in from the left at half height, outside a hole that starts at 15 %. More
    // red than blue there means that the frame was drawn.
    EXPECT_GT(rand.r, rand.b);
    const auto out = data_dir().parent_path() / "screenshots";
    EXPECT_TRUE(engine::ImageCodec::save_png(karte, out / "fotokarte_1600.png"));
}

}  // namespace
}  // namespace glimmaro::test
