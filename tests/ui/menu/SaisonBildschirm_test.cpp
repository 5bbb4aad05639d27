/*
 * Checks the season page, from its plain rules up to whole claims made by tapping the track. The
 * fixture writes a small season, loads it and puts 2500 points into the save; oeffnen() then adds
 * the page, and tippen_bei() presses points on its stage. A claim is booked in the game state at
 * once, while the counter on the strip follows when the flying pieces have landed, so tests read
 * both and let frames pass in between.
 */
#include "ui/menu/SaisonBildschirm.h"

#include <gtest/gtest.h>

#include "MenuFixture.h"
#include "economy/SaisonPass.h"
#include "engine/gui/Label.h"
#include "engine/gui/ProgressBar.h"
#include "engine/gui/ScrollContainer.h"
#include "engine/render/GlContext.h"
#include "engine/render/TextureCache.h"
#include "ui/Bilder.h"
#include "ui/EinsteigerTour.h"
#include "ui/menu/BelohnungsFlug.h"
#include "ui/menu/SaisonBelohnung.h"
#include "ui/menu/SaisonSchiene.h"

namespace glimmaro::test {
namespace {

using engine::Value;
using engine::Vec2;

// Width of one tier's column on the stage. The middle of tier n lies at (n - 0.5) * S, which the
// rail and the tap checks build on.
constexpr double S = SaisonBildschirm::SPALTE;

// Four tiers of 1000 points; 2500 points reach tier 2.
Value saison() {
    // Shells, claimed by the tap alone, and pictures, which open a card first, each appear in a
    // reached tier (1) and in an unreached one (4), so both ways can be tested on either side.
    return Value::parse(R"({
        "beginn": "2026-12-01", "ende": "2027-03-14", "punkte_je_stufe": 1000,
        "name_key": "SEASON_TEST",
        "stufen": [
            {"stufe": 1, "frei": {"art": "muscheln", "menge": 200},
                         "club": {"art": "profilbild", "menge": 1, "bild": "profil_x"}},
            {"stufe": 2, "frei": {"art": "booster", "menge": 2, "stufe_art": "pro"},
                         "club": {"art": "prisma", "menge": 1}},
            {"stufe": 3, "frei": {"art": "deko", "menge": 1, "stueck": "ring"},
                         "club": {"art": "booster", "menge": 1, "stufe_art": "super"}},
            {"stufe": 4, "frei": {"art": "muscheln", "menge": 59},
                         "club": {"art": "profilbild", "menge": 1, "bild": "profil_y"}}
        ]
    })");
}

struct SaisonTest : MenuFixture {
    SaisonBildschirm* seite = nullptr;
    // Pieces fly only with a picture, and pictures need GL.
    std::unique_ptr<engine::GlContext> gl = engine::GlContext::create();

    void SetUp() override {
        // The constructor has already run by now, with or without a context; the skip keeps the
        // test body from running.
        if (!gl)
            GTEST_SKIP() << "no OpenGL 3.3 context on this machine";
    }
    // The destructor's body runs before the members are destroyed, so the picture cache is dropped
    // while gl still exists.
    ~SaisonTest() override { Registry::reset(Bilder::kName); }

    SaisonTest() {
        Registry::set(Bilder::kName, std::make_unique<engine::TextureCache>());
        welt.season("2026-12", saison());
        inhalt("strandhaus.json",
               Value::parse(R"({"deko_stuecke": [{"id": "ring", "name_key": "DEKO_RING"}]})"));
        // Season and beach house files must be in place before laden() reads them. The save's
        // entries are set after it, on the state it has loaded.
        laden();
        welt.daten()["saison"] = Value{{"id", "2026-12"}, {"punkte", 2500}, {"abgeholt", {}}};
        welt.daten()[EinsteigerTour::FELD] = Value{{SaisonBildschirm::TOUR_ID, true}};
        picture("ui_muschel", 40, 40);
    }

    SaisonBildschirm* oeffnen() {
        seite = add<SaisonBildschirm>();
        settle();
        return seite;
    }
    // A press and release on the stage, `weg` apart.
    void tippen_bei(Vec2 punkt, Vec2 weg = {}) {
        // punkt counts from the stage's corner, wherever scrolling has moved it. The corner is
        // read once before the press, so weg is exactly the distance between press and release.
        const Vec2 o = seite->buehne()->global_position();
        press(o + punkt);
        release(o + punkt + weg);
    }
    Vec2 mitte(int nummer, bool club) const {
        // The club row lies above the free row. Tier 1 has its middle at S / 2, tier 4 at 3.5 * S.
        return {(nummer - 1) * S + S / 2, club ? 84.0 : 382.0};
    }
    std::string zustand(int nummer, const char* bahn) {
        auto* f = seite->feld(nummer, bahn);
        // A missing tile gives an empty text, so the comparison fails with a readable message
        // instead of a null access.
        return f ? engine::as_text(f->get_meta("zustand")) : "";
    }
    std::string zahl(const char* konto) { return seite->konto_zahl(konto)->text(); }
    void sekunden(double s) {
        // Counts 60 frames to the second and drops a part of a frame: 0.3 gives 18 frames.
        for (int i = 0; i < static_cast<int>(s * 60); ++i)
            frame();
    }
};

TEST(SaisonRegeln, RailFillsToTheReachedNodeAndNeverPastTheLast) {
    struct Fall {
        std::int64_t stufe;
        double fortschritt;
        std::int64_t anzahl;
        double bis;
    };
    // The results fit (stufe - 0.5 + fortschritt) * S, held between 0 and the middle of the last
    // tier. Tier 2 at 0.5 gives 2.0 * S, tier 0 at 0.4 would be negative and gives 0, and tier 9
    // of 4 stops at 3.5 * S.
    const Fall faelle[] = {
        {0, 0.0, 4, 0.0},     {0, 0.4, 4, 0.0},     {1, 0.0, 4, 0.5 * S},
        {2, 0.5, 4, 2.0 * S}, {4, 1.0, 4, 3.5 * S}, {9, 1.0, 4, 3.5 * S},
        {0, 0.0, 0, 0.0},     {3, 0.5, 0, 0.0},  // no tiers: no rail, no turned clamp
    };
    for (const Fall& f : faelle)
        EXPECT_DOUBLE_EQ(SaisonBildschirm::schiene_bis(f.stufe, f.fortschritt, f.anzahl), f.bis)
            << f.stufe << " of " << f.anzahl;
}

TEST(SaisonRegeln, RewardsFlyAsManyPiecesAsTheirSize) {
    struct Fall {
        const char* art;
        std::int64_t menge;
        int stuecke;
    };
    // The number of pieces stays between 1 and 8: 300 and 10000 shells both give 8, and an amount
    // of 0 still sends one piece.
    const Fall faelle[] = {{"muscheln", 59, 4},    {"muscheln", 120, 5}, {"muscheln", 300, 8},
                           {"muscheln", 10000, 8}, {"prisma", 1, 1},     {"prisma", 12, 8},
                           {"booster", 0, 1}};
    for (const Fall& f : faelle)
        EXPECT_EQ(SaisonBelohnung::stuecke(Value{{"art", f.art}, {"menge", f.menge}}), f.stuecke)
            << f.art << " " << f.menge;
}

TEST_F(SaisonTest, RewardsAreShownAsTheyAre) {
    // The expected names come from the German texts. DEKO_RING is compared as a bare key, and a
    // piece the beach house file does not list falls back to its amount. A negative amount is
    // shown as zero.
    deutsch();
    struct Fall {
        const char* belohnung;
        std::string text;
        const char* ziel;
    };
    const Fall faelle[] = {
        {R"({"art": "muscheln", "menge": 130})", "×130", "muscheln"},
        {R"({"art": "booster", "menge": 3})", "×3", "booster_klein"},
        {R"({"art": "booster", "menge": 2, "stufe_art": "pro"})", "Frischfutter ×2", "booster_pro"},
        // Super food is super food, though the strip has no box for it.
        {R"({"art": "booster", "menge": 1, "stufe_art": "super"})", "Festmahl ×1", ""},
        {R"({"art": "profilbild", "bild": "profil_x"})", "Neues Profilbild", ""},
        {R"({"art": "deko", "menge": 1, "stueck": "ring"})", "DEKO_RING", ""},
        {R"({"art": "deko", "menge": 1, "stueck": "fehlt"})", "×1", ""},
        {R"({"art": "muscheln", "menge": -40})", "×0", "muscheln"},
    };
    for (const Fall& f : faelle) {
        const Value b = Value::parse(f.belohnung);
        EXPECT_EQ(SaisonBelohnung::text(b), f.text) << f.belohnung;
        EXPECT_EQ(SaisonBelohnung::ziel(b), f.ziel) << f.belohnung;
    }
    // Without a picture of its own, super food borrows the small booster's. Once that picture
    // exists, the same call gives its own name, so the first answer is not kept.
    EXPECT_EQ(
        SaisonBelohnung::bild_name(Value::parse(R"({"art": "booster", "stufe_art": "super"})")),
        "ui_booster_klein");
    picture("ui_booster_super");
    EXPECT_EQ(
        SaisonBelohnung::bild_name(Value::parse(R"({"art": "booster", "stufe_art": "super"})")),
        "ui_booster_super");
}

TEST_F(SaisonTest, HeaderTilesAndRailShowTheSeasonsState) {
    oeffnen();
    EXPECT_EQ(seite->titel()->text(), "SEASON_TEST");
    // 2500 points at 1000 a tier make tier 2 with 500 over. The bar is therefore half full, and
    // the rail is filled half a column past the middle of tier 2, to 2.0 * S.
    EXPECT_DOUBLE_EQ(seite->balken()->value(), 0.5);
    EXPECT_EQ(zustand(1, "frei"), "abholbar");
    EXPECT_EQ(zustand(2, "club"), "abholbar");
    EXPECT_EQ(zustand(3, "frei"), "offen");
    EXPECT_DOUBLE_EQ(seite->schiene()->gefuellt_bis, 2.0 * S);
    EXPECT_DOUBLE_EQ(seite->schiene()->ende, 3.5 * S);
    EXPECT_EQ(seite->buehne()->size(), (Vec2{4 * S, SaisonBildschirm::BAHN_HOEHE}));
    // The track reads left to right and opens half a column before the reached tier.
    EXPECT_FALSE(seite->spur()->is_layout_rtl());
    EXPECT_EQ(seite->spur()->h_scroll(),
              std::min(seite->spur()->max_h_scroll(), static_cast<int>(192 + 0.5 * S)));
}

TEST_F(SaisonTest, ATrackAtItsStartOpensUnscrolledAndAnUnnamedSeasonIsTheSeason) {
    Value s = saison();
    s.erase("name_key");
    // The id stays the same, so this season takes the place of the constructor's and needs another
    // laden() to be read. The save entry is then set anew with 0 points. No translations are
    // active here, so the title shows its key.
    welt.season("2026-12", s);
    laden();
    welt.daten()["saison"] = Value{{"id", "2026-12"}, {"punkte", 0}};
    oeffnen();
    EXPECT_EQ(seite->titel()->text(), "UI_SEASON");
    EXPECT_EQ(seite->spur()->h_scroll(), 0);
    EXPECT_DOUBLE_EQ(seite->schiene()->gefuellt_bis, 0);
}

TEST_F(SaisonTest, TapsActOnTheColumnTheyFallIn) {
    // The cases below place the limit for a tap: a release 6 px from the press still counts, one
    // 15 px away does not.
    oeffnen();
    // 15 px between press and release is a swipe.
    tippen_bei(mitte(1, false), {15, 0});
    EXPECT_EQ(zustand(1, "frei"), "abholbar");
    // The band between the rows does nothing.
    tippen_bei({S / 2, 250});
    EXPECT_EQ(seite->karte(), nullptr);
    // Beside the tile, still in its column: claims the shells without a card.
    tippen_bei({4, 382}, {6, 0});
    EXPECT_EQ(seite->karte(), nullptr);
    EXPECT_EQ(zustand(1, "frei"), "abgeholt");
    EXPECT_EQ(gs().shells(), 200);
    // An unreached shells tile does nothing; an unreached picture opens its card, without a claim.
    tippen_bei(mitte(4, false));
    EXPECT_EQ(gs().shells(), 200);
    EXPECT_EQ(seite->karte(), nullptr);
    tippen_bei(mitte(4, true));
    ASSERT_NE(seite->karte(), nullptr);
    // The card of an unreached reward can be closed, but it has no button to claim with.
    EXPECT_EQ(suche(seite->karte(), "abholen"), nullptr);
    EXPECT_NE(suche(seite->karte(), "schliessen"), nullptr);
}

TEST_F(SaisonTest, AClaimCountsTheStripUpOnceWhenTheLastPieceLands) {
    gs().add_shells(1000);
    oeffnen();
    tippen_bei(mitte(1, false));
    EXPECT_EQ(gs().shells(), 1200);
    // The strip still shows the balance from before the claim.
    EXPECT_EQ(zahl("muscheln"), "1000");
    auto* flug = suche<BelohnungsFlug>(seite, "BelohnungsFlug");
    ASSERT_NE(flug, nullptr);
    EXPECT_EQ(flug->stueck(), 6);
    EXPECT_EQ(flug->zahl()->text(), "+200");
    // 0.3 s is too short for the last of the six pieces. Two seconds later the counter has caught
    // up and the flight has removed itself.
    sekunden(0.3);
    EXPECT_EQ(zahl("muscheln"), "1000");
    // A second tap on the claimed tile books nothing.
    tippen_bei(mitte(1, false));
    // This tap falls while the pieces are still flying. The balance must stay at 1200 and not
    // become 1400.
    EXPECT_EQ(gs().shells(), 1200);
    sekunden(2.0);
    EXPECT_EQ(zahl("muscheln"), "1200");
    EXPECT_EQ(suche(seite, "BelohnungsFlug"), nullptr);
    EXPECT_TRUE(SaisonPass(gs()).abgeholt(1, SaisonPass::BAHN_FREI));
}

TEST_F(SaisonTest, TheCardClaimsAPictureWithoutPieces) {
    oeffnen();
    tippen_bei(mitte(1, true));
    ASSERT_NE(seite->karte(), nullptr);
    tippe(suche(seite->karte(), "abholen"));
    frame();
    EXPECT_EQ(seite->karte(), nullptr);
    EXPECT_TRUE(gs().hat_profilbild("profil_x"));
    auto* flug = suche<BelohnungsFlug>(seite, "BelohnungsFlug");
    // A picture has no box on the strip to fly to. The flight node still appears, but just for its
    // text, with no piece under way.
    ASSERT_NE(flug, nullptr);
    EXPECT_EQ(flug->unterwegs(), 0);
    EXPECT_EQ(flug->zahl()->text(), "UI_SEASON_AVATAR");
    EXPECT_EQ(zustand(1, "club"), "abgeholt");
}

TEST_F(SaisonTest, AFlightWhoseTargetOrPageGoesStopsQuietly) {
    oeffnen();
    tippen_bei(mitte(1, false));
    // The strip box goes mid-flight: the pieces land, nothing pulses, nothing breaks.
    engine::Control* box = seite->konto_box("muscheln");
    // Takes the flight's target away while pieces are in the air. The flight still has to finish
    // and leave the page.
    box->parent()->remove_child(box);
    sekunden(2.0);
    EXPECT_EQ(suche(seite, "BelohnungsFlug"), nullptr);

    // The page goes mid-flight: the claim stays booked.
    tippen_bei(mitte(2, true));
    sekunden(0.2);
    tree.root()->remove_child(seite);
    // The pointer is cleared because the page is gone. The claim is read from the game state,
    // which outlives the page.
    seite = nullptr;
    sekunden(2.0);
    SaisonPass pass(gs());
    EXPECT_TRUE(pass.abgeholt(2, SaisonPass::BAHN_CLUB));
    EXPECT_EQ(gs().prisma_shells(), 1);
}

TEST_F(SaisonTest, CountUpStopsWhenItsLabelGoes) {
    oeffnen();
    engine::Label* l = seite->konto_zahl("prisma");
    // Started straight on a label, with no claim behind it, so the counting is tested by itself.
    BelohnungsFlug::hochzaehlen(l, 0, 50);
    sekunden(0.2);
    // The count must be under way at this point, or taking the label away would not interrupt
    // anything.
    EXPECT_NE(l->text(), "0");
    l->parent()->remove_child(l);
    sekunden(1.0);
    // Getting here is the result: a full second of frames has run with the counted label gone.
    SUCCEED();
}

}  // namespace
}  // namespace glimmaro::test
