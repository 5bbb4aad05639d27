#pragma once

// The world map: every biome as a badge on a sea chart, joined in biome
// order by a dotted route, each with a label of its name and, once open, its
// stars. A badge leads to the biome's level map, to the shipyard when only
// the biome's vehicle is missing, or to a message that tells what opens it.
// Built anew each time the router opens it; always laid out left to right.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Rect2.h"
#include "engine/io/Value.h"
#include "ui/maps/KartenBildschirm.h"

namespace engine {
class Button;
}

namespace glimmaro {

class MapBackdrop;
class SceneRouter;

class WorldMap final : public KartenBildschirm {
public:
    static constexpr const char* MUSIK = "weltkarte";
    static constexpr const char* HINTERGRUND = "weltkarte_hintergrund";
    static constexpr const char* TOUR = "weltkarte";
    static constexpr const char* TOUR_BIOM = "korallenriff";
    static constexpr double SCHILD_BREITE = 330;
    static constexpr engine::Color SCHILD_ZU{0.78f, 0.85f, 0.89f, 1.0f};  // #c7d9e2
    static constexpr engine::Color SCHILD_KONTUR{0.02f, 0.1f, 0.16f, 0.95f};
    static constexpr int SCHILD_KONTUR_BREITE = 10;
    static constexpr engine::Color BILD_ZU{0.62f, 0.66f, 0.72f, 1.0f};
    static constexpr double SCHLOSS_ANTEIL = 0.42;
    static constexpr double SCHLOSS_HOEHE = 0.4;

    explicit WorldMap(SceneRouter& router);
    ~WorldMap() override;

    // What a badge does when tapped, decided when it is built.
    enum class Weg { LevelMap, Werft, Sperre };

    // --- what the map shows, for tests -----------------------------------
    engine::Button* abzeichen(const std::string& biom) const;
    engine::Control* schild(const std::string& biom) const;
    Weg weg(const std::string& biom) const;
    engine::Rect2 kopf_rechteck() const { return kopf_; }

protected:
    void ready() override;
    void umbauen() override;

private:
    struct Biom {
        std::string id;
        std::string name;
        bool offen = false;
        Weg weg = Weg::Sperre;
        engine::Value huerde;
        std::string fahrzeug;
    };
    struct Eintrag {
        engine::ObjectRef<engine::Control> halter;
        engine::Vec2 mitte;
        double halbe_hoehe = 0;
        engine::Rect2 abzeichen;
    };

    void _hintergrund();
    void _kopf();
    void _karte();
    void _zurueck();
    std::vector<Biom> _biome() const;
    engine::Button* _biomknopf(engine::Control& inhalt, const Biom& biom, int nummer);
    engine::Control* _schild(engine::Control& inhalt, const Biom& biom);
    void _entzerre_schilder();
    void _tippen(const Biom& biom);

    engine::ObjectRef<engine::Control> karte_;
    engine::ObjectRef<engine::Control> inhalt_;
    engine::ObjectRef<MapBackdrop> backdrop_;
    engine::Rect2 kopf_;
    std::vector<Eintrag> eintraege_;
    std::map<std::string, engine::ObjectRef<engine::Button>> abzeichen_;
    std::map<std::string, engine::ObjectRef<engine::Control>> schilder_;
    std::map<std::string, Weg> wege_;
    bool lage_gemeldet_ = false;
};

}  // namespace glimmaro
