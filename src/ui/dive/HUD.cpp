/*
 * Draws the dive's overlay by hand (viewfinder, oxygen bar, mission board, points, hints and
 * cards) and adds child controls for the buttons, the film count and the species thumbnails.
 * Setters store what they are given and mostly just ask for a redraw; process() ages cards and
 * hints, then runs _layout() and redraws. _layout() fixes the board and plaque rectangles that the
 * drawing, the tap button and the cards share, so it has to follow changes to missions, pictures
 * or the open state. The first enter_tree() builds the controls and, a frame later, starts the
 * introductory tour. Presses leave as signals; the dive acts on them.
 */
#include "ui/dive/HUD.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/EventBus.h"
#include "core/Registry.h"
#include "core/SafeArea.h"
#include "core/SaveSystem.h"
#include "engine/core/SceneTree.h"
#include "engine/gui/BoxContainer.h"
#include "engine/gui/Button.h"
#include "engine/gui/Gui.h"
#include "engine/gui/Label.h"
#include "engine/gui/StyleBoxEmpty.h"
#include "engine/gui/TextureRect.h"
#include "engine/io/Translations.h"
#include "engine/os/InputEvent.h"
#include "engine/render/Camera2D.h"
#include "engine/render/DrawList.h"
#include "engine/text/Font.h"
#include "progression/MissionTracker.h"
#include "ui/Bilder.h"
#include "ui/EinsteigerTour.h"
#include "ui/UiTheme.h"
#include "ui/dive/AuftragsBild.h"
#include "ui/dive/CodexThumb.h"
#include "ui/dive/HudRegeln.h"

namespace glimmaro {
namespace {

constexpr std::int32_t kSpaceKey = ' ';
constexpr double kSurfaceDiameter = 60.0;
constexpr double kShutterDiameter = 168.0;
const engine::Color kSeam{0.02f, 0.08f, 0.12f, 0.45f};
const engine::Color kLine{0.96f, 0.99f, 1.0f, 0.85f};
const engine::Color kBrass{1.0f, 0.8f, 0.3f, 0.95f};
const engine::Color kGlow{1.0f, 0.9f, 0.55f, 1.0f};

const SafeArea* safe_area() {
    return Registry::get<SafeArea>();
}

// Takes the wanted side as a member function pointer, such as &SafeArea::oben. Without a
// registered SafeArea every inset is 0 and the layout runs to the screen edge.
double safe(double (SafeArea::*side)() const) {
    const SafeArea* area = safe_area();
    return area != nullptr ? (area->*side)() : 0.0;
}

std::shared_ptr<engine::Texture> optional_picture(const char* name) {
    // Null means the picture is not packaged; callers then use a plain text or drawn look instead
    // of failing.
    return Bilder::gibt_es(name) ? Bilder::laden(name) : nullptr;
}

// A face picture over the whole button, keeping its proportions; the
// button's own looks step aside for it.
void put_face(engine::Button& button, std::shared_ptr<engine::Texture> face) {
    for (const char* look : {"normal", "hover", "pressed"}) {
        button.add_theme_stylebox_override(look, std::make_shared<engine::StyleBoxEmpty>());
    }
    auto* picture = button.add_child<engine::TextureRect>();
    picture->set_texture(std::move(face));
    picture->set_expand_mode(engine::TextureRect::ExpandMode::IgnoreSize);
    picture->set_stretch_mode(engine::TextureRect::Stretch::KeepAspectCentered);
    // The picture covers the whole button, so it must let touches through or the button would get
    // no press.
    picture->set_mouse_filter(engine::MouseFilter::Ignore);
    picture->set_offsets_preset(engine::LayoutPreset::FullRect);
}

}  // namespace

HUD::HUD() : engine::Control("HUD") {
    set_mouse_filter(engine::MouseFilter::Ignore);
}

HUD::~HUD() = default;

// --- setters ---------------------------------------------------------------

void HUD::set_sucher_versatz(engine::Vec2 versatz) {
    // Skips the redraw for changes too small to see, since the offset may be set over and over
    // while the finder rests.
    if (std::abs(versatz.x - versatz_.x) < 1e-5 && std::abs(versatz.y - versatz_.y) < 1e-5) {
        return;
    }
    versatz_ = versatz;
    queue_redraw();
}

engine::Vec2 HUD::frame_size() const {
    // Worked out at each call and not stored, so a new view size, camera level or lens bonus takes
    // effect without a setter.
    return HudRegeln::frame_size(view_size(), camera_level, lens_bonus);
}

engine::Rect2 HUD::frame_rect() const {
    return HudRegeln::frame_rect(view_size(), frame_size(), versatz_);
}

void HUD::set_oxygen(double current, double maximum) {
    ratio_ = HudRegeln::oxygen_ratio(current, maximum);
    queue_redraw();
}

void HUD::set_film(int uebrig, int gesamt) {
    engine::Label* label = film_.get();
    // The label exists only after build_controls() has run, so a count set before the HUD first
    // enters the tree is dropped.
    if (label == nullptr) {
        return;
    }
    label->set_text(std::to_string(uebrig) + "/" + std::to_string(gesamt));
    label->set_font_color(HudRegeln::film_color(uebrig));
}

void HUD::set_points(std::int64_t points) {
    points_ = points;
    queue_redraw();
}

void HUD::set_missions(const engine::Value& missions) {
    // The dive hands a fresh board after every photo; a copy keeps the
    // display safe from a list the caller frees.
    missions_ = missions.is_array() ? missions : engine::Value::array();
    // The old thumbnails are still children until the deferred free, so they are hidden first to
    // keep them from showing over the new board.
    for (auto& row : bilder_) {
        for (auto& thumb : row) {
            if (CodexThumb* t = thumb.get()) {
                t->hide();
                t->queue_free();
            }
        }
    }
    // zeilen_ and bilder_ run parallel to missions_: index i means the same mission in all three.
    // They are therefore emptied and refilled together.
    bilder_.clear();
    zeilen_.clear();
    for (const auto& mission : missions_) {
        // The short forms look the mission's content up: once per board, not per frame.
        std::string text = MissionTracker::kurzform(mission);
        const std::string tafel = engine::as_text(engine::member(mission, "tafel"));
        // A mission that names a board gets its translated name in front, as in "name · short
        // form".
        if (!tafel.empty()) {
            text = engine::tr(tafel) + " · " + text;
        }
        zeilen_.push_back(std::move(text));
        std::vector<engine::ObjectRef<CodexThumb>> row;
        const engine::Value ids = MissionTracker::arten(mission);
        for (const auto& id : engine::as_list(ids)) {
            auto thumb = AuftragsBild::bild(engine::as_text(id), ZETTEL_ART);
            // Added hidden and without a position; _layout_missions() places and shows it if the
            // board is open.
            thumb->hide();
            row.emplace_back(add_child(std::move(thumb)));
        }
        bilder_.push_back(std::move(row));
    }
    // Needs both parallel lists complete, because it measures the texts and counts the pictures
    // per row.
    _layout();
    queue_redraw();
}

void HUD::show_toast(const std::string& text) {
    show_karte(text, {}, KARTE_GOLD);
}

void HUD::show_karte(const std::string& titel, const std::vector<std::string>& zeilen,
                     engine::Color farbe) {
    karten_.push_back(Karte{titel, zeilen, farbe, KARTE_DAUER});
    // New cards go to the end, so the ones dropped beyond KARTE_MAX are the oldest.
    while (static_cast<int>(karten_.size()) > KARTE_MAX) {
        karten_.erase(karten_.begin());
    }
    queue_redraw();
}

void HUD::set_example_hint(bool on) {
    // Stopping here when nothing changes protects mode_before_example_. A second call with true
    // would otherwise store Always as the earlier mode, and the later false would leave the HUD
    // running through pauses.
    if (on == example_hint_) {
        queue_redraw();
        return;
    }
    example_hint_ = on;
    if (on) {
        // The tour pauses the game; this step's bubbles must still move.
        mode_before_example_ = process_mode();
        set_process_mode(engine::ProcessMode::Always);
    } else {
        set_process_mode(mode_before_example_);
    }
    queue_redraw();
}

engine::Rect2 HUD::example_field() const {
    // The same spot as in draw_example(); the two must move together, or the tour points beside
    // the bubbles. In a 1280 x 720 view the spot is 1090, 288 and the field starts at 1030, 173.
    const engine::Vec2 spot{view_size().x - 190.0, 0.4 * view_size().y};
    return {spot + engine::Vec2{-60, -115}, {150, 165}};
}

engine::Rect2 HUD::oxygen_bar_rect() const {
    // The bar is 320 px wide whatever the picture's size, and its height follows the proportions:
    // a 640 x 160 picture gives 320 x 80.
    if (oxygen_picture_ && oxygen_picture_->width() > 0) {
        const double s = 320.0 / oxygen_picture_->width();
        return {20, 18, 320, oxygen_picture_->height() * s};
    }
    return {20, 18, 320, 40};
}

std::vector<std::vector<CodexThumb*>> HUD::mission_pictures() const {
    std::vector<std::vector<CodexThumb*>> rows;
    for (const auto& row : bilder_) {
        std::vector<CodexThumb*> out;
        for (const auto& thumb : row) {
            // The references do not own the thumbnails; one that has been freed meanwhile gives
            // null and is left out.
            if (CodexThumb* t = thumb.get()) {
                out.push_back(t);
            }
        }
        rows.push_back(std::move(out));
    }
    return rows;
}

engine::Button* HUD::shutter() const {
    return shutter_.get();
}
engine::Button* HUD::surface_button() const {
    return surface_.get();
}
engine::Button* HUD::board_button() const {
    return board_tap_.get();
}
engine::Label* HUD::film_label() const {
    return film_.get();
}

// --- cut-out modes -----------------------------------------------------------

std::string HUD::_aussparung() const {
    return HudRegeln::aussparung(safe(&SafeArea::links_gemeldet), safe(&SafeArea::rechts_gemeldet));
}

double HUD::_einzug(double top, double bottom, double content_start) const {
    // Takes the vertical span of a row or card, so the indent can differ from row to row beside a
    // cut-out.
    return HudRegeln::einzug(_aussparung(), safe(&SafeArea::links_gemeldet), view_size().y, top,
                             bottom, content_start);
}

double HUD::_rechts_oben() const {
    // With a cut-out in the right corner the plaque moves in by the reported inset, but never
    // closer to the edge than RAND_ECKE.
    if (_aussparung() == "ecke_rechts") {
        return std::max(RAND_ECKE, safe(&SafeArea::rechts_gemeldet));
    }
    return RAND_ECKE;
}

double HUD::_tafel_oben() const {
    // The board starts below the oxygen bar, which is taller as a picture than as the plain bar. A
    // left corner cut-out can push it further down: with a reported inset of 100 it starts at 100
    // instead of 86.
    double top = oxygen_picture_ ? 86.0 : 62.0;
    if (_aussparung() == "ecke_links") {
        top = std::max(top, safe(&SafeArea::links_gemeldet));
    }
    return top;
}

// --- lifecycle -------------------------------------------------------------

void HUD::enter_tree() {
    engine::Control::enter_tree();
    set_offsets_preset(engine::LayoutPreset::FullRect);
    set_layout_direction(engine::LayoutDirection::Ltr);
    set_mouse_filter(engine::MouseFilter::Ignore);
    // Entering the tree a second time keeps the existing controls; building again would double the
    // buttons and the signal connections.
    if (built_) {
        return;
    }
    built_ = true;
    font_ = theme_font();
    if (const SaveSystem* save = Registry::get<SaveSystem>()) {
        // A save without this key means the board is open.
        board_open_ = engine::as_bool(engine::member(save->data(), SAVE_KEY), true);
    }
    build_controls();
    // Both steps come before _layout(), which moves the buttons made by the first and takes its
    // sizes from the pictures loaded by the second.
    load_pictures();
    _layout();
    if (EventBus* bus = Registry::get<EventBus>()) {
        bus->rare_fish_hint.connect(this, [this](const std::string& type, engine::Vec2 world) {
            on_rare_fish_hint(type, world);
        });
    }
    // The tour copies the rectangles of the controls once. Waiting a frame lets the container
    // place the shutter before it is measured.
    get_tree()->after_frames(
        1, [this]() { _erklaere_beim_ersten_mal(); }, this);
}

void HUD::load_pictures() {
    oxygen_picture_ = optional_picture("ui_sauerstoff_leiste");
    plaque_picture_ = optional_picture("ui_muschel_anzeige");
}

void HUD::build_controls() {
    auto* surface = add_child(UiTheme::round_button("", kSurfaceDiameter, false));
    surface->set_name("Auftauchen");
    surface->set_modulate({1, 1, 1, 0.72f});
    if (auto face = optional_picture("ui_schliessen")) {
        put_face(*surface, std::move(face));
    } else {
        surface->set_text("↑");
        surface->set_font_size(34);
    }
    surface->set_anchors_preset(engine::LayoutPreset::TopRight);
    // The offsets count from the right edge, hence the minus signs. With no insets the button
    // spans -360 to -300 across and 26 to 86 down. Once there is a plaque picture,
    // _layout_plaque() sets the horizontal position instead.
    const double right = -safe(&SafeArea::rechts) - 300.0;
    const double top = safe(&SafeArea::oben) + 26.0;
    surface->set_offsets(right - kSurfaceDiameter, top, right, top + kSurfaceDiameter);
    surface->set_meta("ton", "");
    // No keyboard focus: a focused button would swallow the space key.
    surface->set_focus_mode(engine::FocusMode::None);
    // The interface routes presses whatever the pause; the paused dive takes none.
    surface->pressed.connect(this, [this]() {
        if (can_process()) {
            surface_requested.emit();
        }
    });
    surface_ = surface;

    // The board itself is painted in draw(); this flat button lies over it just to catch the tap.
    // It stays hidden until the layout has a rectangle for it.
    auto* tap = add_child<engine::Button>("", "Auftragstafel");
    tap->set_flat(true);
    tap->set_focus_mode(engine::FocusMode::None);
    tap->hide();
    tap->pressed.connect(this, [this]() { on_board_pressed(); });
    board_tap_ = tap;

    auto* column = add_child<engine::VBoxContainer>("Ausloeserspalte");
    column->set_anchors_preset(engine::LayoutPreset::BottomRight);
    // All four offsets name one point, the safe corner, so the column starts without size and
    // grows up and to the left as its content needs.
    column->set_h_grow_direction(engine::GrowDirection::Begin);
    column->set_v_grow_direction(engine::GrowDirection::Begin);
    const double r = -safe(&SafeArea::rechts);
    const double b = -safe(&SafeArea::unten);
    column->set_offsets(r, b, r, b);
    column->set_mouse_filter(engine::MouseFilter::Ignore);
    column_ = column;

    auto* shutter = column->add_child(UiTheme::round_button("", kShutterDiameter, true));
    shutter->set_name("Ausloeser");
    // Under the text of a shutter without its picture, the count moves lower
    // so the two do not print over each other.
    double film_drop = 12.0;
    // The film count is drawn over whichever face is chosen here, so this choice also sets how far
    // the count is lowered.
    if (auto face = optional_picture("ui_ausloeser")) {
        put_face(*shutter, std::move(face));
    } else {
        film_drop = 42.0;
        shutter->set_text(engine::tr("UI_PHOTO"));
        shutter->set_modulate({1, 1, 1, 0.78f});
    }
    shutter->set_meta("ton", "");
    shutter->set_focus_mode(engine::FocusMode::None);
    shutter->pressed.connect(this, [this]() {
        if (can_process()) {
            shutter_pressed.emit();
        }
    });
    shutter_ = shutter;

    auto* film = shutter->add_child<engine::Label>("", "Film");
    film->set_anchors_preset(engine::LayoutPreset::FullRect);
    // Equal top and bottom offsets shift the label down without changing its height, so the
    // centring still works.
    film->set_offsets(0, film_drop, 0, film_drop);
    film->set_horizontal_alignment(engine::HAlign::Center);
    film->set_vertical_alignment(engine::VAlign::Center);
    film->set_font_size(34);
    film->set_shadow({1, 1, 1, 0.55f}, {0, 2});
    // The label covers the whole shutter and must not take its presses.
    film->set_mouse_filter(engine::MouseFilter::Ignore);
    film_ = film;
}

void HUD::_erklaere_beim_ersten_mal() {
    const engine::Value steps = tour_schritte();
    std::vector<EinsteigerTour::Schritt> folge;
    for (const auto& s : steps) {
        EinsteigerTour::Schritt step;
        step.text = engine::as_text(engine::member(s, "text"));
        const engine::Value& auf = engine::member(s, "auf");
        // A step whose "auf" is missing or not four numbers long gets no target rectangle.
        if (auf.is_array() && auf.size() == 4) {
            step.auf = EinsteigerTour::rechteck({engine::as_real(auf[0]), engine::as_real(auf[1]),
                                                 engine::as_real(auf[2]), engine::as_real(auf[3])});
        }
        folge.push_back(std::move(step));
    }
    EinsteigerTour* tour = EinsteigerTour::zeige(*this, TOUR_ID, std::move(folge));
    // Null means no tour is showing, so there is nothing to follow and no process mode to restore
    // later.
    if (tour == nullptr) {
        return;
    }
    tour_ = tour;
    // The steps are captured by value, because the signal fires long after this function has
    // returned.
    tour->schritt.connect(this, [this, steps](int index) { tour_schritt(steps, index); });
    // Tied to the tour leaving the tree, so the example ends and the process mode comes back
    // however the tour is closed.
    tour->tree_exiting.connect(this, [this]() { tour_vorbei(); });
}

engine::Value HUD::tour_schritte() const {
    // Rectangles travel as plain arrays x, y, width, height; _erklaere_beim_ersten_mal() turns
    // them back. They are snapshots and do not follow a control that moves later.
    const auto rect = [](const engine::Rect2& r) {
        return engine::Value::array({r.position.x, r.position.y, r.size.x, r.size.y});
    };
    const auto control_rect = [&rect](const engine::Control* c) {
        // A control that does not exist gives a null value, and its step is then shown without a
        // target.
        return c != nullptr ? rect(c->global_rect()) : engine::Value();
    };
    const auto step = [](const char* text, engine::Value auf) {
        engine::Value s = engine::Value::object();
        s["text"] = text;
        if (!auf.is_null()) {
            s["auf"] = std::move(auf);
        }
        return s;
    };
    engine::Value steps = engine::Value::array();
    steps.push_back(step("UI_TOUR_OXYGEN", rect(oxygen_bar_rect())));
    steps.push_back(step("UI_TOUR_FILM", control_rect(shutter())));
    steps.push_back(step("UI_TOUR_FILM_2", nullptr));
    steps.push_back(step("UI_TOUR_AUFTAUCHEN", control_rect(surface_button())));
    steps.push_back(step("UI_TOUR_SELTEN", nullptr));
    steps.push_back(step("UI_TOUR_SELTEN_2", rect(example_field())));
    steps.push_back(step("UI_TOUR_STEER", nullptr));
    steps.push_back(step("UI_TOUR_RAHMEN", rect(frame_rect())));
    steps.push_back(step("UI_TOUR_SHUTTER", control_rect(shutter())));
    return steps;
}

void HUD::tour_schritt(const engine::Value& schritte, int index) {
    const engine::Value& list = engine::as_list(schritte);
    // The example step is found by its text key, not by its position, so steps can be reordered
    // freely. An index outside the list counts as an ordinary step and switches the example off.
    const bool example = index >= 0 && static_cast<std::size_t>(index) < list.size() &&
                         engine::as_text(engine::member(list[static_cast<std::size_t>(index)],
                                                        "text")) == "UI_TOUR_SELTEN_2";
    set_example_hint(example);
}

void HUD::tour_vorbei() {
    set_example_hint(false);
}

void HUD::on_board_pressed() {
    // Presses arrive during a pause as well; without this check the board would fold and the game
    // be saved behind a paused dive.
    if (!can_process()) {
        return;
    }
    board_open_ = !board_open_;
    if (SaveSystem* save = Registry::get<SaveSystem>()) {
        save->data()[SAVE_KEY] = board_open_;
        // Saved at once, so the choice is there the next time a HUD reads it in enter_tree().
        save->save_game();
    }
    // The rectangle differs between the open and the folded board, and the tap area has to change
    // with it.
    _layout();
    queue_redraw();
}

void HUD::on_rare_fish_hint(const std::string& type, engine::Vec2 world) {
    // Keeps the world position, not a screen position: it is converted again at each draw, so the
    // hint stays with its place while the camera moves.
    hinweise_.push_back(Hinweis{type, world, HudRegeln::HINWEIS_DAUER});
    queue_redraw();
}

void HUD::process(double delta) {
    // Drives the pulsing and the example loop. It stands still while the HUD is not processed,
    // which is why the example step changes the process mode.
    time_ += delta;
    for (auto& k : karten_) {
        k.zeit -= delta;
    }
    for (auto& h : hinweise_) {
        h.time -= delta;
    }
    // Expired entries go before the redraw is requested, so the next draw meets no card or hint
    // without time left.
    std::erase_if(karten_, [](const Karte& k) { return k.zeit <= 0.0; });
    std::erase_if(hinweise_, [](const Hinweis& h) { return h.time <= 0.0; });
    // Repeated here because view size and safe area are read fresh and have no change signal
    // connected to this class.
    _layout();
    queue_redraw();
}

bool HUD::unhandled_input(const engine::InputEvent& event) {
    // Key repeats are ignored, so holding the space key takes one picture and not a series.
    if (event.type != engine::InputEvent::Type::Key || !event.pressed || event.echo ||
        event.key != kSpaceKey) {
        return false;
    }
    shutter_pressed.emit();
    // Reports the key as used.
    return true;
}

engine::Vec2 HUD::view_size() const {
    // Before the first layout the control has no size yet; the interface's view, or failing that
    // the window scale, stands in for it.
    if (size().x > 0.0 && size().y > 0.0) {
        return size();
    }
    if (const engine::Gui* gui = engine::Gui::of(this)) {
        return gui->view_size();
    }
    return engine::ViewScale().view_size();
}

engine::Vec2 HUD::world_to_view(engine::Vec2 world) const {
    const engine::SceneTree* tree = get_tree();
    const engine::Camera2D* camera =
        tree != nullptr ? engine::Camera2D::current_in(*tree, nullptr) : nullptr;
    // Without a tree or a current camera the world point is passed on unchanged.
    return camera != nullptr ? camera->canvas_transform().xform(world) : world;
}

// --- text ----------------------------------------------------------------------

const engine::TextLayout* HUD::gesetzt(const std::string& text, int size) const {
    if (!font_ || text.empty()) {
        return nullptr;
    }
    // The size is part of the key, because the same text may be set at several sizes.
    TextKey key{text, size};
    if (auto it = texte_.find(key); it != texte_.end()) {
        return &it->second;
    }
    // A text from the previous frame is moved over instead of being laid out again. The emptied
    // entry left behind is not read any more, since texte_ is searched first.
    if (auto old = texte_alt_.find(key); old != texte_alt_.end()) {
        return &texte_.emplace(std::move(key), std::move(old->second)).first->second;
    }
    engine::LayoutOptions options;
    options.size = size;
    options.direction = engine::TextDirection::Ltr;
    // The returned pointer refers into the cache, which draw() empties in turn; use it at once and
    // do not store it.
    return &texte_.emplace(std::move(key), font_->layout(text, options)).first->second;
}

float HUD::text_width(const std::string& text, int size) const {
    const engine::TextLayout* layout = gesetzt(text, size);
    // Empty text or a missing font counts as width 0, so layouts still work out.
    return layout != nullptr ? layout->width : 0.0f;
}

void HUD::draw_text(engine::DrawList& list, const std::string& text, engine::Vec2 baseline_left,
                    int size, const engine::Color& color) const {
    if (const engine::TextLayout* layout = gesetzt(text, size)) {
        list.draw_text(*layout, baseline_left, engine::TextStyle{color});
    }
}

// --- drawing -----------------------------------------------------------------

void HUD::draw(engine::DrawList& list) {
    // Texts not drawn in this frame are dropped at the next.
    std::swap(texte_alt_, texte_);
    // The swap and the clear must come first. Texts measured by _layout() since the last draw move
    // to texte_alt_ this way and are picked up again from there while drawing.
    texte_.clear();
    // Later calls paint over earlier ones, so the cards come last and stay readable above the
    // frame and the hints.
    draw_frame(list);
    draw_oxygen(list);
    _draw_missions(list);
    draw_plaque(list);
    _draw_hint_arrows(list);
    if (example_hint_) {
        draw_example(list);
    }
    _draw_karten(list);
}

void HUD::draw_frame(engine::DrawList& list) const {
    const engine::Rect2 f = frame_rect();
    const double x = f.position.x, y = f.position.y, w = f.size.x, h = f.size.y;
    if (w <= 0.0 || h <= 0.0) {
        return;
    }
    // Radius and corner legs shrink with a small frame. At 600 x 400 they reach their limits of 24
    // and 56; at 100 x 100 they are 18 and 16.
    const double r = std::min(24.0, 0.18 * std::min(w, h));
    const double leg = std::min(0.16 * std::min(w, h), 56.0);
    using engine::Vec2;
    // Each edge stops one radius short of the corners, leaving that part to the arcs below.
    const std::vector<std::pair<Vec2, Vec2>> edges = {
        {{x + r, y}, {x + w - r, y}},
        {{x + w, y + r}, {x + w, y + h - r}},
        {{x + w - r, y + h}, {x + r, y + h}},
        {{x, y + h - r}, {x, y + r}},
    };
    // The dark seam goes under all four edges before the light line, so the frame stands out on
    // bright and dark water alike. Both passes use the same dash length, which keeps the dashes on
    // top of each other.
    for (const auto& [from, to] : edges) {
        list.draw_dashed_line(from, to, kSeam, 5.5, 13.0);
    }
    for (const auto& [from, to] : edges) {
        list.draw_dashed_line(from, to, kLine, 3.0, 13.0);
    }
    struct Corner {
        Vec2 centre;
        double start;
        Vec2 end_a, leg_a;  // arc's first end and its leg's far end
        Vec2 end_b, leg_b;
    };
    // Clockwise from the top left. Angles grow clockwise because y points down: the first arc
    // starts at pi, the left side, and a quarter turn later ends at the top. end_a is where the
    // arc starts and end_b where it stops; each leg runs on from there along its edge.
    const Corner corners[] = {
        {{x + r, y + r},
         std::numbers::pi,
         {x, y + r},
         {x, y + r + leg},
         {x + r, y},
         {x + r + leg, y}},
        {{x + w - r, y + r},
         1.5 * std::numbers::pi,
         {x + w - r, y},
         {x + w - r - leg, y},
         {x + w, y + r},
         {x + w, y + r + leg}},
        {{x + w - r, y + h - r},
         0.0,
         {x + w, y + h - r},
         {x + w, y + h - r - leg},
         {x + w - r, y + h},
         {x + w - r - leg, y + h}},
        {{x + r, y + h - r},
         0.5 * std::numbers::pi,
         {x + r, y + h},
         {x + r + leg, y + h},
         {x, y + h - r},
         {x, y + h - r - leg}},
    };
    // Colour is the outer loop, so no seam covers brass already drawn. Widths 9 and 5 leave a dark
    // rim of 2 px on either side.
    for (const auto& [color, width] : {std::pair{kSeam, 9.0}, std::pair{kBrass, 5.0}}) {
        for (const Corner& c : corners) {
            list.draw_arc(c.centre, r, c.start, c.start + 0.5 * std::numbers::pi, 12, color, width);
            list.draw_line(c.end_a, c.leg_a, color, width);
            list.draw_line(c.end_b, c.leg_b, color, width);
        }
    }
}

void HUD::draw_oxygen(engine::DrawList& list) const {
    const double q = ratio_;
    if (!oxygen_picture_) {
        list.draw_rect({21, 21, 256, 26}, {0, 0, 0, 0.3f});
        // An empty tank draws no fill at all, just the dark background.
        if (q > 0.0) {
            list.draw_rect({24, 24, 250 * q, 20}, HudRegeln::plain_bar_color(q));
        }
        return;
    }
    const engine::Rect2 bar = oxygen_bar_rect();
    const double s = 320.0 / oxygen_picture_->width();
    list.draw_texture_rect(oxygen_picture_, bar);
    // FASSUNG, the rim around the glass, is given in pixels of the picture and so has to be scaled
    // like the picture itself.
    const engine::Rect2 glass = bar.grow(-FASSUNG * s);
    // The picture shows a full tank; the used part is covered from here to the right end. With a
    // glass 300 px wide and q = 0.4, the cover is 180 px.
    const double fill_end = glass.position.x + glass.size.x * q;
    const engine::Color tint = HudRegeln::warn_tint(q, time_);
    // The warning colour lies on the part that is still filled, and a transparent tint means no
    // warning.
    if (tint.a > 0.0f && q > 0.001) {
        list.draw_rect({glass.position, {fill_end - glass.position.x, glass.size.y}}, tint);
    }
    if (q < 0.999) {
        const double corner = std::round(GLAS_ECKE * s);
        // The cover's left side is normally a straight cut through the glass. Nearly empty, it
        // reaches the glass's rounded left end and needs round corners there too.
        const double left = q < 0.02 ? corner : 0.0;
        const engine::Rect2 empty{fill_end, glass.position.y, glass.end().x - fill_end,
                                  glass.size.y};
        list.draw_rounded_rect(empty, {left, corner, corner, left}, {0.03f, 0.12f, 0.19f, 0.92f});
    }
}

void HUD::_draw_zettel(engine::DrawList& list, const engine::Rect2& r) const {
    const auto radii = engine::CornerRadii::all(16);
    // Shadow, paper, border, in this order, as each lies on the one before.
    list.draw_shadow(r, radii, {0.03f, 0.1f, 0.14f, 0.28f}, 8, {0, 3});
    list.draw_rounded_rect(r, radii, ZETTEL);
    list.draw_rounded_border(r, radii, engine::SideWidths::all(2), ZETTEL_RAND);
}

// --- layout --------------------------------------------------------------

void HUD::_layout() {
    // Also sets board_bottom_, below which the cards are stacked.
    _layout_missions();
    _layout_plaque();
}

void HUD::_layout_missions() {
    const double top = _tafel_oben();
    engine::Button* tap = board_tap_.get();
    // Rows are rebuilt and thumbnails hidden on each pass; the open branch below shows again what
    // belongs there. An empty or folded board therefore shows no pictures.
    tafel_.clear();
    for (auto& row : bilder_) {
        for (auto& thumb : row) {
            if (CodexThumb* t = thumb.get()) {
                t->hide();
            }
        }
    }
    if (missions_.empty()) {
        // With no board, the cards move up to where it would begin.
        board_bottom_ = top;
        board_rect_ = {};
        if (tap != nullptr) {
            tap->hide();
        }
        return;
    }
    if (!board_open_) {
        int open = 0;
        for (const auto& m : missions_) {
            // A mission without a "done" entry counts as open.
            open += engine::as_bool(engine::member(m, "done"), false) ? 0 : 1;
        }
        std::string text = engine::tr("UI_MISSIONS_SHORT", {{"count", open}});
        // The 54 px beside the text hold its left margin of 14 and the triangle. A text 120 wide
        // gives a slip 174 wide: the text ends at 134, and the triangle spans 144 to 160.
        board_rect_ = {RAND_ECKE, top, text_width(text, kTafelSchrift) + 54.0, 44.0};
        tafel_.push_back({std::move(text), {}, {RAND_ECKE + 14.0, top + 31.0}, ZETTEL_SCHRIFT});
    } else {
        bool any_picture = false;
        for (const auto& row : bilder_) {
            // A picture in one row raises the height of all rows, so the spacing stays even.
            any_picture = any_picture || !row.empty();
        }
        const double row_h = any_picture ? 46.0 : 32.0;
        double width = 110.0;
        for (std::size_t i = 0; i < missions_.size(); ++i) {
            const bool done = engine::as_bool(engine::member(missions_[i], "done"), false);
            const double row_top = top + 14.0 + static_cast<double>(i) * row_h;
            // The row's middle plus 7.8 px puts the text visually in the centre. With top 86 and
            // 46 px rows, the first row starts at 100, its baseline is 130.8 and its pictures
            // start at 103.
            const double baseline = top + 14.0 + row_h * (static_cast<double>(i) + 0.5) + 7.8;
            // Asked per row, because a cut-out may touch some rows and not others.
            double x = RAND_ECKE + 14.0 + _einzug(row_top, row_top + row_h, 34.0);
            const engine::Vec2 dot{x + 5.0, baseline - 7.0};
            x += 20.0;
            if (i < bilder_.size()) {
                for (auto& thumb : bilder_[i]) {
                    if (CodexThumb* t = thumb.get()) {
                        t->set_position({x, baseline - 27.8});
                        t->set_modulate({1, 1, 1, done ? 0.55f : 1.0f});
                        t->show();
                    }
                    // Advances even if the thumbnail is gone, so the text keeps its place.
                    x += 66.0;
                }
            }
            std::string text = i < zeilen_.size() ? zeilen_[i] : std::string();
            // The widest row decides, including its indent, pictures and a right margin of 20; 110
            // is the least.
            width = std::max(width, x - RAND_ECKE + text_width(text, kTafelSchrift) + 20.0);
            tafel_.push_back(
                {std::move(text), dot, {x, baseline}, done ? ZETTEL_ERLEDIGT : ZETTEL_SCHRIFT});
        }
        // The 28 px are the margins of 14 above and below: three rows of 46 give a height of 166.
        board_rect_ = {RAND_ECKE, top, width, missions_.size() * row_h + 28.0};
    }
    board_bottom_ = board_rect_.end().y;
    if (tap != nullptr) {
        // The tap area is set to the painted slip on each pass, so the two cannot drift apart.
        tap->set_position(board_rect_.position);
        tap->set_size(board_rect_.size);
        tap->show();
    }
}

void HUD::_layout_plaque() {
    if (!plaque_picture_ || plaque_picture_->width() <= 0) {
        // An empty rectangle tells draw_plaque() to write the points as plain text.
        plaque_rect_ = {};
        return;
    }
    const double w = 230.0;
    const double h = plaque_picture_->height() * w / plaque_picture_->width();
    plaque_rect_ = {view_size().x - _rechts_oben() - w, safe(&SafeArea::oben) + 4.0, w, h};
    if (engine::Button* surface = surface_.get()) {
        // The button's right edge ends 288 px before the plaque's right edge, which is the
        // plaque's 230 px and a gap of 58. With the plaque ending at 1256, a 60 px button goes to
        // 908.
        const double want = plaque_rect_.end().x - 288.0 - surface->size().x;
        // Half a pixel of tolerance avoids setting the same position again in every frame.
        if (std::abs(surface->position().x - want) > 0.5) {
            surface->set_position({want, surface->position().y});
        }
    }
}

// --- drawing, from the layout ------------------------------------------------

void HUD::_draw_missions(engine::DrawList& list) const {
    if (tafel_.empty()) {
        return;
    }
    _draw_zettel(list, board_rect_);
    // A folded board has exactly one entry in tafel_, its summary line, and gets a downward
    // triangle instead of a dot.
    if (!board_open_) {
        draw_text(list, tafel_.front().text, tafel_.front().text_at, kTafelSchrift, ZETTEL_SCHRIFT);
        const engine::Vec2 mark{board_rect_.end().x - 22.0, board_rect_.position.y + 22.0};
        list.draw_polygon(
            {mark + engine::Vec2{-8, -4}, mark + engine::Vec2{8, -4}, mark + engine::Vec2{0, 6}},
            ZETTEL_RAND.darkened(0.15f));
        return;
    }
    for (const TafelZeile& row : tafel_) {
        list.draw_circle(row.dot, 5.0, row.farbe);
        draw_text(list, row.text, row.text_at, kTafelSchrift, row.farbe);
    }
}

void HUD::draw_plaque(engine::DrawList& list) const {
    if (!plaque_rect_.has_area()) {
        const std::string text = engine::tr("UI_POINTS", {{"points", points_}});
        const double w = text_width(text, 46);
        // Anchored at the right, so a growing number extends to the left and stays on the screen.
        draw_text(list, text, {view_size().x - 24.0 - w, 46.0}, 46,
                  engine::Color::from_hex("#ffe9a8"));
        return;
    }
    list.draw_texture_rect(plaque_picture_, plaque_rect_);
    const std::string number = std::to_string(points_);
    const double number_w = text_width(number, 38);
    draw_text(list, number,
              {plaque_rect_.position.x + 0.73 * plaque_rect_.size.x - number_w * 0.5,
               plaque_rect_.center().y + 13.0},
              38, {0.28f, 0.16f, 0.06f, 1.0f});
}

void HUD::_draw_hint_arrows(engine::DrawList& list) const {
    const engine::Vec2 view = view_size();
    for (const Hinweis& h : hinweise_) {
        const engine::Vec2 p = world_to_view(h.world);
        const double rest = std::clamp(h.time / HudRegeln::HINWEIS_DAUER, 0.0, 1.0);
        // Turns the remaining time into progress: 0 when the hint appears, 1 when it runs out.
        const double t = 1.0 - rest;
        const double a = HudRegeln::hinweis_alpha(h.time);
        const engine::Vec2 spot = HudRegeln::hinweis_ort(view, p);
        // This one type gets lilac bubbles; other types stay white.
        _hinweis_blasen(list, spot, t, a, h.type == "musikwechsel");
        if (HudRegeln::hinweis_aussen(view, p)) {
            const engine::Vec2 d = p - spot;
            const double len = d.length();
            // The arrow needs a direction of length 1. If target and spot coincide there is none,
            // and it points right instead of dividing by zero.
            _hinweis_pfeil(list, spot, len > 0.0 ? d / len : engine::Vec2{1, 0}, a);
        }
    }
}

void HUD::draw_example(engine::DrawList& list) const {
    const engine::Vec2 spot{view_size().x - 190.0, 0.4 * view_size().y};
    // Repeats about every 2.9 seconds, since 0.35 times the time wraps at 1.
    _hinweis_blasen(list, spot, std::fmod(0.35 * time_, 1.0), 1.0, false);
    _hinweis_pfeil(list, spot, {1, 0}, 1.0);
}

void HUD::_hinweis_blasen(engine::DrawList& list, engine::Vec2 s, double t, double a,
                          bool lila) const {
    if (a <= 0.0) {
        return;
    }
    const engine::Color color =
        lila ? engine::Color{0.93f, 0.85f, 1.0f, 1.0f} : engine::Color{1, 1, 1, 1};
    const double pulse = 0.8 + 0.2 * std::sin(6.0 * time_);
    const auto at = [](const engine::Color& c, double alpha) {
        return c.with_alpha(static_cast<float>(alpha));
    };
    // Five circles with radii from 70 down to 22 overlap, so the faint glow adds up toward the
    // middle.
    for (int i = 0; i < 5; ++i) {
        list.draw_circle(s + engine::Vec2{0, -20}, (70.0 - 12.0 * i) * pulse, at(kGlow, 0.07 * a));
    }
    const int sparkle_step = static_cast<int>(std::trunc(12.0 * t));
    for (int i = 0; i < 16; ++i) {
        // Position and size follow from the index and t alone, so no bubble state is stored.
        // Sixteenths spread the bubbles along the climb from 34 below the spot to 86 above it.
        const double phase = std::fmod(1.4 * t + i / 16.0, 1.0);
        const double x = 20.0 * std::sin(2.3 * i + 5.0 * t) + 14.0 * ((i % 3) - 1);
        const engine::Vec2 c = s + engine::Vec2{x, 34.0 - 120.0 * phase};
        const double r = 5.0 + 2.4 * (i % 4);
        // Fades in the upper part of the climb: at phase 0.95 it is down to 0.08 of the full
        // strength, so the jump back to the bottom is not seen.
        const double b = a * std::min(1.0, 1.6 * (1.0 - phase));
        list.draw_circle(c, r, at(color, 0.3 * b));
        list.draw_arc(c, r, 0.0, 2.0 * std::numbers::pi, 16, at(color, b), 2.4);
        list.draw_circle(c + engine::Vec2{-0.35 * r, -0.35 * r}, std::max(1.6, 0.28 * r),
                         at({1, 1, 1, 1}, b));
        // Each fourth bubble has a sparkle, and the choice moves on with t: at step 0 bubbles 0,
        // 4, 8 and 12, at step 1 bubbles 3, 7, 11 and 15.
        if ((i + sparkle_step) % 4 == 0) {
            const engine::Vec2 m = c + engine::Vec2{r + 6.0, 0};
            const double half = 6.0 + 0.3 * r;
            list.draw_line(m - engine::Vec2{half, 0}, m + engine::Vec2{half, 0}, at(kGlow, b), 2.0);
            list.draw_line(m - engine::Vec2{0, half}, m + engine::Vec2{0, half}, at(kGlow, b), 2.0);
        }
    }
}

void HUD::_hinweis_pfeil(engine::DrawList& list, engine::Vec2 s, engine::Vec2 d, double a) const {
    if (a <= 0.0) {
        return;
    }
    // Sideways direction for the two wings; d has to be of length 1 for the sizes to hold.
    const engine::Vec2 q = d.rotated(0.5 * std::numbers::pi);
    const double pulse = 1.0 + 0.15 * std::sin(9.0 * time_);
    const engine::Vec2 base = s + d * 26.0;
    const engine::Vec2 tip = base + d * (52.0 * pulse);
    // Four points with a notch 12 px in front of the base give the arrow its swallowtail. The tip
    // pulses around 78 px from the spot.
    const std::vector<engine::Vec2> head = {tip, base + q * (28.0 * pulse), base + d * 12.0,
                                            base - q * (28.0 * pulse)};
    const auto alpha = static_cast<float>(a);
    list.draw_polygon(head, {1.0f, 0.82f, 0.25f, alpha});
    list.draw_polyline(head, {0.42f, 0.24f, 0.02f, alpha}, 3.0, true);
}

void HUD::_draw_karten(engine::DrawList& list) const {
    const double max_w = 0.42 * view_size().x;
    // Cards stack downward, oldest first, and move up when one above them runs out.
    double y = board_bottom_ + 12.0;
    for (const Karte& k : karten_) {
        double w = text_width(k.titel, 28);
        for (const auto& line : k.zeilen) {
            w = std::max(w, static_cast<double>(text_width(line, 24)));
        }
        // The 44 px are padding around the widest line; the limit is 42 % of the view. The indent
        // is added later and does not count toward it.
        w = std::min(w + 44.0, max_w);
        const double h = 44.0 + 30.0 * static_cast<double>(k.zeilen.size());
        const auto o = static_cast<float>(HudRegeln::karte_deckkraft(k.zeit));
        const double indent = _einzug(y, y + h, 40.0);
        const engine::Rect2 box{RAND_ECKE, y, w + indent, h};
        const auto radii = engine::CornerRadii::all(14);
        list.draw_rounded_rect(box, radii, {0.03f, 0.13f, 0.2f, 0.86f * o});
        list.draw_rounded_border(box, radii, {6, 0, 0, 0}, k.farbe.with_alpha(o));
        // Text moves in with the box's extra width, so it clears a cut-out while the coloured bar
        // stays at the left edge.
        const double x = 40.0 + indent;
        draw_text(list, k.titel, {x, y + 34.0}, 28, k.farbe.with_alpha(o));
        for (std::size_t i = 0; i < k.zeilen.size(); ++i) {
            draw_text(list, k.zeilen[i], {x, y + 34.0 + 30.0 * static_cast<double>(i + 1)}, 24,
                      {0.92f, 0.97f, 1.0f, o});
        }
        y += h + 10.0;
    }
}

}  // namespace glimmaro
