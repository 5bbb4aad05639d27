#pragma once

// The level map of one biome: its levels as numbered nodes on a canvas
// larger than the screen, joined in order by a dotted route, each with its
// star row. The player pans the canvas by dragging; the map opens centred
// on the level to play next, which pulsing rings mark. An open level leads
// towards its dive, a closed one tells what opens it. Built anew each time
// the router opens it; always laid out left to right, clipped to the screen.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "content/WorldData.h"
#include "engine/core/Color.h"
#include "engine/core/ObjectRef.h"
#include "engine/io/Value.h"
#include "ui/maps/KartenBildschirm.h"

namespace engine {
class Button;
class Material;
}  // namespace engine

namespace glimmaro {

class CurrentLevelMarker;
class MapBackdrop;
class SceneRouter;

class LevelMap final : public KartenBildschirm {
public:
    static constexpr const char* MUSIK = "landkarte";
    static constexpr const char* TOUR = "landkarte";
    static constexpr double PUNKT_GROESSE = 1.2;
    static constexpr double EASING = 7;
    static constexpr double RING = 60;
    static constexpr double STERNE_LUFT = 18;
    static constexpr int ZAHL_GROESSE = 38;
    static constexpr int ZAHL_KONTUR = 8;
    static constexpr engine::Color BILD_ZU{0.75f, 0.78f, 0.82f, 1.0f};
    static constexpr engine::Color ZAHL_OFFEN{0.1f, 0.227f, 0.29f, 1.0f};   // #1a3a4a
    static constexpr engine::Color ZAHL_ZU{0.36f, 0.416f, 0.447f, 1.0f};    // #5c6a72
    static constexpr engine::Color KONTUR_ZU{0.788f, 0.82f, 0.839f, 1.0f};  // #c9d1d6

    explicit LevelMap(SceneRouter& router);
    ~LevelMap() override;

    // --- what the map shows, for tests -----------------------------------
    engine::Control* leinwand() const { return leinwand_.get(); }
    // Level number k (1-based) of the biome.
    engine::Button* knoten(int k) const;
    // The level the map opened on (0-based), -1 without levels.
    int fokus() const { return fokus_; }
    engine::Vec2 ziel() const { return ziel_; }
    bool zieht() const { return zieht_; }
    CurrentLevelMarker* marker() const;
    const std::string& biom() const { return biom_; }

protected:
    void ready() override;
    void umbauen() override;
    void process(double delta) override;
    void gui_input(const engine::InputEvent& event) override;

private:
    struct Level {
        std::shared_ptr<const WorldData> welt;
        int nummer = 0;
        bool offen = false;
        int sterne = 0;
        int prisma = 0;
    };

    void _leinwand();
    void _kopf();
    void _zurueck();
    std::vector<Level> _levels() const;
    engine::Button* _knopf(engine::Control& inhalt, const Level& level, engine::Vec2 punkt);
    void _tippen(const Level& level);
    void _vorbereitung(const std::shared_ptr<const WorldData>& welt);
    void _fokussieren(engine::Vec2 punkt, bool sofort);
    void _bewegen(engine::Vec2 lage);
    std::shared_ptr<engine::Material> _schimmer();

    std::string biom_;
    engine::Value record_;
    engine::ObjectRef<engine::Control> leinwand_;
    engine::ObjectRef<engine::Control> backdrop_bild_;
    engine::ObjectRef<MapBackdrop> backdrop_;
    engine::ObjectRef<engine::Control> inhalt_;
    engine::ObjectRef<CurrentLevelMarker> marker_;
    engine::Vec2 groesse_;
    engine::Vec2 lage_;
    engine::Vec2 ziel_;
    engine::Vec2 letzter_punkt_;
    bool zieht_ = false;
    int fokus_ = -1;
    std::map<int, engine::ObjectRef<engine::Button>> knoten_;
    std::shared_ptr<engine::Material> schimmer_;
    bool schimmer_versucht_ = false;
};

}  // namespace glimmaro
