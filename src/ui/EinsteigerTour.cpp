/*
 * Leads the player through a list of steps, each with a speech bubble, an optional ringed target
 * and, if its picture exists, a fish beside it. zeige() creates a tour on its own layer and
 * connects the recording of its end; entering the tree starts the first step. zeige_schritt()
 * builds a hidden bubble, which setze_blase() places and reveals two frames later, while process()
 * moves the fish and lifts the bubble above the keyboard. weiter() and ueberspringen() emit fertig
 * before beenden() removes the layer. A static set of running ids keeps one id from running twice.
 */
#include "ui/EinsteigerTour.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/Auswertung.h"
#include "core/Bestenliste.h"
#include "core/Registry.h"
#include "core/SaveSystem.h"
#include "core/UiBoot.h"
#include "engine/core/SceneTree.h"
#include "engine/gui/BoxContainer.h"
#include "engine/gui/Button.h"
#include "engine/gui/Gui.h"
#include "engine/gui/Label.h"
#include "engine/gui/LineEdit.h"
#include "engine/gui/PanelContainer.h"
#include "engine/gui/StyleBoxFlat.h"
#include "engine/gui/TextureRect.h"
#include "engine/io/Translations.h"
#include "engine/os/InputEvent.h"
#include "engine/render/CanvasLayer.h"
#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"
#include "engine/text/Utf8.h"
#include "ui/Bilder.h"
#include "ui/PauseHalter.h"
#include "ui/UiTheme.h"

namespace glimmaro {

using engine::Rect2;
using engine::Vec2;

namespace {

constexpr engine::Color kTippHinweis = hex_farbe(0xc47a00);
constexpr engine::Color kHell{1.0f, 0.92f, 0.6f, 0.95f};

double ueberlappung(Rect2 a, Rect2 b) {
    const double w = std::min(a.end().x, b.end().x) - std::max(a.position.x, b.position.x);
    const double h = std::min(a.end().y, b.end().y) - std::max(a.position.y, b.position.y);
    // Rectangles that only touch have no common area; without the sign test, two negative extents
    // would multiply to a false positive.
    return w > 0 && h > 0 ? w * h : 0.0;
}

// Grows the rectangle by the same amount on all four sides, so the centre stays where it is.
Rect2 gewachsen(Rect2 r, double um) {
    return {r.position - Vec2{um, um}, r.size + Vec2{2 * um, 2 * um}};
}

std::string getrimmt(const std::string& text) {
    const auto anfang = text.find_first_not_of(" \t\r\n");
    // Text made only of blanks becomes empty, which lets weiter() and spitzname_anbieten() test
    // for a missing name with empty().
    if (anfang == std::string::npos)
        return {};
    const auto ende = text.find_last_not_of(" \t\r\n");
    return text.substr(anfang, ende - anfang + 1);
}

// The first `n` characters (code points), never a cut byte sequence.
std::string erste_zeichen(const std::string& text, std::size_t n) {
    // Counting happens in code points: the first two characters of "Tür" are "Tü", three bytes in
    // UTF-8, where a cut after two bytes would split the second letter.
    std::u32string zeichen = engine::Utf8::decode(text);
    if (zeichen.size() > n)
        zeichen.resize(n);
    return engine::Utf8::encode(zeichen);
}

bool sichtbar_im_baum(const engine::Control* c) {
    return c && c->is_inside_tree() && c->is_visible_in_tree();
}

}  // namespace

// One set for the whole program, created on first use. zeige() adds an id and nicht_mehr_laufend()
// takes it out again.
std::set<std::string>& EinsteigerTour::laufend() {
    static std::set<std::string> ids;
    return ids;
}

// --- showing and recording ---------------------------------------------------------

EinsteigerTour* EinsteigerTour::zeige(engine::Node& eltern, const std::string& schluessel,
                                      std::vector<Schritt> folge) {
    // Null means that no tour was started, because this id is already recorded or still running.
    // Without save data nothing counts as seen.
    if (schon_gesehen(schluessel) || laeuft(schluessel))
        return nullptr;
    // The id is entered here and laeuft_ marks this tour as its owner, so that its exit or its
    // destructor frees exactly this entry.
    laufend().insert(schluessel);
    auto tour = std::make_unique<EinsteigerTour>(schluessel, std::move(folge));
    tour->laeuft_ = true;
    // This connection is what records a finished tour; one created without zeige() emits fertig
    // but saves nothing. The id is captured by value and the save data looked up only when the
    // signal comes, since it may be missing by then.
    tour->fertig.connect(tour.get(), [schluessel] {
        engine::Value* doc = SaveSystem::registered_data();
        if (!doc)
            return;
        engine::Value& daten = *doc;
        // A missing or wrongly typed entry is replaced by an object, because writing a key into
        // another kind of value would fail.
        if (!daten.contains(FELD) || !daten[FELD].is_object())
            daten[FELD] = engine::Value::object();
        daten[FELD][schluessel] = true;
        SaveSystem::save_now();
        if (auto* auswertung = Registry::get<Auswertung>())
            auswertung->melden("tour_fertig", engine::Value{{"tour", schluessel}});
    });
    // These settings must be made before the layer joins the tree: enter_tree() reads anhalten at
    // once, and the first placement uses ecke.
    tour->anhalten = schluessel == "tauchgang";
    if (tour->anhalten)
        tour->ecke = "unten_links";
    if (const auto* boot = Registry::get<UiBoot>())
        tour->telefon = boot->telefon();
    auto ebene = std::make_unique<engine::CanvasLayer>("TourEbene", EBENE);
    ebene->set_process_mode(engine::ProcessMode::Always);
    // The layer owns the tour, so the returned pointer is only a view of it and the caller must
    // not delete it. With an empty step list, the tour may already be queued for removal when it
    // is returned.
    EinsteigerTour* raw = ebene->add_child(std::move(tour));
    eltern.add_child(std::move(ebene));
    return raw;
}

bool EinsteigerTour::schon_gesehen(const std::string& schluessel) {
    const engine::Value* doc = SaveSystem::registered_data();
    if (!doc)
        return false;
    const engine::Value& daten = *doc;
    const auto it = daten.find(FELD);
    if (it == daten.end() || !it->is_object())
        return false;
    const auto eintrag = it->find(schluessel);
    // Only a stored boolean true counts; a number or a string under the id leaves the tour unseen.
    return eintrag != it->end() && eintrag->is_boolean() && eintrag->get<bool>();
}

bool EinsteigerTour::laeuft(const std::string& schluessel) {
    return laufend().count(schluessel) > 0;
}

void EinsteigerTour::alle_ueberspringen() {
    engine::Value* doc = SaveSystem::registered_data();
    if (!doc)
        return;
    engine::Value& daten = *doc;
    // Analytics stay off, and the consent question counts as answered.
    if (!daten.contains(Auswertung::FELD))
        daten[Auswertung::FELD] = false;
    if (!daten.contains(FELD) || !daten[FELD].is_object())
        daten[FELD] = engine::Value::object();
    // Marks the whole list of ids, not just the running tour, so later tours are turned away by
    // schon_gesehen().
    for (const char* id : ALLE)
        daten[FELD][id] = true;
    SaveSystem::save_now();
}

EinsteigerTour::Ziel EinsteigerTour::rechteck(Rect2 r) {
    return [r]() -> std::optional<Rect2> { return r; };
}

// Turns the plain pointers into references that read as null once a control is gone, because the
// target is asked for again on later frames.
EinsteigerTour::Ziel EinsteigerTour::feld(const std::vector<engine::Control*>& knoten) {
    auto liste = std::make_shared<std::vector<engine::ObjectRef<engine::Control>>>();
    for (engine::Control* c : knoten)
        liste->emplace_back(c);
    return feld(liste);
}

EinsteigerTour::Ziel EinsteigerTour::feld(
    std::shared_ptr<std::vector<engine::ObjectRef<engine::Control>>> knoten) {
    // The list is shared, not copied, so entries its holder changes later count at the next call.
    // The rectangle is worked out anew each time and follows controls that move, hide or
    // disappear.
    return [knoten]() -> std::optional<Rect2> {
        std::optional<Rect2> alle;
        for (const auto& ref : *knoten) {
            engine::Control* c = ref.get();
            if (!sichtbar_im_baum(c))
                continue;
            Rect2 r = c->global_rect();
            // A picture kept in proportion counts only where it is drawn.
            if (auto* pic = dynamic_cast<engine::TextureRect*>(c);
                pic && pic->texture() &&
                pic->stretch_mode() == engine::TextureRect::Stretch::KeepAspectCentered) {
                const Vec2 t = pic->texture()->size();
                if (t.x > 0 && t.y > 0) {
                    // The smaller ratio decides, as in the drawing: a 50 x 50 texture in a 200 x
                    // 100 control gets k = 2, so the target is the middle 100 x 100, starting 50
                    // from the left.
                    const double k = std::min(r.size.x / t.x, r.size.y / t.y);
                    const Vec2 s = t * k;
                    r = {r.position + (r.size - s) * 0.5, s};
                }
            }
            alle = alle ? alle->merge(r) : r;
        }
        // Stays empty when no control is visible; then no ring is drawn and the bubble takes its
        // usual place.
        return alle;
    };
}

// --- life -------------------------------------------------------------------------------

EinsteigerTour::EinsteigerTour(std::string schluessel, std::vector<Schritt> folge)
    : engine::Control("EinsteigerTour"),
      schluessel_(std::move(schluessel)),
      schritte_(std::move(folge)) {
    // The tour can pause the game itself, and its buttons, animation and delayed placement must go
    // on meanwhile.
    set_process_mode(engine::ProcessMode::Always);
}

EinsteigerTour::~EinsteigerTour() {
    // A tour freed before it ever entered the tree never ran its exit.
    nicht_mehr_laufend();
}

void EinsteigerTour::nicht_mehr_laufend() {
    // Runs on leaving the tree and again in the destructor. The flag makes the second run
    // harmless: by then a new tour may have entered the same id, and that entry must stay.
    if (laeuft_)
        laufend().erase(schluessel_);
    laeuft_ = false;
}

engine::Control* EinsteigerTour::fisch() const {
    return fisch_.get();
}

void EinsteigerTour::enter_tree() {
    engine::Control::enter_tree();
    // The steps start only on the first entry; coming back into the tree adds no second fish or
    // input hook.
    if (gestartet_)
        return;
    gestartet_ = true;
    set_offsets_preset(engine::LayoutPreset::FullRect);
    set_mouse_filter(engine::MouseFilter::Stop);
    if (schritte_.empty()) {
        // Nothing recorded; the id is free again once it is gone.
        beenden();
        return;
    }
    if (anhalten)
        PauseHalter::halten(*this);
    // The fish is optional. Without it fisch_raum() is 0, the bubble may use the full width, and
    // no tail is drawn.
    if (Bilder::gibt_es(FISCH_BILD)) {
        auto* pic = add_child<engine::TextureRect>(Bilder::laden(FISCH_BILD), "fisch");
        pic->set_expand_mode(engine::TextureRect::ExpandMode::IgnoreSize);
        pic->set_stretch_mode(engine::TextureRect::Stretch::KeepAspectCentered);
        pic->set_mouse_filter(engine::MouseFilter::Ignore);
        pic->set_size(FISCH_GROESSE);
        fisch_ = pic;
    }
    if (engine::Gui* gui = engine::Gui::of(this)) {
        // A press beside the focused name field ends typing and goes no further.
        gui->add_input_hook(this, [this](const engine::InputEvent& e) {
            if (e.type != engine::InputEvent::Type::PointerPress || !eingabe_hat_fokus())
                return false;
            engine::Gui* g = engine::Gui::of(this);
            engine::Control* unter = g ? g->control_at(e.view_position(g->view_scale())) : nullptr;
            // The field itself and buttons inside the bubble still receive the press, so a tap on
            // the next button both ends typing and moves on.
            if (unter == eingabe_.get() ||
                (dynamic_cast<engine::Button*>(unter) && blase_ && blase_->is_ancestor_of(unter)))
                return false;
            eingabe_->release_focus();
            g->show_keyboard(false);
            // True consumes the press, so that putting the keyboard away does not also trigger
            // something under the finger.
            return true;
        });
    }
    zeige_schritt();
}

void EinsteigerTour::exit_tree() {
    // Frees the id as soon as the tour leaves the tree, so a new one can start before this object
    // is destroyed.
    nicht_mehr_laufend();
    engine::Control::exit_tree();
}

void EinsteigerTour::size_changed() {
    engine::Control::size_changed();
    // Before the first placement there is nothing to move; the delayed call from blase_bauen()
    // will use the new size anyway. A bubble lifted for the keyboard is put back here and lifted
    // again by the next process().
    if (blase_bereit_)
        setze_blase();
    queue_redraw();
}

void EinsteigerTour::beenden() {
    if (beendet_)
        return;
    // From here on the step methods return early and draw() paints nothing, since removal is only
    // queued and input may still arrive.
    beendet_ = true;
    PauseHalter::loslassen(*this);
    // The layer goes with the tour.
    if (auto* ebene = dynamic_cast<engine::CanvasLayer*>(parent()))
        ebene->queue_free();
    else
        queue_free();
}

// --- steps ------------------------------------------------------------------------------

void EinsteigerTour::zeige_schritt() {
    // Steps changed faster than the two-frame wait could pile up old bubbles. The one before last
    // goes now, so at most one waits behind the new one.
    if (engine::Control* alt = alte_blase_.get())
        alt->queue_free();
    alte_blase_ = nullptr;
    if (engine::Control* jetzt = blase_.get()) {
        // Inert but visible until the new bubble is placed.
        for (engine::Node* n : jetzt->find_child("reihe") ? jetzt->find_child("reihe")->children()
                                                          : std::vector<engine::Node*>{}) {
            if (auto* b = dynamic_cast<engine::Button*>(n))
                b->set_disabled(true);
        }
        jetzt->set_mouse_filter(engine::MouseFilter::Ignore);
        // Kept until setze_blase() shows the successor, as removing it now would leave two frames
        // without a bubble.
        alte_blase_ = jetzt;
    }
    // Cleared before the signal, so that listeners and the keyboard code do not work on the fields
    // of the previous step.
    blase_ = nullptr;
    eingabe_ = nullptr;
    hinweis_ = nullptr;
    fokus_seit_.reset();
    gehoben_ = false;
    queue_redraw();
    // Sent before the bubble is built, so a listener can prepare the screen for this step. It may
    // also end the tour or take it out of the tree, hence the test that follows.
    schritt.emit(index_);
    if (beendet_ || !is_inside_tree())
        return;
    blase_bauen();
    const Schritt& s = schritte_[static_cast<std::size_t>(index_)];
    // On a tap step, presses must reach the game below the tour; on other steps the full-size
    // control holds them back.
    set_mouse_filter(s.tippen ? engine::MouseFilter::Ignore : engine::MouseFilter::Stop);
}

void EinsteigerTour::blase_bauen() {
    const Schritt& s = schritte_[static_cast<std::size_t>(index_)];
    const Vec2 view = ansicht();
    const double breite = blasen_breite(view.x);
    // The 52 are the left and right content margins of 26 each; the text and the name field get
    // this width.
    const double innen = breite - 52;

    auto* blase = add_child<engine::PanelContainer>("blase");
    auto box = std::make_shared<engine::StyleBoxFlat>(BLASE_FARBE);
    box->set_border_width_all(3);
    box->border_color = BLASE_RAND;
    box->set_corner_radius_all(30);
    box->shadow_color = {0.02f, 0.1f, 0.16f, 0.25f};
    box->shadow_size = 10;
    box->shadow_offset = {0, 4};
    box->set_content_margin(engine::Side::Left, 26);
    box->set_content_margin(engine::Side::Right, 26);
    box->set_content_margin(engine::Side::Top, 18);
    box->set_content_margin(engine::Side::Bottom, 18);
    blase->add_theme_stylebox_override("panel", box);
    blase->set_custom_minimum_size({breite, 0});
    // Transparent at first, because its height and therefore its place are not known until the
    // layout has run.
    blase->set_modulate({1, 1, 1, 0});
    blase->set_mouse_filter(engine::MouseFilter::Stop);
    blase_ = blase;
    blase_bereit_ = false;

    auto* spalte = blase->add_child<engine::VBoxContainer>("spalte");
    spalte->set_separation(12);
    auto* text = spalte->add_child(UiTheme::paragraph(engine::tr(s.text), BLASE_SCHRIFT, 30));
    text->set_name("text");
    text->set_custom_minimum_size({innen, 0});
    if (s.eingabe)
        eingabe_bauen(*spalte, innen);

    auto* reihe = spalte->add_child<engine::HBoxContainer>("reihe");
    reihe->set_separation(12);
    auto* skip = reihe->add_child<engine::Button>(engine::tr("UI_TOUR_UEBERSPRINGEN"), "skip");
    skip->set_flat(true);
    skip->set_focus_mode(engine::FocusMode::None);
    skip->set_font_size(22);
    for (const char* c : {"font_color", "font_hover_color", "font_pressed_color",
                          "font_focus_color", "font_disabled_color"})
        skip->add_theme_color_override(c, BLASE_SCHRIFT.with_alpha(0.55f));
    skip->pressed.connect(skip, [this] { ueberspringen(); });
    auto* platz = reihe->add_child<engine::Control>("platz");
    platz->set_size_flags_horizontal(engine::SizeFlags::ExpandFill);
    platz->set_mouse_filter(engine::MouseFilter::Ignore);
    // A tap step has neither a back nor a next button: besides skipping, only getippt() leads on.
    if (s.tippen) {
        auto* hinweis =
            reihe->add_child(UiTheme::body(engine::tr("UI_TOUR_TIPPEN"), kTippHinweis, 24));
        hinweis->set_name("tippen");
        hinweis->set_size_flags_vertical(engine::SizeFlags::ShrinkCenter);
    } else {
        if (index_ > 0) {
            auto* back = reihe->add_child(UiTheme::button(engine::tr("UI_TOUR_ZURUECK")));
            back->set_name("zurueck");
            back->set_custom_minimum_size({160, 62});
            back->pressed.connect(back, [this] { zurueck(); });
        }
        // The last step keeps the same button and handler but gets the closing label; weiter()
        // then ends the tour.
        const bool letzter = index_ + 1 >= anzahl();
        auto* next = reihe->add_child(
            UiTheme::button(engine::tr(letzter ? "UI_TOUR_LAST" : "UI_TOUR_NEXT"), true));
        next->set_name("weiter");
        next->set_custom_minimum_size({200, 62});
        next->pressed.connect(next, [this] { weiter(); });
    }

    // Settles over two frames: shrink to its minimum, then place and show.
    const int bau = ++bauzaehler_;
    engine::SceneTree* tree = get_tree();
    tree->after_frames(
        1,
        [this, bau] {
            if (bau != bauzaehler_ || !blase_)
                return;
            blase_->set_size(blase_->combined_minimum_size());
        },
        this);
    tree->after_frames(
        2,
        [this, bau] {
            if (bau != bauzaehler_ || !blase_)
                return;
            setze_blase();
        },
        this);
}

void EinsteigerTour::eingabe_bauen(engine::Control& spalte, double innen) {
    auto* feld = spalte.add_child<engine::LineEdit>("name");
    feld->set_max_length(NAME_LAENGE);
    feld->set_placeholder(engine::tr("UI_PROFILE_NAME_TIPP"));
    feld->set_alignment(engine::HAlign::Center);
    feld->set_custom_minimum_size({innen, 64});
    feld->set_font_size(30);
    feld->set_focus_mode(engine::FocusMode::Click);
    feld->add_theme_color_override("font_color", BLASE_SCHRIFT);
    feld->add_theme_color_override("caret_color", BLASE_SCHRIFT);
    feld->add_theme_color_override("font_placeholder_color", BLASE_SCHRIFT.with_alpha(0.45f));
    for (const char* zustand : {"normal", "focus"}) {
        auto box = std::make_shared<engine::StyleBoxFlat>(engine::Color{1, 1, 1, 0.9f});
        box->set_border_width_all(2);
        box->border_color = BLASE_RAND;
        box->set_corner_radius_all(14);
        box->shadow_size = 0;
        box->set_content_margin(engine::Side::Left, 14);
        box->set_content_margin(engine::Side::Right, 14);
        feld->add_theme_stylebox_override(zustand, box);
    }
    // A name is plain text: shown in a text field, stored as it was typed.
    std::string name;
    // Reads the profile with a fallback and checks its types, so absent or damaged data gives an
    // empty field.
    if (const engine::Value* doc = SaveSystem::registered_data()) {
        const engine::Value profil = doc->value("profil", engine::Value::object());
        if (profil.is_object() && profil.contains("name") && profil["name"].is_string())
            name = profil["name"].get<std::string>();
    }
    fuellt_ = true;
    feld->set_text(erste_zeichen(name, NAME_LAENGE));
    fuellt_ = false;
    // Each new field starts untouched, even when the player typed into an earlier one before going
    // back.
    eingabe_beruehrt_ = false;
    feld->text_changed.connect(feld, [this](const std::string&) {
        if (!fuellt_)
            eingabe_beruehrt_ = true;
    });
    // Confirming on the keyboard does the same as the next button, including saving the name.
    feld->text_submitted.connect(feld, [this](const std::string&) { weiter(); });
    eingabe_ = feld;

    auto* hinweis = spalte.add_child(UiTheme::paragraph("", BLASE_SCHRIFT.with_alpha(0.8f), 22));
    hinweis->set_name("spitzname");
    hinweis->set_custom_minimum_size({innen, 0});
    hinweis->hide();
    hinweis_ = hinweis;

    // Going back and forth builds the name step several times, but the list should call this tour
    // only once per change. The handler looks up the current field itself, so one connection
    // serves later bubbles too.
    if (auto* liste = Registry::get<Bestenliste>(); liste && !spitzname_verbunden_) {
        spitzname_verbunden_ = true;
        liste->anmeldung_geaendert.connect(this, [this](bool) { spitzname_anbieten(); });
    }
    // Also asked directly, because a sign-in that happened earlier sends no further signal.
    spitzname_anbieten();
}

void EinsteigerTour::spitzname_anbieten() {
    const auto* liste = Registry::get<Bestenliste>();
    engine::LineEdit* feld = eingabe_.get();
    engine::Label* hinweis = hinweis_.get();
    // The sign-in signal can arrive on another step or after the field is gone; then there is
    // nothing to fill.
    if (!liste || !feld || !hinweis)
        return;
    const std::string spitz = getrimmt(liste->spitzname());
    if (spitz.empty())
        return;
    // Only an empty field the player has not touched is filled. A name that was typed stays, and
    // one deliberately deleted does not come back.
    if (getrimmt(feld->text()).empty() && !eingabe_beruehrt_) {
        // Filling the field sends text_changed as typing does; the flag keeps this from counting
        // as the player's own input.
        fuellt_ = true;
        feld->set_text(erste_zeichen(spitz, NAME_LAENGE));
        fuellt_ = false;
    }
    const std::string dienst =
        engine::tr(liste->system() == "google" ? "UI_BL_DIENST_GOOGLE" : "UI_BL_DIENST_APPLE");
    // Filled in one pass: a nickname that looks like a placeholder stays as it is.
    hinweis->set_text(engine::tr("UI_TOUR_NAME_SPITZNAME", {{"dienst", dienst}, {"name", spitz}}));
    // The hint appears whenever a nickname is known, even if the field kept another name.
    hinweis->show();
}

void EinsteigerTour::weiter() {
    if (beendet_)
        return;
    // The name is taken over only when moving forward. An empty field leaves the stored name as it
    // was, and blanks around the name are dropped.
    if (engine::LineEdit* feld = eingabe_.get()) {
        const std::string name = getrimmt(feld->text());
        if (engine::Value* doc = SaveSystem::registered_data(); doc && !name.empty()) {
            engine::Value& daten = *doc;
            if (!daten.contains("profil") || !daten["profil"].is_object())
                daten["profil"] = engine::Value::object();
            daten["profil"]["name"] = name;
            SaveSystem::save_now();
        }
        feld->release_focus();
    }
    if (index_ + 1 >= anzahl()) {
        // Emitted before the end, while the tour and its connections still exist; the handler from
        // zeige() records the id now.
        fertig.emit();
        beenden();
        return;
    }
    ++index_;
    zeige_schritt();
}

void EinsteigerTour::zurueck() {
    // Going back saves nothing: a name typed but not confirmed is lost with its bubble, and the
    // field is later filled from the stored name again.
    if (beendet_ || index_ == 0)
        return;
    --index_;
    zeige_schritt();
}

void EinsteigerTour::getippt() {
    // Taps reported on a step that does not wait for one are ignored, so they cannot skip a text.
    // The range test also covers an empty step list.
    if (beendet_ || index_ >= anzahl() || !schritte_[static_cast<std::size_t>(index_)].tippen)
        return;
    weiter();
}

void EinsteigerTour::ueberspringen() {
    if (beendet_)
        return;
    // Skipping one tour marks every listed tour as seen. The handler behind fertig then runs as
    // well, so a skipped tour is also reported as finished.
    alle_ueberspringen();
    fertig.emit();
    beenden();
}

// --- drawing and placement --------------------------------------------------------------

Vec2 EinsteigerTour::ansicht() const {
    // Right after entering the tree the layout may not have given the control its size yet; then
    // the interface size is used, and a fixed one without an interface.
    if (size().x >= 10)
        return size();
    const engine::Gui* gui = engine::Gui::of(this);
    return gui ? gui->view_size() : Vec2{1920, 1080};
}

double EinsteigerTour::fisch_raum() const {
    // The width kept free left of the bubble for the fish and the tail pointing to it.
    return fisch_ ? FISCH_GROESSE.x + ZIPFEL_LAENGE : 0.0;
}

bool EinsteigerTour::eingabe_hat_fokus() const {
    return eingabe_ && eingabe_->has_focus();
}

std::optional<Rect2> EinsteigerTour::loch() const {
    if (index_ >= anzahl() || beendet_)
        return std::nullopt;
    const Schritt& s = schritte_[static_cast<std::size_t>(index_)];
    if (!s.auf)
        return std::nullopt;
    std::optional<Rect2> ziel = s.auf();
    if (!ziel)
        return std::nullopt;
    if (size().x > 10) {
        const Rect2 innen{{4, 4}, size() - Vec2{8, 8}};
        // Trims the target to 4 units inside the view, so that the ring of a control at the screen
        // edge stays mostly visible. A target entirely outside is left as it is, since its
        // intersection would be empty.
        if (ueberlappung(*ziel, innen) > 0)
            ziel = ziel->intersection(innen);
    }
    return ziel;
}

bool EinsteigerTour::kreise(Rect2 ziel) {
    const double w = ziel.size.x, h = ziel.size.y;
    // Nearly square and small targets get a circle. 100 x 120 does, as 20 is below 35 and 120
    // below 200; 100 x 140 differs by 40 and gets a rounded frame.
    return std::abs(w - h) < 0.35 * std::min(w, h) && std::max(w, h) < 200;
}

std::vector<EinsteigerTour::Ring> EinsteigerTour::ringe(double p) {
    std::vector<Ring> aus;
    // Six bands, 6 wide and 6 apart, join into a glow that fades outwards. At p = 1 the distance
    // runs from 17 to 47 and the alpha from 0.32 down to 0.07.
    for (int i = 0; i < 6; ++i) {
        const float alpha = static_cast<float>((0.32 - 0.05 * i) * (0.6 + 0.4 * p));
        aus.push_back({10 + 6.0 * i + 7 * p, {1.0f, 0.86f, 0.42f, alpha}, 6});
    }
    // Added last, so the thin bright line is drawn over the glow.
    aus.push_back({8 + 4 * p, kHell, 3});
    return aus;
}

void EinsteigerTour::process(double delta) {
    zeit_ += delta;
    // The sway is computed from the resting height each time, not added to the last position, so
    // it stays within 4 units and cannot drift.
    if (engine::Control* f = fisch_.get())
        f->set_position({f->position().x, fisch_y_ + std::sin(2.2 * zeit_) * 4});
    ueber_tastatur();
    queue_redraw();
}

void EinsteigerTour::draw(engine::DrawList& list) {
    if (index_ >= anzahl() || beendet_)
        return;
    // The veil covers the target as well; it is the rings drawn on top that single it out.
    list.draw_rect({{0, 0}, ansicht()}, SCHLEIER);
    if (const auto ziel = loch()) {
        // Swings between 0 and 1 with a period of about 1.57 seconds (2 pi / 4).
        const double p = 0.5 + 0.5 * std::sin(4 * zeit_);
        const bool kreis = kreise(*ziel);
        for (const Ring& r : ringe(p))
            kranz(list, *ziel, r.abstand, kreis, r.farbe, r.breite);
    }
    zipfel(list);
}

void EinsteigerTour::kranz(engine::DrawList& list, Rect2 ziel, double abstand, bool kreis,
                           engine::Color farbe, double breite) const {
    if (kreis) {
        // Half the longer side, so the circle reaches past both sides of a target that is not
        // quite square.
        const double r = std::max(ziel.size.x, ziel.size.y) / 2 + abstand;
        list.draw_arc(ziel.center(), r, 0, 2 * std::numbers::pi, 64, farbe, breite);
        return;
    }
    const Rect2 g = gewachsen(ziel, abstand);
    // At most 30, and never more than half the height, so the corners of a flat frame do not run
    // into each other.
    const double radius = static_cast<int>(std::min(g.size.y / 2, 30.0));
    list.draw_rounded_border(g, engine::CornerRadii::all(radius),
                             engine::SideWidths::all(static_cast<int>(breite)), farbe);
}

void EinsteigerTour::zipfel(engine::DrawList& list) const {
    const engine::Control* f = fisch_.get();
    const engine::Control* b = blase_.get();
    // Waits for the placement; until then the bubble has no valid position for the tail to start
    // from.
    if (!f || !b || !blase_bereit_)
        return;
    const Vec2 mund = f->position() + Vec2{FISCH_GROESSE.x * MUND.x, FISCH_GROESSE.y * MUND.y};
    const Rect2 br = b->rect();
    // The tail follows the mouth but keeps 30 from the top and bottom, where the corners are
    // round. The bubble must be at least 60 high, as std::clamp needs a lower bound not above the
    // upper one.
    const double y = std::clamp(mund.y, br.position.y + 30, br.end().y - 30);
    const Vec2 spitze = mund + Vec2{6, 0};
    const Vec2 oben{br.position.x + 8, y - 28};
    const Vec2 unten{br.position.x + 8, y + 10};
    list.draw_polygon({oben, spitze, unten}, BLASE_FARBE);
    // The outline is not closed, so no line separates the tail from the bubble on the side where
    // they meet.
    list.draw_polyline({oben, spitze, unten}, BLASE_RAND, 3);
}

EinsteigerTour::Platz EinsteigerTour::platz_fuer(Vec2 view, Vec2 bs, double f) const {
    const double W = view.x, H = view.y, bw = bs.x, bh = bs.y;
    const Schritt* s = index_ < anzahl() ? &schritte_[static_cast<std::size_t>(index_)] : nullptr;
    // Overlap is tested for bubble and fish together, so the fish does not end up on the target
    // either.
    auto raum = [&](Vec2 at) { return Rect2{{at.x - f, at.y}, {bw + f, bh}}; };
    // The bottom right corner is the default, which the step's own wishes, the tour's corner or
    // the target may change.
    Vec2 at{W - bw - RAND, H - bh - RAND};
    if (s && s->mitte)
        at = {(W - bw + f) / 2, (H - bh) / 2};
    std::optional<Rect2> ziel = loch();
    if (s && s->platz == "links_mitte") {
        at = {RAND + f, (H - bh) / 2};
        // A place fixed by the step is final; dropping the target keeps the evasion below from
        // moving the bubble away again.
        ziel.reset();
    } else if (s && s->platz == "links_unten") {
        at = {RAND + f, H - bh - RAND - 70};
        ziel.reset();
    } else if (ecke == "unten_links") {
        at = {RAND + f, H - bh - RAND};
        if (ziel) {
            const Rect2 z = gewachsen(*ziel, 30);
            // The order is the preference: bottom left, top left, bottom right, top right. The
            // corner covering the least of the target wins, even when none is quite free.
            const Vec2 kandidaten[] = {
                at, {at.x, RAND}, {W - bw - RAND, at.y}, {W - bw - RAND, RAND}};
            double beste = ueberlappung(raum(at), z);
            for (const Vec2& k : kandidaten) {
                const double u = ueberlappung(raum(k), z);
                // Near ties go to the earlier candidate.
                if (u < beste - 1) {
                    beste = u;
                    at = k;
                }
            }
        }
        // The corner has been chosen with the target in mind, so the general evasion must not run
        // after it.
        ziel.reset();
    }
    if (ziel) {
        const Rect2 z = gewachsen(*ziel, 40);
        if (ueberlappung(raum(at), z) > 0) {
            // First evades upwards in the same column, then to the bottom left. That last place is
            // taken without another test.
            at.y = RAND;
            if (ueberlappung(raum(at), z) > 0)
                at = {RAND + f, H - bh - RAND};
        }
    }
    // Puts the mouth at 66 percent of the bubble's height, e.g. at 798 for a bubble at 600 that is
    // 300 high, and then keeps the whole fish 8 inside the view.
    const double fy =
        std::clamp(at.y + 0.66 * bh - FISCH_GROESSE.y * MUND.y, 8.0, H - FISCH_GROESSE.y - 8);
    return {at, fy};
}

void EinsteigerTour::setze_blase() {
    engine::Control* b = blase_.get();
    if (!b)
        return;
    const Platz p = platz_fuer(ansicht(), b->size(), fisch_raum());
    b->set_position(p.blase);
    b->set_modulate({1, 1, 1, 1});
    blase_bereit_ = true;
    gehoben_ = false;
    // The new bubble is visible from here on, so the old one can go without a gap.
    if (engine::Control* alt = alte_blase_.get())
        alt->queue_free();
    alte_blase_ = nullptr;
    // The resting height is stored apart from the position, because process() adds the sway to it
    // on every frame.
    fisch_y_ = p.fisch_y;
    if (engine::Control* f = fisch_.get())
        f->set_position(
            {p.blase.x - FISCH_GROESSE.x - ZIPFEL_LAENGE, fisch_y_ + std::sin(2.2 * zeit_) * 4});
    queue_redraw();
}

void EinsteigerTour::ueber_tastatur() {
    engine::Control* b = blase_.get();
    if (!b || !eingabe_ || !blase_bereit_)
        return;
    const engine::Gui* gui = engine::Gui::of(this);
    const double k = gui ? gui->keyboard_height() : 0.0;
    const bool fokus = eingabe_hat_fokus();
    // Remembers the start of the focus only once, so the waiting time below is not restarted on
    // each frame.
    if (fokus && !fokus_seit_)
        fokus_seit_ = zeit_;
    if (!fokus)
        fokus_seit_.reset();
    // The keyboard may report its height late.
    if (telefon && k <= 0 && fokus_seit_ && zeit_ - *fokus_seit_ < 0.5)
        return;
    if (fokus && (k > 0 || telefon)) {
        const double H = ansicht().y;
        // Without a reported height, a phone is assumed to have its keyboard begin at 46 percent
        // of the view, about 497 of 1080.
        const double oben = k > 0 ? H - k : H * 0.46;
        const double bh = b->size().y;
        // Sits 12 above the keyboard: with a view of 1080, a keyboard of 500 and a bubble of 300,
        // y is 268. A bubble too tall for the space stops at 8, so its top stays readable and its
        // lower part may be covered.
        b->set_position({b->position().x, std::max(8.0, oben - bh - 12)});
        // Only the resting height changes here; the fish itself moves with the next process().
        fisch_y_ = std::clamp(b->position().y + 0.66 * bh - FISCH_GROESSE.y * MUND.y, 8.0, H - 140);
        gehoben_ = true;
        return;
    }
    // Restores the normal place once when the focus is gone; without the flag the bubble would be
    // placed anew on every frame.
    if (gehoben_) {
        gehoben_ = false;
        setze_blase();
    }
}

}  // namespace glimmaro
