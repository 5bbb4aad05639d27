#pragma once

// Where the world map puts its badges and how large it writes their labels:
// the biomes' own map positions or a diagonal slot by their place in the
// biome order, pushed apart, kept inside the map's margins and out from under
// the header. Rules only; the world map places its controls by them.

#include <optional>
#include <vector>

#include "engine/core/Rect2.h"
#include "engine/core/Vec2.h"
#include "engine/io/Value.h"

namespace glimmaro {

class WorldMapLayout final {
public:
    WorldMapLayout() = delete;

    static constexpr double NODE_DIAMETER = 96;
    static constexpr double ABZEICHEN_GROESSE = 1.45;
    static constexpr double RAND_X = 0.1;
    static constexpr double RAND_OBEN = 0.16;
    static constexpr double RAND_UNTEN = 0.2;
    static constexpr int ENTSPANNEN_DURCHGAENGE = 6;
    static constexpr double ENTSPANNEN_ABSTAND = 0.3;
    static constexpr double KOPF_PRUEFEN = 6;
    static constexpr double KOPF_LUFT = 8;
    static constexpr engine::Vec2 ERSATZ_KARTE{1280, 720};
    static constexpr engine::Vec2 ERSATZ_SCHIRM{1560, 720};

    // A biome record's "map_position" as fractions; nullopt when absent or
    // not a list of two numbers.
    static std::optional<engine::Vec2> position(const engine::Value& biom);
    // The map size to lay out in: `flaeche`, or 1280 x 720 before the map
    // has its width.
    static engine::Vec2 karte(engine::Vec2 flaeche);
    // The badge points in biome order for the positions of the biomes
    // (nullopt or a negative first fraction: the diagonal slot).
    static std::vector<engine::Vec2> punkte(const std::vector<std::optional<engine::Vec2>>& lagen,
                                            engine::Vec2 karte, engine::Rect2 kopf);

    // The steps of `punkte`, one by one.
    static engine::Vec2 grundpunkt(std::optional<engine::Vec2> lage, std::size_t i, std::size_t n,
                                   engine::Vec2 karte);
    static void entspannen(std::vector<engine::Vec2>& punkte, double abstand);
    static engine::Vec2 geklemmt(engine::Vec2 p, engine::Vec2 karte);
    static engine::Vec2 kopf_ausweichen(engine::Vec2 p, engine::Rect2 kopf, engine::Vec2 karte);

    // The label size factor and the font sizes of open and closed labels.
    static double schild_faktor(engine::Vec2 schirm);
    static int schriftgroesse(bool offen, engine::Vec2 schirm);
};

}  // namespace glimmaro
