/*
 * Builds the settings dialog row by row and passes each change on to the service it belongs to,
 * such as the audio director, the statistics or the game state. Services come from the Registry
 * and may be absent, so they are checked before use. Moving a volume slider takes effect at once
 * but only marks the settings as unsaved; _speichern() writes them when the slider is let go, on
 * closing or on leaving the tree. Changing the main menu or repeating the tour also loads the main
 * menu again.
 */
#include "ui/menu/SettingsDialog.h"

#include "core/AudioDirector.h"
#include "core/Auswertung.h"
#include "core/GameState.h"
#include "core/Registry.h"
#include "core/SaveSystem.h"
#include "core/SceneRouter.h"
#include "economy/WerbeSdk.h"
#include "engine/gui/BoxContainer.h"
#include "engine/gui/Button.h"
#include "engine/gui/ColorRect.h"
#include "engine/gui/HSlider.h"
#include "engine/gui/Label.h"
#include "engine/gui/PanelContainer.h"
#include "engine/gui/StyleBoxEmpty.h"
#include "engine/gui/StyleBoxFlat.h"
#include "engine/gui/TextureRect.h"
#include "engine/io/Translations.h"
#include "engine/os/InputEvent.h"
#include "ui/EinsteigerTour.h"
#include "ui/TouchRolle.h"
#include "ui/UiTheme.h"
#include "ui/menu/HauptmenueWahl.h"
#include "ui/menu/LizenzenDialog.h"
#include "ui/services/QuinGames.h"

namespace glimmaro {

using engine::Button;
using engine::Vec2;

namespace {

constexpr engine::Color kTrenner{0.56f, 0.71f, 0.78f, 0.35f};

void ton(const char* name) {
    if (auto* audio = Registry::get<AudioDirector>())
        audio->spiele_ton(name);
}

std::string an_aus(bool an) {
    return engine::tr(an ? "UI_ON" : "UI_OFF");
}

void hauptmenue_laden() {
    if (auto* router = Registry::get<SceneRouter>())
        router->go_to_main_menu();
}

// `breite` is a minimum width, which lines up the controls of rows that share it. With `dehnen`
// the name also takes the spare width and pushes the controls to the right.
engine::Label* name_label(engine::Control& zeile, const char* text, int groesse, double breite,
                          bool dehnen) {
    auto* label = zeile.add_child(UiTheme::body(engine::tr(text), UiTheme::FOAM, groesse));
    label->set_custom_minimum_size({breite, 0});
    label->set_vertical_alignment(engine::VAlign::Center);
    if (dehnen)
        label->set_size_flags_horizontal(engine::SizeFlags::ExpandFill);
    return label;
}

// The row takes ownership of the button; the returned pointer is only for wiring it up and is
// valid as long as the button lives.
Button* knopf_in(engine::Control& zeile, std::unique_ptr<Button> b, const std::string& name,
                 Vec2 groesse, int schrift) {
    b->set_name(name);
    b->set_custom_minimum_size(groesse);
    b->set_font_size(schrift);
    b->set_size_flags_vertical(engine::SizeFlags::ShrinkCenter);
    return zeile.add_child(std::move(b));
}

// An on/off button that shows its state and tells `wechsel` each new one.
Button* schalter_in(engine::Control& zeile, const std::string& name, bool an, Vec2 groesse,
                    int schrift, std::function<void(bool)> wechsel) {
    Button* b = knopf_in(zeile, UiTheme::button(an_aus(an), an), name, groesse, schrift);
    UiTheme::schalter_aussehen(*b, an);
    // A lambda that is not mutable cannot change a captured bool, so the state sits behind a
    // shared pointer. Copies of the handler then also share one state.
    auto zustand = std::make_shared<bool>(an);
    b->pressed.connect(b, [b, zustand, wechsel = std::move(wechsel)] {
        *zustand = !*zustand;
        // Called without a check, so `wechsel` must hold a function; an empty std::function would
        // throw here. The text and look follow the button's own state, not one read back from a
        // service.
        wechsel(*zustand);
        b->set_text(an_aus(*zustand));
        UiTheme::schalter_aussehen(*b, *zustand);
    });
    return b;
}

// While its sound is off, a slider is locked and dimmed but keeps its value.
void regler_zustand(engine::HSlider& regler, bool an) {
    regler.set_editable(an);
    regler.set_modulate({1, 1, 1, an ? 1.0f : static_cast<float>(SettingsDialog::GEDIMMT)});
}

}  // namespace

SettingsDialog::SettingsDialog() : engine::Control("SettingsDialog") {
    set_offsets_preset(engine::LayoutPreset::FullRect);
    set_mouse_filter(engine::MouseFilter::Ignore);
}

SettingsDialog::~SettingsDialog() = default;

// Takes the row's short name: "musik" finds the slider that _tonzeile() named "musik_regler". The
// cast gives null for an element of another type.
engine::HSlider* SettingsDialog::regler(const std::string& zeile) const {
    return dynamic_cast<engine::HSlider*>(find_child(zeile + "_regler"));
}

Button* SettingsDialog::schalter(const std::string& zeile) const {
    return knopf(zeile + "_schalter");
}

Button* SettingsDialog::knopf(const std::string& name) const {
    return dynamic_cast<Button*>(find_child(name));
}

void SettingsDialog::enter_tree() {
    engine::Control::enter_tree();
    if (gebaut_)
        return;
    // The flag keeps a dialog that enters the tree again from getting a second set of rows.
    gebaut_ = true;
    bauen();
}

// Reached even if the dialog goes without schliessen(). After a normal close the unsaved mark is
// already cleared, so nothing is written twice.
void SettingsDialog::exit_tree() {
    // A volume moved just before the menu reloaded is kept too.
    _speichern();
    engine::Control::exit_tree();
}

void SettingsDialog::bauen() {
    ton("fenster_auf");
    auto* schleier = add_child<engine::ColorRect>(SCHLEIER, "schleier");
    schleier->set_offsets_preset(engine::LayoutPreset::FullRect);
    // A press on the layer around the panel closes the dialog, on the way down and not on release.
    schleier->gui_input_received.connect(schleier, [this](const engine::InputEvent& e) {
        if (e.type == engine::InputEvent::Type::PointerPress)
            schliessen();
    });

    auto* panel = add_child<engine::PanelContainer>("panel");
    panel->add_theme_stylebox_override("panel", UiTheme::pill(PANEL, 20));
    panel_ = engine::ObjectRef<engine::Control>(panel);
    auto* spalte = panel->add_child<engine::VBoxContainer>("spalte");
    spalte->set_separation(16);
    auto* titel = spalte->add_child(UiTheme::title(engine::tr("UI_SETTINGS"), 40));
    titel->set_horizontal_alignment(engine::HAlign::Center);

    auto* rolle = spalte->add_child<TouchRolle>("rolle");
    rolle->set_size_flags_vertical(engine::SizeFlags::ExpandFill);
    auto* liste = rolle->add_child<engine::VBoxContainer>("zeilen");
    liste->set_separation(16);
    liste->set_size_flags_horizontal(engine::SizeFlags::ExpandFill);

    auto* audio = Registry::get<AudioDirector>();
    // Turns an action on the audio director into a function of one value that does nothing when
    // there is no director. It is generic because switches pass a bool and sliders a double. The
    // pointer is captured by value and kept in the rows' handlers, so the director has to outlive
    // them.
    const auto mit_audio = [audio](auto f) {
        return [audio, f](auto wert) {
            if (audio)
                f(*audio, wert);
        };
    };
    // Without a director the row shows the sound as off and the slider at 0.45. The last entry is
    // the sample played when the slider is let go; music has none.
    _tonzeile(
        *liste,
        {"musik", "UI_MUSIC", audio && audio->musik_an(), audio ? audio->musik_staerke() : 0.45,
         mit_audio([](AudioDirector& a, bool an) { a.setze_musik(an); }),
         mit_audio([](AudioDirector& a, double v) { a.setze_musik_staerke(v, false); }), nullptr});
    _tonzeile(*liste,
              {"effekte", "UI_SOUND_EFFECTS", audio && audio->effekte_an(),
               audio ? audio->effekt_staerke() : 0.45,
               mit_audio([](AudioDirector& a, bool an) { a.setze_effekte(an); }),
               mit_audio([](AudioDirector& a, double v) { a.setze_effekt_staerke(v, false); }),
               "muschel"});
    _menue_zeile(*liste);
    _tour_zeile(*liste);
    auto* auswertung = Registry::get<Auswertung>();
    // Unlike the audio rows, this action looks its service up again at each press, so it holds no
    // pointer to it.
    _schalterzeile(*liste, "statistik", "UI_STATISTIK_SCHALTER",
                   auswertung && auswertung->erlaubt(), [](bool an) {
                       if (auto* a = Registry::get<Auswertung>())
                           a->setze_erlaubt(an);
                   });
    _testzeile(*liste);
    // The footer goes into the column itself, outside `rolle`, which holds the setting rows.
    _fusszeile(*spalte);

    UiTheme::haelt_im_bild(this, panel, rolle);
}

// `z` is a temporary of the caller, gone once the row is built. The handlers therefore capture
// copies of its functions and of the sample's name, never `z` itself.
void SettingsDialog::_tonzeile(engine::VBoxContainer& liste, const Tonzeile& z) {
    auto* zeile = liste.add_child<engine::HBoxContainer>(std::string(z.name) + "_zeile");
    zeile->set_separation(18);
    name_label(*zeile, z.text, 30, 250, false);

    auto* regler = zeile->add_child<engine::HSlider>(std::string(z.name) + "_regler");
    // The range and step are set before the value, so that the value meets its final limits.
    regler->set_min(0);
    regler->set_max(1);
    regler->set_step(SCHRITT);
    // Showing the stored volume is not a change by the player and must not be reported as one.
    regler->set_value_no_signal(z.staerke);
    regler->set_custom_minimum_size({280, 44});
    regler->set_size_flags_horizontal(engine::SizeFlags::ExpandFill);
    regler->set_size_flags_vertical(engine::SizeFlags::ShrinkCenter);
    regler_zustand(*regler, z.an);
    // Each step is heard at once; the save is written when the slider is let go.
    regler->value_changed.connect(regler, [this, stellen = z.stellen](double wert) {
        stellen(wert);
        ungespeichert_ = true;
    });
    regler->drag_ended.connect(regler, [this, probe = z.probe](bool) {
        _speichern();
        // By now value_changed has passed on the final volume, so the sample lets the player judge
        // the new setting.
        if (probe)
            ton(probe);
    });

    // The switch captures the slider as a plain pointer; both are children of the same row.
    schalter_in(*zeile, std::string(z.name) + "_schalter", z.an, {96, 48}, 22,
                [regler, schalten = z.schalten](bool an) {
                    schalten(an);
                    regler_zustand(*regler, an);
                });
}

void SettingsDialog::_schalterzeile(engine::VBoxContainer& liste, const char* name,
                                    const char* text, bool an, std::function<void(bool)> aktion) {
    auto* zeile = liste.add_child<engine::HBoxContainer>(std::string(name) + "_zeile");
    zeile->set_separation(20);
    name_label(*zeile, text, 44, 300, true);
    schalter_in(*zeile, std::string(name) + "_schalter", an, {110, 52}, 24, std::move(aktion));
}

void SettingsDialog::_menue_zeile(engine::VBoxContainer& liste) {
    // With only one main menu to choose from, the whole row is left out.
    if (!HauptmenueWahl::strand_moeglich())
        return;
    auto* zeile = liste.add_child<engine::HBoxContainer>("menue_zeile");
    zeile->set_separation(16);
    name_label(*zeile, "UI_HAUPTMENUE", 44, 300, true);
    // Read once while building and captured by both buttons. If it is false, the underwater button
    // is highlighted and ignores presses, while the other one stores true and loads the main menu.
    const bool strand = HauptmenueWahl::strand_gewaehlt();
    for (const bool wahl : {false, true}) {
        const char* text = wahl ? "UI_MENUE_STRAND" : "UI_MENUE_UNTERWASSER";
        Button* b = knopf_in(*zeile, UiTheme::button(engine::tr(text), wahl == strand),
                             wahl ? "menue_strand" : "menue_unterwasser", {190, 52}, 24);
        b->pressed.connect(b, [wahl, strand] {
            if (wahl == strand)
                return;
            HauptmenueWahl::setzen(wahl);
            hauptmenue_laden();
        });
    }
}

// Holds the button that repeats the tour and, where needed, the one for the advertising privacy
// options.
void SettingsDialog::_tour_zeile(engine::VBoxContainer& liste) {
    auto* zeile = liste.add_child<engine::HBoxContainer>("tour_zeile");
    zeile->set_separation(16);
    zeile->set_alignment(engine::BoxContainer::Alignment::Center);
    Button* nochmal = knopf_in(*zeile, UiTheme::button(engine::tr("UI_TOUR_NOCHMAL")),
                               "tour_nochmal", {320, 64}, 28);
    nochmal->pressed.connect(nochmal, [this] {
        if (auto* save = Registry::get<SaveSystem>()) {
            // Replaces the tour's whole stored record with an empty object. It is saved before the
            // main menu loads again, so the reset is in the save by then.
            save->data()[EinsteigerTour::FELD] = engine::Value::object();
            save->save_game();
        }
        schliessen();
        hauptmenue_laden();
    });
    const auto* werbung = Registry::get<WerbeSdk>();
    // Decided once, while the dialog is built; a need that arises later shows up only in a newly
    // built dialog.
    if (werbung && werbung->datenschutz_knopf_noetig()) {
        Button* datenschutz = knopf_in(*zeile, UiTheme::button(engine::tr("UI_PRIVACY_ADS")),
                                       "datenschutz", {320, 64}, 28);
        datenschutz->pressed.connect(datenschutz, [] {
            if (auto* w = Registry::get<WerbeSdk>())
                w->zeige_datenschutz_optionen();
        });
    }
}

// `testbereich` is read only here, during building, so it has to be set before the dialog enters
// the tree.
void SettingsDialog::_testzeile(engine::VBoxContainer& liste) {
    if (!testbereich)
        return;
    auto* trenner = liste.add_child<engine::ColorRect>(kTrenner, "trenner");
    trenner->set_custom_minimum_size({0, 2});

    auto* gs = Registry::get<GameState>();
    auto* zeile = liste.add_child<engine::HBoxContainer>("testmodus_zeile");
    zeile->set_separation(20);
    name_label(*zeile, "UI_TESTMODE", 44, 300, true);
    // The passed action is empty because `geld`, which the real one needs, does not exist yet. It
    // cannot be left out, since schalter_in() calls it unchecked.
    Button* schalter = schalter_in(*zeile, "testmodus_schalter", gs && gs->testmodus(), {110, 52},
                                   24, [](bool) {});
    Button* geld = knopf_in(*zeile, UiTheme::button(engine::tr("UI_TESTGELD"), true), "testgeld",
                            {320, 64}, 28);
    // Test money only while the test mode is on.
    geld->set_disabled(!(gs && gs->testmodus()));
    geld->pressed.connect(geld, [this] { _testgeld(); });
    // A second handler on the same button: the one from schalter_in() flips the label, this one
    // flips the game state. Both start from the same value, so each press turns them together.
    schalter->pressed.connect(schalter, [geld] {
        auto* state = Registry::get<GameState>();
        if (!state)
            return;
        state->setze_testmodus(!state->testmodus());
        // Reads the mode back instead of assuming that the change was accepted.
        geld->set_disabled(!state->testmodus());
    });

    auto* hinweis =
        liste.add_child(UiTheme::paragraph(engine::tr("UI_TESTMODE_HINT"), UiTheme::MUTED, 22));
    hinweis->set_name("testmodus_hinweis");
    hinweis->set_custom_minimum_size({520, 0});
    hinweis->set_horizontal_alignment(engine::HAlign::Center);
}

void SettingsDialog::_testgeld() {
    auto* gs = Registry::get<GameState>();
    // Checks the mode again at the press and does not rely on the button being disabled.
    if (!gs || !gs->testmodus())
        return;
    gs->add_shells(TESTGELD_MUSCHELN);
    gs->add_prisma_shells(TESTGELD_PRISMA);
    // Saved at once, after both balances have grown, so that one write covers the two.
    SaveSystem::save_now();
    ton("kauf");
}

void SettingsDialog::_fusszeile(engine::VBoxContainer& spalte) {
    auto* zeile = spalte.add_child<engine::HBoxContainer>("fuss");
    zeile->set_separation(16);
    zeile->set_alignment(engine::BoxContainer::Alignment::Center);

    auto studio = std::make_unique<Button>("", "studio");
    studio->set_flat(true);
    studio->set_custom_minimum_size({68, 68});
    studio->set_tooltip(engine::tr("UI_QUINGAMES_VON"));
    studio->add_theme_stylebox_override("focus", std::make_shared<engine::StyleBoxEmpty>());
    // Without a logo the button stays, empty but still usable, and keeps its tooltip.
    if (auto bild = QuinGames::logo()) {
        auto* logo = studio->add_child<engine::TextureRect>(std::move(bild));
        logo->set_expand_mode(engine::TextureRect::ExpandMode::IgnoreSize);
        logo->set_stretch_mode(engine::TextureRect::Stretch::KeepAspectCentered);
        // The picture lies over the whole button and would otherwise take the presses meant for
        // it.
        logo->set_mouse_filter(engine::MouseFilter::Ignore);
        logo->set_offsets_preset(engine::LayoutPreset::FullRect);
    }
    Button* s = knopf_in(*zeile, std::move(studio), "studio", {68, 68}, 24);
    // The page opens as a child of this dialog, which stays open beneath it; the licences below
    // work the same way.
    s->pressed.connect(s, [this] { add_child<QuinGames>(); });

    Button* lizenzen =
        knopf_in(*zeile, UiTheme::button(engine::tr("UI_LIZENZEN")), "lizenzen", {200, 68}, 28);
    lizenzen->pressed.connect(lizenzen, [this] { add_child<LizenzenDialog>(); });

    Button* zu = knopf_in(*zeile, UiTheme::button(engine::tr("UI_CLOSE"), true), "schliessen",
                          {200, 68}, 28);
    // schliessen() plays no sound itself; the closing sound is only noted on this button, whereas
    // bauen() plays the opening one directly.
    zu->set_meta("ton", "fenster_zu");
    zu->pressed.connect(zu, [this] { schliessen(); });
}

// Several paths lead here, and the mark makes repeated calls harmless: letting go of a slider,
// closing and leaving the tree in a row write this change once.
void SettingsDialog::_speichern() {
    if (!ungespeichert_)
        return;
    ungespeichert_ = false;
    SaveSystem::save_now();
}

void SettingsDialog::schliessen() {
    // A second call, such as another press before the queued removal takes place, ends here.
    if (zu_)
        return;
    zu_ = true;
    _speichern();
    // Hidden right away, because queue_free() only schedules the removal.
    hide();
    queue_free();
}

}  // namespace glimmaro
