/*
 * Tests the row that shows the booster stock, along with its static helpers for pictures, strength
 * names and remaining time. The fixture loads a game state with a known stock; the row tests put a
 * row into the tree, let it settle and then read its labels or tap it. The helpers for strength
 * and time are checked with tables of inputs around their limits.
 */
#include "ui/BoosterZaehler.h"

#include <gtest/gtest.h>

#include "KitFixture.h"
#include "engine/gui/Label.h"
#include "engine/gui/TextureRect.h"
#include "support/SpielWelt.h"

namespace glimmaro::test {
namespace {

// welt owns the game state that the raw pointer refers to, so state is valid only as long as welt
// lives.
struct BoosterZaehlerTest : KitFixture {
    std::unique_ptr<SpielWelt> welt = std::make_unique<SpielWelt>();
    GameState* state = nullptr;
    BoosterZaehlerTest() {
        state = &welt->load();
        Registry::set(std::make_unique<SafeArea>(true));
        // The stock is 3 klein, 1 super and no pro, so the row test also covers a kind whose count
        // is zero.
        state->add_booster(3, -1, "klein");
        state->add_booster(1, -1, "super");
    }
    // SafeArea sits in the shared Registry and would outlast this test without the reset.
    ~BoosterZaehlerTest() override { Registry::reset(SafeArea::kName); }
    // Goes through the entry of the kind first, because the labels of all three entries share the
    // name zahl. The row must hold an entry called art.
    engine::Label* zahl(BoosterZaehler* row, const char* art) {
        return dynamic_cast<engine::Label*>(row->find_child(art)->find_child("zahl"));
    }
};

TEST_F(BoosterZaehlerTest, RowShowsTheStockInKindOrder) {
    auto row = std::make_unique<BoosterZaehler>();
    row->groesse = 50;
    row->schrift = 38;
    auto* r = add(std::move(row));
    settle();
    ASSERT_EQ(r->child_count(), 3);
    EXPECT_EQ(r->child(0)->name(), "klein");
    EXPECT_EQ(r->child(2)->name(), "super");
    EXPECT_EQ(zahl(r, "klein")->text(), "3");
    EXPECT_EQ(zahl(r, "pro")->text(), "0");
    EXPECT_EQ(zahl(r, "super")->text(), "1");
    EXPECT_EQ(zahl(r, "klein")->theme_font_size(), 38);
    EXPECT_EQ(zahl(r, "pro")->theme_color("font_color"), hex_farbe(0xffd75e));
    EXPECT_EQ(zahl(r, "super")->theme_color("font_color"), hex_farbe(0xffe9a8));
    EXPECT_EQ(zahl(r, "klein")->theme_color("font_color"), UiTheme::FOAM);
    EXPECT_GE(zahl(r, "klein")->size().x, 25);

    auto plain = std::make_unique<BoosterZaehler>();
    auto* p = add(std::move(plain));
    settle();
    EXPECT_EQ(zahl(p, "klein")->theme_font_size(), 35);
    // A rebuilt row shows the stock of now.
    state->add_booster(2, -1, "pro");
    // Pro goes from 0 to 2. The child count of 3 below shows that the rebuild replaces the old
    // entries instead of adding to them.
    p->auffrischen();
    settle();
    EXPECT_EQ(zahl(p, "pro")->text(), "2");
    EXPECT_EQ(p->child_count(), 3);
}

TEST_F(BoosterZaehlerTest, ProFallsBackToTheSmallPictureTinted) {
    picture("ui_booster_klein");
    picture("ui_booster_klein", 20, 20, true);
    // At size 58 the preview is taken, at 200 the full picture. Pro and super both borrow the
    // klein picture here, but only pro is tinted.
    auto pro = BoosterZaehler::symbol("pro", 58);
    EXPECT_EQ(pro->get_meta("pfad"), "assets/ki/vorschau/ui_booster_klein.png");
    EXPECT_EQ(pro->self_modulate(), (engine::Color{1.35f, 1.1f, 0.35f, 1.0f}));
    EXPECT_EQ(pro->custom_minimum_size(), (engine::Vec2{58, 58}));
    EXPECT_EQ(pro->mouse_filter(), engine::MouseFilter::Ignore);
    auto super = BoosterZaehler::symbol("super", 200);
    EXPECT_EQ(super->get_meta("pfad"), "assets/ki/ui_booster_klein.png");
    EXPECT_EQ(super->self_modulate(), engine::Color{});
    // Once pro has a picture of its own the next call uses it, so the fallback is decided anew per
    // call.
    picture("ui_booster_pro");
    EXPECT_EQ(BoosterZaehler::symbol("pro", 200)->get_meta("pfad"), "assets/ki/ui_booster_pro.png");
    UiTheme::zuruecksetzen();
}

TEST_F(BoosterZaehlerTest, EachKindTappable) {
    auto row = std::make_unique<BoosterZaehler>();
    row->einzeln_antippbar = true;
    auto* r = add(std::move(row));
    std::vector<std::string> taps;
    r->art_angetippt.connect([&](const std::string& art) { taps.push_back(art); });
    settle();
    auto* pro = dynamic_cast<engine::Control*>(r->find_child("pro"));
    tap(pro->global_rect().center());
    EXPECT_EQ(taps, std::vector<std::string>{"pro"});
    EXPECT_EQ(pro->cursor_shape(), engine::CursorShape::PointingHand);
}

TEST_F(BoosterZaehlerTest, FactorSteps) {
    struct Case {
        double faktor;
        const char* stufe;
    };
    // The steps go by lower limits: 2.0 is SUPER while 1.99 is still PRO. 1.5995 counts as PRO
    // too, so a factor a hair below 1.6 does not drop to KLEIN.
    for (const Case& c : {Case{2.0, "SUPER"}, Case{1.6, "PRO"}, Case{1.99, "PRO"},
                          Case{1.0, "KLEIN"}, Case{1.1, "KLEIN"}, Case{1.5995, "PRO"}}) {
        EXPECT_EQ(BoosterZaehler::staerke(c.faktor), c.stufe) << c.faktor;
        EXPECT_EQ(BoosterZaehler::faktor_text(c.faktor),
                  std::string("UI_FUTTER_STAERKE_") + c.stufe);
        EXPECT_EQ(BoosterZaehler::faktor_kurz(c.faktor), std::string("UI_FUTTER_KURZ_") + c.stufe);
    }
    EXPECT_EQ(BoosterZaehler::name_key("pro"), "UI_BOOSTER_PRO");
    EXPECT_EQ(BoosterZaehler::name_key("super"), "UI_BOOSTER_SUPER");
    // An unknown kind gets the klein name.
    EXPECT_EQ(BoosterZaehler::name_key("x"), "UI_BOOSTER_KLEIN");
}

TEST(BoosterZeit, RemainingTimeTexts) {
    struct Case {
        std::int64_t sekunden;
        const char* text;
    };
    // Seconds round up to whole minutes, and from 60 minutes on the hour form is used: 61 s gives
    // 2 min, 3599 s rounds to 60 minutes and reads 1:00 h, 3601 s rounds to 61 and reads 1:01 h.
    // Negative time counts as zero.
    for (const Case& c :
         {Case{0, "0 min"}, Case{59, "1 min"}, Case{61, "2 min"}, Case{3599, "1:00 h"},
          Case{3600, "1:00 h"}, Case{3601, "1:01 h"}, Case{5400, "1:30 h"}, Case{-5, "0 min"}}) {
        EXPECT_EQ(BoosterZaehler::zeit_text(c.sekunden), c.text) << c.sekunden;
    }
}

}  // namespace
}  // namespace glimmaro::test
