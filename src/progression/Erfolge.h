#pragma once

// The badges: achievement records from the packaged achievements file. A
// badge's progress is computed from the save document whenever it is asked
// for; the save keeps only the ids already celebrated ("erfolge") and the
// player's favourite badges ("profil"."lieblingsabzeichen").

#include <cstdint>
#include <string>

#include "engine/core/Color.h"
#include "engine/io/Value.h"

namespace glimmaro {

class Erfolge final {
public:
    static constexpr const char* GEFEIERT = "erfolge";
    static constexpr const char* LIEBLINGS_KEY = "lieblingsabzeichen";
    static constexpr int LIEBLINGE = 3;

    // The records in file order, read once per content folder; a missing
    // file or one without a JSON array gives none.
    static const engine::Value& alle();

    // {"jetzt", "ziel" >= 1}.
    static engine::Value stand(const engine::Value& abzeichen);
    static bool erreicht(const engine::Value& abzeichen);
    static std::int64_t anzahl_erreicht();
    // Reached and not yet celebrated; marks them celebrated and saves.
    static engine::Value neu_erreichte();

    static bool ist_biom(const engine::Value& abzeichen);
    static engine::Value allgemein();
    static engine::Value vom_biom(const std::string& biom);

    static std::string name(const engine::Value& abzeichen);
    static std::string beschreibung(const engine::Value& abzeichen);
    // {"saison", "rang" 1..3}, seasons sorted as text.
    static engine::Value saison_kronen();
    static std::string krone_text(const engine::Value& eintrag);

    static std::string metall(const engine::Value& abzeichen);
    static engine::Color farbe(const engine::Value& abzeichen);
    static std::string motiv(const engine::Value& abzeichen);
    static std::string bild(const engine::Value& abzeichen);

    // Favourites that are reached, oldest first.
    static engine::Value lieblinge();
    // The badges of a badge row: favourites, then the latest celebrated.
    static engine::Value sandbank();
    static bool ist_liebling(const engine::Value& abzeichen);
    // Adds (true) or removes (false) a favourite; saves when it changed.
    static bool liebling_umschalten(const engine::Value& abzeichen);

    // "I" to "X"; values outside 1..10 are clamped.
    static std::string roemisch(std::int64_t stufe);
};

}  // namespace glimmaro
