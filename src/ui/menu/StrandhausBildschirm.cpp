/*
 * Shows the beach house as stacked layers and lets the player build its areas stage by stage. On
 * first entering the tree the page reads its content file and lays backdrop, areas, foreground and
 * signs in that order, which is also the order in which they cover each other. Positions in the
 * content are fractions of the drawn backdrop and become pixels through _kulisse_punkt, so each
 * resize places everything anew. _zeichnen rebuilds areas and signs from the saved stages and the
 * game state; a purchase changes those first and then calls it. With nur_kulisse set, taps on the
 * pictures are only reported through angetippt.
 */
#include "ui/menu/StrandhausBildschirm.h"

#include <algorithm>

#include "content/ContentDB.h"
#include "core/AudioDirector.h"
#include "core/Auswertung.h"
#include "core/EventBus.h"
#include "core/GameState.h"
#include "core/Registry.h"
#include "core/SafeArea.h"
#include "core/SaveSystem.h"
#include "economy/SaisonPass.h"
#include "engine/core/SceneTree.h"
#include "engine/gui/BoxContainer.h"
#include "engine/gui/Button.h"
#include "engine/gui/Label.h"
#include "engine/gui/PanelContainer.h"
#include "engine/gui/StyleBoxFlat.h"
#include "engine/gui/TextureRect.h"
#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "engine/io/Translations.h"
#include "engine/render/TextureCache.h"
#include "ui/Bilder.h"
#include "ui/EinsteigerTour.h"
#include "ui/UiTheme.h"
#include "ui/menu/StrandErsatz.h"
#include "ui/menu/StrandFenster.h"
#include "ui/menu/StrandKatalog.h"

namespace glimmaro {

using engine::Control;
using engine::Rect2;
using engine::Value;
using engine::Vec2;

namespace {

// Passed to Bilder with picture names from the content file, and used as the prefix of a log line.
constexpr const char* kWoher = "Strandhaus";
constexpr std::uintmax_t kMaxDatei = 1024 * 1024;
// Fallbacks for values the content leaves out. Those from kOberkante to kPlatzBreite are fractions
// of the backdrop's width or height, and the two minimum widths after them are pixels.
// kOberRandAnteil is a fraction of the page, not of the backdrop.
constexpr double kOberkante = 0.09;
constexpr double kWasserlinie = 0.594;
constexpr double kBereichFuss = 0.845;
constexpr double kSchildFuss = 0.75;
constexpr double kBereichBreite = 0.3;
constexpr double kPlatzFuss = 0.82;
constexpr double kPlatzBreite = 0.1;
constexpr double kSchildMindestBreite = 120;
constexpr double kPlusMindestBreite = 56;
constexpr double kOberRandAnteil = 0.06;
constexpr engine::Color kZaehlerGrund{0.03f, 0.16f, 0.24f, 0.6f};

double anteil(const Value& v, std::string_view key, double fallback) {
    return engine::as_real(engine::member(v, key), fallback);
}

std::string text_von(const Value& v, std::string_view key, const std::string& fallback = "") {
    return engine::as_text(engine::member(v, key), fallback);
}

// Returns a reference into `bereich`, as stufe_bei does, so the caller has to keep the area alive
// while using the result.
const Value& stufen_von(const Value& bereich) {
    return engine::as_list(engine::member(bereich, "stufen"));
}

// A stage record; a broken entry reads as an empty one.
const Value& stufe_bei(const Value& bereich, std::int64_t index) {
    // The index is not checked here. Callers ask for stehend() + 1 only after fertig() has been
    // ruled out, which guarantees that there is a next stage.
    return engine::as_dict(stufen_von(bereich)[static_cast<std::size_t>(index)]);
}

// What building a stage costs; a negative price would pay the player.
std::int64_t kosten_von(const Value& stufe) {
    return std::max<std::int64_t>(0, engine::as_int(engine::member(stufe, "kosten"), 0));
}

GameState* spiel() {
    return Registry::get<GameState>();
}

// Without a game state the balance reads as 0, so only free stages look affordable.
std::int64_t muscheln() {
    const GameState* gs = spiel();
    return gs ? gs->shells() : 0;
}

void ton(const char* name) {
    if (auto* audio = Registry::get<AudioDirector>())
        audio->spiele_ton(name);
}

// The fallback is used as a translation key too. An empty key gives an empty text instead of being
// looked up.
std::string name_text(const Value& v, const std::string& fallback) {
    const std::string key = text_von(v, "name_key", fallback);
    return key.empty() ? std::string() : engine::tr(key);
}

// With all anchors at the top left, the offsets are plain pixel coordinates inside the parent.
void legen(Control& c, const Rect2& r) {
    c.set_anchors_preset(engine::LayoutPreset::TopLeft);
    c.set_offsets(r.position.x, r.position.y, r.end().x, r.end().y);
}

// Removed from view at once and freed at the end of the frame, so that a
// button may rebuild the layer it sits in from its own press.
void leeren(Control* ebene) {
    if (!ebene)
        return;
    // hide() matters because the old nodes stay children until they are freed, and without it they
    // would be seen together with their replacements.
    for (engine::Node* kind : ebene->children()) {
        if (auto* c = dynamic_cast<Control*>(kind))
            c->hide();
        kind->queue_free();
    }
}

// A layer covers the whole page but ignores the mouse, so a tap beside its children reaches what
// lies below.
Control* ebene(Control& seite, const char* name) {
    auto* e = seite.add_child<Control>(name);
    e->set_offsets_preset(engine::LayoutPreset::FullRect);
    e->set_mouse_filter(engine::MouseFilter::Ignore);
    return e;
}

// Finds the rectangle the tour points at: the first target that still exists and is visible. With
// none the result is empty, for instance while the sign layer is hidden.
std::optional<Rect2> sichtbar(const std::vector<engine::ObjectRef<Control>>& ziele) {
    for (const auto& z : ziele) {
        if (z && z->is_visible_in_tree())
            return z->global_rect();
    }
    return std::nullopt;
}

}  // namespace

// The two target lists are shared pointers because the tour's steps keep them too. A redraw
// empties and refills the same lists, so a running tour finds the new signs and buttons.
StrandhausBildschirm::StrandhausBildschirm()
    : Control("StrandhausBildschirm"),
      schild_ziel_(std::make_shared<std::vector<engine::ObjectRef<Control>>>()),
      plus_ziel_(std::make_shared<std::vector<engine::ObjectRef<Control>>>()) {
    set_offsets_preset(engine::LayoutPreset::FullRect);
}

StrandhausBildschirm::~StrandhausBildschirm() = default;

// --- reading ------------------------------------------------------------------------

std::int64_t StrandhausBildschirm::stufe(const std::string& bereich_id) {
    const auto* save = Registry::get<SaveSystem>();
    if (!save)
        return 0;
    const Value& gebaut = engine::member(save->data(), SPEICHER);
    // A missing entry counts as stage 0, and so does a negative one. The upper end is left open
    // here because only the content knows how many stages there are; stehend() limits it.
    return std::max<std::int64_t>(0, engine::as_int(engine::member(gebaut, bereich_id), 0));
}

Value StrandhausBildschirm::_lesen() {
    const auto* db = Registry::get<ContentDB>();
    // Without a content database the file packaged with the game is read instead.
    const auto pfad =
        db ? db->content_dir() / DATEI : engine::packaged_path(std::string("content/") + DATEI);
    // A missing file is taken quietly as an empty page, while a file that exists but is unreadable
    // or no object is logged. Either way the caller gets an object and needs no check of its own.
    if (!engine::file_exists(pfad))
        return Value::object();
    const auto text = engine::read_text_limited(pfad, kMaxDatei);
    auto doc = text ? engine::parse_json(*text) : std::nullopt;
    if (!doc || !doc->is_object()) {
        engine::log_warning("Strandhaus-Datei ist kein JSON-Objekt: " + pfad.string());
        return Value::object();
    }
    return std::move(*doc);
}

// Returns a copy, so the result stays valid whatever happens to the page. An unknown id gives an
// empty object, which has no stages and therefore reads as -1 in stehend().
Value StrandhausBildschirm::bereich(const std::string& bereich_id) const {
    for (const Value& b : engine::as_list(engine::member(inhalt_, "bereiche"))) {
        if (b.is_object() && text_von(b, "id") == bereich_id)
            return b;
    }
    return Value::object();
}

std::int64_t StrandhausBildschirm::stehend(const Value& bereich) {
    const auto anzahl = static_cast<std::int64_t>(stufen_von(bereich).size());
    if (anzahl == 0)
        return -1;
    // The index of the stage to draw. A save may hold a higher number than the content has stages:
    // a saved 5 with three stages gives 2, the last one.
    return std::min(stufe(text_von(bereich, "id")), anzahl - 1);
}

bool StrandhausBildschirm::fertig(const Value& bereich) {
    const auto anzahl = static_cast<std::int64_t>(stufen_von(bereich).size());
    // Stage 0 is what stands before anything is bought, so three stages mean two purchases and the
    // area is finished at 2. An area with a single stage is finished from the start, and one
    // without stages never is.
    return anzahl > 0 && stufe(text_von(bereich, "id")) >= anzahl - 1;
}

// --- geometry -----------------------------------------------------------------------

Vec2 StrandhausBildschirm::_kulisse_masz() const {
    // The larger of the two factors makes the picture cover the page and keep its proportions.
    // Example: a page of 1280 x 720 and a picture of 2000 x 1000 give 0.64 and 0.72, so the
    // backdrop is drawn at 1440 x 720. Without a picture the page itself is the measure, and
    // fractions then refer to it.
    const Vec2 seite = size();
    const Vec2 bild = kulisse_pixel_;
    if (bild.x <= 0 || bild.y <= 0)
        return seite;
    const double faktor = std::max(seite.x / bild.x, seite.y / bild.y);
    return bild * faktor;
}

Vec2 StrandhausBildschirm::_kulisse_punkt(Vec2 anteil) const {
    // The backdrop is centred, so its corner can lie outside the page. With 1440 x 720 on a page
    // of 1280 x 720 the offset is -80, 0: the fraction 0 lands at x = -80 and 0.5 at x = 640.
    const Vec2 d = _kulisse_masz();
    const Vec2 o = (size() - d) * 0.5;
    return o + Vec2{d.x * anteil.x, d.y * anteil.y};
}

Rect2 StrandhausBildschirm::_eingepasst(Vec2 bild, double mitte, double fuss, double breite,
                                        double oben) const {
    // Fits a picture into the box between `oben` and `fuss`, `breite` wide, and stands it centred
    // on the foot point. Example with a backdrop of 1440 x 720 at x = -80: width 0.3, foot 0.845
    // and top 0.09 make a box of 432 x 543.6. A picture of 600 x 400 takes the smaller factor
    // 0.72, becomes 432 x 288 and, with its middle at 0.5, starts at 424, 320.4.
    const Vec2 d = _kulisse_masz();
    const double kasten_b = d.x * breite;
    // The lower limit keeps the box height positive when the content puts the top at or below the
    // foot.
    const double kasten_h = d.y * std::max(fuss - oben, 0.01);
    const double faktor =
        std::min(kasten_b / std::max(bild.x, 1.0), kasten_h / std::max(bild.y, 1.0));
    const Vec2 gross = bild * faktor;
    const Vec2 p = _kulisse_punkt({mitte, fuss});
    return {{p.x - gross.x / 2, p.y - gross.y}, gross};
}

// --- opening --------------------------------------------------------------------------

void StrandhausBildschirm::enter_tree() {
    Control::enter_tree();
    // A node can leave the tree and enter it again. Its children and connections still exist then
    // and must not be made a second time.
    if (gebaut_)
        return;
    gebaut_ = true;
    bauen();
}

void StrandhausBildschirm::bauen() {
    // The flag is read here and again at each tap, but the close button, counter and tour are
    // decided only at this point. It therefore has to be set before the page enters the tree.
    if (nur_kulisse) {
        // Only its pictures take taps; everything else reaches the menu.
        set_mouse_filter(engine::MouseFilter::Ignore);
    } else {
        if (auto* auswertung = Registry::get<Auswertung>())
            auswertung->melden("bildschirm", Value{{"ziel", "strandhaus"}});
        ton("fenster_auf");
        set_z_index(ORDNUNG);
        set_mouse_filter(engine::MouseFilter::Stop);
    }
    // The backdrop covers the page and may reach beyond its edges.
    set_clip_contents(true);
    UiTheme::background(*this);
    inhalt_ = _lesen();

    _kulisse_legen();
    // Children added later are drawn over earlier ones. The foreground has to come between areas
    // and signs: it covers the buildings but never a price.
    bereiche_ = ebene(*this, "bereiche");
    _vordergrund_legen();
    schilder_ = ebene(*this, "schilder");

    if (nur_kulisse) {
        // The layer is still filled on each redraw and merely stays hidden. Price signs and the
        // plus buttons of empty places both live in it, so the menu shows neither.
        schilder_->hide();
    } else {
        // Its way back reloads the screen beneath: one press, one change.
        engine::Button* zu = UiTheme::schliessknopf(*this, {});
        zu->set_name("schliessen");
        UiTheme::szenenknopf(*zu, [this] { _schliessen(); });
        _muschel_anzeige();
        _erklaere_beim_ersten_mal();
    }
    // The backdrop's drawn size and offset change with the page, so the three steps run again in
    // full. None of them moves old nodes by a difference; each works from the current size.
    resized.connect(this, [this] {
        _kulisse_setzen();
        _vordergrund_setzen();
        _zeichnen();
    });
    _kulisse_setzen();
    _vordergrund_setzen();
    _zeichnen();
}

void StrandhausBildschirm::_kulisse_legen() {
    // The running season may dress the beach in a backdrop of its own.
    SaisonPass pass;
    const std::string von_saison = text_von(pass.saison(), "strand_kulisse");
    const std::string aus_datei = text_von(inhalt_, "kulisse");
    // Candidates in order of preference: the season's picture, the file's, the built-in default.
    // Empty and refused names are passed over, and the first name that gets through both checks
    // ends the search.
    for (const std::string& name : {von_saison, aus_datei, std::string(KULISSE_VORGABE)}) {
        if (name.empty())
            continue;
        if (!engine::is_safe_name(name)) {
            // A refused name gives way to the next one.
            engine::log_warning(std::string(kWoher) + ": Bildname abgelehnt: \"" + name + "\"");
            continue;
        }
        if (Bilder::gibt_es(name))
            kulisse_name_ = name;
        break;
    }
    const auto pixel =
        kulisse_name_.empty() ? std::nullopt : engine::TextureCache::picture_size(kulisse_name_);
    // Without a readable size no picture node is made. The theme background set in bauen()
    // remains, and areas are placed by the page's own size.
    if (!pixel)
        return;
    kulisse_pixel_ = *pixel;
    auto* bild = add_child<engine::TextureRect>(Bilder::laden(kulisse_name_), "kulisse");
    bild->set_expand_mode(engine::TextureRect::ExpandMode::IgnoreSize);
    bild->set_stretch_mode(engine::TextureRect::Stretch::Scale);
    bild->set_mouse_filter(engine::MouseFilter::Ignore);
    kulisse_ = bild;
}

void StrandhausBildschirm::_kulisse_setzen() {
    if (kulisse_)
        legen(*kulisse_, {_kulisse_punkt({0, 0}), _kulisse_masz()});
}

// --- drawing pass ---------------------------------------------------------------------

void StrandhausBildschirm::_zeichnen() {
    leeren(bereiche_.get());
    leeren(schilder_.get());
    // The entries point at controls that are about to be freed. The lists are emptied in place,
    // not replaced, because the tour holds the same ones.
    schild_ziel_->clear();
    plus_ziel_->clear();
    // Chosen only while nothing is selected, so a redraw after building keeps the area the player
    // last opened.
    if (_gewaehlt.empty())
        _erster_offener();
    for (const Value& b : engine::as_list(engine::member(inhalt_, "bereiche"))) {
        if (!b.is_object())
            continue;
        _bereich_zeichnen(b);
        _schild_zeichnen(b);
    }
    _deko_zeichnen();
}

// Picks the area whose sign is highlighted: the dearest next stage the player can pay for, else
// the first unfinished area, else the first area of all. Example: with 300 shells and next stages
// at 100, 250 and 400 the choice is the one at 250.
void StrandhausBildschirm::_erster_offener() {
    const std::int64_t guthaben = muscheln();
    std::string teuerster, erster_offener, erster;
    // Starts below zero so that a free stage can win as well. The strict comparison further down
    // lets the earlier area win when prices are equal.
    std::int64_t hoechster = -1;
    for (const Value& b : engine::as_list(engine::member(inhalt_, "bereiche"))) {
        if (!b.is_object())
            continue;
        const std::string id = text_von(b, "id");
        if (erster.empty())
            erster = id;
        if (stufen_von(b).empty() || fertig(b))
            continue;
        if (erster_offener.empty())
            erster_offener = id;
        const std::int64_t preis = kosten_von(stufe_bei(b, stehend(b) + 1));
        if (preis <= guthaben && preis > hoechster) {
            hoechster = preis;
            teuerster = id;
        }
    }
    _gewaehlt = !teuerster.empty() ? teuerster : !erster_offener.empty() ? erster_offener : erster;
}

Control* StrandhausBildschirm::tippbar_legen(std::unique_ptr<Control> bild, Rect2 rect,
                                             std::function<void()> aktion) {
    Control* c = bereiche_->add_child(std::move(bild));
    legen(*c, rect);
    // The layer ignores the mouse, so each picture has to take its taps itself.
    c->set_mouse_filter(engine::MouseFilter::Stop);
    c->set_cursor_shape(engine::CursorShape::PointingHand);
    c->gui_input_received.connect(c, [aktion = std::move(aktion)](const engine::InputEvent& e) {
        if (UiTheme::ist_tipp(e))
            aktion();
    });
    return c;
}

void StrandhausBildschirm::_bereich_zeichnen(const Value& bereich) {
    // An area without stages has nothing to draw; this also keeps the index for stufe_bei valid.
    const std::int64_t s = stehend(bereich);
    if (s < 0)
        return;
    const std::string id = text_von(bereich, "id");
    const Value& stufe = stufe_bei(bereich, s);
    std::string bild = text_von(stufe, "bild");
    const GameState* gs = spiel();
    const std::string stil = gs ? gs->stil_von(id) : "";
    // A chosen style counts only if it is owned, listed for this very stage and has its picture.
    // Otherwise the stage's own picture stays.
    if (!stil.empty() && gs->hat_stil(stil)) {
        for (const Value& eintrag : engine::as_list(engine::member(stufe, "stile"))) {
            const std::string stil_bild = text_von(eintrag, "bild");
            if (text_von(eintrag, "id") == stil && Bilder::inhalt_gibt_es(stil_bild, kWoher))
                bild = stil_bild;
        }
    }
    const Value& platz = engine::member(bereich, "platz");
    const bool flach = engine::as_bool(engine::member(stufe, "flach"), false);
    // The stage's width goes before the area's, and the constant comes last, so a single stage can
    // be wider than the others.
    const double breite = anteil(stufe, "breite", anteil(platz, "breite", kBereichBreite));
    // A flat stage may reach up only to the waterline, any other almost to the top of the
    // backdrop. With the fallbacks the box is 0.845 - 0.594 = 0.251 of the backdrop's height for a
    // flat stage and 0.845 - 0.09 = 0.755 for the rest.
    const double oben =
        flach ? anteil(bereich, "wasserlinie", anteil(inhalt_, "wasserlinie", kWasserlinie))
              : anteil(inhalt_, "oberkante", kOberkante);
    const double mitte = anteil(platz, "mitte", 0.5);
    const double fuss = anteil(platz, "fuss", kBereichFuss);

    std::unique_ptr<Control> knoten;
    Vec2 pixel;
    const auto groesse = Bilder::inhalt_gibt_es(bild, kWoher)
                             ? engine::TextureCache::picture_size(bild)
                             : std::nullopt;
    if (groesse) {
        auto pic = std::make_unique<engine::TextureRect>(Bilder::laden(bild));
        pic->set_expand_mode(engine::TextureRect::ExpandMode::IgnoreSize);
        pic->set_stretch_mode(engine::TextureRect::Stretch::Scale);
        knoten = std::move(pic);
        pixel = *groesse;
    } else {
        // Without its picture the area is drawn, so it can still be seen and tapped.
        const auto anzahl = static_cast<double>(stufen_von(bereich).size());
        // Runs from 0 at the first stage to 1 at the last: the middle one of three gives 1 / 2 =
        // 0.5. A single stage counts as complete, which also avoids dividing by zero.
        const double fortschritt = anzahl > 1 ? static_cast<double>(s) / (anzahl - 1) : 1.0;
        const auto art = flach ? StrandErsatz::Art::Flach : StrandErsatz::Art::Bereich;
        knoten =
            std::make_unique<StrandErsatz>(art, fortschritt, gs && gs->hat_stil(stil) ? stil : "");
        pixel = StrandErsatz::groesse(art, fortschritt);
    }
    knoten->set_name("bereich_" + id);
    knoten->set_meta("bild", bild);
    tippbar_legen(std::move(knoten), _eingepasst(pixel, mitte, fuss, breite, oben), [this, id] {
        if (nur_kulisse)
            angetippt.emit();
        else
            _bereich_oeffnen(id);
    });
}

// Places a button centred on x around `punkt` and keeps it within the page's margins.
// `hoehe_mitte` says which part of its height lies on the point: 0.0 hangs it below, 0.5 centres
// it. Text, price and minimum size must be set before the call, because the size is read here.
void StrandhausBildschirm::platz_knopf(engine::Button& knopf, Vec2 punkt, double hoehe_mitte) {
    const Vec2 seite = size();
    const Vec2 s = knopf.combined_minimum_size();
    // std::clamp needs a lower bound that is not above the upper one. On a page too narrow or too
    // low for the margins, the max() makes both bounds equal and the button stays at the left or
    // top margin.
    const double links_max = std::max(SEITENRAND, seite.x - s.x - SEITENRAND);
    const double oben_max = std::max(kOberRandAnteil * seite.y, seite.y - UNTENRAND);
    const double links = std::clamp(punkt.x - s.x / 2, SEITENRAND, links_max);
    const double oben =
        std::clamp(punkt.y - hoehe_mitte * s.y, kOberRandAnteil * seite.y, oben_max);
    legen(knopf, {{links, oben}, s});
}

void StrandhausBildschirm::_schild_zeichnen(const Value& bereich) {
    // A finished area has no next price to show. This check also makes the stehend() + 1 below a
    // valid stage.
    if (stehend(bereich) < 0 || fertig(bereich))
        return;
    const std::string id = text_von(bereich, "id");
    const std::int64_t preis = kosten_von(stufe_bei(bereich, stehend(bereich) + 1));
    const bool gewaehlt = id == _gewaehlt;
    // Areas marked "deko" in the content get a smaller sign, 36 px high instead of 54.
    const bool klein = engine::as_bool(engine::member(bereich, "deko"), false);
    auto knopf = gewaehlt ? UiTheme::button("", true, UiTheme::BRASS, "gold")
                          : UiTheme::button("", false, UiTheme::FOAM);
    knopf->set_name("schild_" + id);
    knopf->set_custom_minimum_size({kSchildMindestBreite, klein ? 36.0 : 54.0});
    knopf->set_font_size(klein ? 17 : 24);
    // Opening the area plays the button sound itself.
    knopf->set_meta("ton", "");
    knopf->pressed.connect(knopf.get(), [this, id] {
        // The tour's sign step waits for a tap, so the tour hears of it before the window opens
        // over the page.
        if (tour_)
            tour_->getippt();
        _bereich_oeffnen(id);
    });
    engine::Button* b = schilder_->add_child(std::move(knopf));
    UiTheme::muschel_preis(*b, std::to_string(preis));
    const Value& platz = engine::member(bereich, "platz");
    const Vec2 p =
        _kulisse_punkt({anteil(platz, "mitte", 0.5), anteil(platz, "fuss", kSchildFuss)});
    // The sign hangs 8 px below the area's foot point.
    platz_knopf(*b, p + Vec2{0, 8}, 0.0);
    // Only the highlighted sign becomes a tour target, so the list holds nothing when the selected
    // area is already finished.
    if (gewaehlt)
        schild_ziel_->push_back(b);
}

void StrandhausBildschirm::_deko_zeichnen() {
    const GameState* gs = spiel();
    const Value& stuecke = engine::as_list(engine::member(inhalt_, "deko_stuecke"));
    const double oben = anteil(inhalt_, "oberkante", kOberkante);
    for (const Value& platz : engine::as_list(engine::member(inhalt_, "deko_plaetze"))) {
        if (!platz.is_object())
            continue;
        const std::string platz_id = text_von(platz, "id");
        const std::string stueck_id = gs ? gs->deko_auf(platz_id) : "";
        // Stays null when the place is empty, when there is no game state, or when the placed id
        // is not in the content. All three then show the plus button, so the place can be filled
        // anew.
        const Value* stueck = nullptr;
        for (const Value& s : stuecke) {
            if (!stueck_id.empty() && s.is_object() && text_von(s, "id") == stueck_id)
                stueck = &s;
        }
        const double mitte = anteil(platz, "mitte", 0.5);
        const double fuss = anteil(platz, "fuss", kPlatzFuss);
        if (stueck) {
            const std::string bild = text_von(*stueck, "bild");
            // The piece's own width goes before that of the place, so a small and a large piece
            // can share one place.
            const double breite = anteil(*stueck, "breite", anteil(platz, "breite", kPlatzBreite));
            const auto groesse = Bilder::inhalt_gibt_es(bild, kWoher)
                                     ? engine::TextureCache::picture_size(bild)
                                     : std::nullopt;
            std::unique_ptr<Control> knoten;
            if (groesse) {
                auto pic = std::make_unique<engine::TextureRect>(Bilder::laden(bild));
                pic->set_expand_mode(engine::TextureRect::ExpandMode::IgnoreSize);
                pic->set_stretch_mode(engine::TextureRect::Stretch::Scale);
                knoten = std::move(pic);
            } else {
                // Drawn, so that the place can still be tapped and changed.
                knoten = std::make_unique<StrandErsatz>(StrandErsatz::Art::Stueck, 1.0, stueck_id);
            }
            const Vec2 pixel =
                groesse ? *groesse : StrandErsatz::groesse(StrandErsatz::Art::Stueck, 1);
            knoten->set_name("deko_" + platz_id);
            knoten->set_meta("stueck", stueck_id);
            tippbar_legen(std::move(knoten), _eingepasst(pixel, mitte, fuss, breite, oben),
                          [this, platz_id] {
                              // The menu decides what a tap opens; the backdrop itself never shows
                              // a catalogue.
                              if (nur_kulisse) {
                                  angetippt.emit();
                                  return;
                              }
                              ton("knopf");
                              _deko_katalog(platz_id);
                          });
            continue;
        }
        auto knopf = UiTheme::button("+", true, UiTheme::FOAM, "gold");
        knopf->set_name("plus_" + platz_id);
        knopf->set_custom_minimum_size({kPlusMindestBreite, 40});
        knopf->set_font_size(22);
        knopf->pressed.connect(knopf.get(), [this, platz_id] { _deko_katalog(platz_id); });
        engine::Button* b = schilder_->add_child(std::move(knopf));
        platz_knopf(*b, _kulisse_punkt({mitte, fuss}), 0.5);
        // The tour points at a single place, the first empty one in the order of the content.
        if (plus_ziel_->empty())
            plus_ziel_->push_back(b);
    }
}

// --- foreground -----------------------------------------------------------------------

void StrandhausBildschirm::_vordergrund_legen() {
    const std::string name = text_von(inhalt_, "vordergrund");
    const auto* db = Registry::get<ContentDB>();
    // The picture is of use only with its companion file, the same name with ".json", which says
    // where on the backdrop it belongs.
    if (!Bilder::inhalt_gibt_es(name, kWoher) || !db ||
        !engine::file_exists(db->content_dir() / (name + ".json")))
        return;
    auto* bild = add_child<engine::TextureRect>(Bilder::laden(name), "vordergrund");
    bild->set_expand_mode(engine::TextureRect::ExpandMode::IgnoreSize);
    bild->set_stretch_mode(engine::TextureRect::Stretch::Scale);
    bild->set_mouse_filter(engine::MouseFilter::Ignore);
    // Hidden until _vordergrund_setzen has found a valid rectangle, so that it never appears in a
    // wrong place.
    bild->hide();
    vordergrund_ = bild;
}

// Reads the rectangle again on each call and turns its four fractions into pixels. Example with a
// backdrop of 1440 x 720 at x = -80: left 0, top 0.8, right 1, bottom 1 span x from -80 to 1360
// and y from 576 to 720.
void StrandhausBildschirm::_vordergrund_setzen() {
    const auto* db = Registry::get<ContentDB>();
    if (!vordergrund_ || !db)
        return;
    const auto pfad = db->content_dir() / (text_von(inhalt_, "vordergrund") + ".json");
    const auto text = engine::read_text_limited(pfad, kMaxDatei);
    const auto rechteck = text ? engine::parse_json(*text) : std::nullopt;
    if (!rechteck || !rechteck->is_object()) {
        engine::log_warning("Strandhaus: Vordergrund ohne Rechteck: " + pfad.string());
        return;
    }
    const Vec2 von = _kulisse_punkt({anteil(*rechteck, "links", 0), anteil(*rechteck, "oben", 0)});
    const Vec2 bis =
        _kulisse_punkt({anteil(*rechteck, "rechts", 1), anteil(*rechteck, "unten", 1)});
    legen(*vordergrund_, {von, bis - von});
    vordergrund_->show();
}

// --- opening an area and building -----------------------------------------------------

void StrandhausBildschirm::_bereich_oeffnen(const std::string& bereich_id) {
    // Selects the area without redrawing; the highlight moves to its sign with the next
    // _zeichnen().
    _gewaehlt = bereich_id;
    ton("knopf");
    // A copy held for the whole function, because `stufen` and `stile` refer into it.
    const Value b = bereich(bereich_id);
    const Value& stufen = stufen_von(b);
    // Has to come before the next line, where size() - 1 would wrap around on an empty list.
    if (stufen.empty())
        return;
    const Value& stile = engine::as_list(engine::member(stufe_bei(b, stufen.size() - 1), "stile"));
    // The catalogue opens only when the last stage offers a real choice. A finished area with one
    // style or none gets the building window, which then just reports that it is complete.
    if (fertig(b) && stile.size() > 1)
        _stil_katalog(bereich_id, stile);
    else
        _bau_fenster(b);
}

StrandFenster* StrandhausBildschirm::fenster_oeffnen(const std::string& titel) {
    // There is one window at a time: an open one is closed before the new one takes its place in
    // fenster_.
    if (fenster_)
        fenster_->schliessen();
    ton("fenster_auf");
    auto* f = add_child<StrandFenster>(titel);
    f->set_z_index(FENSTER_ORDNUNG);
    fenster_ = f;
    return f;
}

void StrandhausBildschirm::_bau_fenster(const Value& bereich) {
    const std::string id = text_von(bereich, "id");
    const std::int64_t s = stehend(bereich);
    const bool ist_fertig = fertig(bereich);
    StrandFenster* f = fenster_oeffnen(name_text(bereich, id));
    auto* inhalt = f->inhalt();

    auto* reihe = inhalt->add_child<engine::HBoxContainer>("stufen");
    reihe->set_separation(18);
    reihe->set_alignment(engine::BoxContainer::Alignment::Center);
    const auto anzahl = static_cast<double>(stufen_von(bereich).size());
    // Adds one column with picture and name to the row. It captures by reference, so it may be
    // used only inside this function and not from a button.
    auto stufe_zeigen = [&](std::int64_t index, bool naechste) {
        const Value& stufe = stufe_bei(bereich, index);
        auto* spalte = reihe->add_child<engine::VBoxContainer>(naechste ? "naechste" : "jetzt");
        spalte->set_separation(8);
        const double fortschritt = anzahl > 1 ? static_cast<double>(index) / (anzahl - 1) : 1.0;
        const auto art = engine::as_bool(engine::member(stufe, "flach"), false)
                             ? StrandErsatz::Art::Flach
                             : StrandErsatz::Art::Bereich;
        auto* bild = spalte->add_child(StrandErsatz::im_kasten(text_von(stufe, "bild"), {230, 190},
                                                               art, fortschritt, "", kWoher));
        if (naechste)
            bild->set_modulate({1, 1, 1, 0.9f});
        std::string unter = name_text(stufe, "");
        // The word for "now" is put before the name only while a next stage stands beside it for
        // comparison.
        if (!naechste && !ist_fertig)
            unter = engine::tr("STRAND_JETZT") + ": " + unter;
        auto* name = spalte->add_child(UiTheme::body(unter, UiTheme::FOAM, 24));
        name->set_horizontal_alignment(engine::HAlign::Center);
    };
    stufe_zeigen(s, false);
    if (ist_fertig) {
        auto* text =
            inhalt->add_child(UiTheme::body(engine::tr("STRAND_FERTIG"), UiTheme::BRASS, 26));
        text->set_name("fertig");
        text->set_horizontal_alignment(engine::HAlign::Center);
        return;
    }
    // From the stage now to the next one, in the reading direction.
    auto* pfeil = reihe->add_child(
        UiTheme::body(UiTheme::rtl() ? "\xE2\x86\x90" : "\xE2\x86\x92", UiTheme::MUTED, 48));
    pfeil->set_size_flags_vertical(engine::SizeFlags::ShrinkCenter);
    stufe_zeigen(s + 1, true);

    const std::int64_t preis = kosten_von(stufe_bei(bereich, s + 1));
    const bool reicht = muscheln() >= preis;
    auto knopf = reicht ? UiTheme::button("", true, UiTheme::BRASS, "gold")
                        : UiTheme::button("", false, UiTheme::MUTED);
    knopf->set_name("bauen");
    // This reflects the balance at opening time only, so _bauen() checks it again when the button
    // is pressed.
    knopf->set_disabled(!reicht);
    knopf->set_custom_minimum_size({280, 72});
    knopf->set_size_flags_horizontal(engine::SizeFlags::ShrinkCenter);
    // The stage shown is passed along, so that _bauen() can tell whether the offer is still the
    // current one.
    knopf->pressed.connect(knopf.get(), [this, id, s] { _bauen(id, s); });
    engine::Button* b = inhalt->add_child(std::move(knopf));
    UiTheme::muschel_preis(*b, engine::tr("STRAND_BAUEN") + "  " + std::to_string(preis));
    if (!reicht) {
        auto* hinweis =
            inhalt->add_child(UiTheme::body(engine::tr("STRAND_ZU_TEUER"), UiTheme::MUTED, 22));
        hinweis->set_name("zu_teuer");
        hinweis->set_horizontal_alignment(engine::HAlign::Center);
    }
}

void StrandhausBildschirm::_bauen(const std::string& bereich_id, std::int64_t von_stufe) {
    const Value b = bereich(bereich_id);
    // A second press before the window is gone meets the stage already
    // built and pays nothing; so does a balance that has dropped meanwhile.
    if (stehend(b) != von_stufe || fertig(b))
        return;
    // The price is read afresh from the content and not taken from the button.
    const std::int64_t preis = kosten_von(stufe_bei(b, von_stufe + 1));
    GameState* gs = spiel();
    auto* save = Registry::get<SaveSystem>();
    // All that can fail is asked before the first change, so shells are never taken without the
    // stage being entered.
    if (!gs || !save || gs->shells() < preis)
        return;
    gs->add_shells(-preis);
    Value& gebaut = save->data()[SPEICHER];
    // The first purchase finds no entry yet. Anything that is not an object is replaced by an
    // empty one before the id is written into it.
    if (!gebaut.is_object())
        gebaut = Value::object();
    gebaut[bereich_id] = von_stufe + 1;
    // Saved only after the stage is entered, so that the save carries it, and before the redraw,
    // which reads the stage back from the same data.
    save->save_game();
    ton("kauf");
    nach_wahl();
}

// The window shows the state before the choice, so it is closed before the page is redrawn from
// the new one.
void StrandhausBildschirm::nach_wahl() {
    if (fenster_)
        fenster_->schliessen();
    _zeichnen();
}

// --- catalogues -------------------------------------------------------------------------

void StrandhausBildschirm::_stil_katalog(const std::string& bereich_id, const Value& auswahl) {
    StrandFenster* f = fenster_oeffnen(engine::tr("STRAND_STIL_TITEL"));
    StrandKatalog::stile(*this, *f, bereich_id, auswahl);
}

void StrandhausBildschirm::_deko_katalog(const std::string& platz_id) {
    StrandFenster* f = fenster_oeffnen(engine::tr("STRAND_DEKO_TITEL"));
    StrandKatalog::deko(*this, *f, platz_id);
}

// Counts how many seasons ago the piece's season was: 0 is the running one, and a later one gives
// a negative number. -1 also stands for "cannot be told": no season named, no database, or an id
// that is not listed.
std::int64_t StrandhausBildschirm::_saisons_her(const Value& stueck) {
    const std::string saison = text_von(stueck, "saison");
    const auto* db = Registry::get<ContentDB>();
    if (saison.empty() || !db)
        return -1;
    std::vector<std::string> ids;
    const Value saisons = db->seasons();
    for (const auto& [id, record] : saisons.items())
        ids.push_back(id);
    // The order is that of plain text, so season ids have to sort in the order in which they run;
    // "S10" would come before "S2". Example: the running season is fourth and the piece's second,
    // so the result is 3 - 1 = 2.
    std::sort(ids.begin(), ids.end());
    const std::string laufend = text_von(SaisonPass().saison(), "id");
    const auto hier = std::find(ids.begin(), ids.end(), laufend);
    const auto dort = std::find(ids.begin(), ids.end(), saison);
    if (laufend.empty() || hier == ids.end() || dort == ids.end())
        return -1;
    return static_cast<std::int64_t>(hier - dort);
}

// Decides how a piece is offered. The order of the checks matters: ownership comes before the
// season, so an owned piece stays usable after its season is over. Only pieces marked "nur_saison"
// depend on the calendar.
StrandhausBildschirm::Lage StrandhausBildschirm::_lage(const Value& stueck) {
    const std::string id = text_von(stueck, "id");
    // A piece without an id could be paid for but never owned or placed.
    if (id.empty())
        return Lage::VERBORGEN;
    const GameState* gs = spiel();
    if (gs && gs->hat_deko(id))
        return Lage::BESITZT;
    if (!engine::as_bool(engine::member(stueck, "nur_saison"), false))
        return Lage::KAUFBAR;
    const std::int64_t her = _saisons_her(stueck);
    if (her == 0)
        return Lage::LAUFENDE_SAISON;
    // Pieces from past seasons return once enough seasons have gone by. More recent ones, future
    // ones and those of unknown season fall through to VERBORGEN.
    if (her >= BASAR_NACH_SAISONS)
        return Lage::BASAR;
    return Lage::VERBORGEN;
}

// --- counter, close, tour ---------------------------------------------------------------

void StrandhausBildschirm::_muschel_anzeige() {
    auto* panel = add_child<engine::PanelContainer>("muscheln");
    auto stil = UiTheme::pill(kZaehlerGrund, 28);
    stil->set_content_margin(engine::Side::Top, 6);
    stil->set_content_margin(engine::Side::Bottom, 6);
    panel->add_theme_stylebox_override("panel", stil);
    panel->set_mouse_filter(engine::MouseFilter::Ignore);
    panel->set_z_index(KNOPF_ORDNUNG);
    // Both sides are anchored to the right edge with equal offsets, so the panel takes its width
    // from its content and grows to the left as the number gets longer.
    panel->set_anchor(engine::Side::Left, 1);
    panel->set_anchor(engine::Side::Right, 1);
    panel->set_h_grow_direction(engine::GrowDirection::Begin);
    const auto* area = Registry::get<SafeArea>();
    // Keeps clear of the screen's unsafe edge, plus 12 px at the top. Without a SafeArea the
    // insets are 0.
    const double rechts = area ? area->rechts() : 0, oben = (area ? area->oben() : 0) + 12;
    panel->set_offsets(-rechts, oben, -rechts, oben);
    muscheln_ = panel;
    auto fuellen = [this](std::int64_t stand) {
        if (!muscheln_)
            return;
        for (engine::Node* alt : muscheln_->children())
            muscheln_->remove_child(alt);
        muscheln_->add_child(UiTheme::waehrung("muschel", stand, 38));
    };
    // Filled once by hand, because the signal reports only later changes of the balance.
    fuellen(muscheln());
    if (auto* bus = Registry::get<EventBus>())
        bus->shells_changed.connect(this, fuellen);
}

// With `zurueck` set, closing is left entirely to the opener and the page does not free itself.
// Without it the page vanishes at once and is freed at the end of the frame.
void StrandhausBildschirm::_schliessen() {
    if (zurueck) {
        zurueck();
        return;
    }
    hide();
    queue_free();
}

void StrandhausBildschirm::_erklaere_beim_ersten_mal() {
    engine::SceneTree* tree = get_tree();
    if (!tree)
        return;
    // The signs and buttons the steps point at are laid out by then.
    tree->after_frames(
        3,
        [this] {
            std::vector<EinsteigerTour::Schritt> folge;
            EinsteigerTour::Schritt willkommen;
            willkommen.text = "UI_TOUR_HAUS_WILLKOMMEN";
            willkommen.mitte = true;
            folge.push_back(willkommen);
            // A step without a target is left out. The sign comes last because it asks for a tap,
            // and that tap opens a window over the page.
            if (!plus_ziel_->empty()) {
                EinsteigerTour::Schritt deko;
                deko.text = "UI_TOUR_HAUS_DEKO";
                // The rectangle is looked up when the tour asks for it, not now, so it stays right
                // after a resize or redraw. The captured list is shared, not copied.
                deko.auf = [ziele = plus_ziel_] { return sichtbar(*ziele); };
                folge.push_back(deko);
            }
            if (!schild_ziel_->empty()) {
                EinsteigerTour::Schritt schild;
                schild.text = "UI_TOUR_HAUS_SCHILD";
                schild.tippen = true;
                schild.auf = [ziele = schild_ziel_] { return sichtbar(*ziele); };
                folge.push_back(schild);
            }
            tour_ = EinsteigerTour::zeige(*this, TOUR_ID, std::move(folge));
        },
        this);
}

}  // namespace glimmaro
