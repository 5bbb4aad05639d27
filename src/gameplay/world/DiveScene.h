#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/WorldData.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Rect2.h"
#include "engine/io/Value.h"
#include "engine/os/Rng.h"
#include "engine/render/Node2D.h"
#include "progression/MissionTracker.h"

namespace engine {
class Camera2D;
}

namespace glimmaro {

class Diver;
class DiveWorld;
class Schnappschuss;
class SpawnDirector;
class HUD;
class TauchPause;

// The root of the dive screen and the game's main loop while a dive runs:
// builds the level's world, the diver, camera, display and spawn director in
// a fixed order when it enters the tree, then every frame moves the camera,
// shifts the parallax, runs oxygen down and feeds the display. The shutter
// books photos as they are taken; the end of the dive settles the rest once
// and hands the dive result record to the router.
class DiveScene final : public engine::Node2D {
public:
    static constexpr const char* kName = "dive_world";
    static constexpr double WARNUNG_SEKUNDEN = 20.0;
    static constexpr int FILM_GRUNDMENGE = 10;
    static constexpr int FILM_JE_KAMERASTUFE = 2;
    static constexpr double KAMERA_GLAETTUNG = 6.0;
    static constexpr double KAMERA_TIEFER = 70.0;
    static constexpr double ENDE_NACH_LETZTEM_FOTO = 2.2;
    static constexpr int LOG_MINDEST_BILDER = 600;
    static constexpr const char* LOG_DATEI = "leistung.log";

    DiveScene();
    ~DiveScene() override;

    static int film_menge(std::int64_t camera_level);

    // On a phone, leaving the app or losing the focus pauses the dive; on
    // other devices the dive runs on.
    bool mobil = false;

    // Opens the pause window (leaving the app on a phone).
    void pausieren();
    // A shutter press of the display.
    void _on_shutter();
    // Ends the dive; every call after the first does nothing.
    void _finish_dive();
    // The display's surface button.
    void _auftauchen_fragen();

    // --- state, for the display's tour, the tests and the debug overlay ----
    bool dive_active() const { return dive_active_; }
    const WorldData* world() const { return world_.get(); }
    double oxygen() const { return oxygen_; }
    int film_uebrig() const { return film_uebrig_; }
    int film_gesamt() const { return film_gesamt_; }
    std::int64_t total_points() const { return total_points_; }
    const engine::Value& photos() const { return photos_; }
    const std::vector<std::string>& newly_discovered() const { return newly_discovered_; }
    const engine::Value& completed_missions() const { return completed_missions_; }
    std::int64_t prisma_earned() const { return prisma_earned_; }
    double booster() const { return booster_; }
    const std::string& futter_art() const { return futter_art_; }
    const engine::Value& tafel() const { return tafel_; }
    HUD* hud() const;
    Diver* diver() const;
    engine::Camera2D* camera() const;
    SpawnDirector* director() const;
    DiveWorld* welt() const;
    TauchPause* pause_window() const;
    Schnappschuss* schnappschuss() const;
    const engine::Rect2& bounds() const { return bounds_; }
    engine::Vec2 kamera_ziel() const;
    // The viewfinder in world coordinates of the player layer.
    engine::Rect2 _frame_to_world(const engine::Rect2& frame) const;

protected:
    void enter_tree() override;
    void exit_tree() override;
    void process(double delta) override;
    void notification(engine::AppNotification what) override;

private:
    void _build();
    void _build_camera();
    void _build_hud();
    void _build_director();
    void _setup_trackers();
    double _lens_frame_bonus() const;
    std::int64_t _camera_level() const;
    engine::Value _tafel() const;
    void _on_fish_spawned(engine::Node* fish);
    void _on_fish_despawned(engine::Node* fish);

    void _frame_loop(double delta);
    void _log_frame(double delta);
    void _write_frame_log() const;

    void _open_pause(bool frage);
    void _pause_beenden();

    void _book_photo(const engine::Value& result);
    void _foto_karte(const engine::Value& result);
    void _credit_missions(const engine::Value& result);
    void _mission_card(const engine::Value& mission, std::int64_t reward, bool muschel);
    void _ton_spaeter(const std::string& name, double seconds);
    void _toast(const std::string& key);

    std::shared_ptr<const WorldData> world_;
    engine::Value biome_ = engine::Value::object();
    std::string world_id_;
    engine::Rect2 bounds_voll_;
    engine::Rect2 bounds_;
    engine::Rng rng_;

    engine::ObjectRef<HUD> hud_;
    engine::ObjectRef<DiveWorld> welt_;
    engine::ObjectRef<Diver> diver_;
    engine::ObjectRef<engine::Camera2D> camera_;
    engine::ObjectRef<SpawnDirector> director_;
    engine::ObjectRef<TauchPause> pause_;
    engine::ObjectRef<Schnappschuss> schnappschuss_;

    double oxygen_ = 0.0;
    bool dive_active_ = false;
    bool ended_ = false;
    int film_uebrig_ = 0;
    int film_gesamt_ = 0;
    std::int64_t total_points_ = 0;
    engine::Value photos_ = engine::Value::array();
    std::vector<std::string> newly_discovered_;
    MissionTracker missions_;
    MissionTracker tagesauftraege_;
    MissionTracker wochenauftraege_;
    engine::Value tafel_ = engine::Value::array();
    engine::Value completed_missions_ = engine::Value::array();
    std::int64_t prisma_earned_ = 0;
    double booster_ = 1.0;
    std::string futter_art_;
    bool warned_ = false;
    double next_breath_ = 0.0;
    // Every phantom in the water now: the level's and the season's may meet.
    std::vector<engine::ObjectRef<engine::Node>> phantoms_;

    // Frame-time log.
    std::int64_t frames_ = 0;
    double frame_ms_sum_ = 0.0;
    double frame_ms_worst_ = 0.0;
    std::int64_t frames_slow_ = 0;
    std::int64_t fish_most_ = 0;
};

}  // namespace glimmaro
