#pragma once

// The store-rating prompt: after each dive, whether the moment is good to
// ask (enough dives and days, a good dive, not asked lately, a few times a
// year at most), and the prompt node that the dive result screen adds when
// it is. The node waits a moment, asks the store's review facility and
// removes itself; the counts live in the save key "bewertung".

#include <cstdint>

#include "engine/core/Node.h"
#include "engine/io/Value.h"

namespace platform {
class StoreReview;
}  // namespace platform

namespace glimmaro {

class Bewertung final : public engine::Node {
public:
    static constexpr const char* FELD = "bewertung";
    // The registry name of the store's review facility; none on the desktop.
    static constexpr const char* kDienst = "Bewertungsdienst";
    static constexpr double WARTEN = 1.6;

    // The remote values' defaults.
    struct Vorgabe {
        std::int64_t an;
        std::int64_t ab_tag;
        std::int64_t ab_tauchgaengen;
        std::int64_t abstand_tage;
        std::int64_t je_jahr;
    };
    static constexpr Vorgabe VORGABE{1, 1, 5, 30, 3};

    Bewertung();

    // Counts one dive of the dive result record `ergebnis` at Unix time
    // `jetzt` and tells whether to prompt. Changes the save document without
    // writing it.
    static bool nach_tauchgang(const engine::Value& ergebnis, double jetzt);
    // Records a launched prompt and saves.
    static void gefragt(double jetzt);
    static bool verfuegbar();

protected:
    void enter_tree() override;

private:
    static platform::StoreReview* dienst();
    void anfragen();
    void fertig();

    bool gestartet_ = false;
};

}  // namespace glimmaro
