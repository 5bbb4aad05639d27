/*
 * Draws a map of biomes as badges along a path, each with a label, and sends a tap to the biome's
 * levels, the shipyard or a window that tells what still bars it. ready() lays the fixed layers
 * once, bottom first, while umbauen() discards and remakes the map layer. Each rebuild takes a
 * snapshot of the biomes, and both the drawing and the later taps work from it. Labels get a
 * provisional place at once and their final one a frame later. The head has to be built before the
 * map, because its rectangle in kopf_ goes into both the point layout and the label placement.
 */
#include "ui/maps/WorldMap.h"

#include <algorithm>
#include <sstream>

#include "content/ContentDB.h"
#include "core/AudioDirector.h"
#include "core/GameState.h"
#include "core/Registry.h"
#include "core/SceneRouter.h"
#include "engine/core/SceneTree.h"
#include "engine/gui/Button.h"
#include "engine/gui/Label.h"
#include "engine/gui/PanelContainer.h"
#include "engine/gui/StyleBoxEmpty.h"
#include "engine/gui/TextureRect.h"
#include "engine/io/Log.h"
#include "engine/io/Translations.h"
#include "engine/render/Material.h"
#include "engine/text/Font.h"
#include "ui/Bilder.h"
#include "ui/InfoFenster.h"
#include "ui/Schloss.h"
#include "ui/UiTheme.h"
#include "ui/maps/KartenKnopf.h"
#include "ui/maps/KartenKopf.h"
#include "ui/maps/LabelPlacement.h"
#include "ui/maps/MapBackdrop.h"
#include "ui/maps/MapPath.h"
#include "ui/maps/WorldMapLayout.h"
#include "ui/menu/WerftBildschirm.h"

namespace glimmaro {

using engine::Rect2;
using engine::Vec2;

namespace {

GameState* spiel() {
    return Registry::get<GameState>();
}

std::string abzeichen_bild(const std::string& biom) {
    return "abzeichen_" + biom + "_entdecker";
}

// A biome whose required vehicle is below the stage the biome asks for (or
// below its last stage, when it asks for more).
bool fahrzeug_fehlt(const GameState& s, const engine::Value& biom) {
    // A biome that names no vehicle never lacks one.
    const std::string fahrzeug = engine::as_text(engine::member(biom, "required_vehicle"));
    if (fahrzeug.empty())
        return false;
    const std::int64_t stufen = static_cast<std::int64_t>(
        engine::as_list(engine::member(s.vehicle_data(fahrzeug), "stages")).size());
    // The lower of demand and stage count decides. With 3 stages and a demand of 5, level 3 is
    // enough; with no demand given, 999 stands in and the last stage is required.
    const std::int64_t verlangt =
        engine::as_int(engine::member(biom, "required_vehicle_level"), 999);
    return s.vehicle_level(fahrzeug) < std::min(verlangt, stufen);
}

// Splits at newlines so that _schild() can measure each line by itself. Empty text gives an empty
// list.
std::vector<std::string> zeilen(const std::string& text) {
    std::vector<std::string> aus;
    std::istringstream in(text);
    for (std::string z; std::getline(in, z);)
        aus.push_back(z);
    return aus;
}

}  // namespace

WorldMap::WorldMap(SceneRouter& router)
    : KartenBildschirm(SceneRouter::screen_id(SceneRouter::Ziel::WorldMap), router) {
    set_mouse_filter(engine::MouseFilter::Ignore);
}

WorldMap::~WorldMap() = default;

// --- building the screen, bottom layer first -----------------------------------------

void WorldMap::ready() {
    if (auto* audio = Registry::get<AudioDirector>())
        audio->spiele_musik(MUSIK);
    _hintergrund();
    _kopf();
    _karte();
    _zurueck();
    tour_planen(TOUR, "UI_TOUR_WORLDMAP");
}

void WorldMap::_hintergrund() {
    if (Bilder::gibt_es(HINTERGRUND)) {
        auto* bild = add_child<engine::TextureRect>(Bilder::laden(HINTERGRUND), "hintergrund");
        bild->set_expand_mode(engine::TextureRect::ExpandMode::IgnoreSize);
        bild->set_stretch_mode(engine::TextureRect::Stretch::KeepAspectCovered);
        bild->set_mouse_filter(engine::MouseFilter::Ignore);
        bild->set_offsets_preset(engine::LayoutPreset::FullRect);
        return;
    }
    auto* backdrop = add_child<MapBackdrop>();
    backdrop->area = size();
    backdrop_ = engine::ObjectRef<MapBackdrop>(backdrop);
    resized.connect(this, [this] {
        // Going through the reference instead of the captured raw pointer makes a resize harmless
        // once the backdrop is gone.
        if (MapBackdrop* b = backdrop_.get())
            b->area = size();
    });
}

void WorldMap::_kopf() {
    const GameState* s = spiel();
    const std::int64_t sterne = s ? s->total_stars() : 0;
    const KartenKopf::Kopf k =
        KartenKopf::kopf(*this, engine::tr("UI_WORLD_MAP"), 38,
                         engine::tr("UI_STARS_COLLECTED", {{"stars", sterne}}), 30, 62);
    kopf_ = k.rechteck();
}

void WorldMap::_karte() {
    auto* karte = add_child<engine::Control>("karte");
    karte->set_offsets_preset(engine::LayoutPreset::FullRect);
    karte->set_mouse_filter(engine::MouseFilter::Ignore);
    karte_ = engine::ObjectRef<engine::Control>(karte);
    // Built once it has its size, and again after every change of it.
    karte->resized.connect(karte, [this] { umbau_planen(); });
    // Asked for here as well, so that the first build does not depend on a later size change.
    umbau_planen();
}

void WorldMap::_zurueck() {
    KartenKopf::zurueck(*this, [this] { router_.go_to_main_menu(); });
}

// --- the map ---------------------------------------------------------------------------

std::vector<WorldMap::Biom> WorldMap::_biome() const {
    std::vector<Biom> aus;
    const auto* db = Registry::get<ContentDB>();
    const GameState* s = spiel();
    if (db == nullptr)
        return aus;
    for (const std::string& id : db->biomes_in_order()) {
        const engine::Value record = db->biome(id);
        Biom b;
        b.id = id;
        b.name = db->biome_name(id);
        b.fahrzeug = engine::as_text(engine::member(record, "required_vehicle"));
        // Without a game state the record keeps its default values for openness and destination.
        if (s != nullptr) {
            b.offen = s->is_biome_unlocked(id);
            b.huerde = s->biom_huerde(id);
            const bool erfuellt = engine::as_bool(engine::member(b.huerde, "erfuellt"));
            // The hurdle is weighed before the vehicle: a closed biome leads to the shipyard only
            // if its hurdle is met and the vehicle alone is missing. If both are lacking, the tap
            // opens the lock window.
            b.weg = b.offen                                  ? Weg::LevelMap
                    : erfuellt && fahrzeug_fehlt(*s, record) ? Weg::Werft
                                                             : Weg::Sperre;
        }
        aus.push_back(std::move(b));
    }
    return aus;
}

void WorldMap::umbauen() {
    Control* karte = karte_.get();
    if (karte == nullptr)
        return;
    if (Control* alt = inhalt_.get()) {
        // Freeing is deferred, so the old map is hidden first; otherwise it would show together
        // with the new one until it goes.
        alt->hide();
        alt->queue_free();
    }
    // These lists refer to the elements of the old build and are emptied together with it, so no
    // lookup mixes two builds.
    eintraege_.clear();
    abzeichen_.clear();
    schilder_.clear();
    wege_.clear();
    // Emptied in place through the pointer, so whoever else holds this list sees the rebuilt
    // badge.
    tour_ziel->clear();

    auto* inhalt = karte->add_child<engine::Control>("inhalt");
    inhalt->set_offsets_preset(engine::LayoutPreset::FullRect);
    inhalt->set_mouse_filter(engine::MouseFilter::Ignore);
    inhalt_ = engine::ObjectRef<engine::Control>(inhalt);

    const std::vector<Biom> biome = _biome();
    const auto* db = Registry::get<ContentDB>();
    std::vector<std::optional<Vec2>> lagen;
    for (const Biom& b : biome) {
        const engine::Value record = db ? db->biome(b.id) : engine::Value::object();
        // One entry per biome, even when it has no position, so that lagen, punkte and biome share
        // the same index.
        lagen.push_back(WorldMapLayout::position(record));
        // A biome without the field is passed over silently; only a field that is there but
        // unusable is reported.
        if (!lagen.back() && engine::has_member(record, "map_position") && !lage_gemeldet_)
            engine::log_warning("[Weltkarte] Biom " + b.id +
                                ": \"map_position\" braucht zwei Zahlen; es steht auf der "
                                "Diagonale.");
    }
    // Set after the loop, so the first build reports every faulty biome and later rebuilds stay
    // quiet.
    lage_gemeldet_ = true;
    const Vec2 groesse = WorldMapLayout::karte(karte->size());
    const std::vector<Vec2> punkte = WorldMapLayout::punkte(lagen, groesse, kopf_);

    std::vector<bool> offen;
    // One flag per stretch of path, taken from the biome it leads to: four biomes give three
    // flags, and the first biome needs none.
    for (std::size_t i = 1; i < biome.size(); ++i)
        offen.push_back(biome[i].offen);
    // Added before the badges, so that the path lies beneath them.
    inhalt->add_child<MapPath>()->setze(punkte, std::move(offen));

    for (std::size_t i = 0; i < biome.size(); ++i) {
        engine::Button* knopf = _biomknopf(*inhalt, biome[i], static_cast<int>(i) + 1);
        KartenKnopf::setzen(*knopf, punkte[i]);
        Control* halter = _schild(*inhalt, biome[i]);
        Eintrag e;
        e.halter = engine::ObjectRef<Control>(halter);
        e.mitte = punkte[i];
        e.halbe_hoehe = knopf->size().y / 2;
        e.abzeichen = knopf->rect();
        // Below its badge until the placement a frame later.
        const Vec2 g = halter->combined_minimum_size();
        // Centred under the badge with a gap of 4. For a middle of (400, 300), a half height of 50
        // and a label of 120 by 40, the corner is (340, 354).
        halter->set_rect({{e.mitte.x - g.x / 2, e.mitte.y + e.halbe_hoehe + 4}, g});
        eintraege_.push_back(e);
        if (biome[i].id == TOUR_BIOM)
            tour_ziel->push_back(engine::ObjectRef<Control>(knopf));
    }
    // The callback reads eintraege_ when it runs, so after a second rebuild within the frame it
    // works on the newest labels.
    get_tree()->after_frames(
        1, [this] { _entzerre_schilder(); }, this);
}

engine::Button* WorldMap::_biomknopf(Control& inhalt, const Biom& biom, int nummer) {
    const std::string bild = abzeichen_bild(biom.id);
    std::unique_ptr<engine::Button> knopf;
    if (const auto groesse = KartenKnopf::bildgroesse(bild)) {
        const double breite = WorldMapLayout::NODE_DIAMETER * WorldMapLayout::ABZEICHEN_GROESSE;
        knopf = KartenKnopf::bildknopf(bild, *groesse, breite,
                                       engine::TextureRect::Stretch::KeepAspectCentered);
        if (!biom.offen) {
            engine::TextureRect* gesicht = KartenKnopf::bild(*knopf);
            gesicht->set_material(grau());
            gesicht->set_self_modulate(BILD_ZU);
            const Vec2 g = knopf->custom_minimum_size();
            const double seite = SCHLOSS_ANTEIL * g.x;
            // SCHLOSS_HOEHE places the lock's middle, not its top edge. On a badge of 100 by 120
            // with a share of 0.4 and a height of 0.5, the lock is 40 wide and starts at (30, 40).
            knopf->add_child<Schloss>()->set_rect(
                {{(g.x - seite) / 2, SCHLOSS_HOEHE * g.y - seite / 2}, {seite, seite}});
        }
    } else {
        // Without a picture the badge is a round button showing the biome's place in the order,
        // counted from 1.
        knopf = UiTheme::round_button(std::to_string(nummer), WorldMapLayout::NODE_DIAMETER,
                                      biom.offen);
    }
    knopf->set_name("abzeichen_" + biom.id);
    auto* platz = inhalt.add_child(std::move(knopf));
    // Every way a badge leads goes nowhere once this map is on its way out.
    UiTheme::szenenknopf(*platz, [this, biom] { _tippen(biom); });
    abzeichen_[biom.id] = engine::ObjectRef<engine::Button>(platz);
    wege_[biom.id] = biom.weg;
    return platz;
}

engine::Control* WorldMap::_schild(Control& inhalt, const Biom& biom) {
    const GameState* s = spiel();
    std::string text = biom.name;
    if (biom.offen && s != nullptr) {
        // Three stars per world are the maximum: 7 stars in a biome of 5 worlds read as 7 / 15.
        text += "\n\xE2\x98\x85 " + std::to_string(s->biome_stars(biom.id)) + " / " +
                std::to_string(3 * s->biome_worlds(biom.id).size());
    }
    const int groesse = WorldMapLayout::schriftgroesse(biom.offen, size());
    auto* halter = inhalt.add_child<engine::PanelContainer>("schild_" + biom.id);
    halter->add_theme_stylebox_override("panel", std::make_shared<engine::StyleBoxEmpty>());
    halter->set_mouse_filter(engine::MouseFilter::Ignore);
    halter->set_anchors_preset(engine::LayoutPreset::TopLeft);
    auto* label =
        halter->add_child(UiTheme::body(text, biom.offen ? UiTheme::FOAM : SCHILD_ZU, groesse));
    label->set_outline(SCHILD_KONTUR_BREITE, SCHILD_KONTUR);
    label->set_horizontal_alignment(engine::HAlign::Center);
    label->set_mouse_filter(engine::MouseFilter::Ignore);
    if (const auto font = label->theme_font()) {
        const auto zeilen_liste = zeilen(text);
        // Lines are measured singly, since the widest one decides and the star line is separate
        // from the name. Wrapping is turned on only when needed, so short names keep their natural
        // width.
        const bool zu_breit = std::any_of(
            zeilen_liste.begin(), zeilen_liste.end(),
            [&](const std::string& z) { return font->width(z, groesse) > SCHILD_BREITE; });
        if (zu_breit) {
            label->set_autowrap(true);
            // Fixes the width at which the text wraps; the height of 0 leaves the label free to
            // grow with its lines.
            label->set_custom_minimum_size({SCHILD_BREITE, 0});
        }
    }
    schilder_[biom.id] = engine::ObjectRef<Control>(halter);
    return halter;
}

void WorldMap::_entzerre_schilder() {
    const KartenKopf::Raender r = KartenKopf::raender();
    const Vec2 schirm = size();
    // The limits are screen coordinates, not widths: on a screen 1280 wide with a right margin of
    // 40 and a RAND of 8, the right limit is 1232.
    const LabelPlacement::Grenzen g{r.links + LabelPlacement::RAND, r.oben + LabelPlacement::RAND,
                                    schirm.x - r.rechts - LabelPlacement::RAND,
                                    schirm.y - r.unten - LabelPlacement::RAND};
    // The head and the badges are handed over as fixed rectangles; only the labels are moved.
    std::vector<Rect2> fest = {kopf_};
    std::vector<LabelPlacement::Schild> schilder;
    std::vector<Control*> halter;
    for (const Eintrag& e : eintraege_) {
        Control* h = e.halter.get();
        if (h == nullptr)
            continue;
        fest.push_back(e.abzeichen);
        schilder.push_back({e.mitte, e.halbe_hoehe, h->size(), e.abzeichen});
        // Filled in step with schilder, skipping labels that no longer exist, so that index i
        // below means the same label in both lists. Using the index of eintraege_ instead would go
        // wrong after a skip.
        halter.push_back(h);
    }
    const LabelPlacement::Ergebnis ergebnis = LabelPlacement::verteilen(schilder, g, fest);
    for (std::size_t i = 0; i < halter.size(); ++i)
        halter[i]->set_position(ergebnis.plaetze[i]);
}

// --- taps -------------------------------------------------------------------------------

void WorldMap::_tippen(const Biom& biom) {
    switch (biom.weg) {
        case Weg::LevelMap:
            // The tour hears of the tap before the router is told to leave this screen.
            tour_getippt();
            router_.go_to_level_map(biom.id);
            return;
        case Weg::Werft: {
            // Without a return action the shipyard reopens this map when it closes.
            auto werft = std::make_unique<WerftBildschirm>();
            // Set before add_child, which takes over the pointer and leaves werft empty.
            werft->vehicle_id = biom.fahrzeug;
            add_child(std::move(werft));
            return;
        }
        case Weg::Sperre: {
            const GameState* s = spiel();
            auto fenster = std::make_unique<InfoFenster>();
            fenster->titel = biom.name;
            // The hurdle comes from the last rebuild, while the text is made from the game state
            // at the moment of the tap.
            fenster->text = s ? s->biom_sperre_text(biom.id, biom.huerde) : "";
            add_child(std::move(fenster));
            return;
        }
    }
}

// --- for tests ---------------------------------------------------------------------------

engine::Button* WorldMap::abzeichen(const std::string& biom) const {
    const auto it = abzeichen_.find(biom);
    // Null stands for an unknown biome as well as for a badge that has since been destroyed.
    return it == abzeichen_.end() ? nullptr : it->second.get();
}

engine::Control* WorldMap::schild(const std::string& biom) const {
    const auto it = schilder_.find(biom);
    return it == schilder_.end() ? nullptr : it->second.get();
}

WorldMap::Weg WorldMap::weg(const std::string& biom) const {
    const auto it = wege_.find(biom);
    // An unknown biome reads as locked, so the result alone does not prove that the biome is on
    // the map.
    return it == wege_.end() ? Weg::Sperre : it->second;
}

}  // namespace glimmaro
