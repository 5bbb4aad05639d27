#pragma once

// The photo files in the user data folder: the pictures of the running dive,
// the best picture of every species and the index of those best pictures.
// Scaling, encoding and writing run on worker threads; their results come
// back on the main thread through poll(), and only then does the index name
// a new best picture, so it never points at a picture that was not written.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/image/Image.h"
#include "engine/image/WorkerPool.h"
#include "engine/io/Value.h"

namespace glimmaro {

class FotoAlbum final {
public:
    static constexpr const char* kName = "FotoAlbum";
    static constexpr const char* ORDNER = "fotos";
    static constexpr const char* LETZTER = "fotos/letzter";
    static constexpr const char* ARTEN = "fotos/arten";
    static constexpr const char* ARTEN_INFO = "fotos/arten.json";
    static constexpr int MAX_BREITE = 1280;
    static constexpr double QUALITAET = 0.86;

    // The paths of one `speichern` call, split by whether their picture is
    // stored. A species path also needs its index entry to count as stored.
    struct Ergebnis {
        std::vector<std::string> gespeichert;
        std::vector<std::string> fehlgeschlagen;
    };
    using Fertig = std::function<void(const Ergebnis&)>;

    explicit FotoAlbum(int threads = 2);
    // Finishes every write and books its index entry.
    ~FotoAlbum();
    FotoAlbum(const FotoAlbum&) = delete;
    FotoAlbum& operator=(const FotoAlbum&) = delete;

    // Empties `fotos/letzter` (sub-folders stay), after the last dive's
    // writes have landed so none of them reappears in the new dive.
    void tauchgang_beginnt();
    // The path of photo `nummer` of the running dive ("%02d.jpg").
    static std::string tauchgang_foto(int nummer);

    // Whether the photo becomes the species' best: its picture path when it
    // does, "" when the stored (or an already chosen) best stays. The index
    // takes the entry once `speichern` has written that path.
    std::string beste_pruefen(const std::string& fish_id, double qualitaet, const std::string& note,
                              std::int64_t punkte, const std::string& world_id);
    // Scales, encodes and writes the picture to every path on a worker;
    // `fertig` runs on the main thread (poll) once all paths are done.
    void speichern(engine::Image bild, std::vector<std::string> pfade, Fertig fertig = {});

    // Books finished writes; call once per frame on the main thread.
    int poll();
    // Blocks until every write so far is done, then books them.
    void warten();

    // "" for an id that may not become a file name.
    static std::string art_pfad(const std::string& fish_id);
    // The species' picture exists and is not empty.
    static bool hat_art(const std::string& fish_id);
    // Species id -> {"qualitaet", "note", "punkte", "welt"}; empty when the
    // index is missing or no JSON object.
    static engine::Value arten_info();
    // Reads on the calling thread; nullopt for "", a missing or empty file,
    // or one that is no picture.
    static std::optional<engine::Image> laden(const std::string& pfad);

private:
    // A best photo chosen by beste_pruefen whose picture has not landed yet.
    struct Offen {
        std::string pfad;
        engine::Value eintrag;
        std::uint64_t nummer = 0;
        bool uebergeben = false;
    };
    struct Buchung {
        std::string fish_id;
        std::string pfad;
        engine::Value eintrag;
        std::uint64_t nummer = 0;
    };

    void _buchen(const std::vector<Buchung>& buchungen, Ergebnis& ergebnis);
    static bool _index_schreiben(const engine::Value& index);

    // By species id, oldest first; `speichern` hands them over in that order.
    std::map<std::string, std::vector<Offen>> _offen;
    std::uint64_t _naechste_nummer = 1;
    // Last member: its destructor finishes the writes while the rest lives.
    engine::WorkerPool _pool;
};

}  // namespace glimmaro
