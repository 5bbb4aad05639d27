/*
 * Tests the catalogue window of the beach page: which pieces it offers, at what price, and what a
 * purchase does to the purse and the places. Content is written to a temporary world, the page is
 * opened, and a tap on a plus button, a standing piece or the house brings up the window. The
 * tiles are found by name, as stueck_ or stil_ plus the id. After a purchase the window closes and
 * the page is redrawn, so controls are looked up anew. Sorting and the mixed price are also
 * checked directly through static functions, without a page.
 */
#include "ui/menu/StrandKatalog.h"

#include <gtest/gtest.h>

#include "MenuFixture.h"
#include "engine/gui/Label.h"
#include "engine/gui/PanelContainer.h"
#include "engine/gui/RichTextLabel.h"
#include "engine/gui/ScrollContainer.h"
#include "ui/EinsteigerTour.h"
#include "ui/menu/StrandFenster.h"
#include "ui/menu/StrandhausBildschirm.h"

namespace glimmaro::test {
namespace {

using engine::Value;
using Lage = StrandhausBildschirm::Lage;

// Follows the number in the expected price texts, as in 1000 and then this sign.
constexpr const char* kMuschel = "\xF0\x9F\x90\x9A";

// The offer's label: plain, or rich text once the currency pictures exist.
std::string beschriftung(engine::Control* knopf) {
    // A missing button or label ends as an empty string, because a dynamic_cast of null gives
    // null, so the comparison fails instead of the test crashing.
    engine::Node* l = knopf ? knopf->find_child("beschriftung") : nullptr;
    if (auto* rich = dynamic_cast<engine::RichTextLabel*>(l))
        return rich->plain_text();
    auto* plain = dynamic_cast<engine::Label*>(l);
    return plain ? plain->text() : "";
}

// One house with a single paid stage and two places; the pieces come from the caller, so each test
// decides what the catalogue holds.
Value strand(Value stuecke) {
    Value s = Value::parse(R"({
        "bereiche": [
            {"id": "haus", "platz": {"mitte": 0.5},
             "stufen": [{"bild": "haus_0"},
                        {"bild": "haus_1", "kosten": 300,
                         "stile": [{"id": "standard", "bild": "haus_std"},
                                   {"id": "blau", "bild": "haus_blau", "kosten": 1000}]}]}
        ],
        "deko_plaetze": [{"id": "a", "mitte": 0.3}, {"id": "b", "mitte": 0.7}]
    })");
    s["deko_stuecke"] = std::move(stuecke);
    return s;
}

struct KatalogTest : MenuFixture {
    StrandhausBildschirm* seite = nullptr;

    KatalogTest() {
        // Four seasons; the clock stands in "2026-12".
        for (const char* id : {"2026-06", "2026-09", "2026-12", "2027-03"})
            welt.season(id, Value{{"beginn", std::string(id) + "-01"}, {"stufen", Value::array()}});
        inhalt("strandhaus.json", strand(Value::parse(R"([
            {"id": "ring", "bild": "deko_ring", "kosten": 1000},
            {"id": "korb", "kosten": 150}
        ])")));
        // Loads the world only after seasons and content are written. The tour is then marked as
        // seen, so it does not lie over the page and take the taps.
        laden();
        welt.daten()[EinsteigerTour::FELD] = Value{{StrandhausBildschirm::TOUR_ID, true}};
    }

    // Replaces an earlier page, so a test can change content or save data and open again with the
    // new state.
    void oeffnen() {
        if (seite)
            tree.root()->remove_child(seite);
        seite = add<StrandhausBildschirm>();
        frame();
    }
    StrandFenster* fenster() { return seite->fenster(); }
    engine::Control* kachel(const std::string& name) { return suche(fenster(), name); }
    // A tile can hold two offers: "knopf" for shells alone and "mit_pro" for shells with pro food.
    engine::Button* knopf(const std::string& kachel_name, const char* knopf = "knopf") {
        return suche<engine::Button>(kachel(kachel_name), knopf);
    }
    std::string fussnote(const std::string& kachel_name) {
        auto* l = suche<engine::Label>(kachel(kachel_name), "fussnote");
        return l ? l->text() : "";
    }
    void pro_futter(int n) { gs().add_booster(n, -1.0, GameState::BOOSTER_PRO); }
};

TEST_F(KatalogTest, PiecesFallIntoTheirCategories) {
    // Ownership is looked at before the season: without this line the first piece would count as
    // one of the running season.
    gs().deko_freischalten("besessen");
    struct Fall {
        const char* stueck;
        // Seasons since the piece's own: 0 for the running one, 2 for 2026-06 in December, and -1
        // for a coming, unknown or missing season. Only pieces bound to their season depend on it:
        // 0 is the running season, 1 is hidden, 2 is the bazaar.
        std::int64_t her;
        Lage lage;
    };
    const Fall faelle[] = {
        {R"({"id": "besessen", "saison": "2026-12", "nur_saison": true})", 0, Lage::BESITZT},
        {R"({"id": "immer"})", -1, Lage::KAUFBAR},
        {R"({"id": "frei", "saison": "2026-06"})", 2, Lage::KAUFBAR},
        {R"({"id": "jetzt", "saison": "2026-12", "nur_saison": true})", 0, Lage::LAUFENDE_SAISON},
        {R"({"id": "vorige", "saison": "2026-09", "nur_saison": true})", 1, Lage::VERBORGEN},
        {R"({"id": "alt", "saison": "2026-06", "nur_saison": true})", 2, Lage::BASAR},
        {R"({"id": "spaeter", "saison": "2027-03", "nur_saison": true})", -1, Lage::VERBORGEN},
        {R"({"id": "fremd", "saison": "1999-01", "nur_saison": true})", -1, Lage::VERBORGEN},
        {R"({"id": "", "kosten": 10})", -1, Lage::VERBORGEN},
    };
    for (const Fall& f : faelle) {
        const Value stueck = Value::parse(f.stueck);
        EXPECT_EQ(StrandhausBildschirm::_saisons_her(stueck), f.her) << f.stueck;
        EXPECT_EQ(StrandhausBildschirm::_lage(stueck), f.lage) << f.stueck;
    }
}

TEST_F(KatalogTest, BuyingWithProFoodPlacesMovesAndClearsAPiece) {
    deutsch();
    // The ring costs 1000. 600 shells are too few alone, but two pro foods count 200 each, and 600
    // + 400 pays it exactly, leaving both balances at zero.
    welt.daten()["shells"] = 600;
    pro_futter(2);
    oeffnen();
    tippe(suche(seite->schild_ebene(), "plus_a"));
    ASSERT_NE(fenster(), nullptr);
    EXPECT_TRUE(knopf("stueck_ring")->is_disabled());
    auto* mit_pro = knopf("stueck_ring", "mit_pro");
    ASSERT_NE(mit_pro, nullptr);
    EXPECT_FALSE(mit_pro->is_disabled());
    EXPECT_EQ(beschriftung(mit_pro), std::string("600 ") + kMuschel + " + 2× Frischfutter");
    tippe(mit_pro);
    frame();
    EXPECT_EQ(gs().shells(), 0);
    EXPECT_EQ(gs().booster(GameState::BOOSTER_PRO), 0);
    EXPECT_TRUE(gs().hat_deko("ring"));
    EXPECT_EQ(gs().deko_auf("a"), "ring");
    EXPECT_EQ(fenster(), nullptr);
    EXPECT_NE(suche(seite->bereich_ebene(), "deko_a"), nullptr);

    // Choosing it from the other place moves it there.
    tippe(suche(seite->schild_ebene(), "plus_b"));
    EXPECT_EQ(knopf("stueck_ring")->text(), "Hinstellen");
    EXPECT_EQ(fussnote("stueck_ring"), engine::tr("STRAND_DEKO_BESETZT"));
    // A piece stands in one place at a time, so putting it on b must empty a, which gets its plus
    // button back.
    tippe(knopf("stueck_ring"));
    frame();
    EXPECT_EQ(gs().deko_auf("a"), "");
    EXPECT_EQ(gs().deko_auf("b"), "ring");
    EXPECT_NE(suche(seite->schild_ebene(), "plus_a"), nullptr);

    // Where it stands it is ticked; clearing the place keeps it owned.
    tippe(suche(seite->bereich_ebene(), "deko_b"));
    EXPECT_EQ(knopf("stueck_ring")->text(), "\xE2\x9C\x93");
    EXPECT_TRUE(knopf("stueck_ring")->is_disabled());
    tippe(suche<engine::Button>(fenster(), "leeren"));
    frame();
    EXPECT_EQ(gs().deko_auf("b"), "");
    EXPECT_TRUE(gs().hat_deko("ring"));
    EXPECT_NE(suche(seite->schild_ebene(), "plus_b"), nullptr);
}

TEST_F(KatalogTest, ProFoodPaysAtMostHalfAndNeverBelowFourHundred) {
    deutsch();
    struct Fall {
        int futter;
        std::int64_t preis;
        const char* angebot;  // null: no offer
    };
    // Each food replaces 200 shells, up to half the price. At 1000 that is two, even with four in
    // stock: 1000 - 400 = 600. At 2000 half would allow five, yet the offer stops at three: 2000 -
    // 600 = 1400. Half of 399 is 199.5, less than one food, so there is no offer.
    const Fall faelle[] = {
        {2, 1000, "600 \xF0\x9F\x90\x9A + 2× Frischfutter"},
        {4, 1000, "600 \xF0\x9F\x90\x9A + 2× Frischfutter"},
        {4, 2000, "1400 \xF0\x9F\x90\x9A + 3× Frischfutter"},
        {2, 399, nullptr},
        {0, 1000, nullptr},
    };
    for (const Fall& f : faelle) {
        // Emptied for each case, or the food of the earlier ones would add up and change the
        // offer.
        welt.daten()["booster"] = Value::array();
        pro_futter(f.futter);
        const Value stueck = {{"id", "x"}, {"kosten", f.preis}};
        // The tile is built on its own with an empty callback, since nothing is pressed here; only
        // its texts are read.
        auto kachel = StrandKatalog::_katalog_kachel(stueck, "a", Lage::KAUFBAR, [] {});
        auto* b = suche<engine::Button>(kachel.get(), "mit_pro");
        if (!f.angebot) {
            EXPECT_EQ(b, nullptr) << f.preis;
            continue;
        }
        ASSERT_NE(b, nullptr) << f.preis;
        EXPECT_EQ(beschriftung(b), f.angebot);
        EXPECT_EQ(b->tooltip(), std::string("Jedes Frischfutter zählt wie 200 ") + kMuschel + ".");
    }
}

TEST_F(KatalogTest, NothingIsPaidForAPieceThatIsAlreadyHandedOver) {
    // Enough for either offer: 1000 shells, or 600 with two foods. If both went through, the purse
    // and the food would end at zero.
    welt.daten()["shells"] = 1600;
    pro_futter(2);
    oeffnen();
    tippe(suche(seite->schild_ebene(), "plus_a"));
    engine::Button* kaufen = knopf("stueck_ring");
    engine::Button* mit_pro = knopf("stueck_ring", "mit_pro");
    ASSERT_FALSE(kaufen->is_disabled());
    // Both offers pressed before the window is gone: one purchase.
    kaufen->pressed.emit();
    mit_pro->pressed.emit();
    frame();
    // 1600 - 1000 = 600 with both foods left shows that the first press paid and the second did
    // nothing.
    EXPECT_EQ(gs().shells(), 600);
    EXPECT_EQ(gs().booster(GameState::BOOSTER_PRO), 2);
    EXPECT_TRUE(gs().hat_deko("ring"));
}

TEST_F(KatalogTest, SeasonPiecesShowTheirSeasonOrTheBazaarPrice) {
    inhalt("strandhaus.json", strand(Value::parse(R"([
        {"id": "jetzt", "kosten": 900, "saison": "2026-12", "nur_saison": true},
        {"id": "vorige", "kosten": 400, "saison": "2026-09", "nur_saison": true},
        {"id": "alt", "kosten": 400, "saison": "2026-06", "nur_saison": true}
    ])")));
    pro_futter(3);
    welt.daten()["shells"] = 5000;
    oeffnen();
    tippe(suche(seite->schild_ebene(), "plus_a"));
    // The language is not set here, so the labels show their translation keys.
    EXPECT_EQ(knopf("stueck_jetzt")->text(), "STRAND_DEKO_SAISON");
    EXPECT_TRUE(knopf("stueck_jetzt")->is_disabled());
    EXPECT_EQ(knopf("stueck_jetzt", "mit_pro"), nullptr);
    EXPECT_EQ(fussnote("stueck_jetzt"), "STRAND_DEKO_LAUFEND");
    // One season old: no longer running and not yet in the bazaar, so the piece has no tile.
    EXPECT_EQ(kachel("stueck_vorige"), nullptr);
    // The bazaar asks ten times the listed price: 400 becomes 4000, which leaves 1000 of the 5000
    // shells.
    EXPECT_EQ(knopf("stueck_alt")->text(), std::string("4000 ") + kMuschel);
    EXPECT_EQ(fussnote("stueck_alt"), "STRAND_DEKO_BASAR_HINWEIS");
    tippe(knopf("stueck_alt"));
    frame();
    EXPECT_EQ(gs().shells(), 1000);
    EXPECT_EQ(gs().deko_auf("a"), "alt");
}

TEST_F(KatalogTest, AnEmptyCatalogueStillClearsItsPlace) {
    inhalt("strandhaus.json", strand(Value::array()));
    oeffnen();
    tippe(suche(seite->schild_ebene(), "plus_a"));
    EXPECT_NE(kachel("leer"), nullptr);
    tippe(suche<engine::Button>(fenster(), "leeren"));
    frame();
    // Clearing stores an empty entry for the place instead of leaving it out.
    EXPECT_TRUE(gs().deko_plaetze().contains("a"));
    EXPECT_EQ(gs().deko_auf("a"), "");
}

TEST_F(KatalogTest, ARowWiderThanTheWindowScrolls) {
    Value viele = Value::array();
    for (int i = 0; i < 20; ++i)
        viele.push_back(Value{{"id", "stueck" + std::to_string(i)}, {"kosten", 100}});
    inhalt("strandhaus.json", strand(viele));
    oeffnen();
    tippe(suche(seite->schild_ebene(), "plus_a"));
    // The scroll range is only known once the layout has come to rest.
    settle();
    auto* rolle = suche<engine::ScrollContainer>(fenster(), "rolle");
    ASSERT_NE(rolle, nullptr);
    EXPECT_GT(rolle->max_h_scroll(), 0);
    // The card stays inside the safe area.
    const engine::Rect2 karte = fenster()->karte()->global_rect();
    EXPECT_GE(karte.position.x, 115);
    EXPECT_LE(karte.end().x, 1920 - 115);
}

TEST_F(KatalogTest, StylesAreBoughtWornAndShownOnTheBeach) {
    // There is no picture for the standard style, haus_std. That matters at the end, where the
    // house falls back to the picture of its stage, haus_1.
    picture("haus_1", 40, 40);
    picture("haus_blau", 40, 40);
    // Stage 1 is the last one in this content, so a tap on the house opens the styles instead of
    // the building window.
    welt.daten()["strandhaus"] = Value{{"haus", 1}};
    welt.daten()["shells"] = 1000;
    oeffnen();
    tippe(suche(seite->bereich_ebene(), "bereich_haus"));
    ASSERT_NE(fenster(), nullptr);
    // The standard style counts as worn while none is chosen.
    EXPECT_EQ(knopf("stil_standard")->text(), "\xE2\x9C\x93");
    EXPECT_EQ(knopf("stil_blau")->text(), std::string("1000 ") + kMuschel);
    tippe(knopf("stil_blau"));
    frame();
    EXPECT_EQ(gs().shells(), 0);
    EXPECT_TRUE(gs().hat_stil("blau"));
    EXPECT_EQ(gs().stil_von("haus"), "blau");
    // Looked up again because the purchase has redrawn the page.
    auto* haus = suche(seite->bereich_ebene(), "bereich_haus");
    EXPECT_EQ(engine::as_text(haus->get_meta("bild")), "haus_blau");

    // Wearing an owned style again costs nothing.
    tippe(haus);
    EXPECT_EQ(knopf("stil_standard")->text(), "STRAND_STIL_TRAGEN");
    tippe(knopf("stil_standard"));
    frame();
    EXPECT_EQ(gs().stil_von("haus"), "standard");
    EXPECT_EQ(engine::as_text(suche(seite->bereich_ebene(), "bereich_haus")->get_meta("bild")),
              "haus_1");
}

}  // namespace
}  // namespace glimmaro::test
