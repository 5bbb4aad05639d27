/*
 * Runs one dive from building the level to booking its result. Entering the tree looks up the
 * chosen world and builds scenery, diver, camera, HUD, spawn director and mission trackers, in an
 * order where later parts use earlier ones. While dive_active_ is set, the frame loop drains
 * oxygen and moves the camera, and the shutter leads through photo evaluation to points, missions
 * and cards. Empty oxygen, a confirmed wish to surface and the last picture all lead to
 * _finish_dive, which clears dive_active_ and hands the collected totals to TauchEnde.
 */
#include "gameplay/world/DiveScene.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>

#include "content/ContentDB.h"
#include "content/FishSpecies.h"
#include "content/Rarity.h"
#include "core/AudioDirector.h"
#include "core/Auswertung.h"
#include "core/EventBus.h"
#include "core/GameState.h"
#include "core/Leistung.h"
#include "core/Registry.h"
#include "core/SaveSystem.h"
#include "core/SceneRouter.h"
#include "engine/core/SceneTree.h"
#include "engine/gui/Gui.h"
#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "engine/io/Translations.h"
#include "engine/os/SystemClock.h"
#include "engine/physics/PhysicsSpace.h"
#include "engine/render/Camera2D.h"
#include "engine/render/CanvasLayer.h"
#include "gameplay/camera/PhotoCapture.h"
#include "gameplay/diver/Diver.h"
#include "gameplay/fish/Fish.h"
#include "gameplay/fish/SpawnDirector.h"
#include "gameplay/world/DiveWorld.h"
#include "gameplay/world/Schnappschuss.h"
#include "gameplay/world/TauchEnde.h"
#include "gameplay/world/WorldLayout.h"
#include "progression/FotoAlbum.h"
#include "progression/Ganzzahl.h"
#include "progression/PhotoGrade.h"
#include "ui/BoosterZaehler.h"
#include "ui/PauseHalter.h"
#include "ui/TauchPause.h"
#include "ui/dive/HUD.h"

namespace glimmaro {

using engine::Value;
using engine::Vec2;

namespace {

constexpr int kHudLayer = 10;

AudioDirector* audio() {
    return Registry::get<AudioDirector>();
}

// Does nothing when no AudioDirector is registered, so callers need no check of their own.
void ton(const std::string& name, float pitch = 1.0f, float db = 0.0f) {
    if (auto* a = audio())
        a->spiele_ton(name, pitch, db);
}

const Value& member(const Value& v, const char* key) {
    return engine::member(v, key);
}

// Local time without a zone offset. A four-digit year gives 19 characters, which fits the buffer
// with its terminator.
std::string iso_jetzt() {
    const engine::LocalTime t = engine::SystemClock().local_time();
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", t.date.year, t.date.month,
                  t.date.day, t.hour, t.minute, t.second);
    return text;
}

}  // namespace

DiveScene::DiveScene() : engine::Node2D(kName) {}

DiveScene::~DiveScene() = default;

int DiveScene::film_menge(std::int64_t camera_level) {
    // Levels below 1 count as 1, so the amount does not fall under FILM_GRUNDMENGE. Level 3 gives
    // FILM_GRUNDMENGE + 2 * FILM_JE_KAMERASTUFE, and the upper limit keeps a huge saved level from
    // overflowing the sum.
    const std::int64_t level = std::clamp<std::int64_t>(camera_level, 1, 1000);
    return static_cast<int>(FILM_GRUNDMENGE + FILM_JE_KAMERASTUFE * (level - 1));
}

HUD* DiveScene::hud() const {
    return hud_.get();
}
Diver* DiveScene::diver() const {
    return diver_.get();
}
engine::Camera2D* DiveScene::camera() const {
    return camera_.get();
}
SpawnDirector* DiveScene::director() const {
    return director_.get();
}
DiveWorld* DiveScene::welt() const {
    return welt_.get();
}
TauchPause* DiveScene::pause_window() const {
    return pause_.get();
}
Schnappschuss* DiveScene::schnappschuss() const {
    return schnappschuss_.get();
}

// ---- build --------------------------------------------------------------

void DiveScene::enter_tree() {
    // world_ doubles as the mark that the scene is built, so entering the tree again does not
    // build a second time. ended_ stops another attempt after an unknown world, where world_ stays
    // null.
    if (!world_ && !ended_)
        _build();
}

void DiveScene::_build() {
    rng_.seed(engine::Rng::random_seed());
    GameState* state = Registry::get<GameState>();
    const ContentDB* content = Registry::get<ContentDB>();
    world_id_ = state ? state->current_world_id : "";
    world_ = content ? content->world(world_id_) : nullptr;
    if (!world_) {
        engine::log_error("Unbekannte Welt '" + world_id_ + "' — zurueck ins Menue.");
        ended_ = true;
        if (auto* router = Registry::get<SceneRouter>())
            router->go_to_main_menu();
        return;
    }
    biome_ = content->biome(world_->biome);
    // Replaces a missing biome entry with an empty object, so DiveWorld is handed an object in
    // either case.
    if (!biome_.is_object())
        biome_ = Value::object();

    // The world keeps the level's own generator (seeded from the level id)
    // and the dive's, which the dive seeds at random.
    auto* welt = add_child(std::make_unique<DiveWorld>(world_, biome_, content, rng_.randi()));
    welt_ = engine::ObjectRef<DiveWorld>(welt);
    bounds_voll_ = welt->bounds_voll();
    bounds_ = welt->bounds();
    welt->build_water();
    welt->build_layers();
    welt->populate_scenery();
    diver_ = engine::ObjectRef<Diver>(welt->build_diver());
    // The camera has to come after the diver and bounds_: its start position is taken from the one
    // and its limits from the other.
    _build_camera();
    welt->build_farbfilter();
    _build_hud();

    if (state) {
        futter_art_ = state->booster_vorgemerkt;
        booster_ = state->booster_einloesen();
    }
    // A factor of 1 or less means no booster is at work. Clearing the kind here makes the start
    // report say "keins" and leaves the kind empty in the data booked at the end.
    if (booster_ <= 1.0)
        futter_art_.clear();
    if (auto* auswertung = Registry::get<Auswertung>())
        auswertung->melden(
            "tauchgang_start",
            Value{{"welt", world_id_}, {"futter", futter_art_.empty() ? "keins" : futter_art_}});

    // booster_ must be settled by now because the director gets a copy of it. The call also
    // dereferences welt_ and camera_, so both have to exist.
    _build_director();
    // The callback looks up scene and HUD anew on each call and answers with no rectangle once
    // either is gone, so it may outlive them.
    engine::ObjectRef<DiveScene> self(this);
    welt->apply_modifiers(diver_.get(), [self]() -> std::optional<engine::Rect2> {
        if (HUD* hud = self ? self->hud_.get() : nullptr)
            return hud->frame_rect();
        return std::nullopt;
    });
    if (booster_ > 1.0)
        hud_->show_toast(
            engine::tr("UI_BOOSTER_ACTIVE", {{"faktor", BoosterZaehler::faktor_text(booster_)}}));
    Leistung::messen_lassen(*this);
    if (auto* a = audio()) {
        a->spiele_musik("biom_" + world_->biome);
        a->starte_atmo("wasser");
        a->spiele_ton("eintauchen");
    }
    _setup_trackers();

    oxygen_ = world_->dive_seconds;
    film_gesamt_ = film_menge(_camera_level());
    film_uebrig_ = film_gesamt_;
    hud_->set_film(film_uebrig_, film_gesamt_);
    if (auto* album = Registry::get<FotoAlbum>())
        album->tauchgang_beginnt();
    schnappschuss_ = engine::ObjectRef<Schnappschuss>(add_child<Schnappschuss>());
    // Set after HUD, director and trackers are in place: the frame loop and the shutter use hud_
    // and world_ without testing them and rely on this flag.
    dive_active_ = true;
    if (auto* bus = Registry::get<EventBus>()) {
        bus->fish_spawned.connect(this, [this](engine::Node* fish) { _on_fish_spawned(fish); });
        bus->fish_despawned.connect(this, [this](engine::Node* fish) { _on_fish_despawned(fish); });
        bus->dive_started.emit(world_id_);
    }
}

void DiveScene::_build_camera() {
    auto* camera = add_child<engine::Camera2D>("Kamera");
    camera->set_position_smoothing_enabled(true);
    camera->set_position_smoothing_speed(KAMERA_GLAETTUNG);
    camera->set_limit_smoothing_enabled(true);
    // The limits are whole numbers, cut towards zero: 2999.6 becomes 2999 and -0.6 becomes 0.
    camera->set_limits(static_cast<int>(std::trunc(bounds_.position.x)),
                       static_cast<int>(std::trunc(bounds_.position.y)),
                       static_cast<int>(std::trunc(bounds_.end().x)),
                       static_cast<int>(std::trunc(bounds_.end().y)));
    camera->make_current();
    // The target is set before the smoothing is reset, so the dive opens on the diver and not with
    // a glide towards them.
    camera->set_position(kamera_ziel());
    camera->reset_smoothing();
    camera_ = engine::ObjectRef<engine::Camera2D>(camera);
    if (welt_)
        welt_->set_camera(camera);
}

std::int64_t DiveScene::_camera_level() const {
    GameState* state = Registry::get<GameState>();
    if (!state)
        return 1;
    return engine::as_int(member(member(state->daten(), "equipment"), "camera_level"), 1);
}

double DiveScene::_lens_frame_bonus() const {
    GameState* state = Registry::get<GameState>();
    const ContentDB* content = Registry::get<ContentDB>();
    if (!state || !content)
        return 0.0;
    const std::string lens =
        engine::as_text(member(member(state->daten(), "equipment"), "lens"), "keins");
    // The list may come bare or wrapped in an object under "entries". lenses has to stay a local
    // value because entries refers into it. A lens id that matches no entry gives a bonus of 0.
    Value lenses = content->equipment("lenses");
    const Value& entries = lenses.is_object() ? member(lenses, "entries") : lenses;
    for (const auto& entry : engine::as_list(entries))
        if (engine::as_text(member(entry, "id")) == lens)
            return engine::as_real(member(entry, "frame_bonus"), 0.0);
    return 0.0;
}

void DiveScene::_build_hud() {
    auto made = std::make_unique<HUD>();
    // Level and bonus are filled in before the HUD is added to the layer, so they are there when
    // it enters the tree. The range matches the one in film_menge.
    made->camera_level = static_cast<int>(std::clamp<std::int64_t>(_camera_level(), 1, 1000));
    made->lens_bonus = _lens_frame_bonus();
    auto* layer = add_child<engine::CanvasLayer>("HUD", kHudLayer);
    HUD* hud = layer->add_child(std::move(made));
    hud_ = engine::ObjectRef<HUD>(hud);
    hud->shutter_pressed.connect(this, [this] { _on_shutter(); });
    hud->surface_requested.connect(this, [this] { _auftauchen_fragen(); });
}

void DiveScene::_build_director() {
    auto* director = add_child<SpawnDirector>();
    director_ = engine::ObjectRef<SpawnDirector>(director);
    director->configure_from(*welt_, *camera_);
    director->booster = booster_;
    // The world can raise shyness but not lower it: a missing "scheu" or a value of 0.5 gives 1,
    // while 1.4 stays 1.4. This and the booster are set before begin_dive starts the director.
    director->shyness = std::max(1.0, engine::as_real(member(world_->modifiers, "scheu"), 1.0));
    director->begin_dive();
}

void DiveScene::_setup_trackers() {
    GameState* state = Registry::get<GameState>();
    if (!state)
        return;
    missions_.setup(state->auftraege(world_id_), state->missions_done(world_id_));
    // Daily and weekly missions also take a saved state, since their progress is stored after each
    // photo in _credit_missions. Level missions get just the list and what is done.
    tagesauftraege_.setup(state->zeitauftraege("tag"), state->zeitauftrag_erledigt("tag"),
                          state->zeitauftrag_stand("tag"));
    wochenauftraege_.setup(state->zeitauftraege("woche"), state->zeitauftrag_erledigt("woche"),
                           state->zeitauftrag_stand("woche"));
    tafel_ = _tafel();
    hud_->set_missions(tafel_);
}

Value DiveScene::_tafel() const {
    Value board = Value::array();
    const Value level = missions_.noch_offen();
    for (const auto& m : engine::as_list(level))
        board.push_back(m);
    auto add = [&](const MissionTracker& tracker, const char* label) {
        const Value open = tracker.noch_offen();
        for (const auto& m : engine::as_list(open)) {
            // Timed missions reach the board when they are tied to an area and can be done in this
            // world. The others still count in their tracker; they are merely not shown. The label
            // goes on a copy, so the tracker's own entries stay unmarked.
            if (!MissionTracker::gebietsgebunden(m) || !MissionTracker::schaffbar(m, world_.get()))
                continue;
            Value copy = m;
            copy["tafel"] = label;
            board.push_back(std::move(copy));
        }
    };
    add(tagesauftraege_, "UI_TAFEL_HEUTE");
    add(wochenauftraege_, "UI_TAFEL_WOCHE");
    return board;
}

// ---- sightings ------------------------------------------------------------

void DiveScene::_on_fish_spawned(engine::Node* node) {
    // The cast gives null for a node that is not a Fish, which is then ignored. Common species
    // ("haeufig") leave here too, so sightings are recorded for the rarer ones.
    auto* fish = dynamic_cast<Fish*>(node);
    if (!fish || !fish->species || fish->species->rarity == "haeufig")
        return;
    if (auto* state = Registry::get<GameState>())
        state->record_sighting(fish->species->id, world_id_);
    if (fish->species->rarity == "phantom") {
        phantoms_.push_back(fish->ref());
        if (auto* a = audio())
            a->spiele_musik("phantom");
    }
}

void DiveScene::_on_fish_despawned(engine::Node* node) {
    const auto gone = [node](const engine::ObjectRef<engine::Node>& p) {
        return !p || p.get() == node;
    };
    // Without this return, any ordinary fish leaving would find phantoms_ empty and start the
    // biome music again. References that have died count as gone as well.
    if (!node || std::none_of(phantoms_.begin(), phantoms_.end(), gone))
        return;
    std::erase_if(phantoms_, gone);
    // With two phantoms about, the first to leave changes nothing; the second empties the list and
    // brings the biome music back. After the dive has ended the music is left alone.
    if (phantoms_.empty() && dive_active_)
        if (auto* a = audio())
            a->spiele_musik("biom_" + world_->biome);
}

// ---- frame loop -------------------------------------------------------------

Vec2 DiveScene::kamera_ziel() const {
    // Without a diver the middle of the bounds stands in. Positive y points down, so the view aims
    // below the diver by KAMERA_TIEFER.
    const Vec2 at = diver_ ? diver_->global_position() : bounds_.center();
    return at + Vec2{0, KAMERA_TIEFER};
}

void DiveScene::process(double delta) {
    // Frames are counted whether or not the dive is active, so the log also covers time after its
    // end.
    _log_frame(delta);
    if (dive_active_)
        _frame_loop(delta);
}

void DiveScene::_frame_loop(double delta) {
    // The stick reads pointer positions in view units of the window as it is now.
    if (Diver* diver = diver_.get())
        if (const engine::Gui* gui = engine::Gui::of(this))
            diver->view_scale = gui->view_scale();
    engine::Camera2D* camera = camera_.get();
    const Vec2 ziel = kamera_ziel();
    if (camera) {
        camera->set_position(ziel);
        // The smoothed view lags behind its target, and the viewfinder is shifted by that gap.
        // With the target at (500, 300) and the screen centre at (480, 300) the shift is (20, 0).
        hud_->set_sucher_versatz(ziel - camera->screen_center());
        if (welt_)
            welt_->update_parallax(camera->screen_center());
    }
    // Oxygen is counted in seconds and stops at 0: with 0.01 left and a frame of 0.016 it becomes
    // 0, not -0.006, so HUD and bus see no negative value.
    oxygen_ = std::max(0.0, oxygen_ - delta);
    hud_->set_oxygen(oxygen_, world_->dive_seconds);
    if (auto* bus = Registry::get<EventBus>())
        bus->oxygen_changed.emit(oxygen_, world_->dive_seconds);
    // warned_ limits the sound to one play, as the condition stays true for the rest of the dive.
    if (!warned_ && oxygen_ <= WARNUNG_SEKUNDEN) {
        warned_ = true;
        ton("sauerstoff_warnung");
    }
    next_breath_ -= delta;
    if (next_breath_ <= 0.0) {
        // Draws a new wait of 3.5 to 7 seconds after each breath, so the bubbles follow no fixed
        // beat. The sound also varies in pitch.
        next_breath_ = rng_.randf_range(3.5, 7.0);
        ton("blase", static_cast<float>(rng_.randf_range(0.85, 1.2)), -9.0f);
    }
    if (oxygen_ <= 0.0) {
        _toast("UI_TOAST_OXYGEN_OUT");
        _finish_dive();
    }
}

void DiveScene::_log_frame(double delta) {
    const double ms = delta * 1000.0;
    ++frames_;
    frame_ms_sum_ += ms;
    frame_ms_worst_ = std::max(frame_ms_worst_, ms);
    if (ms > 33.0)
        ++frames_slow_;
    // The fish group is counted on every 60th frame to keep the measuring cheap. fish_most_ is
    // therefore the highest of these samples, not of all frames.
    if (frames_ % 60 == 0 && get_tree())
        fish_most_ = std::max<std::int64_t>(
            fish_most_, static_cast<std::int64_t>(get_tree()->get_nodes_in_group("fish").size()));
}

void DiveScene::_write_frame_log() const {
    if (frames_ < LOG_MINDEST_BILDER)
        return;
    const double mean = frame_ms_sum_ / static_cast<double>(frames_);
    char line[512];
    // For 600 frames adding up to 10000 ms the line shows a mean of 16.7 ms and 60 frames per
    // second. The lower bound of 0.01 avoids dividing by zero when the deltas were all 0.
    std::snprintf(line, sizeof line,
                  "%s  %s  %lld Bilder · Mittel %.1f ms (%.0f Bilder/s) · %lld ueber 33 ms · "
                  "schlimmstes %.0f ms · %lld Tiere\n",
                  iso_jetzt().c_str(), world_id_.c_str(), static_cast<long long>(frames_), mean,
                  1000.0 / std::max(0.01, mean), static_cast<long long>(frames_slow_),
                  frame_ms_worst_, static_cast<long long>(fish_most_));
    // Appends, so earlier dives stay in the file. If it cannot be opened the line is dropped
    // without a message.
    std::ofstream out(engine::user_path(LOG_DATEI), std::ios::app);
    if (out)
        out << line;
}

void DiveScene::exit_tree() {
    _write_frame_log();
}

// ---- pause ----------------------------------------------------------------

void DiveScene::notification(engine::AppNotification what) {
    using engine::AppNotification;
    if (what != AppNotification::Paused && what != AppNotification::FocusOut)
        return;
    if (!mobil || !get_tree())
        return;
    // Deferred, so the window is not added in the middle of the notification. The dive may end in
    // between, which is why pausieren checks the state again; its check for an open window also
    // makes Paused followed by FocusOut open just one.
    get_tree()->call_deferred(this, [this] { pausieren(); });
}

void DiveScene::pausieren() {
    if (!dive_active_ || pause_)
        return;
    _open_pause(false);
}

void DiveScene::_auftauchen_fragen() {
    if (!dive_active_ || pause_)
        return;
    // With no film left there is nothing to lose by surfacing, so the dive ends without the
    // question.
    if (film_uebrig_ <= 0) {
        _finish_dive();
        return;
    }
    _open_pause(true);
}

void DiveScene::_open_pause(bool frage) {
    auto window = std::make_unique<TauchPause>();
    window->frage = frage;
    window->film = frage ? film_uebrig_ : 0;
    window->weiter.connect(this, [this] { _pause_beenden(); });
    window->auftauchen.connect(this, [this] {
        // The pause is released before the dive ends, so the switch to the result does not start
        // with the window still holding it.
        _pause_beenden();
        _finish_dive();
    });
    TauchPause* added = add_child(std::move(window));
    if (!added || !added->is_inside_tree())
        return;  // the scene is being torn down
    pause_ = engine::ObjectRef<TauchPause>(added);
    // The window holds the pause; leaving the tree with the scene lets it go.
    PauseHalter::halten(*added);
}

void DiveScene::_pause_beenden() {
    TauchPause* window = pause_.get();
    // Cleared before the window is released, so a second call finds nothing and returns. It also
    // lets a new pause open at once, although the old window is freed later through queue_free.
    pause_ = {};
    if (!window)
        return;
    PauseHalter::loslassen(*window);
    window->queue_free();
}

// ---- shutter ------------------------------------------------------------------

engine::Rect2 DiveScene::_frame_to_world(const engine::Rect2& frame) const {
    const engine::Camera2D* camera = camera_.get();
    if (!camera)
        return frame;
    const engine::Transform2D inverse = camera->canvas_transform().inverse();
    const Vec2 a = inverse.xform(frame.position);
    const Vec2 b = inverse.xform(frame.end());
    // The corners can swap sides under the inverse transform, so position and size are rebuilt
    // from them. Corners (30, 5) and (10, 25) give position (10, 5) and size (20, 20), not a
    // negative width.
    return engine::Rect2(Vec2{std::min(a.x, b.x), std::min(a.y, b.y)},
                         Vec2{std::abs(b.x - a.x), std::abs(b.y - a.y)});
}

void DiveScene::_on_shutter() {
    if (!dive_active_)
        return;
    if (film_uebrig_ <= 0) {
        ton("film_leer");
        _toast("UI_TOAST_FILM_LEER");
        return;
    }
    ton("ausloeser");
    const engine::Rect2 frame = hud_->frame_rect();
    std::vector<std::string> known;
    // The codex ids are gathered before _book_photo records anything, so the evaluation sees the
    // codex as it stood before this picture.
    if (auto* state = Registry::get<GameState>())
        for (const auto& [id, entry] : engine::as_dict(member(state->daten(), "codex")).items())
            known.push_back(id);
    std::vector<engine::Node*> fish;
    if (get_tree())
        fish = get_tree()->get_nodes_in_group("fish");
    const engine::PhysicsSpace space(*get_tree());
    Value result = PhotoCapture::evaluate(_frame_to_world(frame), fish, &space, known);
    // Leaves before the film is counted down, so a picture without a scored animal costs nothing.
    if (engine::as_list(member(result, "entries")).empty()) {
        _toast("UI_TOAST_NOTHING");
        return;
    }
    --film_uebrig_;
    hud_->set_film(film_uebrig_, film_gesamt_);
    // Numbers start at 1; the current result joins photos_ later, in _book_photo.
    const int nummer = static_cast<int>(photos_.size()) + 1;
    if (schnappschuss_) {
        const std::string bild =
            schnappschuss_->aufnehmen(frame, nummer, member(result, "entries"), world_id_);
        // The picture has to be noted before booking, because the result is copied into photos_
        // and sent over the bus there. An empty return leaves the key out.
        if (!bild.empty())
            result["bild"] = bild;
    }
    _book_photo(result);
}

void DiveScene::_book_photo(const Value& result) {
    GameState* state = Registry::get<GameState>();
    const ContentDB* content = Registry::get<ContentDB>();
    const Value& entries = engine::as_list(member(result, "entries"));
    for (const auto& entry : entries) {
        const std::string id = engine::as_text(member(entry, "fish_id"));
        if (state->record_photo(id, engine::as_real(member(entry, "quality")), world_id_))
            newly_discovered_.push_back(id);
        const auto species = content ? content->fish(id) : nullptr;
        if (species && species->rarity == "phantom") {
            const int paid = state->award_prisma_for_phantom(id);
            if (paid > 0) {
                prisma_earned_ += paid;
                hud_->show_toast(engine::tr("UI_PRISMA_LINE", {{"count", paid}}));
            }
        }
    }
    total_points_ = Ganzzahl::summe(total_points_, engine::as_int(member(result, "total_points")));
    photos_.push_back(result);
    hud_->set_points(total_points_);
    _foto_karte(result);
    _credit_missions(result);

    // One grade sound is played per picture, for the best grade among its animals. A photo with
    // two of them sounds like the better one.
    std::string best = PhotoGrade::KEINE;
    bool first_time = false;
    for (const auto& entry : entries) {
        const std::string grade = engine::as_text(member(entry, "grade"), PhotoGrade::KEINE);
        if (PhotoGrade::is_better(grade, best))
            best = grade;
        first_time = first_time || engine::as_bool(member(entry, "first_time"));
    }
    _ton_spaeter("note_" + best, 0.18);
    if (first_time)
        _ton_spaeter("neue_art", 0.75);
    if (auto* bus = Registry::get<EventBus>())
        bus->photo_taken.emit(result);
    // The end waits a little so that the last picture's card and sounds get their time. The scene
    // may be gone when the timer fires, hence the reference check; if the dive has ended by
    // another way, _finish_dive returns at once.
    if (film_uebrig_ == 0) {
        _toast("UI_FILM_ENDE");
        engine::ObjectRef<DiveScene> self(this);
        get_tree()->create_timer(ENDE_NACH_LETZTEM_FOTO)->timeout.connect([self] {
            if (self)
                self->_finish_dive();
        });
    }
}

void DiveScene::_foto_karte(const Value& result) {
    const Value& entries = engine::as_list(member(result, "entries"));
    if (entries.empty())
        return;
    // Title, grade and the mark for a new species come from the first entry, while the points are
    // those of the whole picture.
    const Value& first = entries.front();
    const std::string id = engine::as_text(member(first, "fish_id"));
    const ContentDB* content = Registry::get<ContentDB>();
    const auto species = content ? content->fish(id) : nullptr;
    const std::string titel = species ? engine::tr(species->name_key) : id;
    const std::string grade = engine::as_text(member(first, "grade"), PhotoGrade::KEINE);
    char zeile[256];
    std::snprintf(zeile, sizeof zeile, "%s · +%lld", PhotoGrade::label(grade).c_str(),
                  static_cast<long long>(engine::as_int(member(result, "total_points"))));
    std::vector<std::string> zeilen{zeile};
    if (engine::as_bool(member(first, "first_time")))
        zeilen.front() += "   " + engine::tr("UI_NEW_TAG") + "!";
    const std::int64_t arten = engine::as_int(member(result, "distinct_species"));
    if (arten > 1)
        zeilen.push_back(engine::tr_count("UI_SPECIES_IN_SHOT", arten, {{"count", arten}}));
    hud_->show_karte(titel, zeilen, PhotoGrade::color(grade));
}

void DiveScene::_credit_missions(const Value& result) {
    GameState* state = Registry::get<GameState>();
    const Value level_done = missions_.on_photo(result);
    for (const auto& mission : engine::as_list(level_done)) {
        completed_missions_.push_back(mission);
        state->mark_mission_done(world_id_, engine::as_text(member(mission, "id")));
        const std::int64_t reward = engine::as_int(member(mission, "reward_shells"));
        state->add_shells(reward);
        _mission_card(mission, reward, true);
    }
    auto timed = [&](MissionTracker& tracker, const char* art) {
        const Value done_now = tracker.on_photo(result);
        // Saved after on_photo, so the stored progress includes this picture. This covers the
        // tracker's whole list, not just what was finished now, so partial progress is kept before
        // the dive ends.
        for (const auto& m : engine::as_list(tracker.open_missions()))
            state->zeitauftrag_merken(art, engine::as_text(member(m, "id")),
                                      engine::as_int(member(m, "progress")),
                                      engine::as_bool(member(m, "done")));
        for (const auto& m : engine::as_list(done_now)) {
            const std::int64_t reward = engine::as_int(member(m, "reward_shells"));
            // Timed rewards are paid here but not added to completed_missions_, so the data booked
            // at the end lists level missions alone.
            state->add_shells(reward);
            _mission_card(m, reward, false);
        }
    };
    timed(tagesauftraege_, "tag");
    timed(wochenauftraege_, "woche");
    // Rebuilt after the trackers have run, so the HUD shows the new progress and drops what is no
    // longer open.
    tafel_ = _tafel();
    hud_->set_missions(tafel_);
}

void DiveScene::_mission_card(const Value& mission, std::int64_t reward, bool muschel) {
    hud_->show_karte(
        engine::tr("UI_KARTE_AUFTRAG"),
        {MissionTracker::kurzform(mission), engine::tr("UI_KARTE_MUSCHELN", {{"shells", reward}})},
        HUD::KARTE_GRUEN);
    // The delays line up the sounds of one photo: grade at 0.18 s, new species at 0.75 s, mission
    // at 1.15 s and shell at 1.45 s.
    _ton_spaeter("auftrag_erfuellt", 1.15);
    if (muschel)
        _ton_spaeter("muschel", 1.45);
}

void DiveScene::_ton_spaeter(const std::string& name, double seconds) {
    if (!get_tree())
        return;
    // The name is captured by value because the caller's string may be gone when the timer fires.
    // The scene itself is not captured, so the sound does not depend on it.
    get_tree()->create_timer(seconds)->timeout.connect([name] { ton(name); });
}

void DiveScene::_toast(const std::string& key) {
    if (hud_)
        hud_->show_toast(engine::tr(key));
}

// ---- end of the dive ------------------------------------------------------------

void DiveScene::_finish_dive() {
    if (!dive_active_)
        return;
    // Cleared before anything else, so a later call, such as the timer set after the last picture,
    // returns above and the dive is booked once. It also stops the frame loop and the shutter.
    dive_active_ = false;
    if (auto* a = audio()) {
        a->stoppe_atmo();
        a->spiele_ton("auftauchen");
    }
    TauchEnde::Tauchgang t;
    t.world = world_;
    t.points = total_points_;
    t.photos = photos_;
    t.newly_discovered = newly_discovered_;
    t.completed_missions = completed_missions_;
    t.prisma = prisma_earned_;
    t.phantom_appeared = director_ && director_->phantom_appeared();
    t.futter_art = futter_art_;
    // Booking comes first because its record is what both the bus and the result screen receive.
    const Value record = TauchEnde::buchen(t);
    if (auto* bus = Registry::get<EventBus>())
        bus->dive_finished.emit(record);
    if (auto* router = Registry::get<SceneRouter>())
        router->show_dive_result(record);
}

}  // namespace glimmaro
