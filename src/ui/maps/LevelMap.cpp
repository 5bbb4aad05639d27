/*
 * Builds and drives the level map of one biome. ready() creates the parts that stay, namely
 * canvas, backdrop, header and back button, while umbauen() replaces what lies on the canvas:
 * route, nodes, star rows and marker. For that, _levels() takes a snapshot of the game state,
 * LevelMapLayout turns it into points and a focus index, and _knopf() makes one node per entry.
 * Panning moves only the canvas, through _bewegen(), so the header and the windows opened by a tap
 * stay put. groesse_ has to be set before any clamping, since both dragging and focusing measure
 * against it.
 */
#include "ui/maps/LevelMap.h"

#include <algorithm>

#include "content/ContentDB.h"
#include "core/AudioDirector.h"
#include "core/GameState.h"
#include "core/Registry.h"
#include "core/SceneRouter.h"
#include "engine/core/SceneTree.h"
#include "engine/gui/Button.h"
#include "engine/gui/Label.h"
#include "engine/gui/TextureRect.h"
#include "engine/io/Translations.h"
#include "engine/os/InputEvent.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "ui/Bilder.h"
#include "ui/InfoFenster.h"
#include "ui/LevelStars.h"
#include "ui/UiTheme.h"
#include "ui/maps/CurrentLevelMarker.h"
#include "ui/maps/KartenKnopf.h"
#include "ui/maps/KartenKopf.h"
#include "ui/maps/LevelMapLayout.h"
#include "ui/maps/MapBackdrop.h"
#include "ui/maps/MapPath.h"
#include "ui/maps/Tauchvorbereitung.h"

namespace glimmaro {

using engine::Vec2;

namespace {

GameState* spiel() {
    return Registry::get<GameState>();
}

// Without a name_key the biome's id itself serves as the title.
std::string biom_name(const std::string& biom, const engine::Value& record) {
    const std::string key = engine::as_text(engine::member(record, "name_key"));
    return key.empty() ? biom : engine::tr(key);
}

// The biome's node picture and the height of its number line, when it names one.
struct Punktbild {
    std::string bild;
    double mitte_y = 0.5;
};
// mitte_y is a fraction of the picture's height, 0 at the top and 1 at the bottom. The clamp keeps
// the number line within the picture whatever the record holds, and a missing value means the
// middle.
Punktbild punktbild(const engine::Value& record) {
    const engine::Value& punkt = engine::member(record, "levelpunkt");
    return {engine::as_text(engine::member(punkt, "bild")),
            std::clamp(engine::as_real(engine::member(punkt, "mitte_y"), 0.5), 0.0, 1.0)};
}

}  // namespace

LevelMap::LevelMap(SceneRouter& router)
    : KartenBildschirm(SceneRouter::screen_id(SceneRouter::Ziel::LevelMap), router),
      biom_(router.current_biome()) {
    // Without a ContentDB the record stays a default Value, and the helpers above work with their
    // fallbacks.
    if (const auto* db = Registry::get<ContentDB>())
        record_ = db->biome(biom_);
    set_clip_contents(true);
    // What no node and no button takes pans the canvas.
    set_mouse_filter(engine::MouseFilter::Stop);
}

LevelMap::~LevelMap() = default;

// --- building the screen ------------------------------------------------------------------

void LevelMap::ready() {
    if (auto* audio = Registry::get<AudioDirector>())
        audio->spiele_musik(MUSIK);
    // The canvas comes first: umbauen() returns at once while leinwand_ is unset, and header and
    // back button, added later, lie above it.
    _leinwand();
    _kopf();
    _zurueck();
    // Points and canvas size derive from the screen size, so a resize needs a whole rebuild; the
    // call after it asks for the first one.
    resized.connect(this, [this] { umbau_planen(); });
    umbau_planen();
    tour_planen(TOUR, "UI_TOUR_LEVELMAP");
}

// Creates the node that panning moves. It ignores the pointer, as does the picture on it, so that
// a press beside a button reaches gui_input() of the map.
void LevelMap::_leinwand() {
    auto* leinwand = add_child<engine::Control>("leinwand");
    leinwand->set_anchors_preset(engine::LayoutPreset::TopLeft);
    leinwand->set_mouse_filter(engine::MouseFilter::Ignore);
    leinwand_ = engine::ObjectRef<engine::Control>(leinwand);
    // The backdrop stays through every rebuild and takes the canvas size.
    const std::string bild = "karte_" + biom_;
    // Both tests must pass before the painted picture is loaded; in the other case the drawn
    // MapBackdrop takes its place. Only one of the two references is ever set.
    if (Bilder::inhaltsname(bild, "Karte") && Bilder::gibt_es(bild)) {
        auto* pic = leinwand->add_child<engine::TextureRect>(Bilder::laden(bild), "hintergrund");
        pic->set_expand_mode(engine::TextureRect::ExpandMode::IgnoreSize);
        pic->set_stretch_mode(engine::TextureRect::Stretch::KeepAspectCovered);
        pic->set_mouse_filter(engine::MouseFilter::Ignore);
        pic->set_offsets_preset(engine::LayoutPreset::FullRect);
        backdrop_bild_ = engine::ObjectRef<engine::Control>(pic);
    } else {
        backdrop_ = engine::ObjectRef<MapBackdrop>(leinwand->add_child<MapBackdrop>());
    }
}

void LevelMap::_kopf() {
    const GameState* s = spiel();
    // Without a GameState the header shows zero stars, matching the empty list that _levels()
    // returns then.
    const std::int64_t sterne = s ? s->biome_stars(biom_) : 0;
    KartenKopf::kopf(*this, biom_name(biom_, record_), 36,
                     engine::tr("UI_STARS_COLLECTED", {{"stars", sterne}}), 36, 66);
}

void LevelMap::_zurueck() {
    KartenKopf::zurueck(*this, [this] { router_.go_to_world_map(); });
}

// --- the canvas ----------------------------------------------------------------------------

std::vector<LevelMap::Level> LevelMap::_levels() const {
    std::vector<Level> aus;
    const GameState* s = spiel();
    if (s == nullptr)
        return aus;
    // Numbers count from 1 in the order of biome_worlds(), so an entry's index is its number minus
    // one. The number is also the key in knoten_ and the text on the node.
    int nummer = 0;
    for (const auto& welt : s->biome_worlds(biom_)) {
        Level l;
        l.welt = welt;
        l.nummer = ++nummer;
        l.offen = s->is_world_unlocked(welt->id);
        l.sterne =
            static_cast<int>(engine::as_int(engine::member(s->world_progress(welt->id), "stars")));
        l.prisma = s->prisma_stufe(welt->id);
        aus.push_back(std::move(l));
    }
    return aus;
}

// Replaces the content node and everything on it, then opens the map on the focus level again. A
// rebuild therefore discards how far the player had panned. Windows survive it, because they are
// children of the map and not of inhalt_.
void LevelMap::umbauen() {
    Control* leinwand = leinwand_.get();
    if (leinwand == nullptr)
        return;
    if (Control* alt = inhalt_.get()) {
        // queue_free() only marks the old content for deletion, so it is hidden to keep it from
        // showing together with the new one.
        alt->hide();
        alt->queue_free();
    }
    // These refer to buttons of the old content and are filled again by _knopf().
    knoten_.clear();
    tour_ziel->clear();
    fokus_ = -1;

    const Vec2 schirm = LevelMapLayout::schirm(size());
    groesse_ = LevelMapLayout::leinwand(schirm);
    leinwand->set_size(groesse_);
    // The drawn backdrop is a Node2D and takes its size through area; a painted picture follows
    // the canvas through its FullRect preset.
    if (MapBackdrop* b = backdrop_.get())
        b->area = groesse_;

    auto* inhalt = leinwand->add_child<engine::Control>("inhalt");
    inhalt->set_offsets_preset(engine::LayoutPreset::FullRect);
    inhalt->set_mouse_filter(engine::MouseFilter::Ignore);
    inhalt_ = engine::ObjectRef<engine::Control>(inhalt);

    const std::vector<Level> levels = _levels();
    std::vector<Vec2> punkte;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const auto& lage = levels[i].welt->map_position;
        punkte.push_back(LevelMapLayout::punkt(i, levels.size(), {lage[0], lage[1]}, groesse_));
    }
    // Starts at 1 because segment i - 1 leads to level i and counts as open when that level is.
    // Levels open, open, closed give {true, false}: the first stretch is open, the second closed.
    std::vector<bool> offen;
    for (std::size_t i = 1; i < levels.size(); ++i)
        offen.push_back(levels[i].offen);
    // The route is added before the nodes so that its dots lie beneath them.
    inhalt->add_child<MapPath>()->setze(punkte, std::move(offen));
    for (std::size_t i = 0; i < levels.size(); ++i)
        _knopf(*inhalt, levels[i], punkte[i]);

    std::vector<LevelMapLayout::Stand> staende;
    for (const Level& l : levels)
        staende.push_back({l.offen, l.sterne});
    fokus_ = LevelMapLayout::fokus(staende);
    // No levels, so there is nothing to centre on or to mark. Past this check fokus_ is a valid
    // index into punkte, which has one entry per level.
    if (fokus_ < 0)
        return;
    const Vec2 punkt = punkte[static_cast<std::size_t>(fokus_)];
    _fokussieren(punkt, true);
    auto* marker = inhalt->add_child<CurrentLevelMarker>();
    marker->radius = RING;
    marker->set_position(punkt);
    // Above the backdrop, below route, nodes and stars.
    inhalt->move_child(marker, 0);
    marker_ = engine::ObjectRef<CurrentLevelMarker>(marker);
}

// Loads the shader at the first request and remembers a failure too, so a missing one is not
// looked up again for each node. All nodes share the one material; the result is null when loading
// failed.
std::shared_ptr<engine::Material> LevelMap::_schimmer() {
    if (!schimmer_versucht_) {
        schimmer_versucht_ = true;
        if (auto shader = engine::Shader::load_packaged("prisma_schimmer"))
            schimmer_ = std::make_shared<engine::Material>(shader);
    }
    return schimmer_;
}

// Makes one node with its star row, either from the biome's picture or, when none is named or its
// size is unknown, as a plain round button. bezug_y is the height fraction of the button that sits
// on the route point: the number line for a picture, the middle for a round button.
engine::Button* LevelMap::_knopf(Control& inhalt, const Level& level, Vec2 punkt) {
    const Punktbild art = punktbild(record_);
    std::unique_ptr<engine::Button> knopf;
    double bezug_y = 0.5;
    if (const auto groesse = art.bild.empty() ? std::nullopt : KartenKnopf::bildgroesse(art.bild)) {
        knopf = KartenKnopf::bildknopf(art.bild, *groesse,
                                       LevelMapLayout::NODE_DIAMETER * PUNKT_GROESSE,
                                       engine::TextureRect::Stretch::Scale);
        engine::TextureRect* gesicht = KartenKnopf::bild(*knopf);
        // Being closed wins over the prism level: a closed node is grey even at prisma 3, and only
        // open ones from 3 upwards shimmer.
        if (!level.offen) {
            gesicht->set_material(grau());
            gesicht->set_self_modulate(BILD_ZU);
        } else if (level.prisma >= 3) {
            gesicht->set_material(_schimmer());
        }
        const Vec2 g = knopf->custom_minimum_size();
        // Half the height of the number's box, 0.3 * 96 = 28.8. The box is 57.6 high and centred
        // on the number line, across the full width of the button.
        const double halb = 0.3 * LevelMapLayout::NODE_DIAMETER;
        auto* zahl = knopf->add_child(UiTheme::body(
            std::to_string(level.nummer), level.offen ? ZAHL_OFFEN : ZAHL_ZU, ZAHL_GROESSE));
        zahl->set_name("nummer");
        zahl->set_outline(ZAHL_KONTUR, level.offen ? engine::Color{1, 1, 1, 1} : KONTUR_ZU);
        zahl->set_horizontal_alignment(engine::HAlign::Center);
        zahl->set_vertical_alignment(engine::VAlign::Center);
        zahl->set_mouse_filter(engine::MouseFilter::Ignore);
        zahl->set_rect({{0, art.mitte_y * g.y - halb}, {g.x, 2 * halb}});
        bezug_y = art.mitte_y;
    } else {
        knopf = UiTheme::round_button(std::to_string(level.nummer), LevelMapLayout::NODE_DIAMETER,
                                      level.offen);
    }
    knopf->set_name("level_" + std::to_string(level.nummer));
    auto* platz = inhalt.add_child(std::move(knopf));
    KartenKnopf::setzen(*platz, punkt, {0.5, bezug_y});
    // The level is captured by value, since the vector it comes from ends with umbauen(). The
    // copied shared_ptr keeps the world data alive for as long as the handler exists.
    platz->pressed.connect(platz, [this, level] { _tippen(level); });
    knoten_[level.nummer] = engine::ObjectRef<engine::Button>(platz);
    if (level.nummer == 1)
        tour_ziel->push_back(engine::ObjectRef<Control>(platz));

    auto* sterne = inhalt.add_child<LevelStars>();
    sterne->stars = level.sterne;
    sterne->prisma = level.prisma;
    sterne->dimmed = !level.offen;
    // Goes up from the point to the button's top edge and then STERNE_LUFT further. With the point
    // at y 540, a button 96 high and bezug_y 0.5 that is 540 - 48 - 18 = 474.
    sterne->set_position({punkt.x, punkt.y - platz->size().y * bezug_y - STERNE_LUFT});
    return platz;
}

// --- taps and panning --------------------------------------------------------------------------

void LevelMap::_tippen(const Level& level) {
    // Only a tap on an open level counts for the tour.
    if (level.offen) {
        tour_getippt();
        _vorbereitung(level.welt);
        return;
    }
    auto fenster = std::make_unique<InfoFenster>();
    fenster->titel =
        engine::tr("UI_ERGEBNIS_LEVEL") + " " + std::to_string(level.nummer) + " \xC2\xB7 " +
        (level.welt->name_key.empty() ? level.welt->id : engine::tr(level.welt->name_key));
    // Names the level before this one as the condition: a tap on closed level 4 speaks of level 3.
    fenster->text = engine::tr("UI_LEVEL_GESPERRT", {{"level", level.nummer - 1}});
    add_child(std::move(fenster));
}

// The dive starts only when the window emits abgetaucht; the id it passes goes to the router.
void LevelMap::_vorbereitung(const std::shared_ptr<const WorldData>& welt) {
    auto fenster = std::make_unique<Tauchvorbereitung>();
    fenster->world = welt;
    fenster->abgetaucht.connect(this, [this](const std::string& id) { router_.start_dive(id); });
    add_child(std::move(fenster));
}

void LevelMap::_bewegen(Vec2 lage) {
    lage_ = lage;
    if (Control* leinwand = leinwand_.get())
        leinwand->set_position(lage_);
}

// Centring a point means moving the canvas by half a screen minus that point, clamped to its
// edges. On a 1280 x 720 screen with a 1920 x 1080 canvas, the point (960, 540) gives (-320,
// -180), while (269, 864) would give (371, -504) and is held at (0, -360).
void LevelMap::_fokussieren(Vec2 punkt, bool sofort) {
    const Vec2 schirm = LevelMapLayout::schirm(size());
    ziel_ = LevelMapLayout::geklemmt(schirm * 0.5 - punkt, groesse_, schirm);
    if (sofort)
        _bewegen(ziel_);
}

void LevelMap::gui_input(const engine::InputEvent& event) {
    using Type = engine::InputEvent::Type;
    if (event.type == Type::PointerPress) {
        zieht_ = true;
        letzter_punkt_ = event.position;
        accept_event();
    } else if (event.type == Type::PointerRelease) {
        zieht_ = false;
        accept_event();
    } else if (event.type == Type::PointerMotion && zieht_) {
        const Vec2 schritt = event.position - letzter_punkt_;
        // Updated even when the clamp holds the canvas at its edge, so dragging back moves it at
        // once instead of first making up the overshoot.
        letzter_punkt_ = event.position;
        _bewegen(
            LevelMapLayout::geklemmt(lage_ + schritt, groesse_, LevelMapLayout::schirm(size())));
        // The target follows the drag; otherwise process() would pull the canvas back after the
        // release.
        ziel_ = lage_;
        accept_event();
    }
}

void LevelMap::process(double delta) {
    if (zieht_)
        return;
    const Vec2 rest = ziel_ - lage_;
    if (rest.length_squared() < 1e-6)
        return;
    // The clamp keeps a long frame from overshooting: a delta of 0.2 would give 1.4 times the
    // remaining way, and lands exactly on the target instead.
    _bewegen(lage_ + rest * std::clamp(EASING * delta, 0.0, 1.0));
}

// --- for tests ---------------------------------------------------------------------------

engine::Button* LevelMap::knoten(int k) const {
    const auto it = knoten_.find(k);
    return it == knoten_.end() ? nullptr : it->second.get();
}

CurrentLevelMarker* LevelMap::marker() const {
    return marker_.get();
}

}  // namespace glimmaro
