/*
 * Takes photos in stages spread over several frames. A press computes the region, collects the
 * target paths and queues an entry; processing then starts the read, polls it each frame and
 * passes the finished image to the album. Leaving the tree completes the reads already started and
 * empties the queue. Debug timings travel beside this through their own list and a worker that
 * appends them to a file.
 */
#include "gameplay/world/Schnappschuss.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <utility>

#include "core/GameState.h"
#include "core/Registry.h"
#include "engine/io/Files.h"
#include "progression/FotoAlbum.h"

namespace glimmaro {

namespace {

// Without a registered source an empty default one answers, so callers need no null check.
FotoQuelle& quelle() {
    static FotoQuelle keine;
    FotoQuelle* q = Registry::get<FotoQuelle>();
    return q ? *q : keine;
}

}  // namespace

Schnappschuss::Schnappschuss() : engine::Node("Schnappschuss") {
    set_process_mode(engine::ProcessMode::Always);
}

Schnappschuss::~Schnappschuss() = default;

// The size limit applies to scaled pixels. A 30 x 30 viewfinder well inside the view shrinks by 13
// on each side to 4 x 4: too small at scale 1, but just enough at scale 2, where it covers 8 x 8.
std::optional<engine::Rect2> Schnappschuss::bereich(const engine::Rect2& sucher, engine::Vec2 sicht,
                                                    double scale) {
    const engine::Rect2 innen = sucher.grow(-SUCHER_RAND);
    const engine::Rect2 cut = innen.intersection(engine::Rect2({0, 0}, sicht));
    if (cut.size.x * scale < MINDEST_PIXEL || cut.size.y * scale < MINDEST_PIXEL)
        return std::nullopt;
    return cut;
}

std::string Schnappschuss::aufnehmen(const engine::Rect2& sucher, int nummer,
                                     const engine::Value& entries, const std::string& world_id) {
    FotoQuelle& q = quelle();
    engine::Vec2 sicht = q.view_size();
    if (!(sicht.x > 0 && sicht.y > 0))
        sicht = sucher.end();  // nothing drawn yet: the viewfinder is all there is
    // This test comes before the album's checks, so a photo without a usable region never reaches
    // them.
    const auto region = bereich(sucher, sicht, q.scale());
    if (!region)
        return "";
    Offen foto;
    foto.bereich = *region;
    foto.pfade.push_back(FotoAlbum::tauchgang_foto(nummer));
    if (FotoAlbum* album = Registry::get<FotoAlbum>()) {
        for (const auto& e : engine::as_list(entries)) {
            const std::string pfad =
                album->beste_pruefen(engine::as_text(engine::member(e, "fish_id")),
                                     engine::as_real(engine::member(e, "quality")),
                                     engine::as_text(engine::member(e, "grade")),
                                     engine::as_int(engine::member(e, "points")), world_id);
            // An empty path adds no target; each other one makes the same image go to one more
            // place.
            if (!pfad.empty())
                foto.pfade.push_back(pfad);
        }
    }
    // Copied before the move below empties the paths. The caller gets this path before the picture
    // has been read.
    const std::string bild = foto.pfade.front();
    offen_.push_back(std::move(foto));
    return bild;
}

void Schnappschuss::process(double delta) {
    zeiten_fortschreiben(delta);
    // The read starts one frame after the press, so its frame was drawn
    // after the press; it is handed over two drawn frames later.
    for (auto it = offen_.begin(); it != offen_.end();) {
        Offen& foto = *it;
        if (!foto.lesung) {
            // The counter starts at 1, so the first pass after the press already goes on to start
            // the read.
            if (--foto.warten > 0) {
                ++it;
                continue;
            }
            foto.lesung = quelle().lesen(foto.bereich, FOTO_BREITE, WARTE_BILDER - 1);
            if (!foto.lesung) {
                it = offen_.erase(it);  // nothing to read: no file is written
                continue;
            }
        }
        const std::uint64_t vorher = GameState::uhr().ticks_usec();
        // Passing false only asks whether the read is done; an empty answer leaves the entry for
        // the next frame. The clock covers just the successful call.
        if (auto bild = foto.lesung(false)) {
            zeit_merken((GameState::uhr().ticks_usec() - vorher) / 1000.0, *bild);
            abgeben(foto, std::move(*bild));
            it = offen_.erase(it);
        } else {
            ++it;
        }
    }
}

void Schnappschuss::exit_tree() {
    // The dive is left while reads wait: those already started are finished
    // now; one whose frame was never drawn is dropped, and the album then
    // never names its picture.
    for (Offen& foto : offen_) {
        if (!foto.lesung)
            continue;
        // Passing true finishes the read here, since no later frame will poll it.
        if (auto bild = foto.lesung(true))
            abgeben(foto, std::move(*bild));
    }
    offen_.clear();
}

void Schnappschuss::zeit_merken(double lesen_ms, const engine::Image& bild) {
#ifdef GLIMMARO_DEBUG
    char text[96];
    std::snprintf(text, sizeof text, "lesen %.1f ms (%dx%d)", lesen_ms, bild.width(),
                  bild.height());
    zeiten_.push_back({text});
#else
    (void)lesen_ms;
    (void)bild;
#endif
}

// Follows each measurement for 12 frames and keeps the longest delta. It runs at the start of
// process(), so a new measurement first sees the delta of the next frame, which includes the read
// itself.
void Schnappschuss::zeiten_fortschreiben(double delta) {
    for (auto it = zeiten_.begin(); it != zeiten_.end();) {
        it->worst_ms = std::max(it->worst_ms, delta * 1000.0);
        if (--it->frames_left > 0) {
            ++it;
            continue;
        }
        const engine::LocalTime t = GameState::uhr().local_time();
        char line[256];
        std::snprintf(line, sizeof line,
                      "%04d-%02d-%02dT%02d:%02d:%02d  %s, groesste Bildluecke danach %.1f ms\n",
                      t.date.year, t.date.month, t.date.day, t.hour, t.minute, t.second,
                      it->text.c_str(), it->worst_ms);
        if (!schreiber_)
            schreiber_ = std::make_unique<engine::WorkerPool>(1);
        // The text and path are captured by value because `line` is gone by the time the worker
        // runs. A single worker thread keeps the lines from being written at the same time.
        schreiber_->submit([text = std::string(line), pfad = engine::user_path(ZEITEN_DATEI)] {
            std::ofstream out(pfad, std::ios::app);
            if (out)
                out << text;
        });
        it = zeiten_.erase(it);
    }
    if (schreiber_)
        schreiber_->poll();
}

// Moves the paths out of the entry, so the entry is spent afterwards; both callers then drop it.
// Without an album or with an empty image nothing is stored.
void Schnappschuss::abgeben(Offen& foto, engine::Image bild) {
    FotoAlbum* album = Registry::get<FotoAlbum>();
    if (!album || bild.width() <= 0 || bild.height() <= 0)
        return;
    // Already at most FOTO_BREITE wide: the GPU shrank it before the read.
    album->speichern(std::move(bild), std::move(foto.pfade));
}

}  // namespace glimmaro
