/*
 * Shows one ranking at a time, chosen by a list tab and a scope tab, with the player's own place
 * above the rows. bauen makes the fixed parts once and connects to the Bestenliste service; after
 * that, each tab change and sign-in change goes through neu_laden. That either offers the sign-in
 * or notes the question in erwartet_ and calls laden. The answer returns by signal to beantworten,
 * which takes it only if it fits both erwartet_ and the current tabs, and then fills the own box
 * and the rows.
 */
#include "ui/collection/BestenlisteBildschirm.h"

#include <algorithm>

#include "core/AudioDirector.h"
#include "core/Auswertung.h"
#include "core/Bestenliste.h"
#include "core/Registry.h"
#include "core/SafeArea.h"
#include "economy/SaisonPass.h"
#include "engine/core/SceneTree.h"
#include "engine/gui/BoxContainer.h"
#include "engine/gui/Button.h"
#include "engine/gui/CenterContainer.h"
#include "engine/gui/ColorRect.h"
#include "engine/gui/Gui.h"
#include "engine/gui/Label.h"
#include "engine/gui/PanelContainer.h"
#include "engine/gui/StyleBoxFlat.h"
#include "engine/io/Translations.h"
#include "engine/text/Utf8.h"
#include "progression/Taucherlevel.h"
#include "ui/TouchRolle.h"
#include "ui/collection/SpielerKarte.h"
#include "ui/menu/Hintergrund.h"

namespace glimmaro {

using engine::Color;
using engine::Control;
using engine::Value;

namespace {

constexpr Color kSchleier{0.04f, 0.2f, 0.3f, 0.42f};
constexpr Color kEigenes{0.03f, 0.13f, 0.2f, 0.86f};
constexpr Color kEigenesRand{0.36f, 0.62f, 0.76f, 0.7f};
constexpr Color kZeile{0.03f, 0.12f, 0.19f, 0.78f};
constexpr Color kZeileRand{0.3f, 0.56f, 0.72f, 0.7f};
constexpr Color kMeineZeile{1.0f, 0.8f, 0.3f, 0.96f};
constexpr Color kMeinRand = hex_farbe(0x5a3a14);
constexpr Color kPlatzSchrift = hex_farbe(0xf2dca0);
constexpr double kPlatzBreite = 76;
constexpr double kMedaille = 58;
constexpr double kHinweisHoehe = 360;
constexpr double kLeerHoehe = 160;
constexpr double kAnmeldeBreite = 360;
constexpr double kSpalteFrei = 240;

Bestenliste* dienst() {
    return Registry::get<Bestenliste>();
}

// Without an AudioDirector the screen stays silent but works.
void ton(const char* name) {
    if (auto* audio = Registry::get<AudioDirector>())
        audio->spiele_ton(name);
}

// |n| without overflow: the smallest 64-bit number has no positive twin.
std::uint64_t betrag(std::int64_t n) {
    // Unsigned arithmetic wraps in a defined way: -5 becomes 2^64 - 5 in the cast, and 0 minus
    // that is 5.
    return n < 0 ? 0 - static_cast<std::uint64_t>(n) : static_cast<std::uint64_t>(n);
}

// A separator goes before a digit when the digits left, this one included, are a multiple of
// three. In 1234567 that is before the 2 (six left) and the 5 (three left); the test for i > 0
// keeps 123 from starting with one.
std::string gruppiert(std::uint64_t b) {
    const std::string ziffern = std::to_string(b);
    const std::string trenner = engine::tr("UI_TAUSENDER");
    std::string text;
    for (std::size_t i = 0; i < ziffern.size(); ++i) {
        if (i > 0 && (ziffern.size() - i) % 3 == 0)
            text += trenner;
        text += ziffern[i];
    }
    return text;
}

// A missing field reads as 0, so a row without a rank shows 0 and gets no medal.
std::int64_t zahl(const Value& eintrag, const char* feld) {
    return engine::as_int(engine::member(eintrag, feld), 0);
}

std::shared_ptr<engine::StyleBoxFlat> platte(Color fuellung, Color rand, int breite, int radius) {
    auto box = std::make_shared<engine::StyleBoxFlat>(fuellung);
    box->set_corner_radius_all(radius);
    box->set_border_width_all(breite);
    box->border_color = rand;
    box->set_content_margin(engine::Side::Left, 14);
    box->set_content_margin(engine::Side::Right, 18);
    box->set_content_margin(engine::Side::Top, 6);
    box->set_content_margin(engine::Side::Bottom, 6);
    return box;
}

void ignorieren(Control& c) {
    c.set_mouse_filter(engine::MouseFilter::Ignore);
}

engine::Label* mittig(engine::Label* l) {
    l->set_horizontal_alignment(engine::HAlign::Center);
    return l;
}

// A disc in the rank's medal colour with the rank on it.
std::unique_ptr<Control> medaille(std::int64_t rang) {
    // The rank must lie between 1 and 3, which zeile checks before the call. A rank of 0 would
    // become a huge index after the cast.
    const Color farbe = BestenlisteBildschirm::MEDAILLE[static_cast<std::size_t>(rang - 1)];
    auto scheibe = std::make_unique<engine::PanelContainer>("medaille");
    auto box = std::make_shared<engine::StyleBoxFlat>(farbe);
    // A radius of half the side turns the square of 58 into a circle.
    box->set_corner_radius_all(kMedaille / 2);
    box->set_border_width_all(3);
    box->border_color = farbe.darkened(0.45f);
    box->set_content_margin_all(0);
    scheibe->add_theme_stylebox_override("panel", box);
    scheibe->set_custom_minimum_size({kMedaille, kMedaille});
    scheibe->set_size_flags_horizontal(engine::SizeFlags::ShrinkCenter);
    scheibe->set_size_flags_vertical(engine::SizeFlags::ShrinkCenter);
    auto* ziffer = scheibe->add_child(UiTheme::body(std::to_string(rang), UiTheme::DEEP, 30));
    mittig(ziffer)->set_vertical_alignment(engine::VAlign::Center);
    return scheibe;
}

}  // namespace

BestenlisteBildschirm::BestenlisteBildschirm()
    : engine::Control("BestenlisteBildschirm"), bereich_(Bestenliste::ALLE) {}

BestenlisteBildschirm::~BestenlisteBildschirm() = default;

// --- number texts ------------------------------------------------------------------------

std::string BestenlisteBildschirm::_zahl(std::int64_t n) {
    // The sign is put on separately, because gruppiert takes only the magnitude.
    return (n < 0 ? "-" : "") + gruppiert(betrag(n));
}

// Below 10,000 the number is written in full, then in thousands, and from a million on in millions
// or billions with one decimal. Digits are cut, not rounded: 12,999 shows 12 thousand and 999,999
// shows 999 thousand, so the size shown never exceeds the real one.
std::string BestenlisteBildschirm::kurz(std::int64_t n) {
    const std::uint64_t b = betrag(n);
    const std::string s = n < 0 ? "-" : "";
    if (b < 10'000)
        return s + gruppiert(b);
    if (b < 1'000'000)
        return s + engine::tr("UI_ZAHL_TSD", {{"zahl", gruppiert(b / 1000)}});
    const bool mio = b < 1'000'000'000;
    const std::uint64_t einheit = mio ? 1'000'000 : 1'000'000'000;
    // Counting in tenths of the unit keeps the work in whole numbers: 1,250,000 / 100,000 = 12,
    // shown as 1 and the decimal 2. For 2,000,000 it is 20, and the zero tenth is left out.
    const std::uint64_t zehntel = b / (einheit / 10);
    std::string zahl = gruppiert(zehntel / 10);
    if (zehntel % 10 != 0)
        zahl += engine::tr("UI_DEZIMAL") + std::to_string(zehntel % 10);
    return s + engine::tr(mio ? "UI_ZAHL_MIO" : "UI_ZAHL_MRD", {{"zahl", zahl}});
}

std::string BestenlisteBildschirm::level_text(std::int64_t punkte) {
    return engine::tr("UI_LEVEL_KURZ", {{"level", Taucherlevel::level(punkte)},
                                        {"prozent", Taucherlevel::prozent(punkte)}});
}

// An empty unit marks the list whose value is points, shown as level and percent. A list name not
// found in REITER gets the short number without a unit.
std::string BestenlisteBildschirm::wert_text(const std::string& liste, std::int64_t wert) {
    for (const Reiter& r : REITER) {
        if (liste != r.liste)
            continue;
        if (*r.einheit == '\0')
            return level_text(wert);
        return kurz(wert) + " " + engine::tr(r.einheit);
    }
    return kurz(wert);
}

std::string BestenlisteBildschirm::anzeige_name(const Value& eintrag) {
    // Works on code points, so that cutting at NAME_HOECHSTENS cannot split a character of several
    // bytes.
    std::u32string zeichen = engine::Utf8::decode(engine::as_text(engine::member(eintrag, "name")));
    // One line: breaks and other control characters become blanks.
    for (char32_t& z : zeichen) {
        if (z < 0x20 || (z >= 0x7f && z < 0xa0) || z == 0x2028 || z == 0x2029)
            z = U' ';
    }
    if (zeichen.size() > NAME_HOECHSTENS)
        zeichen.resize(NAME_HOECHSTENS);
    // all_of is true for an empty range, so a missing name becomes "?" just like one made only of
    // blanks or control characters.
    const bool leer =
        std::all_of(zeichen.begin(), zeichen.end(), [](char32_t z) { return z == U' '; });
    return leer ? "?" : engine::Utf8::encode(zeichen);
}

// --- building ----------------------------------------------------------------------------

void BestenlisteBildschirm::enter_tree() {
    Control::enter_tree();
    // Entering the tree again must not build the screen or connect to the service a second time;
    // each answer would then be handled twice.
    if (gebaut_)
        return;
    gebaut_ = true;
    bauen();
}

void BestenlisteBildschirm::bauen() {
    if (auto* auswertung = Registry::get<Auswertung>())
        auswertung->melden("bildschirm", Value{{"ziel", "bestenliste"}});
    ton("fenster_auf");
    set_offsets_preset(engine::LayoutPreset::FullRect);
    set_z_index(ORDNUNG);
    // Stops touches here, so they do not reach what lies behind the screen.
    set_mouse_filter(engine::MouseFilter::Stop);

    hintergrund();
    auto* spalte = UiTheme::seitenspalte(*this, 24, 18, 16, 14);
    spalte->set_size_flags_horizontal(engine::SizeFlags::ShrinkCenter);
    // Set before the column is filled and fitted, because spalte_anpassen finds the column through
    // this ref and does nothing without it.
    spalte_ = engine::ObjectRef<Control>(spalte);
    spalte_fuellen(*spalte);
    spalte_anpassen();
    resized.connect(this, [this] { spalte_anpassen(); });

    UiTheme::schliessknopf(*this, [this] { schliessen(); })->set_name("schliessen");

    // Connected before the neu_laden at the end: laden can answer inside the call, and that answer
    // would find no listener.
    if (Bestenliste* b = dienst()) {
        b->liste_geladen.connect(this, [this](const std::string& liste, const std::string& bereich,
                                              const Value& eintraege, const Value& eigener) {
            beantworten(liste, bereich, eintraege, eigener);
        });
        // The new sign-in state is ignored here, as neu_laden asks the service itself and handles
        // both cases.
        b->anmeldung_geaendert.connect(this, [this](bool) { neu_laden(); });
    }
    neu_laden();
}

// Called before the column is built, so the veil dims the picture but lies under the texts and
// rows.
void BestenlisteBildschirm::hintergrund() {
    Hintergrund::ueber_verlauf(*this, HINTERGRUND, UiTheme::SURFACE, UiTheme::DEEP);
    auto* schleier = add_child<engine::ColorRect>(kSchleier, "schleier");
    schleier->set_offsets_preset(engine::LayoutPreset::FullRect);
    ignorieren(*schleier);
}

// Builds from top to bottom. Only the scroller expands, so head, tabs, own box and footer keep
// their places while the rows move. The texts stay empty until neu_laden sets them.
void BestenlisteBildschirm::spalte_fuellen(Control& spalte) {
    kopf(spalte);
    listen_reihe(spalte);
    eigenes_bauen(spalte);

    auto* rolle = spalte.add_child<TouchRolle>("rolle");
    rolle->set_size_flags_vertical(engine::SizeFlags::ExpandFill);
    rolle_ = engine::ObjectRef<TouchRolle>(rolle);
    auto* inhalt = rolle->add_child<engine::VBoxContainer>("inhalt");
    inhalt->set_separation(8);
    inhalt->set_size_flags_horizontal(engine::SizeFlags::ExpandFill);
    inhalt_ = engine::ObjectRef<engine::VBoxContainer>(inhalt);

    auto* fuss = spalte.add_child(UiTheme::paragraph("", UiTheme::MUTED, 24));
    fuss->set_name("fuss");
    mittig(fuss);
    fuss_ = engine::ObjectRef<engine::Label>(fuss);
}

void BestenlisteBildschirm::kopf(Control& spalte) {
    auto* zeile = spalte.add_child<engine::HBoxContainer>("kopf");
    zeile->set_separation(12);
    ignorieren(*zeile);
    auto* titel = zeile->add_child(UiTheme::title(engine::tr("UI_BESTENLISTE"), 56));
    titel->set_name("titel");
    titel->set_size_flags_horizontal(engine::SizeFlags::ExpandFill);
    titel->set_ellipsis(true);
    const std::pair<const char*, const char*> bereiche[] = {
        {Bestenliste::ALLE, "UI_BL_WELTWEIT"}, {Bestenliste::FREUNDE, "UI_BL_FREUNDE"}};
    for (const auto& [bereich, text] : bereiche) {
        auto* tab = zeile->add_child(UiTheme::reiter(engine::tr(text), bereich == bereich_));
        tab->set_name(std::string("bereich_") + bereich);
        tab->set_size_flags_vertical(engine::SizeFlags::ShrinkCenter);
        const std::string kennung = bereich;
        // The flag tells reiter_druck which choice the tab changes: false for the scope, true for
        // the list.
        tab->pressed.connect(tab, [this, kennung] { reiter_druck(false, kennung); });
        bereich_reiter_[bereich] = engine::ObjectRef<engine::Button>(tab);
    }
}

void BestenlisteBildschirm::listen_reihe(Control& spalte) {
    auto* zeile = spalte.add_child<engine::HBoxContainer>("listen");
    zeile->set_separation(12);
    ignorieren(*zeile);
    for (const Reiter& r : REITER) {
        auto* tab = zeile->add_child(UiTheme::reiter(engine::tr(r.text), r.liste == liste_));
        tab->set_name(std::string("liste_") + r.liste);
        tab->set_size_flags_horizontal(engine::SizeFlags::ExpandFill);
        const std::string kennung = r.liste;
        tab->pressed.connect(tab, [this, kennung] { reiter_druck(true, kennung); });
        listen_reiter_[r.liste] = engine::ObjectRef<engine::Button>(tab);
    }
}

// Makes the box once with empty labels; neu_laden and eigenes_zeigen only change their texts. The
// left text takes the free width and is shortened if needed, which leaves the value readable.
void BestenlisteBildschirm::eigenes_bauen(Control& spalte) {
    auto* panel = spalte.add_child<engine::PanelContainer>("eigenes");
    auto box = platte(kEigenes, kEigenesRand, 2, 16);
    // More air than in the rows, which keep the 6 that platte sets.
    box->set_content_margin(engine::Side::Top, 10);
    box->set_content_margin(engine::Side::Bottom, 10);
    panel->add_theme_stylebox_override("panel", box);
    ignorieren(*panel);
    eigenes_ = engine::ObjectRef<Control>(panel);
    auto* zeile = panel->add_child<engine::HBoxContainer>("zeile");
    zeile->set_separation(16);
    ignorieren(*zeile);
    auto* text = zeile->add_child(UiTheme::body("", UiTheme::FOAM, 32));
    text->set_name("text");
    text->set_size_flags_horizontal(engine::SizeFlags::ExpandFill);
    text->set_ellipsis(true);
    eigener_text_ = engine::ObjectRef<engine::Label>(text);
    auto* wert = zeile->add_child(UiTheme::body("", UiTheme::BRASS, 32));
    wert->set_name("wert");
    eigener_wert_ = engine::ObjectRef<engine::Label>(wert);
}

// Fits the column to the view, less the safe area at the sides and kSpalteFrei. A view 1600 wide
// with insets of 40 in all leaves 1600 - 40 - 240 = 1320, or SPALTE_HOECHSTENS if that is smaller.
// Without a Gui there is no view to measure, and the width stays as it was.
void BestenlisteBildschirm::spalte_anpassen() {
    Control* spalte = spalte_.get();
    const engine::Gui* gui = engine::Gui::of(this);
    if (!spalte || !gui)
        return;
    const auto* area = Registry::get<SafeArea>();
    const double seiten = area ? area->links() + area->rechts() : 0;
    const double breite = std::min(SPALTE_HOECHSTENS, gui->view_size().x - seiten - kSpalteFrei);
    // In a very narrow view the sum turns negative, for example 200 - 240 = -40, and is raised to
    // 0.
    spalte->set_custom_minimum_size({std::max(0.0, breite), 0});
}

// --- loading -----------------------------------------------------------------------------

void BestenlisteBildschirm::neu_laden() {
    // The sign-in signal can still arrive between closing and the actual deletion.
    if (is_queued_for_deletion())
        return;
    if (engine::Label* fuss = fuss_.get()) {
        // The season's remaining time is worked out on each load and does not count down while the
        // list is on show.
        if (liste_ == "saison") {
            fuss->set_text(engine::Translations::format(
                "{hinweis} · {zeit}", {{"hinweis", engine::tr("UI_BL_KRONE_HINWEIS")},
                                       {"zeit", SaisonPass().restzeit_text()}}));
        } else {
            fuss->set_text(engine::tr("UI_BL_FUSS_IMMER"));
        }
    }
    Bestenliste* b = dienst();
    // A missing service is treated like a player who is not signed in.
    if (!b || !b->angemeldet()) {
        anmelde_hinweis();
        return;
    }
    // Cleared before the answer comes, so that no rows of the previous list stand under the newly
    // chosen tab.
    leeren();
    // anmelde_hinweis may have hidden the box before.
    if (Control* panel = eigenes_.get())
        panel->show();
    if (engine::Label* text = eigener_text_.get())
        text->set_text(engine::tr("UI_BL_LAEDT"));
    if (engine::Label* wert = eigener_wert_.get())
        wert->set_text("");
    // Set before asking: a list with nothing to load is answered inside the call.
    erwartet_ = std::make_pair(liste_, bereich_);
    b->laden(liste_, bereich_);
}

// Deletion comes later, so old children are still in the container when new ones are added. Hiding
// them at once keeps them off the screen until then.
void BestenlisteBildschirm::leeren() {
    engine::VBoxContainer* inhalt = inhalt_.get();
    if (!inhalt)
        return;
    for (engine::Node* kind : inhalt->children()) {
        if (auto* c = dynamic_cast<engine::CanvasItem*>(kind))
            c->hide();
        kind->queue_free();
    }
}

void BestenlisteBildschirm::anmelde_hinweis() {
    // Whatever was asked before is not shown over the offer.
    erwartet_.reset();
    leeren();
    if (Control* panel = eigenes_.get())
        panel->hide();
    engine::VBoxContainer* inhalt = inhalt_.get();
    if (!inhalt)
        return;
    auto* block = inhalt->add_child<engine::VBoxContainer>("anmelden");
    block->set_custom_minimum_size({0, kHinweisHoehe});
    block->set_alignment(engine::BoxContainer::Alignment::Center);
    block->set_separation(24);
    const Bestenliste* b = dienst();
    // Anything but GOOGLE, a missing service included, gets the text of UI_BL_DIENST_APPLE.
    const bool google = b && b->system() == Bestenliste::GOOGLE;
    const std::string name = engine::tr(google ? "UI_BL_DIENST_GOOGLE" : "UI_BL_DIENST_APPLE");
    auto* text = block->add_child(UiTheme::paragraph(
        engine::tr("UI_BL_NICHT_ANGEMELDET", {{"dienst", name}}), UiTheme::FOAM, 32));
    text->set_name("hinweis");
    mittig(text);
    auto* knopf = block->add_child(UiTheme::button(engine::tr("UI_BL_ANMELDEN"), true));
    knopf->set_name("anmelden");
    knopf->set_custom_minimum_size({kAnmeldeBreite, 72});
    knopf->set_size_flags_horizontal(engine::SizeFlags::ShrinkCenter);
    // The handler captures nothing and looks the service up at the tap. It does not touch the list
    // itself: a change of sign-in comes back through anmeldung_geaendert and loads anew.
    knopf->pressed.connect(knopf, [] {
        ton("tippen");
        if (Bestenliste* b = dienst())
            b->anmelden_mit_fenster();
    });
}

// Changes either the list or the scope and leaves the other as it is. A tap on the tab already
// chosen does nothing, so it causes no new request.
void BestenlisteBildschirm::reiter_druck(bool ist_liste, const std::string& kennung) {
    std::string& jetzt = ist_liste ? liste_ : bereich_;
    if (jetzt == kennung)
        return;
    ton("tippen");
    // Set first, because the tab styles and the loading both read liste_ and bereich_.
    jetzt = kennung;
    reiter_stile();
    neu_laden();
}

void BestenlisteBildschirm::reiter_stile() {
    for (auto& [id, ref] : listen_reiter_) {
        if (engine::Button* tab = ref.get())
            UiTheme::reiter_stil(*tab, id == liste_);
    }
    for (auto& [id, ref] : bereich_reiter_) {
        if (engine::Button* tab = ref.get())
            UiTheme::reiter_stil(*tab, id == bereich_);
    }
}

// --- answers -----------------------------------------------------------------------------

void BestenlisteBildschirm::beantworten(const std::string& liste, const std::string& bereich,
                                        const Value& eintraege, const Value& eigener) {
    // Only the answer the screen waits for: a late one for another list or
    // scope, or one after the sign-in offer replaced the list, is dropped.
    if (is_queued_for_deletion() || !erwartet_ || erwartet_->first != liste ||
        erwartet_->second != bereich || liste != liste_ || bereich != bereich_)
        return;
    // The question is answered now. A repeated answer to it is dropped until neu_laden asks again.
    erwartet_.reset();
    leeren();
    eigenes_zeigen(eigener);
    engine::VBoxContainer* inhalt = inhalt_.get();
    if (!inhalt)
        return;
    // A player whose own place is hidden gets a note above the rows, which are still listed.
    const bool verborgen = engine::as_bool(engine::member(eigener, "verborgen"), false);
    if (verborgen) {
        auto* note = inhalt->add_child(
            UiTheme::paragraph(engine::tr("UI_BL_PRIVAT_HINWEIS"), UiTheme::MUTED, 26));
        note->set_name("privat");
        mittig(note);
    }
    const Value& zeilen = engine::as_list(eintraege);
    if (zeilen.empty()) {
        // The note is already there, so the text for an empty list is not added below it.
        if (verborgen)
            return;
        auto* leer =
            inhalt->add_child(UiTheme::paragraph(engine::tr("UI_BL_LEER"), UiTheme::FOAM, 30));
        leer->set_name("leer");
        leer->set_custom_minimum_size({0, kLeerHoehe});
        mittig(leer)->set_vertical_alignment(engine::VAlign::Center);
        return;
    }
    // Remembers the player's own row to scroll to. If several entries carried the mark, the last
    // would win.
    Control* meine = nullptr;
    for (const Value& e : zeilen) {
        Control* z = zeile(e);
        if (engine::as_bool(engine::member(e, "ich"), false))
            meine = z;
    }
    if (meine)
        zeige_zeile(meine);
}

// Sets the own box in one of three ways. Without an entry the value comes from
// Bestenliste::werte(), where the list name is the field, and the text says there is no place yet.
// A hidden entry shows its value but no rank; any other shows both.
void BestenlisteBildschirm::eigenes_zeigen(const Value& eigener) {
    engine::Label* text = eigener_text_.get();
    engine::Label* wert = eigener_wert_.get();
    if (!text || !wert)
        return;
    if (!eigener.is_object() || eigener.empty()) {
        const Value werte = Bestenliste::werte();
        text->set_text(engine::tr("UI_BL_NOCH_KEIN_PLATZ"));
        wert->set_text(wert_text(liste_, zahl(werte, liste_.c_str())));
    } else if (engine::as_bool(engine::member(eigener, "verborgen"), false)) {
        text->set_text(engine::tr("UI_BL_PRIVAT_PLATZ"));
        wert->set_text(wert_text(liste_, zahl(eigener, "wert")));
    } else {
        text->set_text(engine::tr("UI_BL_DEIN_PLATZ", {{"rang", _zahl(zahl(eigener, "rang"))}}));
        wert->set_text(wert_text(liste_, zahl(eigener, "wert")));
    }
}

// Builds one row and returns it, owned by the list. The caller must have checked that inhalt_
// exists, as it is used here without a test.
Control* BestenlisteBildschirm::zeile(const Value& e) {
    const bool ich = engine::as_bool(engine::member(e, "ich"), false);
    const std::int64_t rang = zahl(e, "rang");
    const Color schrift = ich ? UiTheme::DEEP : UiTheme::FOAM;

    // zeilen() finds the rows by this name, so a change has to be made in both places.
    auto* platte_ = inhalt_->add_child<engine::PanelContainer>("zeile");
    platte_->add_theme_stylebox_override(
        "panel", ich ? platte(kMeineZeile, kMeinRand, 3, 16) : platte(kZeile, kZeileRand, 2, 16));
    platte_->set_custom_minimum_size({0, ZEILE_HOEHE});
    auto* reihe = platte_->add_child<engine::HBoxContainer>("reihe");
    reihe->set_separation(14);

    auto* platz = reihe->add_child<engine::CenterContainer>("platz");
    platz->set_custom_minimum_size({kPlatzBreite, 0});
    // Every other rank is written as a number, including the 0 of a missing one.
    if (rang >= 1 && rang <= 3)
        platz->add_child(medaille(rang));
    else
        platz->add_child(UiTheme::body(_zahl(rang), ich ? UiTheme::DEEP : kPlatzSchrift, 30))
            ->set_name("rang");

    auto* name = reihe->add_child(UiTheme::body(anzeige_name(e), schrift, 32));
    name->set_name("name");
    name->set_size_flags_horizontal(engine::SizeFlags::ExpandFill);
    name->set_vertical_alignment(engine::VAlign::Center);
    name->set_ellipsis(true);

    const std::int64_t wert = zahl(e, "wert");
    // Unlike wert_text, the rows leave out the unit; only the level list has a form of its own.
    auto* wert_label =
        reihe->add_child(UiTheme::body(liste_ == "taucherlevel" ? level_text(wert) : kurz(wert),
                                       ich ? UiTheme::DEEP : UiTheme::BRASS, 30));
    wert_label->set_name("wert");
    wert_label->set_vertical_alignment(engine::VAlign::Center);

    // The handler keeps its own copy of the entry, because the list it came from is only borrowed
    // for the time of the answer.
    TouchRolle::tipp(*platte_, [this, e] { karte_zeigen(e); });
    return platte_;
}

// Scrolls to a row one frame later, when the containers have had a chance to place it. The ref
// replaces the bare pointer because a new load can delete the row in the meantime.
void BestenlisteBildschirm::zeige_zeile(Control* zeile) {
    engine::ObjectRef<Control> ziel(zeile);
    get_tree()->after_frames(
        1,
        [this, ziel] {
            TouchRolle* rolle = rolle_.get();
            engine::VBoxContainer* inhalt = inhalt_.get();
            Control* z = ziel.get();
            if (!z || !rolle || !inhalt)
                return;
            // Rows that came between two frames may not be placed yet.
            rolle->sort_now();
            // The scroller goes first and the list inside it second, so the list places its rows
            // within its current size and the target is where it will stay.
            inhalt->sort_now();
            rolle->ensure_control_visible(z);
        },
        this);
}

// Closes a card that is still open, so only one shows at a time. The entry and the list are set
// before the new card joins the tree.
void BestenlisteBildschirm::karte_zeigen(const Value& eintrag) {
    if (SpielerKarte* alt = karte_.get())
        alt->schliessen();
    auto karte = std::make_unique<SpielerKarte>();
    karte->eintrag = eintrag;
    karte->liste = liste_;
    karte_ = engine::ObjectRef<SpielerKarte>(add_child(std::move(karte)));
}

// Returns the rows from top to bottom. The name leaves out notes and the sign-in offer, and rows
// that leeren has marked for deletion are skipped although they are still children.
std::vector<Control*> BestenlisteBildschirm::zeilen() const {
    std::vector<Control*> gefunden;
    if (const engine::VBoxContainer* inhalt = inhalt_.get()) {
        for (engine::Node* kind : inhalt->children()) {
            auto* c = dynamic_cast<Control*>(kind);
            if (c && c->name() == "zeile" && !c->is_queued_for_deletion())
                gefunden.push_back(c);
        }
    }
    return gefunden;
}

// Null for an unknown list, and also before the tabs are built.
engine::Button* BestenlisteBildschirm::listen_reiter(const std::string& liste) const {
    const auto it = listen_reiter_.find(liste);
    return it == listen_reiter_.end() ? nullptr : it->second.get();
}

engine::Button* BestenlisteBildschirm::bereich_reiter(const std::string& bereich) const {
    const auto it = bereich_reiter_.find(bereich);
    return it == bereich_reiter_.end() ? nullptr : it->second.get();
}

void BestenlisteBildschirm::schliessen() {
    // A second tap while the deletion is pending must not play the sound again.
    if (!is_inside_tree() || is_queued_for_deletion())
        return;
    ton("fenster_zu");
    // Hidden at once, since the node itself lives a little longer. In that time neu_laden and
    // beantworten turn away by their test for a pending deletion.
    hide();
    queue_free();
}

}  // namespace glimmaro
