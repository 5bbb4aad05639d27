/*
 * Builds the main menu and leads from its buttons to the other screens. The ready method adds the
 * layers from bottom to top, on either the beach or the underwater scene, and the order of the
 * children is the drawing order. Buttons and the value panel are entered under a key, by which the
 * opening tour finds them. Some presses go through the router, others add a page or window as a
 * child. The value panel is replaced as a whole when its numbers may have changed. The static
 * lists of pictures, texts and fish repeat the choices of the build and have to change with it.
 */
#include "ui/menu/Hauptmenue.h"

#include <cmath>

#include "core/AudioDirector.h"
#include "core/Bestenliste.h"
#include "core/EventBus.h"
#include "core/GameState.h"
#include "core/Registry.h"
#include "core/SaveSystem.h"
#include "core/SceneRouter.h"
#include "economy/AdService.h"
#include "economy/SaisonPass.h"
#include "engine/core/SceneTree.h"
#include "engine/core/SceneTreeTimer.h"
#include "engine/core/Tween.h"
#include "engine/gui/BoxContainer.h"
#include "engine/gui/Button.h"
#include "engine/gui/Label.h"
#include "engine/gui/PanelContainer.h"
#include "engine/gui/ProgressBar.h"
#include "engine/gui/StyleBoxFlat.h"
#include "engine/gui/TextureRect.h"
#include "engine/io/Translations.h"
#include "engine/render/DrawList.h"
#include "engine/render/TextureCache.h"
#include "ui/Bilder.h"
#include "ui/KronenZahl.h"
#include "ui/UiTheme.h"
#include "ui/collection/BestenlisteBildschirm.h"
#include "ui/collection/ErfolgDetail.h"
#include "ui/menu/Bullauge.h"
#include "ui/menu/FutterInfo.h"
#include "ui/menu/FutterShop.h"
#include "ui/menu/HauptmenueWahl.h"
#include "ui/menu/Hintergrund.h"
#include "ui/menu/MenuBackdrop.h"
#include "ui/menu/MenueEroeffnung.h"
#include "ui/menu/PhantomParade.h"
#include "ui/menu/SaisonBildschirm.h"
#include "ui/menu/Sandbank.h"
#include "ui/menu/SettingsDialog.h"
#include "ui/menu/StrandMenue.h"
#include "ui/menu/StrandhausBildschirm.h"
#include "ui/menu/WerftBildschirm.h"
#include "ui/menu/WerteLeiste.h"

namespace glimmaro {

using engine::Button;
using engine::Color;
using engine::LayoutPreset;
using engine::Vec2;

namespace {

constexpr Color kOben = hex_farbe(0x0d3b58);
constexpr Color kUnten = hex_farbe(0x041824);
// Shares of the menu's size: the logo is 0.29 of the width, and its centre lies 0.13 of the height
// above the middle, which is 93.6 at a height of 720.
constexpr double kLogoBreite = 0.29;
constexpr double kLogoHoeher = 0.13;
// Colour factors above 1 brighten the shop button beyond its normal look during a pulse.
constexpr Color kLeuchten{1.35f, 1.25f, 0.9f, 1.0f};
constexpr Color kBalkenGrund{0.72f, 0.86f, 0.92f, 0.5f};

// Name and diameter stand together because both the buttons and vorab_bilder need them to choose
// the same copy of a picture. The lower left column is built with WERFT_GROESSE directly, so its
// three entries must keep that diameter.
struct Knopfbild {
    const char* bild;
    double durchmesser;
};
constexpr Knopfbild kZahnrad{"ui_zahnrad", 118};
constexpr Knopfbild kBestenliste{"ui_knopf_bestenliste", 112};
constexpr Knopfbild kSammlung{"ui_knopf_sammlung", Hauptmenue::WERFT_GROESSE};
constexpr Knopfbild kWerft{"ui_knopf_werft", Hauptmenue::WERFT_GROESSE};
constexpr Knopfbild kStrandhaus{"ui_knopf_strandhaus", Hauptmenue::WERFT_GROESSE};
constexpr Knopfbild kStart{"ui_knopf_start", Hauptmenue::START_GROESSE};
constexpr Knopfbild kShop{"ui_knopf_shop", 112};
constexpr Knopfbild kSaison{"ui_knopf_saison", Hauptmenue::SAISON_GROESSE};
constexpr double kProfilGroesse = 112;

// The labels under the buttons: key and font size.
struct Knopftext {
    // A translation key, turned into text when the label is built.
    const char* schluessel;
    int schrift;
};
constexpr Knopftext kProfilText{"UI_PROFILE", 26};
constexpr Knopftext kBestenlisteText{"UI_BESTENLISTE", 26};
constexpr Knopftext kShopText{"UI_SHOP_LABEL", 26};
constexpr Knopftext kSaisonText{"UI_SEASON_BUTTON", 26};
constexpr Knopftext kStartText{"UI_START", 34};
// Shared by the three lower left labels, which vorab_texte therefore joins into one text.
constexpr int kUntenLinksSchrift = 30;
constexpr Knopftext kSammlungText{"UI_CODEX", kUntenLinksSchrift};
constexpr Knopftext kWerftText{"UI_WERFT", kUntenLinksSchrift};
constexpr Knopftext kStrandhausText{"STRAND_HAUS", kUntenLinksSchrift};

// Both a missing game state and a chosen picture that is not packaged lead to the starting
// picture. The button and vorab_bilder ask here, so they agree on the name.
std::string profilbild() {
    const auto* gs = Registry::get<GameState>();
    std::string bild = gs ? gs->profilbild() : GameState::PROFILBILD_START;
    return Bilder::gibt_es(bild) ? bild : GameState::PROFILBILD_START;
}

// Without an audio director the call does nothing, so the presses need no check of their own.
void ton(const char* name) {
    if (auto* audio = Registry::get<AudioDirector>())
        audio->spiele_ton(name);
}

// A layer over the whole menu that lets taps through to what lies beneath it.
engine::Control* ebene(engine::Control& menue, const char* name) {
    auto* e = menue.add_child<engine::Control>(name);
    e->set_offsets_preset(LayoutPreset::FullRect);
    e->set_mouse_filter(engine::MouseFilter::Ignore);
    return e;
}

// Darkens the screen's edges: clear in the middle, the full shade from 0.55
// of the screen's half-size out (the gradient reaches it at (0.5, 1.05)).
class Vignette final : public engine::Control {
public:
    Vignette() : Control("vignette") {
        set_offsets_preset(LayoutPreset::FullRect);
        set_mouse_filter(engine::MouseFilter::Ignore);
        // The mesh is computed in pixels from the current size, so a new size needs a new drawing.
        resized.connect(this, [this] { queue_redraw(); });
    }

protected:
    // Lays six rings of 48 points around the centre and joins neighbouring rings with triangles.
    // The shade is set per point, and blending between the points makes the gradient.
    void draw(engine::DrawList& list) override {
        constexpr int kStrahlen = 48;
        // Rings of the radius share, the last beyond the corners.
        constexpr double kRinge[] = {0.0, 0.25, 0.5, 0.75, 1.0, 1.7};
        const Vec2 mitte = size() * 0.5;
        // Measured in this radius a screen corner lies at 0.5 / 0.55 = 0.909 on both axes, a
        // distance of about 1.29 from the centre. The last ring at 1.7 therefore covers the
        // corners.
        const Vec2 radius = size() * 0.55;
        std::vector<Vec2> punkte;
        std::vector<Color> farben;
        for (double r : kRinge) {
            // The shade grows with the ring up to 1.0 and is capped there: ring 0.5 gets half of
            // the full alpha, ring 1.7 the same as ring 1.0.
            const float a = static_cast<float>(std::min(r, 1.0)) * Hauptmenue::VIGNETTE.a;
            for (int i = 0; i < kStrahlen; ++i) {
                const double w = 2 * 3.14159265358979 * i / kStrahlen;
                punkte.push_back(mitte + Vec2{std::cos(w) * radius.x, std::sin(w) * radius.y} * r);
                farben.push_back(Hauptmenue::VIGNETTE.with_alpha(a));
            }
        }
        std::vector<std::uint32_t> dreiecke;
        // Stops one ring early, as each pass joins a ring to the next one out. That makes 5 bands
        // of 48 fields with two triangles each, 480 in all; in the innermost band half of them
        // have no area, because ring 0 is a single point.
        for (std::uint32_t ring = 0; ring + 1 < std::size(kRinge); ++ring) {
            for (std::uint32_t i = 0; i < kStrahlen; ++i) {
                const std::uint32_t a = ring * kStrahlen + i;
                // The remainder closes the ring: for i = 47 the neighbour is point 0 of the same
                // ring.
                const std::uint32_t b = ring * kStrahlen + (i + 1) % kStrahlen;
                dreiecke.insert(dreiecke.end(),
                                {a, b, a + kStrahlen, b, b + kStrahlen, a + kStrahlen});
            }
        }
        // No texture is used; the zero coordinates are there to match the number of points.
        list.draw_mesh(nullptr, punkte, std::vector<Vec2>(punkte.size()), dreiecke, farben);
    }
};

}  // namespace

// The router is held by reference and has to outlive the menu.
Hauptmenue::Hauptmenue(SceneRouter& router)
    : Control(SceneRouter::screen_id(SceneRouter::Ziel::MainMenu)), router_(router) {
    set_offsets_preset(LayoutPreset::FullRect);
    set_mouse_filter(engine::MouseFilter::Ignore);
}

// Defined here, where SaisonPass, held by `saison_` through a unique pointer, is a complete type.
Hauptmenue::~Hauptmenue() = default;

// Names the pictures the build is going to show, each with the copy its diameter calls for. It
// works without a menu, so it asks for the scene and the season itself.
std::vector<Bilder::Name> Hauptmenue::vorab_bilder() {
    std::vector<Bilder::Name> bilder;
    std::vector<Knopfbild> knoepfe{kZahnrad, kBestenliste, kSammlung, kStart, kShop};
    // The beach builds its own scene, and the shipyard only without a boat.
    if (!HauptmenueWahl::strand_aktiv()) {
        for (const char* name : {HINTERGRUND, LOGO, Sandbank::SOCKEL})
            bilder.push_back({name, false});
        knoepfe.insert(knoepfe.end(), {kWerft, kStrandhaus});
    }
    // The same test as in _saison: without a running season there is no button and no picture to
    // name.
    if (!SaisonPass().saison().empty())
        knoepfe.push_back(kSaison);
    bilder.push_back(Bullauge::bild_fuer(profilbild(), kProfilGroesse));
    for (const Knopfbild& k : knoepfe)
        bilder.push_back(Bullauge::bild_fuer(k.bild, k.durchmesser));
    // bild_fuer also names pictures that are not packaged; those are dropped here, each checked
    // for exactly the copy it names.
    std::erase_if(bilder,
                  [](const Bilder::Name& b) { return !Bilder::gibt_es(b.name, b.vorschau); });
    return bilder;
}

// Joins the translated button labels by font size, so a size appears once with all its text. The
// result has three entries, ordered by size as the map sorts them: 26 with four labels, 30 with
// three and 34 with the start label.
std::vector<Hauptmenue::Beschriftung> Hauptmenue::vorab_texte() {
    std::map<int, std::string> je_groesse;
    for (const Knopftext& k : {kProfilText, kBestenlisteText, kShopText, kSaisonText, kStartText,
                               kSammlungText, kWerftText, kStrandhausText}) {
        // The first access to a size creates an empty text, which is why no space is put before
        // the first label.
        std::string& text = je_groesse[k.schrift];
        text += (text.empty() ? "" : " ") + engine::tr(k.schluessel);
    }
    std::vector<Beschriftung> texte;
    // The texts are moved out of the map, which is not used again.
    for (auto& [schrift, text] : je_groesse)
        texte.push_back({std::move(text), schrift});
    return texte;
}

// The beach shows no parade, as ready leaves out _dekor there, so it needs no fish.
std::vector<std::shared_ptr<const FishSpecies>> Hauptmenue::vorab_arten() {
    if (HauptmenueWahl::strand_aktiv())
        return {};
    return PhantomParade::kandidaten();
}

// Null for a key that was never entered and for a control that has gone since; callers have to
// expect both.
engine::Control* Hauptmenue::ziel(const std::string& schluessel) const {
    const auto it = ziele_.find(schluessel);
    return it == ziele_.end() ? nullptr : it->second.get();
}

// Relies on Bullauge::spalte, which names a button after its column with "_knopf" added. Null when
// there is no such button.
Button* Hauptmenue::knopf(const std::string& name) const {
    return dynamic_cast<Button*>(find_child(name + "_knopf"));
}

// An existing key is overwritten, which is how the rebuilt value panel takes the place of the old
// one.
void Hauptmenue::_ziel(const std::string& schluessel, engine::Control* c) {
    ziele_[schluessel] = engine::ObjectRef<engine::Control>(c);
}

// Handed to the pages that open inside the menu as their way back.
void Hauptmenue::_zurueck() {
    router_.go_to_main_menu();
}

// --- building the menu, bottom layer first ---------------------------------------------

void Hauptmenue::ready() {
    // Asked once and kept, so that the later steps of this build agree on the scene.
    strand_ = HauptmenueWahl::strand_aktiv();
    if (strand_)
        _strand();
    else
        _unterwasser();
    _vignette();
    // The layers come before the buttons, so the fish swim behind them, and before _dekor, which
    // fills them.
    _parade_ebenen();
    _einstellungen();
    _profil_spalte();
    if (auto* audio = Registry::get<AudioDirector>())
        audio->spiele_musik(MUSIK);
    if (!strand_)
        _dekor();
    _leiste();
    _sammlung();
    // `boot_` comes from _strand. With a boat in the beach scene the shipyard gets no button of
    // its own, and _saison later uses the free row.
    if (!boot_)
        _werft();
    _start();
    _shop();
    _saison();
    if (!strand_)
        _strandhaus();
    // Comes last: it needs the ad service that _shop creates, and as the topmost child it lies
    // over the menu.
    _eroeffnung();
}

// Lays the background, the reef and the logo, in this order from back to front. The logo has to
// stay the last part, as the method ends early when its picture is missing.
void Hauptmenue::_unterwasser() {
    const bool gemalt = Bilder::gibt_es(HINTERGRUND);
    Hintergrund::decken(*this, HINTERGRUND, kOben, kUnten);
    auto riff = std::make_unique<MenuBackdrop>();
    // Tells the reef whether a painted background already lies behind it.
    riff->painted_scene = gemalt;
    // The reef is given its area by hand, here and again at each change of size.
    riff->set_area(size());
    // The handler below belongs to the menu and could run after the reef has gone, so it holds the
    // reef weakly.
    engine::ObjectRef<MenuBackdrop> r(add_child(std::move(riff)));
    resized.connect(this, [this, r] {
        if (r)
            r->set_area(size());
    });
    if (!Bilder::gibt_es(LOGO))
        return;
    const auto pixel = engine::TextureCache::picture_size(LOGO);
    auto* logo = add_child<engine::TextureRect>(Bilder::laden(LOGO), "logo");
    logo->set_expand_mode(engine::TextureRect::ExpandMode::IgnoreSize);
    logo->set_stretch_mode(engine::TextureRect::Stretch::Scale);
    logo->set_mouse_filter(engine::MouseFilter::Ignore);
    // Places the logo by its centre. At a width of 1280 it is 371.2 wide, and a picture of 1000 x
    // 500 pixels would be 185.6 high. An unknown picture size gives a height of 0.
    const auto legen = [this, logo, pixel] {
        // Up to a width of 100 the menu counts as not yet laid out, and 1280 is used instead.
        const double breite = kLogoBreite * (size().x > 100 ? size().x : 1280.0);
        const double hoehe = pixel && pixel->x > 0 ? breite * pixel->y / pixel->x : 0;
        const Vec2 mitte = size() * 0.5 - Vec2{0, kLogoHoeher * size().y};
        logo->set_anchors_preset(LayoutPreset::TopLeft);
        logo->set_offsets(mitte.x - breite / 2, mitte.y - hoehe / 2, mitte.x + breite / 2,
                          mitte.y + hoehe / 2);
    };
    legen();
    resized.connect(logo, legen);
}

void Hauptmenue::_strand() {
    const StrandMenue::Teile teile = StrandMenue::bauen(*this, [this] { _zurueck(); });
    boot_ = teile.boot;
}

void Hauptmenue::_vignette() {
    add_child<Vignette>();
}

// The lower layer is added first and so is drawn beneath the upper one. _dekor fills both, under
// water only.
void Hauptmenue::_parade_ebenen() {
    parade_unten_ = engine::ObjectRef<engine::Control>(ebene(*this, "parade_unten"));
    parade_oben_ = engine::ObjectRef<engine::Control>(ebene(*this, "parade_oben"));
}

// --- the corner buttons -----------------------------------------------------------------

void Hauptmenue::_einstellungen() {
    // The gear character U+2699 is the text of the plain button when the picture is missing.
    auto knopf = Bullauge::knopf(kZahnrad.bild, kZahnrad.durchmesser, 14, "\xE2\x9A\x99");
    auto* spalte = Bullauge::spalte(*this, "einstellungen", std::move(knopf), "", 0, 0);
    Bullauge::ecke(*spalte, LayoutPreset::TopRight, {0, 12});
    // `this->` is needed, as the local variable `knopf` hides the method of the same name.
    this->knopf("einstellungen")->pressed.connect(this, [this] { add_child<SettingsDialog>(); });
}

void Hauptmenue::_profil_spalte() {
    const std::string bild = profilbild();
    auto* spalte = Bullauge::spalte(*this, "profil", Bullauge::knopf(bild, kProfilGroesse),
                                    engine::tr(kProfilText.schluessel), kProfilText.schrift, -12);
    Button* profil = knopf("profil");
    profil->set_tooltip(engine::tr("UI_PROFILE"));
    // The plain button has no picture to hang the crown number on, so it goes without.
    if (auto* pic = Bullauge::bild(*profil))
        KronenZahl::anhaengen(*pic, bild, 20);
    UiTheme::szenenknopf(*profil, [this] {
        ton("fenster_auf");
        router_.go_to_profil();
    });
    _ziel("profil", profil);

    // The leaderboard stands in the same column, 26 px below the label.
    auto* luecke = spalte->add_child<engine::Control>("luecke");
    luecke->set_custom_minimum_size({0, 26 + 12});
    auto liste = Bullauge::knopf(kBestenliste.bild, kBestenliste.durchmesser);
    liste->set_name("bestenliste_knopf");
    liste->set_tooltip(engine::tr("UI_BESTENLISTE"));
    liste->set_size_flags_horizontal(engine::SizeFlags::ShrinkCenter);
    Button* bestenliste = spalte->add_child(std::move(liste));
    bestenliste->pressed.connect(this, [this] { add_child<BestenlisteBildschirm>(); });
    // The second button of the column gets its label here, as spalte has built only the first
    // pair.
    Bullauge::beschriftung(*spalte, engine::tr(kBestenlisteText.schluessel),
                           kBestenlisteText.schrift, 112);
    _ziel("bestenliste", bestenliste);
    // Placed after the last child has been added, because the width of both labels counts. The
    // profile button is the first one in the column, so it is the one that keeps the offset.
    Bullauge::ecke(*spalte, LayoutPreset::TopRight, {3, 142});
}

// Needs the two parade layers and therefore runs after _parade_ebenen. The fish are laid out for
// the menu's size at this moment.
void Hauptmenue::_dekor() {
    PhantomParade::bauen(*parade_unten_, *parade_oben_, size());
    auto bank = std::make_unique<Sandbank>();
    bank->abzeichen_oeffnen = [this](const engine::Value& abzeichen) {
        auto detail = std::make_unique<ErfolgDetail>();
        // The detail window is filled before it is added, as its build reads these values.
        detail->abzeichen = abzeichen;
        detail->lieblings_knopf = false;
        detail->sammlung_text = "UI_BADGE_CHANGE";
        detail->zur_sammlung = [this] {
            // The way back holds the router and not the menu, because this menu may be gone by the
            // time it is used.
            router_.go_to_codex("erfolge", [r = &router_] { r->go_to_main_menu(); });
        };
        add_child(std::move(detail));
    };
    bank->sammlung_oeffnen = [this] {
        router_.go_to_codex("erfolge", [r = &router_] { r->go_to_main_menu(); });
    };
    add_child(std::move(bank));
}

// Used for the first build and for each rebuild: it adds a new panel at the end of the children,
// points `leiste_` to it and enters it for the tour again.
void Hauptmenue::_leiste() {
    auto neu = std::make_unique<WerteLeiste>();
    neu->angetippt.connect(this, [this](const std::string& art) { _futter_info(art); });
    WerteLeiste* leiste = add_child(std::move(neu));
    Bullauge::ecke(*leiste, LayoutPreset::TopLeft, {0, 12});
    leiste_ = engine::ObjectRef<WerteLeiste>(leiste);
    _ziel("leiste", leiste);
    // The bus connections belong to the menu, not to the panel. Without this guard each rebuild
    // would add another pair, and one change of the shells would then rebuild the panel several
    // times.
    if (leiste_verbunden_)
        return;
    leiste_verbunden_ = true;
    if (auto* bus = Registry::get<EventBus>()) {
        bus->shells_changed.connect(this, [this](std::int64_t) { _leiste_neu(); });
        bus->prisma_changed.connect(this, [this](std::int64_t) { _leiste_neu(); });
    }
}

// In its old place among the menu's children, so the drawing order stays.
void Hauptmenue::_leiste_neu() {
    WerteLeiste* alt = leiste_.get();
    if (!alt)
        return;
    // The old panel's place has to be read before the new one is added.
    const int platz = alt->index_in_parent();
    // Freeing is put off, so the old panel is hidden at once; otherwise both would show until it
    // goes.
    alt->hide();
    alt->queue_free();
    _leiste();
    // The new panel takes the old one's place and pushes it one further; once the old one is
    // freed, the order is as before.
    move_child(leiste_.get(), platz);
}

void Hauptmenue::_futter_info(const std::string& art) {
    auto info = std::make_unique<FutterInfo>();
    info->art = art;
    // The bus reports shells and prism shells but not food here, so food exchanged from this
    // window shows up through this rebuild.
    info->geschlossen.connect(this, [this] { _leiste_neu(); });
    add_child(std::move(info));
}

// Rows count upward from the corner: row 0 stands 10 above the safe margin, row 1 one
// SAMMLUNG_HOEHE higher. The codex has row 0, the shipyard row 1 and the beach house row 2.
engine::VBoxContainer* Hauptmenue::_spalte_unten_links(const std::string& name, const char* bild,
                                                       const char* text, int reihe) {
    auto* spalte = Bullauge::spalte(*this, name, Bullauge::knopf(bild, WERFT_GROESSE),
                                    engine::tr(text), kUntenLinksSchrift, -12);
    Bullauge::ecke(*spalte, LayoutPreset::BottomLeft, {0, 10 + reihe * SAMMLUNG_HOEHE});
    return spalte;
}

void Hauptmenue::_sammlung() {
    _spalte_unten_links("sammlung", kSammlung.bild, kSammlungText.schluessel, 0);
    Button* b = knopf("sammlung");
    UiTheme::szenenknopf(*b, [this] { router_.go_to_codex(); });
    _ziel("sammlung", b);
}

void Hauptmenue::_werft() {
    _spalte_unten_links("werft", kWerft.bild, kWerftText.schluessel, 1);
    Button* b = knopf("werft");
    b->pressed.connect(this, [this] {
        auto werft = std::make_unique<WerftBildschirm>();
        // The vehicle is chosen at the press, so it reflects the state at that time and not that
        // of the build.
        werft->vehicle_id = WerftBildschirm::naechstes_fahrzeug();
        werft->zurueck = [this] { _zurueck(); };
        add_child(std::move(werft));
    });
    _ziel("werft", b);
}

// Built under water only; on the beach row 2 stays free for the season.
void Hauptmenue::_strandhaus() {
    _spalte_unten_links("haus", kStrandhaus.bild, kStrandhausText.schluessel, 2);
    Button* b = knopf("haus");
    b->set_tooltip(engine::tr("STRAND_TITEL"));
    b->pressed.connect(this, [this] {
        ton("fenster_auf");
        auto seite = std::make_unique<StrandhausBildschirm>();
        seite->zurueck = [this] { _zurueck(); };
        add_child(std::move(seite));
    });
    _ziel("haus", b);
}

void Hauptmenue::_start() {
    auto* spalte =
        Bullauge::spalte(*this, "start", Bullauge::knopf(kStart.bild, kStart.durchmesser),
                         engine::tr(kStartText.schluessel), kStartText.schrift, -12);
    Bullauge::ecke(*spalte, LayoutPreset::BottomRight, {8, 8});
    Button* b = knopf("start");
    // A running tour is told of the tap before the screen changes, as its last step waits for a
    // tap on this button.
    UiTheme::szenenknopf(*b, [this] {
        if (MenueEroeffnung* e = eroeffnung_.get(); e && e->tour())
            e->tour()->getippt();
        router_.go_to_world_map();
    });
    _ziel("start", b);
}

void Hauptmenue::_shop() {
    // The ad service lives as a child of the menu and is handed to the opening later, so _shop has
    // to run before _eroeffnung.
    dienst_ = engine::ObjectRef<AdService>(add_child<AdService>());
    auto* spalte =
        Bullauge::spalte(*this, "shop", Bullauge::knopf(kShop.bild, kShop.durchmesser), "", 0, -6);
    // Added by hand because spalte would make the label as wide as the button; here it may be as
    // narrow as 108.
    Bullauge::beschriftung(*spalte, engine::tr(kShopText.schluessel), kShopText.schrift, 108);
    Bullauge::ecke(*spalte, LayoutPreset::BottomLeft, {170, 10});
    Button* b = knopf("shop");
    b->pressed.connect(this, [this] {
        auto shop = std::make_unique<FutterShop>();
        // The stock may have changed in the shop, so the value panel is built anew when it closes.
        shop->geschlossen.connect(this, [this] { _leiste_neu(); });
        add_child(std::move(shop));
    });
    _ziel("shop", b);
    // The shop pulses while its tour is unseen, once the menu's own one is.
    if (EinsteigerTour::schon_gesehen(MenueEroeffnung::TOUR) &&
        !EinsteigerTour::schon_gesehen("futtershop"))
        _leuchten_planen(SHOP_LEUCHTEN_AB);
}

// The pass is created even when no season runs; an empty season then ends the method before a
// button is made, and the tour finds no target for it.
void Hauptmenue::_saison() {
    saison_ = std::make_unique<SaisonPass>();
    if (saison_->saison().empty())
        return;
    auto* spalte = Bullauge::spalte(*this, "saison",
                                    Bullauge::knopf(kSaison.bild, kSaison.durchmesser), "", 0, -6);
    Button* b = knopf("saison");
    b->set_tooltip(engine::tr("UI_SEASON_BUTTON"));
    // The badge with the number waiting appears from 1 upward.
    if (const std::int64_t wartet = saison_->wartet(); wartet > 0) {
        auto* marke = b->add_child<engine::PanelContainer>("wartet");
        marke->add_theme_stylebox_override("panel", UiTheme::pill(SAISON_ROT, 16));
        marke->set_mouse_filter(engine::MouseFilter::Ignore);
        auto* zahl = marke->add_child(UiTheme::body(std::to_string(wartet), UiTheme::FOAM, 24));
        zahl->set_mouse_filter(engine::MouseFilter::Ignore);
        marke->set_anchors_and_offsets_preset(LayoutPreset::TopRight);
        marke->set_h_grow_direction(engine::GrowDirection::Begin);
        // The badge grows to the left from its right edge. Half its width in the offset therefore
        // keeps its centre 30 left of the button's right edge, however many digits it has: at a
        // width of 40 it reaches from -50 to -10. The number has to be inside before the width is
        // measured.
        UiTheme::versetzen(*marke, {-30 + marke->combined_minimum_size().x / 2, -4});
    }
    // The bar and the two labels stand close under the button, each below
    // the one before (tall Arabic lines would run into each other).
    auto* unter = spalte->add_child<engine::VBoxContainer>("unter");
    unter->set_separation(0);
    unter->set_mouse_filter(engine::MouseFilter::Ignore);
    // A fresh season shows no bar: it appears above a hundredth of progress or once a tier has
    // been reached.
    if (saison_->fortschritt() > 0.01 || saison_->stufe() > 0) {
        auto* balken = unter->add_child<engine::ProgressBar>("balken");
        balken->set_min(0);
        balken->set_max(1);
        balken->set_step(0.001);
        balken->set_value(saison_->fortschritt());
        balken->add_theme_stylebox_override("background", UiTheme::pill(kBalkenGrund, 6, true));
        balken->add_theme_stylebox_override("fill", UiTheme::pill(UiTheme::BRASS, 6, true));
        balken->set_custom_minimum_size({SAISON_GROESSE, 12});
        balken->set_mouse_filter(engine::MouseFilter::Ignore);
    }
    Bullauge::beschriftung(*unter, engine::tr(kSaisonText.schluessel), kSaisonText.schrift,
                           SAISON_GROESSE);
    auto* stufe = Bullauge::beschriftung(
        *unter, engine::tr("UI_SEASON_TIER_SHORT", {{"stufe", saison_->stufe()}}), 22,
        SAISON_GROESSE);
    stufe->set_font_color(UiTheme::BRASS);
    // On the beach the season joins the lower left column, in row 1 when a boat replaces the
    // shipyard button and in row 2 otherwise. Under water it stands to the left of the start
    // button, START_GROESSE + 54 in from the margin.
    if (strand_)
        Bullauge::ecke(*spalte, LayoutPreset::BottomLeft,
                       {0, 10 + (boot_ ? 1 : 2) * SAMMLUNG_HOEHE});
    else
        Bullauge::ecke(*spalte, LayoutPreset::BottomRight, {START_GROESSE + 54, 12});
    b->pressed.connect(this, [this] {
        ton("fenster_auf");
        auto seite = std::make_unique<SaisonBildschirm>();
        seite->zurueck = [this] { _zurueck(); };
        add_child(std::move(seite));
    });
    _ziel("saison", b);
}

// --- the opening pop-ups and the shop's pulses -------------------------------------------

void Hauptmenue::_eroeffnung() {
    // The steps are passed as a function, so they are put together when the opening asks for them
    // and not now.
    auto neu = std::make_unique<MenueEroeffnung>(
        *this, [this] { return _tour_schritte(); }, dienst_);
    MenueEroeffnung* e = add_child(std::move(neu));
    eroeffnung_ = engine::ObjectRef<MenueEroeffnung>(e);
    e->hinweis_zu.connect(this, [this] { _leuchten(); });
    if (auto* bestenliste = Registry::get<Bestenliste>()) {
        bestenliste->krone_vergeben.connect(this, [this](const std::string&, std::int64_t) {
            // The opening may have gone by the time a crown is awarded, so it is looked up through
            // the weak reference at each signal.
            if (MenueEroeffnung* x = eroeffnung_.get())
                x->krone_vergeben();
        });
    }
    // Starting is deferred so that ready has finished and the menu is complete before anything
    // opens over it.
    if (auto* tree = get_tree())
        tree->call_deferred(this, [this] {
            if (MenueEroeffnung* x = eroeffnung_.get())
                x->starten();
        });
}

// Puts the tour together in a fixed order: the greeting, the question for a name if none is
// stored, a step for each target that exists, and the start button last.
std::vector<EinsteigerTour::Schritt> Hauptmenue::_tour_schritte() const {
    std::vector<EinsteigerTour::Schritt> folge;
    EinsteigerTour::Schritt willkommen;
    willkommen.text = "UI_TOUR_WILLKOMMEN";
    willkommen.mitte = true;
    folge.push_back(willkommen);
    // Without a save system the name counts as empty, and the question is asked.
    const auto* save = Registry::get<SaveSystem>();
    const std::string name =
        save ? engine::as_text(engine::member(engine::member(save->data(), "profil"), "name")) : "";
    if (name.empty()) {
        EinsteigerTour::Schritt frage;
        frage.text = "UI_TOUR_NAME";
        frage.mitte = true;
        frage.eingabe = true;
        folge.push_back(frage);
    }
    static constexpr std::pair<const char*, const char*> kZiele[] = {
        {"leiste", "UI_TOUR_MENU_LEISTE"}, {"sammlung", "UI_TOUR_MENU_SAMMLUNG"},
        {"werft", "UI_TOUR_MENU_WERFT"},   {"haus", "UI_TOUR_MENU_HAUS"},
        {"shop", "UI_TOUR_MENU_SHOP"},     {"saison", "UI_TOUR_MENU_SAISON"},
        {"profil", "UI_TOUR_MENU_PROFIL"}, {"bestenliste", "UI_TOUR_MENU_BESTENLISTE"}};
    // Looked up at every ask, so a rebuilt value panel is found.
    const auto auf = [this](std::string schluessel) {
        // The key is copied into the inner function, which is called long after `auf` has
        // returned. A target that is gone or hidden gives no rectangle.
        return [this, schluessel]() -> std::optional<engine::Rect2> {
            const engine::Control* c = ziel(schluessel);
            if (!c || !c->is_visible_in_tree())
                return std::nullopt;
            return c->global_rect();
        };
    };
    for (const auto& [schluessel, text] : kZiele) {
        // Skips what this build left out, for instance the beach house on the beach or the season
        // when none runs.
        if (!ziel(schluessel))
            continue;
        EinsteigerTour::Schritt s;
        s.text = text;
        s.auf = auf(schluessel);
        folge.push_back(s);
    }
    if (ziel("start")) {
        EinsteigerTour::Schritt start;
        start.text = "UI_TOUR_MENU_START";
        start.auf = auf("start");
        // This step is answered by tapping the button itself; the handler in _start reports it.
        start.tippen = true;
        folge.push_back(start);
    }
    return folge;
}

// Sets one timer, which sets the next one when it fires. The chain ends when the shop's tour has
// been seen or the button is missing. The menu has to be in the tree, as the timer comes from it.
void Hauptmenue::_leuchten_planen(double nach) {
    auto timer = get_tree()->create_timer(nach);
    timer->timeout.connect(this, [this] {
        Button* shop = knopf("shop");
        if (!shop || EinsteigerTour::schon_gesehen("futtershop"))
            return;
        // A beat is skipped while a window is open.
        if (shop->is_visible_in_tree() && !MenueEroeffnung::fenster_offen(*this))
            _leuchten();
        // Planned again after a skipped beat too, so the pulses go on once the window has closed.
        _leuchten_planen(SHOP_LEUCHTEN_ABSTAND);
    });
}

// Runs for the timer's beats and also when the opening reports `hinweis_zu`.
void Hauptmenue::_leuchten() {
    Button* shop = knopf("shop");
    if (!shop)
        return;
    ++leuchten_;
    // Scaling works around the pivot; in the middle the button grows evenly and does not drift to
    // one side. It is set anew each time, as the size may have changed.
    shop->set_pivot_offset(shop->size() * 0.5);
    auto t = shop->create_tween();
    const auto skala = [shop](const Vec2& s) { shop->set_scale(s); };
    const auto farbe = [shop](const Color& c) { shop->set_modulate(c); };
    // Three beats of 0.22 up and 0.28 down, 1.5 seconds in all. The colour steps run in parallel
    // with the scale step before them, and the last one leaves size and colour at their normal
    // values.
    for (int i = 0; i < 3; ++i) {
        t->tween_property<Vec2>([shop] { return shop->scale(); }, skala, {1.18, 1.18}, 0.22)
            .set_trans(engine::Trans::Sine)
            .set_ease(engine::Ease::Out);
        t->parallel()
            .tween_property<Color>([shop] { return shop->modulate(); }, farbe, kLeuchten, 0.22)
            .set_trans(engine::Trans::Sine)
            .set_ease(engine::Ease::Out);
        t->tween_property<Vec2>([shop] { return shop->scale(); }, skala, {1, 1}, 0.28)
            .set_trans(engine::Trans::Sine)
            .set_ease(engine::Ease::In);
        t->parallel()
            .tween_property<Color>([shop] { return shop->modulate(); }, farbe, Color{1, 1, 1, 1},
                                   0.28)
            .set_trans(engine::Trans::Sine)
            .set_ease(engine::Ease::In);
    }
}

}  // namespace glimmaro
