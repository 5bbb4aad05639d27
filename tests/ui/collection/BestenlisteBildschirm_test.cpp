/*
 * Checks the leaderboard page, its number texts and the player card it opens. The page asks the
 * service for one list and scope at a time and fills its rows and the panel for the own place when
 * an answer arrives. Tests feed it in three ways: built-in lists with made-up divers, a scripted
 * service that answers late or never, and answers emitted straight to the page. Much of this is
 * about timing, since answers may come out of order, after a sign-out or not at all.
 */
#include "ui/collection/BestenlisteBildschirm.h"

#include <gtest/gtest.h>

#include <limits>

#include "PaketBildschirm.h"
#include "engine/gui/BoxContainer.h"
#include "engine/gui/Button.h"
#include "engine/gui/ColorRect.h"
#include "engine/gui/Label.h"
#include "engine/gui/PanelContainer.h"
#include "engine/gui/StyleBoxFlat.h"
#include "engine/gui/TextureRect.h"
#include "engine/io/Translations.h"
#include "support/TestPaths.h"
#include "ui/ErfolgOrden.h"
#include "ui/KronenZahl.h"
#include "ui/TouchRolle.h"
#include "ui/collection/ProfilAnsicht.h"
#include "ui/collection/SpielerKarte.h"

namespace glimmaro::test {
namespace {

using engine::Value;

// The active translations are a global pointer into this fixture. The destructor body runs before
// the member is destroyed, so the pointer is cleared while its target still exists.
struct ZahlTextTest : ::testing::Test {
    engine::Translations texte{data_dir() / "translations"};
    ZahlTextTest() { engine::Translations::set_active(&texte); }
    ~ZahlTextTest() override { engine::Translations::set_active(nullptr); }
};

TEST_F(ZahlTextTest, ShortNumbersAreCutAtEachBorderAndKeepTheirSign) {
    texte.set_locale("de");
    // Below 10,000 the number is written in full. Above that it is cut, never rounded: 12,999
    // gives 12 thousand, and 999,999 stays in thousands instead of becoming a million. From a
    // million on, one decimal is kept unless it is zero, so 1,099,999 gives 1 and 2,550,000 gives
    // 2.5. Negative values are cut towards zero, so -12,345 gives -12 and not -13.
    const std::vector<std::pair<std::int64_t, std::string>> faelle = {
        {0, "0"},
        {9'999, "9.999"},
        {10'000, "10 Tsd."},
        {12'999, "12 Tsd."},
        {999'999, "999 Tsd."},
        {1'000'000, "1 Mio."},
        {1'099'999, "1 Mio."},
        {1'250'000, "1,2 Mio."},
        {2'550'000, "2,5 Mio."},
        {999'999'999, "999,9 Mio."},
        {1'000'000'000, "1 Mrd."},
        {1'500'000'000, "1,5 Mrd."},
        {-12'345, "-12 Tsd."},
        {-7, "-7"},
        {std::numeric_limits<std::int64_t>::max(), "9.223.372.036,8 Mrd."},
        // Its magnitude has no 64-bit twin.
        {std::numeric_limits<std::int64_t>::min(), "-9.223.372.036,8 Mrd."},
    };
    for (const auto& [n, text] : faelle)
        EXPECT_EQ(BestenlisteBildschirm::kurz(n), text) << n;
    // The long form keeps all digits and only adds group separators.
    EXPECT_EQ(BestenlisteBildschirm::_zahl(1234), "1.234");
    EXPECT_EQ(BestenlisteBildschirm::_zahl(-1'234'567), "-1.234.567");
    EXPECT_EQ(BestenlisteBildschirm::_zahl(std::numeric_limits<std::int64_t>::min()),
              "-9.223.372.036.854.775.808");
}

TEST_F(ZahlTextTest, ValuesCarryTheirListsUnitAndTheDiverLevelItsLevel) {
    texte.set_locale("de");
    EXPECT_EQ(BestenlisteBildschirm::wert_text("saison", 27'000), "27 Tsd. Punkte");
    EXPECT_EQ(BestenlisteBildschirm::wert_text("auftraege", 12), "12 Aufträge");
    // The diver level list stores points but shows a level with its progress, so zero points read
    // as level 1 at 0 %.
    EXPECT_EQ(BestenlisteBildschirm::wert_text("taucherlevel", 0), "Level 1 · 0 %");
    EXPECT_EQ(BestenlisteBildschirm::level_text(0),
              BestenlisteBildschirm::wert_text("taucherlevel", 0));
    texte.set_locale("en");
    // Separators and suffixes follow the active locale at the time of the call; nothing is kept
    // from the German part.
    EXPECT_EQ(BestenlisteBildschirm::kurz(1'250'000), "1.2M");
    EXPECT_EQ(BestenlisteBildschirm::_zahl(1234), "1,234");
}

// The screen over a plain stand-in menu, on the packaged content.
struct BestenlisteTest : PaketBildschirm {
    // Not owned: the page belongs to the current screen. The pointer goes stale once the tree is
    // reset, until oeffnen sets it anew.
    BestenlisteBildschirm* seite = nullptr;

    void SetUp() override {
        PaketBildschirm::SetUp();
        // A skip in the base SetUp ends only that function, so each level has to check before it
        // touches the world.
        if (IsSkipped())
            return;
        // Later tests rely on these figures: 1,500,000 points for the own level and 17 orders for
        // the own value in that list.
        auto& d = welt->daten();
        d["profil"] = Value{{"name", "Ida"},
                            {"bild", "profil_kapitaen"},
                            {"bilder", Value::array({"profil_kapitaen"})}};
        d["punkte_gesamt"] = 1'500'000;
        d["saison"] = Value{{"id", "2026-12"}, {"punkte", 40'000}, {"abgeholt", Value::array()}};
        d["statistik"] = Value{{"tauchgaenge", 40}, {"auftraege", 17}};
    }

    BestenlisteBildschirm* oeffnen() {
        auto menue = std::make_unique<engine::Control>("main_menu");
        menue->set_offsets_preset(engine::LayoutPreset::FullRect);
        tree->change_screen(std::move(menue));
        // Lets the screen change take effect, because screen() below has to return the new menu
        // and not the old one.
        frame();
        seite = screen()->add_child<BestenlisteBildschirm>();
        frame(3);
        return seite;
    }
    std::vector<std::string> namen() const {
        std::vector<std::string> n;
        for (engine::Control* z : seite->zeilen())
            n.push_back(PaketBildschirm::text(dynamic_cast<engine::Label*>(z->find_child("name"))));
        return n;
    }
    // A note or the sign-in offer in the scroll list.
    engine::Control* note(const std::string& name) const {
        // Looks at the direct children only. This matters for "anmelden", which is the name of the
        // offer and also of a control inside it.
        return dynamic_cast<engine::Control*>(seite->inhalt()->find_child(name, false));
    }
    void tippe(engine::Control* c) {
        // A frame before the tap lets rows and tabs created just now get their positions; the two
        // after it let the reaction and the new layout happen.
        frame();
        tap(c);
        frame(2);
    }
};

TEST_F(BestenlisteTest, WorldwideAndFriendsListsWithMedalsTheOwnPlaceAndACard) {
    if (IsSkipped())
        return;
    for (const std::string sprache : {"de", "ar"}) {
        // Each language runs on a fresh boot, tree and leaderboard, while the world with its
        // points stays the same.
        boot.reset();
        Registry::reset(Bestenliste::kName);
        tree.reset();
        starten(sprache);
        leaderboard(true);
        oeffnen();

        // Twelve made-up divers and the player, ranked by value.
        ASSERT_EQ(seite->zeilen().size(), 13u);
        // Medals go to the first three places only; the fourth row must have none.
        for (int i = 0; i < 3; ++i)
            EXPECT_NE(seite->zeilen()[i]->find_child("medaille"), nullptr) << i;
        EXPECT_EQ(seite->zeilen()[3]->find_child("medaille"), nullptr);
        // Index 5 is the sixth row, which matches the rank "6" expected for the own place.
        EXPECT_EQ(namen()[5], Bestenliste::kAttrappeName);
        EXPECT_EQ(text(seite->eigener_text()), engine::tr("UI_BL_DEIN_PLATZ", {{"rang", "6"}}));
        EXPECT_EQ(text(seite->eigener_wert()), BestenlisteBildschirm::level_text(1'500'000));
        EXPECT_EQ(text(seite->fuss()), engine::tr("UI_BL_FUSS_IMMER"));
        aufnahme("bestenliste_weltweit_" + sprache);

        tippe(seite->bereich_reiter(Bestenliste::FREUNDE));
        tippe(seite->listen_reiter("saison"));
        frame(2);
        EXPECT_EQ(seite->zeilen().size(), 7u);
        EXPECT_EQ(text(seite->eigener_text()), engine::tr("UI_BL_DEIN_PLATZ", {{"rang", "4"}}));
        // Searching backwards from position 0 can only match at the very start, so this tests for
        // a prefix and leaves the rest of the footer open.
        EXPECT_EQ(text(seite->fuss()).rfind(engine::tr("UI_BL_KRONE_HINWEIS") + " · ", 0), 0u);
        aufnahme("bestenliste_freunde_" + sprache);

        // The leader's card: a gold crown won three times, badges, figures.
        tippe(seite->zeilen()[0]);
        SpielerKarte* karte = seite->karte();
        ASSERT_NE(karte, nullptr);
        EXPECT_EQ(karte->bild()->texture(), ProfilAnsicht::_bild("profil_krone_gold"));
        // Rules out that both names lead to the same picture, in which case the check above would
        // prove nothing.
        EXPECT_NE(karte->bild()->texture(), ProfilAnsicht::_bild("profil_bullauge"));
        EXPECT_NE(karte->bild()->find_child(KronenZahl::NAME), nullptr);
        ASSERT_EQ(karte->orden().size(), 3u);
        // A tap on a badge opens its explanation and must leave the card in place, unlike a tap on
        // the card's panel.
        tippe(karte->orden()[0]);
        ASSERT_TRUE(karte->erklaerung()->is_visible());
        EXPECT_EQ(seite->karte(), karte);
        medaillen_laden();
        // Once the medals are loaded, each badge has to show its medal.
        for (const ErfolgOrden* o : karte->orden())
            EXPECT_EQ(o->zeigt(), ErfolgOrden::Zeigt::Medaille);
        aufnahme("bestenliste_karte_" + sprache);
    }
}

// Rows of one list and scope on the scripted service, named after both.
platform::ScorePage seite_von(const std::string& wer, int n) {
    platform::ScorePage page;
    // Ranks rise while values fall: for three rows the values are 3000, 2000 and 1000. The name
    // starts with the given word, so a wrong row on screen shows at once which list it came from.
    for (int i = 0; i < n; ++i) {
        platform::Score s;
        s.rank = i + 1;
        s.value = 1000 * (n - i);
        s.player_name = wer + std::to_string(i + 1);
        s.player_id = "p-" + s.player_name;
        page.rows.push_back(s);
    }
    return page;
}

TEST_F(BestenlisteTest, QuickSwitchesShowOnlyTheRowsOfTheListAndScopeOnScreen) {
    if (IsSkipped())
        return;
    starten();
    // Answers are held back until the test releases them, which puts their order in the test's
    // hands.
    angemeldet_bei(platform::GameService::GameCenter, FakeGameServices::Answer::Later);
    const auto alle = platform::Scope::Everyone, freunde = platform::Scope::Friends;
    // A page is keyed by list and scope together, so the same list can hold different rows for
    // friends and for everyone.
    dienst->pages[{"glimmaro.taucherlevel", alle}] = seite_von("Welt", 5);
    dienst->pages[{"glimmaro.taucherlevel", freunde}] = seite_von("Freund", 3);
    dienst->pages[{"glimmaro.auftraege", freunde}] = seite_von("Auftrag", 2);
    oeffnen();
    EXPECT_EQ(text(seite->eigener_text()), engine::tr("UI_BL_LAEDT"));

    // Switching back and forth before any answer leaves several requests open, some of them for a
    // scope no longer shown.
    tippe(seite->bereich_reiter(Bestenliste::FREUNDE));
    tippe(seite->bereich_reiter(Bestenliste::ALLE));
    tippe(seite->bereich_reiter(Bestenliste::FREUNDE));
    // The active tab asks for nothing.
    const std::size_t gefragt = dienst->score_loads.size();
    tippe(seite->bereich_reiter(Bestenliste::FREUNDE));
    EXPECT_EQ(dienst->score_loads.size(), gefragt);
    // With fewer than two open requests there would be no order to mix up. The loop below counts
    // down, because an answered request leaves the queue and would shift the indexes of those
    // behind it.
    ASSERT_GE(dienst->waiting(), 2u);
    // The newest answer first, the older ones late.
    for (std::size_t i = dienst->waiting(); i-- > 0;)
        dienst->answer(i);
    frame(2);
    // The answers for everyone arrived last but belong to the other scope, so the friends' rows
    // must stay.
    EXPECT_EQ(namen(), (std::vector<std::string>{"Freund1", "Freund2", "Freund3"}));

    // A late answer for the list left behind changes nothing.
    tippe(seite->listen_reiter("auftraege"));
    dienst->answer(0);
    frame(2);
    EXPECT_EQ(namen(), (std::vector<std::string>{"Auftrag1", "Auftrag2"}));
    // The answer holds no row of the player, so there is no place to show. The value still
    // appears, taken from the player's own statistics.
    EXPECT_EQ(text(seite->eigener_text()), engine::tr("UI_BL_NOCH_KEIN_PLATZ"));
    EXPECT_EQ(text(seite->eigener_wert()), "17 " + engine::tr("UI_BL_EINHEIT_AUFTRAEGE"));
}

TEST_F(BestenlisteTest, AListThatIsNeverAnsweredEndsEmptyAfterTheTimeOut) {
    if (IsSkipped())
        return;
    starten();
    angemeldet_bei(platform::GameService::PlayGames, FakeGameServices::Answer::Never);
    oeffnen();
    // Counts at 60 frames per second and stops ten short of the limit, then runs twenty more to
    // end up past it. The margin absorbs the few frames oeffnen has already used.
    frame(static_cast<int>(Bestenliste::kWarteZeit * 60) - 10);
    EXPECT_EQ(text(seite->eigener_text()), engine::tr("UI_BL_LAEDT"));
    EXPECT_EQ(note("leer"), nullptr);
    frame(20);
    // The time-out ends in the same note as an empty list, so the page never stays in its loading
    // state.
    EXPECT_NE(note("leer"), nullptr);
    EXPECT_TRUE(seite->zeilen().empty());
    EXPECT_EQ(text(seite->eigener_text()), engine::tr("UI_BL_NOCH_KEIN_PLATZ"));
    EXPECT_EQ(text(seite->eigener_wert()), BestenlisteBildschirm::level_text(1'500'000));
}

TEST_F(BestenlisteTest, ALateAnswerNeverReplacesTheSignInOffer) {
    if (IsSkipped())
        return;
    starten();
    angemeldet_bei(platform::GameService::GameCenter, FakeGameServices::Answer::Later);
    dienst->pages[{"glimmaro.taucherlevel", platform::Scope::Everyone}] = seite_von("Welt", 4);
    oeffnen();
    // The service reports a sign-out while the list is still being fetched.
    dienst->sign_in_reported.emit(platform::SignInReport{false, std::nullopt});
    frame();
    ASSERT_NE(note("anmelden"), nullptr);
    // The request was made while signed in and is answered now. Its rows must be dropped, because
    // the offer has taken their place.
    dienst->answer_all();
    frame(2);
    EXPECT_TRUE(seite->zeilen().empty());
    EXPECT_NE(note("anmelden"), nullptr);
    EXPECT_FALSE(seite->eigenes()->is_visible());
}

TEST_F(BestenlisteTest, SignedOutTheOfferNamesTheServiceAndSignsIn) {
    if (IsSkipped())
        return;
    struct Fall {
        std::optional<platform::GameService> service;
        const char* dienst;
    };
    // With no service at all the offer falls back to the same name as for Game Center.
    for (const Fall& f : {Fall{std::nullopt, "UI_BL_DIENST_APPLE"},
                          Fall{platform::GameService::GameCenter, "UI_BL_DIENST_APPLE"},
                          Fall{platform::GameService::PlayGames, "UI_BL_DIENST_GOOGLE"}}) {
        Registry::reset(Bestenliste::kName);
        boot.reset();
        tree.reset();
        starten();
        leaderboard(false, f.service);
        oeffnen();
        ASSERT_NE(note("anmelden"), nullptr);
        const auto* hinweis = dynamic_cast<engine::Label*>(note("anmelden")->find_child("hinweis"));
        EXPECT_EQ(text(hinweis),
                  engine::tr("UI_BL_NICHT_ANGEMELDET", {{"dienst", engine::tr(f.dienst)}}));
        // Without a sign-in there is no own place, so that panel is hidden rather than shown
        // empty.
        EXPECT_FALSE(seite->eigenes()->is_visible());
        EXPECT_EQ(text(seite->fuss()), engine::tr("UI_BL_FUSS_IMMER"));
    }
    // The stand-alone lists sign in at once.
    Registry::reset(Bestenliste::kName);
    boot.reset();
    tree.reset();
    starten();
    leaderboard(false);
    oeffnen();
    // The outer "anmelden" is the offer in the list, the inner one the control that starts the
    // sign-in.
    tippe(dynamic_cast<engine::Control*>(note("anmelden")->find_child("anmelden")));
    frame(2);
    EXPECT_EQ(seite->zeilen().size(), 13u);
    EXPECT_TRUE(seite->eigenes()->is_visible());
}

TEST_F(BestenlisteTest, TheMenuBehindNeverShowsThroughTheBackdrop) {
    if (IsSkipped())
        return;
    starten();
    leaderboard(false);
    oeffnen();
    // A glaring menu behind the page, where the backdrop's picture is clear.
    auto* rot = screen()->add_child<engine::ColorRect>(engine::Color{1, 0, 0, 1}, "rot");
    rot->set_offsets_preset(engine::LayoutPreset::FullRect);
    // Moved to index 0 so that it is drawn first and lies beneath the page.
    screen()->move_child(rot, 0);
    frame();
    const engine::Image bild = canvas->render_to_image(*tree->root(), 1920, 1080, {0, 0, 0, 1});
    // Points close to the left and right edges, at three heights; 1908 is 12 in from the right of
    // 1920.
    for (const int y : {40, 300, 600})
        for (const int x : {12, 1908}) {
            const engine::Pixel p = bild.get_pixel(x, y);
            // Plain red behind a clear spot would give full red and no blue. The backdrop itself
            // has more blue than red, so red reaching blue means that the menu shows through.
            EXPECT_LT(int{p.r}, int{p.b}) << x << "," << y;
        }
}

// Answers given straight to the screen, while the service keeps silent.
struct BestenlisteAntwortTest : BestenlisteTest {
    void SetUp() override {
        BestenlisteTest::SetUp();
        if (IsSkipped())
            return;
        // Zero local points tell the two sources apart: a value such as 250 in the own panel can
        // then only come from an answer.
        welt->daten()["punkte_gesamt"] = 0;
        starten();
        // The service never answers, so whatever the page shows comes from antwort().
        angemeldet_bei(platform::GameService::PlayGames, FakeGameServices::Answer::Never);
        oeffnen();
    }
    void antwort(const Value& zeilen, const Value& eigener) {
        // Sent with the list and scope the page is showing, since an answer for any other would be
        // ignored.
        bestenliste->liste_geladen.emit(seite->liste(), seite->bereich(), zeilen, eigener);
        frame(2);
    }
    // The scroll list top to bottom: a row by its name, a note by its own.
    std::vector<std::string> inhalt() const {
        std::vector<std::string> t;
        for (engine::Node* n : seite->inhalt()->children()) {
            // Replaced rows stay among the children until their deletion is carried out, and must
            // not be counted as visible content.
            if (n->is_queued_for_deletion())
                continue;
            const auto* name = dynamic_cast<engine::Label*>(n->find_child("name"));
            t.push_back(n->name() == "zeile" ? text(name) : n->name());
        }
        return t;
    }
};

// The value is fixed at 1000, which the card test below relies on. An empty object for the card
// stands for a player who has none.
Value eintrag(std::int64_t rang, const std::string& name, bool ich = false,
              const Value& karte = Value::object()) {
    return Value{{"rang", rang}, {"name", name}, {"wert", 1000}, {"ich", ich}, {"karte", karte}};
}

TEST_F(BestenlisteAntwortTest, TheOwnEntryDecidesThePanelAndThePrivacyNote) {
    if (IsSkipped())
        return;
    // A hidden own entry carries rank 0 and the flag, but still a real value.
    const Value verborgen{{"rang", 0},
                          {"name", "Ida"},
                          {"wert", 250},
                          {"ich", true},
                          {"karte", Value::object()},
                          {"verborgen", true}};
    antwort(Value::array(), verborgen);
    // The list is empty, yet only the privacy note appears and not the one for an empty list.
    EXPECT_EQ(inhalt(), std::vector<std::string>{"privat"});
    EXPECT_EQ(text(seite->eigener_text()), engine::tr("UI_BL_PRIVAT_PLATZ"));
    EXPECT_EQ(text(seite->eigener_wert()), BestenlisteBildschirm::level_text(250));

    // Closing and opening again gives each answer a page without leftovers of the one before.
    seite->schliessen();
    oeffnen();
    antwort(Value::array({eintrag(1, "Ada"), eintrag(2, "Bo")}), verborgen);
    // With rows present the note stays on top and pushes them down.
    EXPECT_EQ(inhalt(), (std::vector<std::string>{"privat", "Ada", "Bo"}));

    seite->schliessen();
    oeffnen();
    antwort(Value::array(), Value::object());
    EXPECT_EQ(inhalt(), std::vector<std::string>{"leer"});
    EXPECT_EQ(text(seite->eigener_text()), engine::tr("UI_BL_NOCH_KEIN_PLATZ"));
    // No own entry at all: the panel falls back to the local points, which SetUp set to zero.
    EXPECT_EQ(text(seite->eigener_wert()), "Level 1 · 0 %");
}

TEST_F(BestenlisteAntwortTest, RowsShowMedalsPlacesAndPlainNamesAndScrollToTheLowerOwnRow) {
    if (IsSkipped())
        return;
    Value zeilen = Value::array();
    // Row 4 is marked as the player's own, and a second own row with rank 1234 is added at the
    // end, so there are two candidates to scroll to.
    for (int i = 1; i <= 11; ++i)
        zeilen.push_back(eintrag(i, "Taucher" + std::to_string(i), i == 4));
    // Three awkward names: an empty one becomes a question mark, a line break becomes a space
    // while brackets stay as typed, and 100 letters are cut to the longest allowed name.
    zeilen[4]["name"] = "";
    zeilen[5]["name"] = "Zeile\nzwei[b]";
    zeilen[6]["name"] = std::string(100, 'x');
    zeilen.push_back(eintrag(1234, "Ich", true));
    antwort(zeilen, zeilen[11]);
    const auto rows = seite->zeilen();
    ASSERT_EQ(rows.size(), 12u);
    for (int i = 0; i < 3; ++i)
        EXPECT_NE(rows[i]->find_child("medaille"), nullptr);
    EXPECT_EQ(text(dynamic_cast<engine::Label*>(rows[3]->find_child("rang"))), "4");
    EXPECT_EQ(text(dynamic_cast<engine::Label*>(rows[11]->find_child("rang"))), "1.234");
    EXPECT_EQ(text(seite->eigener_text()), engine::tr("UI_BL_DEIN_PLATZ", {{"rang", "1.234"}}));
    EXPECT_EQ(namen()[4], "?");
    EXPECT_EQ(namen()[5], "Zeile zwei[b]");
    EXPECT_EQ(namen()[6], std::string(BestenlisteBildschirm::NAME_HOECHSTENS, 'x'));
    // Both own rows are gold; the list shows the lower one whole.
    const auto platte = [&rows](int i) {
        // The colour is copied out, so the result does not depend on how long the box lives.
        return std::dynamic_pointer_cast<engine::StyleBoxFlat>(rows[i]->theme_stylebox("panel"))
            ->bg_color;
    };
    EXPECT_EQ(platte(3), platte(11));
    // A gold row must differ from an ordinary one, otherwise two equal colours would say nothing.
    EXPECT_NE(platte(3), platte(0));
    const engine::Rect2 liste = seite->rolle()->global_rect();
    // The half unit allows for rounding in the layout. Together with the check that the list has
    // scrolled, it shows that the last row was brought into view.
    EXPECT_LE(rows[11]->global_rect().end().y, liste.end().y + 0.5);
    EXPECT_GT(seite->rolle()->v_scroll(), 0);
}

TEST_F(BestenlisteAntwortTest, ADragScrollsATapOpensTheCardAndABadgeKeepsItOpen) {
    if (IsSkipped())
        return;
    // All twelve rows get this card, with one badge and no crowns, so it does not matter which row
    // is tapped.
    const Value karte{{"bild", "profil_kapitaen"},
                      {"gold", 0},
                      {"silber", 0},
                      {"bronze", 0},
                      {"abzeichen", Value::array({"arten_1"})},
                      {"sterne", 3},
                      {"level", 2},
                      {"beste_saison", 0},
                      {"beste_gedeckelt", false}};
    Value zeilen = Value::array();
    for (int i = 1; i <= 12; ++i)
        zeilen.push_back(eintrag(i, "Taucher" + std::to_string(i), false, karte));
    antwort(zeilen, Value::object());
    const engine::Vec2 von = seite->zeilen()[2]->global_rect().center();
    // The drag starts on a row and moves up by 200, so it has to scroll the list without opening
    // that row's card.
    drag(von, von - engine::Vec2{0, 200});
    frame(2);
    EXPECT_EQ(seite->karte(), nullptr);
    tippe(seite->zeilen()[5]);
    SpielerKarte* k = seite->karte();
    ASSERT_NE(k, nullptr);
    ASSERT_EQ(k->orden().size(), 1u);
    tippe(k->orden()[0]);
    EXPECT_EQ(seite->karte(), k);
    EXPECT_TRUE(k->erklaerung()->is_visible());
    // A tap on the card's own panel closes it, while the badge tap above did not.
    tippe(k->panel());
    EXPECT_EQ(seite->karte(), nullptr);
}

// A card by itself over the view, for each way a card can come.
struct SpielerKarteTest : PaketBildschirm {
    SpielerKarte* zeige(const Value& karte) {
        auto k = std::make_unique<SpielerKarte>();
        // Entry and list name are filled in before the card joins the tree. The screen then owns
        // the card and the caller gets a plain pointer.
        k->eintrag = eintrag(3, "Bo", false, karte);
        k->liste = "saison";
        SpielerKarte* raw = screen()->add_child(std::move(k));
        frame(3);
        return raw;
    }
    static bool zeigt(const SpielerKarte* k, const std::string& t) {
        const auto z = k->zeilen();
        // Compares whole lines and not parts of them, so looking for "1" is not satisfied by a
        // line that merely contains that digit.
        return std::find(z.begin(), z.end(), t) != z.end();
    }
};

TEST_F(SpielerKarteTest, EachLayoutShowsItsFigures) {
    if (IsSkipped())
        return;
    starten();
    auto menue = std::make_unique<engine::Control>("main_menu");
    menue->set_offsets_preset(engine::LayoutPreset::FullRect);
    tree->change_screen(std::move(menue));
    frame();
    // Every card in this test that carries data has 12 stars, so only the second half of this line
    // changes between the layouts.
    const auto stern = [](const std::string& zweite) {
        return "12 " + engine::tr("UI_PROFILE_STARS") + "   \xC2\xB7   " + zweite;
    };
    // Layout 1: species, no level.
    auto* k = zeige(Value{{"bild", "profil_seebaer"},
                          {"gold", 0},
                          {"silber", 0},
                          {"bronze", 0},
                          {"abzeichen", Value::array()},
                          {"sterne", 12},
                          {"arten", 30}});
    EXPECT_TRUE(zeigt(k, stern("30 " + engine::tr("UI_PROFILE_SPECIES"))));
    // A card without a level field must leave the line out, not show a default of level 1.
    EXPECT_FALSE(zeigt(k, engine::tr("UI_LEVEL_TITEL", {{"level", 1}})));
    // All three crown counts are zero, which brings the note instead of the counts.
    EXPECT_TRUE(zeigt(k, engine::tr("UI_BL_NOCH_KEINE_KRONE")));
    EXPECT_TRUE(k->orden().empty());
    k->schliessen();
    // Layout 2, saturated.
    k = zeige(Value{{"bild", "profil_seebaer"},
                    {"gold", 1},
                    {"silber", 0},
                    {"bronze", 0},
                    {"abzeichen", Value::array()},
                    {"sterne", 12},
                    {"beste_saison", 1'023'000},
                    {"beste_gedeckelt", true}});
    // This layout has a capped best season but no level, and shows a fixed text for more than a
    // million instead of the stored 1,023,000.
    EXPECT_TRUE(zeigt(k, stern(engine::tr("UI_BL_UEBER_EINE_MIO"))));
    k->schliessen();
    // Layout 3, saturated, with seven or more gold crowns and one silver.
    k = zeige(Value{{"bild", "profil_krone_silber"},
                    {"gold", 7},
                    {"gold_mehr", true},
                    {"silber", 1},
                    {"bronze", 0},
                    {"abzeichen", Value::array()},
                    {"sterne", 12},
                    {"beste_saison", 2'550'000},
                    {"beste_gedeckelt", true},
                    {"level", 9}});
    // With a level present the capped value itself is named, cut to one decimal: 2,550,000 reads
    // as over 2.5 million.
    EXPECT_TRUE(zeigt(k, stern(engine::tr("UI_BL_UEBER", {{"zahl", "2,5 Mio."}}))));
    EXPECT_TRUE(zeigt(k, engine::tr("UI_LEVEL_TITEL", {{"level", 9}})));
    // The plus comes from gold_mehr, which says that the real count may be higher than the 7
    // stored.
    EXPECT_TRUE(zeigt(k, "7+"));
    EXPECT_TRUE(zeigt(k, "1"));
    // The silver crown was won once, and the picture carries no number then; the leader's gold
    // crown, won three times, has one.
    EXPECT_EQ(k->bild()->find_child(KronenZahl::NAME), nullptr);
    k->schliessen();
    // No card: the start picture and a note.
    k = zeige(Value::object());
    EXPECT_TRUE(zeigt(k, engine::tr("UI_BL_KEINE_KARTE")));
    EXPECT_EQ(k->bild()->texture(), ProfilAnsicht::_bild(GameState::PROFILBILD_START));
    // Place and value come from the list entry and not from the card, so they are shown even when
    // the card is empty.
    EXPECT_TRUE(zeigt(k, engine::tr("UI_BL_PLATZ", {{"rang", "3"}}) + " · " +
                             BestenlisteBildschirm::wert_text("saison", 1000)));
}

}  // namespace
}  // namespace glimmaro::test
