#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Rect2.h"
#include "engine/image/WorkerPool.h"
#include "engine/io/Value.h"
#include "gameplay/world/FotoQuelle.h"

namespace glimmaro {

class FotoAlbum;

// The pictures of one dive's photos: cuts the viewfinder out of a frame
// drawn after the press, reads it back without stalling and hands it to the
// photo album, which writes it on its worker. Runs while the game is paused,
// so a photo taken just before a pause still lands.
class Schnappschuss final : public engine::Node {
public:
    static constexpr double SUCHER_RAND = 13.0;
    static constexpr int FOTO_BREITE = 800;
    static constexpr int MINDEST_PIXEL = 8;
    static constexpr int WARTE_BILDER = 3;
    static constexpr const char* ZEITEN_DATEI = "foto_zeiten.txt";
    static constexpr int ZEITEN_NACH_BILDERN = 12;

    Schnappschuss();
    ~Schnappschuss() override;

    // The region of the rendered frame (view units) the viewfinder shows,
    // inset by the rim and cut to the frame; none when it would be smaller
    // than the smallest picture.
    static std::optional<engine::Rect2> bereich(const engine::Rect2& sucher, engine::Vec2 sicht,
                                                double scale);

    // Sets up the picture of photo `nummer` for the result's entries: the
    // album's best-photo checks happen now, the read a few frames later.
    // Gives the picture's path, or "" when no picture is taken.
    std::string aufnehmen(const engine::Rect2& sucher, int nummer, const engine::Value& entries,
                          const std::string& world_id);

    // Reads not yet handed to the album.
    std::size_t offen() const { return offen_.size(); }

protected:
    void process(double delta) override;
    void exit_tree() override;

private:
    struct Offen {
        engine::Rect2 bereich;
        std::vector<std::string> pfade;
        FotoQuelle::Lesung lesung;
        int warten = 1;
    };

    void abgeben(Offen& foto, engine::Image bild);
    // Debug builds: the read's time and the longest frame gap after it,
    // appended to "foto_zeiten.txt" by a worker, never on the main thread.
    void zeit_merken(double lesen_ms, const engine::Image& bild);
    void zeiten_fortschreiben(double delta);

    struct Zeitmessung {
        std::string text;
        int frames_left = ZEITEN_NACH_BILDERN;
        double worst_ms = 0.0;
    };

    std::vector<Offen> offen_;
    std::vector<Zeitmessung> zeiten_;
    std::unique_ptr<engine::WorkerPool> schreiber_;
};

}  // namespace glimmaro
