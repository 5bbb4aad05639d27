/*
 * Builds the screen shown after a dive from the record the SceneRouter keeps. enter_tree runs
 * bauen once, which loads the record, the level and the next level into members and then builds
 * three columns and a footer from them: missions on the left, stars and best species in the
 * middle, photos on the right. Pictures that are not on disk yet are queued in wartend_, and
 * process adds them later. Fields absent from the record fall back to defaults, so an empty record
 * still gives a complete screen. Leaving goes through weiter, which hands the chosen route to the
 * router.
 */
#include "ui/maps/TauchErgebnis.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <utility>

#include "content/ContentDB.h"
#include "content/FishSpecies.h"
#include "content/WorldData.h"
#include "core/AudioDirector.h"
#include "core/Aufzaehlung.h"
#include "core/GameState.h"
#include "core/Registry.h"
#include "core/RemoteValues.h"
#include "core/SafeArea.h"
#include "core/SaveSystem.h"
#include "core/SceneRouter.h"
#include "economy/Bewertung.h"
#include "economy/SaisonPass.h"
#include "engine/core/SceneTree.h"
#include "engine/core/Tween.h"
#include "engine/gui/BoxContainer.h"
#include "engine/gui/Button.h"
#include "engine/gui/Gui.h"
#include "engine/gui/Label.h"
#include "engine/gui/MarginContainer.h"
#include "engine/gui/PanelContainer.h"
#include "engine/gui/StyleBox.h"
#include "engine/gui/StyleBoxFlat.h"
#include "engine/gui/TextureRect.h"
#include "engine/io/Files.h"
#include "engine/io/Translations.h"
#include "engine/render/Texture.h"
#include "engine/text/Font.h"
#include "progression/FotoAlbum.h"
#include "progression/MissionTracker.h"
#include "progression/PhotoGrade.h"
#include "ui/BoosterZaehler.h"
#include "ui/InfoFenster.h"
#include "ui/LevelStars.h"
#include "ui/TouchRolle.h"
#include "ui/UiTheme.h"
#include "ui/dive/CodexThumb.h"
#include "ui/maps/ErgebnisSterne.h"
#include "ui/maps/FotoAnsicht.h"
#include "ui/maps/SterneInfo.h"
#include "ui/services/VideoAngebot.h"

namespace glimmaro {

using engine::Color;
using engine::Control;
using engine::Value;
using engine::VBoxContainer;

namespace {

constexpr Color kPrisma = hex_farbe(0xe8b8ff);
constexpr Color kGrau = hex_farbe(0x3a4750);
constexpr Color kGrauSchrift = hex_farbe(0x9aa8b0);
constexpr double kBesteHoehe = 132;
constexpr double kFragKnopf = 48;

// The looks of a footer button. The enum is unscoped so that its values pass as the plain int that
// fussknopf takes.
enum Aussehen { kGewoehnlich, kHaupt, kGrauAussehen };

const ContentDB* inhalt() {
    return Registry::get<ContentDB>();
}

void ton(const char* name) {
    if (auto* audio = Registry::get<AudioDirector>())
        audio->spiele_ton(name);
}

std::string text_von(const Value& v, const char* key, const std::string& vorgabe = "") {
    return engine::as_text(engine::member(v, key), vorgabe);
}

std::int64_t zahl_von(const Value& v, const char* key, std::int64_t vorgabe = 0) {
    return engine::as_int(engine::member(v, key), vorgabe);
}

// Falls back to the id itself when the content is absent or does not know the species, so a row
// never loses its name.
std::string art_name(const std::string& id) {
    const auto* db = inhalt();
    const auto art = db ? db->fish(id) : nullptr;
    return art ? art->display_name() : id;
}

std::string biom_name(const std::string& biom) {
    const auto* db = inhalt();
    return db ? db->biome_name(biom) : biom;
}

void ignorieren(Control& c) {
    c.set_mouse_filter(engine::MouseFilter::Ignore);
}

// The shared text row of this screen. It wraps unless `umbrechen` is false, which the callers use
// for short texts inside a row and for headings. The label is returned so that the caller can name
// or align it.
engine::Label* zeile(Control& eltern, const std::string& text, Color farbe, int groesse,
                     bool umbrechen = true) {
    auto* label = eltern.add_child(umbrechen ? UiTheme::paragraph(text, farbe, groesse)
                                             : UiTheme::body(text, farbe, groesse));
    ignorieren(*label);
    return label;
}

engine::HBoxContainer* reihe(Control& eltern, const char* name, int abstand = 10) {
    auto* r = eltern.add_child<engine::HBoxContainer>(name);
    r->set_alignment(engine::BoxContainer::Alignment::Center);
    r->set_separation(abstand);
    ignorieren(*r);
    return r;
}

void muscheln(Control& eltern, std::int64_t wert, int groesse) {
    auto* betrag = eltern.add_child(UiTheme::waehrung("muschel", wert, groesse, UiTheme::BRASS));
    betrag->set_alignment(engine::BoxContainer::Alignment::Begin);
}

// Adds a scrolling list that takes the column's remaining height. Two pointers leave this
// function: the scroller is returned, and the box for the rows goes out through inhalt_out. The
// local `inhalt` hides the function of the same name from here on.
TouchRolle* liste_in(Control& spalte, const char* name, VBoxContainer** inhalt_out) {
    auto* rolle = spalte.add_child<TouchRolle>(name);
    rolle->set_size_flags_vertical(engine::SizeFlags::ExpandFill);
    auto* inhalt = rolle->add_child<VBoxContainer>("inhalt");
    inhalt->set_size_flags_horizontal(engine::SizeFlags::ExpandFill);
    inhalt->set_separation(10);
    ignorieren(*inhalt);
    *inhalt_out = inhalt;
    return rolle;
}

}  // namespace

TauchErgebnis::TauchErgebnis() : Control("TauchErgebnis") {
    set_offsets_preset(engine::LayoutPreset::FullRect);
}

TauchErgebnis::~TauchErgebnis() = default;

// Gives the new screen the name the router uses for this destination. Nothing is built yet; that
// waits until the screen enters the tree.
std::unique_ptr<engine::Node> TauchErgebnis::erstellen(SceneRouter& /*router*/) {
    auto screen = std::make_unique<TauchErgebnis>();
    screen->set_name(SceneRouter::screen_id(SceneRouter::Ziel::DiveResult));
    return screen;
}

// --- rules -----------------------------------------------------------------------

std::string TauchErgebnis::schwachpunkt(const Value& entry) {
    // The factors compared for the weakest point of a photo, each with its text. An absent factor
    // counts as 1.0 and so is never blamed before a lower one.
    static constexpr std::pair<const char*, const char*> kFaktoren[] = {
        {"framing", "UI_WEAK_FRAMING"},
        {"centering", "UI_WEAK_CENTERING"},
        {"pose", "UI_WEAK_POSE"}};
    double kleinster = 0.0;
    const char* key = nullptr;
    for (const auto& [feld, schluessel] : kFaktoren) {
        const double wert = engine::as_real(engine::member(entry, feld), 1.0);
        // The first factor is always taken, since no key is set yet. After that only a strictly
        // smaller value replaces it, so on a tie the one listed earlier wins.
        if (!key || wert < kleinster) {
            kleinster = wert;
            key = schluessel;
        }
    }
    const double sicht = engine::as_real(engine::member(entry, "visibility"), 1.0);
    // Visibility enters the photo's quality with this power.
    const double wirkung = std::pow(std::clamp(sicht, 0.0, 1.0), 1.5);
    // Visibility is named when it costs at least as much as the weakest factor, or when no factor
    // is below 0.92. With framing 0.8, centering 0.6, pose 0.9 and visibility 0.7 the effect is
    // 0.7^1.5 = 0.586, which is not above 0.6, so the text says 70 percent. With visibility 0.8 it
    // is 0.716 and centering is named.
    if (wirkung <= kleinster || kleinster >= 0.92)
        return engine::tr("UI_VISIBILITY", {{"percent", std::llround(sicht * 100.0)}});
    return engine::tr(key);
}

// Keeps one entry per species over all photos, the one with the most points, and sorts them
// downward. A species with 120 points in one photo and 150 in another appears once with 150, ahead
// of one with 130. On equal points the earlier entry is kept, and species with equal points stay
// in the order they were first seen. Entries without a fish_id are skipped.
std::vector<Value> TauchErgebnis::beste(const Value& photos) {
    std::vector<Value> behalten;
    for (const Value& foto : engine::as_list(photos)) {
        for (const Value& e : engine::as_list(engine::member(foto, "entries"))) {
            const std::string id = text_von(e, "fish_id");
            if (id.empty())
                continue;
            auto da = std::find_if(behalten.begin(), behalten.end(),
                                   [&](const Value& b) { return text_von(b, "fish_id") == id; });
            if (da == behalten.end())
                behalten.push_back(e);
            else if (zahl_von(e, "points") > zahl_von(*da, "points"))
                *da = e;
        }
    }
    std::stable_sort(behalten.begin(), behalten.end(), [](const Value& a, const Value& b) {
        return zahl_von(a, "points") > zahl_von(b, "points");
    });
    return behalten;
}

// --- building -------------------------------------------------------------------

void TauchErgebnis::enter_tree() {
    Control::enter_tree();
    // A node can enter the tree more than once. Without this flag a second entry would add all
    // children again, start the sounds again and repeat the rating check.
    if (gebaut_)
        return;
    gebaut_ = true;
    bauen();
}

void TauchErgebnis::bauen() {
    UiTheme::background(*this);
    if (auto* audio = Registry::get<AudioDirector>()) {
        audio->spiele_musik("weltkarte");
        audio->stoppe_atmo();
    }
    if (const auto* router = Registry::get<SceneRouter>())
        record_ = router->last_dive_result();
    // From here on the record is an object in any case, so the methods below can ask for its
    // fields without checking first.
    if (!record_.is_object())
        record_ = Value::object();
    const auto* db = inhalt();
    welt_ = db ? db->world(text_von(record_, "world_id")) : nullptr;
    // Set before the columns and the footer are built: the star row depends on welt_ and the
    // footer on naechstes_. An empty naechstes_ means there is no further level to offer.
    if (const auto* state = Registry::get<GameState>(); state && welt_)
        naechstes_ = state->naechstes_level(welt_->id);

    const auto* area = Registry::get<SafeArea>();
    const double links = area ? area->links() : 0.0;
    const double rechts = area ? area->rechts() : 0.0;
    const double breite = gui() ? gui()->view_size().x : 1920.0;
    // Measured without the safe-area insets, because only the width between them is usable.
    // text_groesse and bild_breite read this flag, so it must be set before the columns are built.
    // Without a Gui a width of 1920 is assumed.
    schmal_ = breite - links - rechts < SCHMAL_UNTER;

    auto* rand = add_child<engine::MarginContainer>("rand");
    rand->set_offsets_preset(engine::LayoutPreset::FullRect);
    ignorieren(*rand);
    rand->set_margin(engine::Side::Left, static_cast<int>(links + 40));
    rand->set_margin(engine::Side::Right, static_cast<int>(rechts + 40));
    rand->set_margin(engine::Side::Top, static_cast<int>((area ? area->oben() : 0) + 22));
    rand->set_margin(engine::Side::Bottom, static_cast<int>((area ? area->unten() : 0) + 18));
    auto* spalte = rand->add_child<VBoxContainer>("spalte");
    spalte->set_separation(12);
    ignorieren(*spalte);

    auto* kopf = zeile(*spalte, engine::tr("UI_SURFACED"), UiTheme::MUTED, 28, false);
    kopf->set_name("kopf");
    kopf->set_horizontal_alignment(engine::HAlign::Center);
    spalten(*spalte);
    fuss(*spalte);

    klaenge();
    bewertung();
    SaveSystem::save_now();
}

void TauchErgebnis::spalten(Control& spalte) {
    // The trailing underscore keeps the name apart from the function zeile, which the lambda below
    // still has to call.
    auto* zeile_ = spalte.add_child<engine::HBoxContainer>("spalten");
    zeile_->set_separation(28);
    zeile_->set_size_flags_vertical(engine::SizeFlags::ExpandFill);
    ignorieren(*zeile_);

    auto seite = [&](const char* name, const char* titel) {
        auto* s = zeile_->add_child<VBoxContainer>(name);
        s->set_size_flags_horizontal(engine::SizeFlags::ExpandFill);
        s->set_separation(8);
        ignorieren(*s);
        zeile(*s, engine::tr(titel), UiTheme::MUTED, 24, false)->set_name("titel");
        return s;
    };
    // One pointer serves both side columns in turn: each is filled before liste_in points it at
    // the next.
    VBoxContainer* liste = nullptr;

    auto* links = seite("auftraege", "UI_RESULT_AUFTRAEGE");
    liste_in(*links, "liste", &liste);
    auftraege(*liste);
    // Added to the column and not to the list inside it, so the offer stays below the missions and
    // does not scroll away with them.
    videoangebot(*links);

    auto* mittig = zeile_->add_child<TouchRolle>("mitte");
    mittig->set_size_flags_horizontal(engine::SizeFlags::ExpandFill);
    mittig->set_stretch_ratio(1.2);
    auto* inhalt_mitte = mittig->add_child<VBoxContainer>("inhalt");
    inhalt_mitte->set_size_flags_horizontal(engine::SizeFlags::ExpandFill);
    inhalt_mitte->set_separation(14);
    ignorieren(*inhalt_mitte);
    mitte(*inhalt_mitte);

    auto* rechts = seite("fotos", "UI_RESULT_FOTOS");
    liste_in(*rechts, "liste", &liste);
    fotos(*liste);
}

// --- middle column ----------------------------------------------------------------

void TauchErgebnis::mitte(VBoxContainer& liste) {
    // The rows appear in the order of these calls. The level row needs a known level and the food
    // row a booster in the record; the others are called in any case, and bestenreihe adds nothing
    // when no species was photographed.
    sternzeile(liste);
    if (welt_)
        levelzeile(liste);
    punktezeile(liste);
    if (!text_von(record_, "booster").empty())
        futterzeile(liste);
    bestenreihe(liste);
}

void TauchErgebnis::sternzeile(VBoxContainer& liste) {
    auto* r = reihe(liste, "sternzeile", 0);
    if (welt_) {
        // An empty box as large as the question button on the other side. Without it the centred
        // row would push the stars to the left by half the button's width.
        auto* links = r->add_child<Control>("ausgleich");
        links->set_custom_minimum_size({kFragKnopf, kFragKnopf});
        ignorieren(*links);
    }
    // Its fields are read when it enters the screen.
    auto neu = std::make_unique<ErgebnisSterne>();
    // What this dive alone earned.
    const std::int64_t stars = zahl_von(record_, "stars_lauf", zahl_von(record_, "stars"));
    // Limited to the three stars that can be shown. The record's "stars" stands in when it has no
    // "stars_lauf". The two can differ: with 1 and 3, this row shows one star and the level row
    // below shows three.
    neu->stars = static_cast<int>(std::clamp<std::int64_t>(stars, 0, 3));
    neu->antippbar = welt_ != nullptr;
    neu->set_custom_minimum_size({320, 96});
    auto* sterne = r->add_child(std::move(neu));
    sterne->angetippt.connect(sterne, [this] { sterne_info(); });
    sterne_ = sterne;
    // Without a level there is nothing to explain, so the question button is left out, just as the
    // balancing box and the tap on the stars were above.
    if (!welt_)
        return;
    auto frage = UiTheme::round_button("?", kFragKnopf);
    frage->set_name("sterne_frage");
    frage->set_font_size(30);
    frage->set_size_flags_vertical(engine::SizeFlags::ShrinkCenter);
    auto* knopf = r->add_child(std::move(frage));
    knopf->pressed.connect(knopf, [this] { sterne_info(); });
}

void TauchErgebnis::levelzeile(VBoxContainer& liste) {
    auto* r = reihe(liste, "levelzeile");
    zeile(*r, engine::tr("UI_ERGEBNIS_LEVEL"), UiTheme::MUTED, 22, false);
    // The holder reserves 100 by 36 in the row, and the stars are placed at its midpoint, 50 and
    // 18. Changing its size means moving that point too.
    auto* halter = r->add_child<Control>("level_sterne");
    halter->set_custom_minimum_size({100, 36});
    ignorieren(*halter);
    auto* sterne = halter->add_child<LevelStars>();
    sterne->stars = static_cast<int>(zahl_von(record_, "stars"));
    sterne->prisma = 0;
    sterne->set_scale({0.8, 0.8});
    sterne->set_position({50, 18});
    if (engine::as_bool(engine::member(record_, "stars_neu"), false))
        zeile(*r, engine::tr("UI_STARS_NEW"), UiTheme::BRASS, 22, false)->set_name("neuer_stern");
}

void TauchErgebnis::punktezeile(VBoxContainer& liste) {
    auto* r = reihe(liste, "punktezeile", 14);
    auto* zahl = r->add_child(UiTheme::title(std::to_string(zahl_von(record_, "points")), 58));
    zahl->set_name("punkte");
    ignorieren(*zahl);
    auto* wort = zeile(*r, engine::tr("UI_POINTS_WORD"), UiTheme::MUTED, 30, false);
    wort->set_size_flags_vertical(engine::SizeFlags::ShrinkCenter);
    auto* m = r->add_child(UiTheme::waehrung("muschel", zahl_von(record_, "shells"), 40));
    m->set_name("muscheln");
    // Prisms are shown only when the dive earned some, while points and shells are shown even at
    // zero.
    if (const std::int64_t prisma = zahl_von(record_, "prisma"); prisma > 0)
        r->add_child(UiTheme::waehrung("prisma", prisma, 40, kPrisma))->set_name("prisma");
}

void TauchErgebnis::futterzeile(VBoxContainer& liste) {
    const std::string art = text_von(record_, "booster");
    auto* r = reihe(liste, "futterzeile");
    r->add_child(BoosterZaehler::symbol(art, 40));
    zeile(*r,
          engine::tr("UI_RESULT_BOOSTER", {{"name", engine::tr(BoosterZaehler::name_key(art))}}),
          UiTheme::FOAM, 24, false);
}

void TauchErgebnis::bestenreihe(VBoxContainer& liste) {
    const std::vector<Value> alle = beste(engine::member(record_, "photos"));
    if (alle.empty())
        return;
    const auto* db = inhalt();
    auto* r = reihe(liste, "beste", 16);
    const double breite = bild_breite();
    // Shows at most BESTE_ANZAHL places, and fewer when fewer species were photographed.
    const int plaetze = std::min<int>(BESTE_ANZAHL, static_cast<int>(alle.size()));
    for (int i = 0; i < plaetze; ++i) {
        const Value& e = alle[static_cast<std::size_t>(i)];
        const std::string id = text_von(e, "fish_id");
        const auto art = db ? db->fish(id) : nullptr;
        // A species the content lacks leaves its place empty.
        if (!art)
            continue;
        // The number comes from the place in the sorted list and not from the panels built so far.
        // If the second species is unknown to the content, the row reads 1 and 3.
        auto* platz = r->add_child<VBoxContainer>("platz_" + std::to_string(i + 1));
        platz->set_separation(4);
        ignorieren(*platz);
        // Large enough for any int: eleven characters at most, then the dot, the space and the
        // closing zero.
        char kopf[16];
        std::snprintf(kopf, sizeof kopf, "%d. ", i + 1);
        auto* name = zeile(*platz, kopf + art->display_name(), UiTheme::FOAM, 24);
        name->set_horizontal_alignment(engine::HAlign::Center);
        name->set_custom_minimum_size({breite, 0});
        auto* bild = platz->add_child<CodexThumb>();
        bild->species = art;
        bild->state = CodexThumb::FOTO;
        bild->set_custom_minimum_size({breite, kBesteHoehe});
        const std::string note = text_von(e, "grade", PhotoGrade::BRONZE);
        auto* wert =
            zeile(*platz, PhotoGrade::label(note) + " · " + std::to_string(zahl_von(e, "points")),
                  PhotoGrade::color(note), 24, false);
        wert->set_horizontal_alignment(engine::HAlign::Center);
    }
}

// --- missions column -----------------------------------------------------------

void TauchErgebnis::auftraege(VBoxContainer& liste) {
    // Collects what the dive completed, in a fixed order: missions with their reward, a new player
    // level, bonus packs, and the next goal. Each part adds rows only if the record has it, and
    // the check at the end relies on that.
    const int groesse = text_groesse();
    for (const Value& auftrag : engine::as_list(engine::member(record_, "completed_missions"))) {
        zeile(liste, "\xE2\x9C\x93 " + MissionTracker::describe(auftrag), UiTheme::BRASS, groesse);
        muscheln(liste, zahl_von(auftrag, "reward_shells"), groesse);
    }
    if (const std::int64_t level = zahl_von(record_, "level_neu"); level > 0) {
        zeile(liste, engine::tr("UI_LEVEL_ERREICHT", {{"level", level}}), UiTheme::BRASS, groesse);
        // Several levels can be reached in one dive, so the rewards of all stages are added into
        // one amount: stages paying 50 and 75 show 125. A sum of zero gets no amount row.
        std::int64_t summe = 0;
        for (const Value& stufe : engine::as_list(engine::member(record_, "level_stufen")))
            summe += zahl_von(stufe, "muscheln");
        if (summe > 0)
            muscheln(liste, summe, groesse);
    }
    if (const std::int64_t n = zahl_von(record_, "bonus_pakete"); n > 0) {
        // A single pack has a text of its own; other counts go through tr_count, which picks the
        // form for the number.
        zeile(liste,
              n == 1 ? engine::tr("UI_PASS_BONUS_1")
                     : engine::tr_count("UI_PASS_BONUS", n, {{"anzahl", n}}),
              UiTheme::BRASS, groesse);
        const auto* remote = Registry::get<RemoteValues>();
        const std::int64_t je_paket =
            remote ? remote->integer("saison_bonus_muscheln", SaisonPass::BONUS_MUSCHELN)
                   : SaisonPass::BONUS_MUSCHELN;
        // The remote value can change what a pack pays, with the built-in constant as fallback. A
        // negative value counts as 0, so the row never shows a loss. Two packs at 100 each show
        // 200.
        muscheln(liste, n * std::max<std::int64_t>(0, je_paket), groesse);
    }
    if (const std::string ziel = text_von(record_, "next_goal"); !ziel.empty())
        zeile(liste, ziel, UiTheme::FOAM, groesse)->set_name("naechstes_ziel");
    // Must stay the last step, since it tells from the child count whether any part above added a
    // row. The next goal counts as well.
    if (liste.child_count() == 0)
        zeile(liste, engine::tr("UI_RESULT_KEINE_AUFTRAEGE"), UiTheme::MUTED, 22)
            ->set_name("keine_auftraege");
}

void TauchErgebnis::videoangebot(VBoxContainer& spalte) {
    auto angebot = std::make_unique<VideoAngebot>("auswertung", 22, true);
    // Asked before anything is added, so without an offer the column gets neither the gap nor the
    // widget, and the offer made above is simply dropped.
    if (!angebot->bietet_an())
        return;
    auto* luecke = spalte.add_child<Control>("video_luecke");
    luecke->set_custom_minimum_size({0, 12});
    ignorieren(*luecke);
    auto* v = spalte.add_child(std::move(angebot));
    v->set_name("video");
    // Starts fully transparent and is faded in by the tween below, after a delay of SPAETER.
    // Reader and writer hold an ObjectRef and check it, so neither touches a widget that is gone
    // by then.
    v->set_modulate({1, 1, 1, 0});
    engine::ObjectRef<VideoAngebot> ref(v);
    auto t = v->create_tween();
    t->tween_property<Color>([ref] { return ref ? ref->modulate() : Color{}; },
                             [ref](const Color& c) {
                                 if (ref)
                                     ref->set_modulate(c);
                             },
                             Color{1, 1, 1, 1}, EINBLENDEN)
        .set_delay(SPAETER);
}

// --- photos column ----------------------------------------------------------------

void TauchErgebnis::fotos(VBoxContainer& liste) {
    // The names of all newly discovered species go into a single row, so ten new ones do not push
    // the photos out of view. Ids unknown to the content appear as they are.
    const Value& neu = engine::as_list(engine::member(record_, "newly_discovered"));
    if (!neu.empty()) {
        std::vector<std::string> namen;
        for (const Value& id : neu)
            namen.push_back(art_name(engine::as_text(id)));
        zeile(liste, engine::tr("UI_NEW_IN_CODEX", {{"names", aufzaehlung(namen)}}), UiTheme::FOAM,
              text_groesse())
            ->set_name("neu_in_sammlung");
    }
    const Value& photos = engine::as_list(engine::member(record_, "photos"));
    if (photos.empty()) {
        zeile(liste, engine::tr("UI_NO_PHOTO_HINT"), UiTheme::MUTED, 22)->set_name("keine_fotos");
        return;
    }
    // Counts from 1 and by one per photo, and foto_panel_bauen stores one Foto per call. Photo n
    // is therefore at fotos_[n - 1], which foto_panel and zeigt_foto rely on.
    int nummer = 0;
    for (const Value& foto : photos)
        foto_panel_bauen(liste, foto, ++nummer);
}

void TauchErgebnis::foto_panel_bauen(VBoxContainer& liste, const Value& foto, int nummer) {
    auto* panel = liste.add_child<engine::PanelContainer>("foto_" + std::to_string(nummer));
    panel->add_theme_stylebox_override("panel", UiTheme::panel(UiTheme::MID, 14));
    auto* inhalt = panel->add_child<VBoxContainer>("inhalt");
    inhalt->set_separation(6);
    ignorieren(*inhalt);

    std::string kopf =
        engine::tr("UI_PHOTO_ROW", {{"index", nummer}, {"points", zahl_von(foto, "total_points")}});
    // The bonus is mentioned only when more than one species is in the photo. It is formatted here
    // with two decimals, so 1.5 is shown as 1.50, and passed to the translation as text.
    if (const std::int64_t arten = zahl_von(foto, "distinct_species"); arten > 1) {
        char bonus[32];
        std::snprintf(bonus, sizeof bonus, "%.2f",
                      engine::as_real(engine::member(foto, "bonus"), 1.0));
        kopf +=
            engine::tr_count("UI_PHOTO_ROW_BONUS", arten, {{"species", arten}, {"bonus", bonus}});
    }
    zeile(*inhalt, kopf, UiTheme::FOAM, 24)->set_name("kopf");

    const Value& entries = engine::as_list(engine::member(foto, "entries"));
    for (const Value& e : entries) {
        std::string name = art_name(text_von(e, "fish_id"));
        if (const std::string variante = text_von(e, "variant"); !variante.empty()) {
            // Builds the translation key from the variant's id: "gold" becomes "VARIANT_GOLD". The
            // characters go through unsigned char because std::toupper is undefined for negative
            // values.
            std::string key = "VARIANT_" + variante;
            std::transform(key.begin(), key.end(), key.begin(),
                           [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
            name += " (" + engine::tr(key) + ")";
        }
        const std::string note = text_von(e, "grade");
        std::string text = "   " + name + " · " + PhotoGrade::label(note) + " · " + schwachpunkt(e);
        if (engine::as_bool(engine::member(e, "first_time"), false))
            text += "   " + engine::tr("UI_NEW_TAG");
        zeile(*inhalt, text, PhotoGrade::color(note), 20);
    }

    Foto f;
    f.nummer = nummer;
    f.pfad = text_von(foto, "bild");
    // The caption for the large view names the first species of the photo only, and stays empty
    // for a photo without entries.
    f.beschriftung = entries.empty() ? "" : art_name(text_von(entries[0], "fish_id"));
    f.panel = panel;
    f.inhalt = inhalt;
    fotos_.push_back(std::move(f));
    // The tap handler and the waiting list keep this index and not a pointer, because fotos_ grows
    // with each further photo and may move its elements.
    const int stelle = static_cast<int>(fotos_.size()) - 1;
    TouchRolle::tipp(*panel, [this, stelle] {
        const Foto& foto_ = fotos_[static_cast<std::size_t>(stelle)];
        // A panel without its picture takes no taps.
        if (foto_.da)
            foto_oeffnen(foto_);
    });
    // The album's worker may still be writing the picture: it is shown
    // once it lands.
    if (!foto_zeigen(fotos_.back()) && !fotos_.back().pfad.empty())
        wartend_.push_back(stelle);
}

// Tries to add the picture to its panel and returns true once it is there. It must not be called
// again for that photo afterwards, or a second picture would be added; process ensures this by
// dropping the index on true. False means not yet, and leaves the panel as it was.
bool TauchErgebnis::foto_zeigen(Foto& foto) {
    // The album writes each picture beside its place and renames it there,
    // so a file that exists is whole; an empty one is not written yet.
    std::error_code fehler;
    // The order matters: the size is asked only for a file that exists. On failure file_size does
    // not return 0 but its largest value and sets `fehler`, which is why that is checked as well.
    if (foto.pfad.empty() || !engine::file_exists(foto.pfad) ||
        std::filesystem::file_size(foto.pfad, fehler) == 0 || fehler)
        return false;
    const auto bild = FotoAlbum::laden(foto.pfad);
    if (!bild || bild->empty() || !foto.inhalt)
        return false;
    foto.da = true;
    foto.textur = engine::Texture::from_image(*bild);
    auto* pic = foto.inhalt->add_child<engine::TextureRect>(foto.textur, "bild");
    pic->set_expand_mode(engine::TextureRect::ExpandMode::IgnoreSize);
    pic->set_stretch_mode(engine::TextureRect::Stretch::KeepAspectCentered);
    // The width follows the picture's proportions at a fixed height: a picture of 1600 by 900
    // becomes 1.78 times as wide as FOTO_HOEHE. The lower limit of 1 avoids a division by zero.
    pic->set_custom_minimum_size(
        {FOTO_HOEHE * bild->width() / std::max(1, bild->height()), FOTO_HOEHE});
    pic->set_size_flags_horizontal(engine::SizeFlags::ShrinkCenter);
    ignorieren(*pic);
    // New children are appended, so the picture would end up below the species rows. Index 1 puts
    // it right under the heading at 0, and the hint follows at 2.
    foto.inhalt->move_child(pic, 1);
    auto* hinweis = zeile(*foto.inhalt, engine::tr("FOTO_ANTIPPEN"), UiTheme::BRASS, 18, false);
    hinweis->set_name("antippen");
    foto.inhalt->move_child(hinweis, 2);
    return true;
}

void TauchErgebnis::process(double delta) {
    Control::process(delta);
    // Once no picture is awaited, the two clocks stand still and the frame costs nothing more.
    if (wartend_.empty())
        return;
    gewartet_ += delta;
    nachsehen_ += delta;
    // Looks at the disk only every NACHSEHEN_ABSTAND seconds, not on each frame.
    if (nachsehen_ < NACHSEHEN_ABSTAND)
        return;
    nachsehen_ = 0.0;
    // The predicate does the work here: it adds the picture and reports whether the index can go.
    // erase_if calls it exactly once per element, so no picture is added twice.
    std::erase_if(wartend_,
                  [this](int i) { return foto_zeigen(fotos_[static_cast<std::size_t>(i)]); });
    // After NACHSEHEN_BIS seconds the rest is given up, so a picture that never arrives does not
    // keep the search running. This comes after the look above, so the last one still counts. Such
    // a panel stays without a picture and ignores taps.
    if (gewartet_ >= NACHSEHEN_BIS)
        wartend_.clear();
}

// --- footer --------------------------------------------------------------------------

void TauchErgebnis::fuss(Control& spalte) {
    auto* r = spalte.add_child<engine::HBoxContainer>("fuss");
    r->set_separation(12);
    ignorieren(*r);
    fuss_ = r;
    const auto* state = Registry::get<GameState>();
    // Decided once while building and then captured by the button. True only if there is a next
    // level and the player has unlocked it.
    const bool offen = !naechstes_.empty() && state && state->is_world_unlocked(naechstes_);
    const std::string welt_id = text_von(record_, "world_id");

    auto weg = [this, r](const char* name, const std::string& text, int aussehen,
                         std::function<void()> aktion) {
        UiTheme::szenenknopf(*fussknopf(*r, name, text, aussehen), std::move(aktion));
    };
    // Exactly one button has the main look: "weiter" when the next level is open, otherwise this
    // one. That includes the case where no next level exists.
    weg("nochmal", engine::tr("UI_DIVE_AGAIN"), offen ? kGewoehnlich : kHaupt,
        [welt_id] { weiter([welt_id](SceneRouter& router) { router.start_dive(welt_id); }); });
    weg("karte", engine::tr("UI_TO_MAP"), kGewoehnlich, [this] {
        const std::string biom = welt_ ? welt_->biome : std::string();
        weiter([biom](SceneRouter& router) {
            // Without a known level the map of the router's current biome is opened.
            router.go_to_level_map(biom.empty() ? router.current_biome() : biom);
        });
    });
    weg("menue", engine::tr("UI_TO_MENU"), kGewoehnlich,
        [] { weiter([](SceneRouter& router) { router.go_to_main_menu(); }); });
    if (naechstes_.empty())
        return;
    // A locked next level keeps its button, in grey. It still takes taps, but they open a window
    // that explains the lock and do not start a dive.
    weg("weiter", engine::tr("UI_NEXT_LEVEL"), offen ? kHaupt : kGrauAussehen, [this, offen] {
        if (!offen) {
            gesperrt_zeigen();
            return;
        }
        // Copied into the route, so that starting the dive does not read a member of the screen
        // that is being left.
        const std::string id = naechstes_;
        weiter([id](SceneRouter& router) { router.start_dive(id); });
    });
}

engine::Button* TauchErgebnis::fussknopf(Control& reihe, const char* name, const std::string& text,
                                         int aussehen) {
    // The button's own text stays empty, because the label added below carries it. The text is
    // also stored as metadata under "text".
    auto b = UiTheme::button("", aussehen == kHaupt);
    b->set_name(name);
    b->set_custom_minimum_size({0, FUSS_HOEHE});
    b->set_size_flags_horizontal(engine::SizeFlags::ExpandFill);
    b->set_clip_contents(true);
    if (aussehen == kGrauAussehen) {
        b->add_theme_stylebox_override("normal", UiTheme::pill(kGrau));
        b->add_theme_stylebox_override("hover", UiTheme::pill(kGrau));
        b->add_theme_stylebox_override("pressed", UiTheme::pill(kGrau, 28, true));
    }
    // The text is a label of its own, so a long one is cut at the button's
    // edge rather than widening it.
    const Color farbe = aussehen == kHaupt          ? UiTheme::DEEP
                        : aussehen == kGrauAussehen ? kGrauSchrift
                                                    : UiTheme::FOAM;
    auto* schrift = b->add_child<engine::Label>(text, "text");
    schrift->set_font_color(farbe);
    schrift->set_offsets_preset(engine::LayoutPreset::FullRect);
    schrift->set_h_grow_direction(engine::GrowDirection::Both);
    schrift->set_horizontal_alignment(engine::HAlign::Center);
    schrift->set_vertical_alignment(engine::VAlign::Center);
    schrift->set_font_size(FUSS_SCHRIFT_MAX);
    ignorieren(*schrift);
    b->set_meta("text", text);
    auto* knopf = reihe.add_child(std::move(b));
    engine::ObjectRef<engine::Button> ref(knopf);
    // Fits the text whenever the width changes. It starts from the largest size each time, so the
    // text also grows again when the button gets wider. At FUSS_SCHRIFT_MIN it stops, and a text
    // that is still too long is cut at the edge.
    knopf->resized.connect(knopf, [ref] {
        engine::Button* k = ref.get();
        auto* label = k ? dynamic_cast<engine::Label*>(k->find_child("text")) : nullptr;
        const auto font = label ? label->theme_font() : nullptr;
        if (!font)
            return;
        const auto box = k->theme_stylebox("normal");
        // The width left for the text: a button of 240 with margins of 20 on both sides leaves 240
        // - 40 - 24 = 176.
        const double frei = k->size().x - (box ? box->margin_left() + box->margin_right() : 0) - 24;
        int groesse = FUSS_SCHRIFT_MAX;
        while (groesse > FUSS_SCHRIFT_MIN && font->width(label->text(), groesse) > frei)
            --groesse;
        label->set_font_size(groesse);
    });
    return knopf;
}

// The single way out to another screen. Without a router the tap has no effect.
void TauchErgebnis::weiter(const std::function<void(SceneRouter&)>& weg) {
    if (auto* router = Registry::get<SceneRouter>())
        weg(*router);
}

void TauchErgebnis::gesperrt_zeigen() {
    const auto* db = inhalt();
    const auto* state = Registry::get<GameState>();
    const auto naechste = db ? db->world(naechstes_) : nullptr;
    if (!naechste || !state)
        return;
    const auto im_biom = state->biome_worlds(naechste->biome);
    const auto stelle = std::find_if(im_biom.begin(), im_biom.end(),
                                     [&](const auto& w) { return w->id == naechste->id; });
    // The position within the biome, counted from 1. For the third level the title says 3 and the
    // text names level 2, the one before it.
    const std::int64_t n = stelle - im_biom.begin() + 1;
    auto fenster = std::make_unique<InfoFenster>();
    fenster->titel = engine::tr("UI_ERGEBNIS_LEVEL") + " " + std::to_string(n) + " · " +
                     engine::tr(naechste->name_key);
    // If the next level is in the same biome, the level before it is named. If it is the start of
    // another biome, a level number would mislead, so title and text are replaced by the biome's
    // name and the reason it is locked.
    if (welt_ && naechste->biome == welt_->biome) {
        fenster->text = engine::tr("UI_LEVEL_GESPERRT", {{"level", n - 1}});
    } else {
        fenster->titel = biom_name(naechste->biome);
        fenster->text = state->biom_sperre_text(naechste->biome);
    }
    add_child(std::move(fenster));
}

// --- overlays, sounds, rating ------------------------------------------------------

void TauchErgebnis::foto_oeffnen(const Foto& foto) {
    auto ansicht = std::make_unique<FotoAnsicht>();
    ansicht->foto = foto.textur;
    ansicht->biom = welt_ ? welt_->biome : "korallenriff";
    ansicht->beschriftung = foto.beschriftung;
    ansicht->titel = engine::tr("FOTO_TITEL", {{"nummer", foto.nummer}});
    add_child(std::move(ansicht));
}

void TauchErgebnis::sterne_info() {
    if (!welt_)
        return;
    // The level is set before the window is added, because SterneInfo reads it while building and
    // closes at once without it.
    auto info = std::make_unique<SterneInfo>();
    info->world = welt_;
    add_child(std::move(info));
}

void TauchErgebnis::klaenge() {
    engine::SceneTree* tree = get_tree();
    if (!tree)
        return;
    // Both sounds are delayed by timers of the tree, with this screen as the receiver. The second
    // is only set up when the record says that the dive unlocked something.
    tree->create_timer(MUSCHEL_TON)->timeout.connect(this, [] { ton("muschel"); });
    if (engine::as_bool(engine::member(record_, "freigeschaltet"), false))
        tree->create_timer(SPAETER)->timeout.connect(this, [] { ton("freigeschaltet"); });
}

void TauchErgebnis::bewertung() {
    const auto* state = Registry::get<GameState>();
    // The game state's time is preferred; without a state the clock behind it is asked directly.
    // Bewertung then decides from the record and this time whether the window is added.
    const double jetzt = state ? state->jetzt() : GameState::uhr().unix_time();
    if (Bewertung::nach_tauchgang(record_, jetzt))
        add_child<Bewertung>();
}

// --- for tests and the layout ------------------------------------------------------------

engine::Button* TauchErgebnis::knopf(const std::string& name) const {
    // Null before the footer exists, and also when the child of that name is not a button.
    return fuss_ ? dynamic_cast<engine::Button*>(fuss_->find_child(name)) : nullptr;
}

Control* TauchErgebnis::foto_panel(int nummer) const {
    if (nummer < 1 || nummer > static_cast<int>(fotos_.size()))
        return nullptr;
    return fotos_[static_cast<std::size_t>(nummer - 1)].panel.get();
}

// False for a number outside the photos as well as for a photo whose picture has not been added
// yet.
bool TauchErgebnis::zeigt_foto(int nummer) const {
    return nummer >= 1 && nummer <= static_cast<int>(fotos_.size()) &&
           fotos_[static_cast<std::size_t>(nummer - 1)].da;
}

// Meaningful only after bauen has measured the width, as is bild_breite below.
int TauchErgebnis::text_groesse() const {
    return schmal_ ? 22 : 24;
}

double TauchErgebnis::bild_breite() const {
    return schmal_ ? 170 : 210;
}

}  // namespace glimmaro
