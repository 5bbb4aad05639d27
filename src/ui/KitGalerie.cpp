/*
 * Fills a screen with samples of the interface kit, row by row in one column, using fixed texts
 * and values in place of the player's own. Everything is built once, on the first entry into a
 * tree, and the writing direction at that moment picks the texts. On request an InfoFenster and a
 * one-step tour are added last; until then, or without that request, fenster() and tour() return
 * null.
 */
#include "ui/KitGalerie.h"

#include "engine/gui/BoxContainer.h"
#include "engine/gui/Button.h"
#include "engine/gui/Label.h"
#include "engine/gui/MarginContainer.h"
#include "engine/gui/ProgressBar.h"
#include "engine/gui/RichTextLabel.h"
#include "ui/BoosterZaehler.h"
#include "ui/EinsteigerTour.h"
#include "ui/ErfolgOrden.h"
#include "ui/InfoFenster.h"
#include "ui/KronenZahl.h"
#include "ui/LevelStars.h"
#include "ui/Schloss.h"
#include "ui/TouchRolle.h"
#include "ui/UiTheme.h"

namespace glimmaro {

namespace {

// One set of sample texts. Both sets below are filled by position and all members have the same
// type, so a swapped or newly inserted member still compiles and shows the wrong text. A new
// member needs its entry at the same place in both sets; one left out at the end would be a null
// pointer.
struct Texte {
    const char* titel;
    const char* absatz;
    const char* knopf;
    const char* haupt;
    const char* aus;
    const char* reiter_a;
    const char* reiter_b;
    const char* preis;
    const char* zeile;
    const char* fenster_titel;
    const char* fenster_text;
    const char* tour;
};

const Texte kDeutsch{"Baukasten",
                     "Jeder Bildschirm baut sich aus diesen Teilen.",
                     "Zurück",
                     "Tauchen",
                     "Aus",
                     "Arten",
                     "Abzeichen",
                     "120",
                     "[Preis] 40 \xF0\x9F\x90\x9A und 2 \xE2\x97\x86",
                     "Gesperrt",
                     "Dieses Riff öffnet sich nach drei Sternen.",
                     "UI_TOUR_NEXT"};
const Texte kArabisch{"مجموعة الأدوات",
                      "كل شاشة تُبنى من هذه القطع.",
                      "رجوع",
                      "غوص",
                      "إيقاف",
                      "الأنواع",
                      "الأوسمة",
                      "120",
                      "[السعر] 40 \xF0\x9F\x90\x9A و 2 \xE2\x97\x86",
                      "مغلق",
                      "يُفتح هذا الشعاب بعد ثلاث نجوم.",
                      "UI_TOUR_NEXT"};

// A box of a fixed size that holds a drawn element.
engine::Control* halter(engine::Control& reihe, const char* name, engine::Vec2 groesse) {
    // LevelStars is a Node2D and takes no part in a container's layout, so this box reserves its
    // place in the row. It ignores the mouse, as it is there for layout alone.
    auto* h = reihe.add_child<engine::Control>(name);
    h->set_custom_minimum_size(groesse);
    h->set_mouse_filter(engine::MouseFilter::Ignore);
    return h;
}

}  // namespace

KitGalerie::KitGalerie(bool mit_fenster)
    : engine::Control("KitGalerie"), mit_fenster_(mit_fenster) {}

void KitGalerie::enter_tree() {
    engine::Control::enter_tree();
    // Guards against a second set of rows when the screen is taken out of the tree and added
    // again.
    if (gebaut_)
        return;
    gebaut_ = true;
    set_offsets_preset(engine::LayoutPreset::FullRect);
    bauen();
}

void KitGalerie::bauen() {
    // The direction decides, not the language: any left-to-right language shows the German set.
    const Texte& t = UiTheme::rtl() ? kArabisch : kDeutsch;
    UiTheme::background(*this);

    auto* rand = add_child<engine::MarginContainer>("rand");
    rand->set_offsets_preset(engine::LayoutPreset::FullRect);
    rand->set_margin(engine::Side::Top, 130);
    UiTheme::raender(*rand, 140, 60);
    auto* spalte = rand->add_child<engine::VBoxContainer>("spalte");
    spalte->set_separation(18);

    auto* kopf = spalte->add_child(UiTheme::title(t.titel));
    kopf->set_name("titel");
    spalte->add_child(UiTheme::paragraph(t.absatz))->set_name("absatz");

    auto* knoepfe = spalte->add_child<engine::HBoxContainer>("knoepfe");
    knoepfe->set_separation(16);
    knoepfe->add_child(UiTheme::button(t.knopf))->set_name("knopf");
    knoepfe->add_child(UiTheme::button(t.haupt, true))->set_name("haupt");
    knoepfe->add_child(UiTheme::button(t.knopf, false, UiTheme::FOAM))->set_name("hell");
    auto* aus = knoepfe->add_child(UiTheme::button(t.aus, true));
    aus->set_name("schalter");
    // An ordinary main button that is given the look of a switch turned off.
    UiTheme::schalter_aussehen(*aus, false);
    // Carries the same caption as the first button, so the two differ in nothing but the disabled
    // state.
    auto* gesperrt = knoepfe->add_child(UiTheme::button(t.knopf));
    gesperrt->set_name("gesperrt");
    gesperrt->set_disabled(true);
    knoepfe->add_child(UiTheme::round_button("+", 96, true))->set_name("rund");
    // Made without a caption, since muschel_preis() is handed the price text for it.
    auto* preis = knoepfe->add_child(UiTheme::button(""));
    preis->set_name("preis");
    UiTheme::muschel_preis(*preis, t.preis);

    auto* reiter = spalte->add_child<engine::HBoxContainer>("reiter");
    reiter->set_separation(10);
    reiter->add_child(UiTheme::reiter(t.reiter_a, true))->set_name("reiter_an");
    reiter->add_child(UiTheme::reiter(t.reiter_b, false))->set_name("reiter_aus");
    reiter->add_child(UiTheme::waehrung("muschel", 1250))->set_name("muscheln");
    reiter->add_child(UiTheme::waehrung("prisma", 12))->set_name("prisma");
    // The row takes over the unique_ptr; the returned pointer serves to set the fields afterwards.
    auto* booster = reiter->add_child(std::make_unique<BoosterZaehler>());
    booster->groesse = 44;

    auto* zeile = spalte->add_child(UiTheme::body_mit_waehrung(t.zeile, UiTheme::FOAM, 32));
    zeile->set_name("waehrungszeile");
    auto* balken = UiTheme::balken(spalte->add_child<engine::ProgressBar>("balken"));
    // The bar asks for 600 by 26 and stays at the start of the row instead of stretching across
    // the column.
    balken->set_custom_minimum_size({600, 26});
    balken->set_size_flags_horizontal(engine::SizeFlags::ShrinkBegin);
    balken->set_value(62);

    auto* bilder = spalte->add_child<engine::HBoxContainer>("bilder");
    bilder->set_separation(24);
    auto* sterne_halter = halter(*bilder, "sterne", {140, 80});
    auto* sterne = sterne_halter->add_child<LevelStars>();
    // x 70 is the middle of the 140 wide box. The stars then stand at 30, 70 and 110, and with
    // their shadows of radius 20 they span 10 to 130.
    sterne->set_position({70, 50});
    // Two stars with one prism show all three kinds in one row: the first is prism, the second
    // gold and the third grey.
    sterne->stars = 2;
    sterne->prisma = 1;
    auto* voll_halter = halter(*bilder, "sterne_voll", {140, 80});
    auto* voll = voll_halter->add_child<LevelStars>();
    // y 50 lies below the box's middle at 40 and leaves more room above for the crown, whose top
    // edge is about 52.5 over the stars' centre line and so ends some 2.5 above the box.
    voll->set_position({70, 50});
    voll->stars = 3;
    // Three prism stars are what the crown needs; it shows as well if its picture exists.
    voll->prisma = 3;
    // Schloss is a Control and needs no box around it. It scales with the shorter side of its
    // size, here 80.
    auto* schloss = bilder->add_child<Schloss>();
    schloss->set_custom_minimum_size({80, 80});
    auto* orden = bilder->add_child(std::make_unique<ErfolgOrden>());
    orden->set_name("orden");
    orden->geschafft = true;
    orden->set_custom_minimum_size({100, 100});
    // The counterpart to the medal above: geschafft keeps its default and the colour is muted.
    auto* offen = bilder->add_child(std::make_unique<ErfolgOrden>());
    offen->set_name("orden_offen");
    offen->farbe = UiTheme::MUTED;
    offen->set_custom_minimum_size({100, 100});
    auto* krone = halter(*bilder, "krone", {100, 100});
    // The count of 4 is passed in, so the player's own wins are not looked up; with fewer than two
    // of them no number would appear. The box is no TextureRect, so the number is placed by the
    // box's own 100 by 100.
    KronenZahl::anhaengen(*krone, "profil_krone_gold", 26, 4);

    auto* rolle = spalte->add_child(std::make_unique<TouchRolle>("rolle"));
    rolle->set_custom_minimum_size({700, 150});
    rolle->set_size_flags_horizontal(engine::SizeFlags::ShrinkBegin);
    auto* liste = rolle->add_child<engine::VBoxContainer>("liste");
    liste->set_size_flags_horizontal(engine::SizeFlags::ExpandFill);
    // Eight numbered buttons, from "Zurück 1" to "Zurück 8" in the German set, fill a list whose
    // view asks for a height of 150.
    for (int i = 1; i <= 8; ++i)
        liste->add_child(UiTheme::button(std::string(t.knopf) + " " + std::to_string(i)));

    UiTheme::schliessknopf(*this, {})->set_name("schliessen");

    if (!mit_fenster_)
        return;
    // The fields have to be filled before add_child(), because InfoFenster reads them once, on
    // entering the tree.
    auto fenster = std::make_unique<InfoFenster>();
    fenster->titel = t.fenster_titel;
    fenster->text = t.fenster_text;
    fenster_ = add_child(std::move(fenster));
    // A single step that points at the row of buttons.
    EinsteigerTour::Schritt schritt;
    schritt.text = t.tour;
    schritt.auf = EinsteigerTour::feld({knoepfe});
    tour_ = EinsteigerTour::zeige(*this, TOUR, {schritt});
}

}  // namespace glimmaro
