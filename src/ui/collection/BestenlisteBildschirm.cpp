#include "ui/collection/BestenlisteBildschirm.h"

#include "engine/io/Translations.h"
#include "progression/Taucherlevel.h"

namespace glimmaro {

namespace {

// |n| without overflow: the smallest 64-bit number has no positive twin.
std::uint64_t betrag(std::int64_t n) {
    return n < 0 ? 0 - static_cast<std::uint64_t>(n) : static_cast<std::uint64_t>(n);
}

std::string gruppiert(std::uint64_t b) {
    const std::string ziffern = std::to_string(b);
    const std::string trenner = engine::tr("UI_TAUSENDER");
    std::string text;
    for (std::size_t i = 0; i < ziffern.size(); ++i) {
        if (i > 0 && (ziffern.size() - i) % 3 == 0)
            text += trenner;
        text += ziffern[i];
    }
    return text;
}

}  // namespace

BestenlisteBildschirm::BestenlisteBildschirm() : engine::Control("BestenlisteBildschirm") {}

BestenlisteBildschirm::~BestenlisteBildschirm() = default;

// --- number texts ------------------------------------------------------------------------

std::string BestenlisteBildschirm::_zahl(std::int64_t n) {
    return (n < 0 ? "-" : "") + gruppiert(betrag(n));
}

std::string BestenlisteBildschirm::kurz(std::int64_t n) {
    const std::uint64_t b = betrag(n);
    const std::string s = n < 0 ? "-" : "";
    if (b < 10'000)
        return s + gruppiert(b);
    if (b < 1'000'000)
        return s + engine::tr("UI_ZAHL_TSD", {{"zahl", gruppiert(b / 1000)}});
    const bool mio = b < 1'000'000'000;
    const std::uint64_t einheit = mio ? 1'000'000 : 1'000'000'000;
    const std::uint64_t zehntel = b / (einheit / 10);
    std::string zahl = gruppiert(zehntel / 10);
    if (zehntel % 10 != 0)
        zahl += engine::tr("UI_DEZIMAL") + std::to_string(zehntel % 10);
    return s + engine::tr(mio ? "UI_ZAHL_MIO" : "UI_ZAHL_MRD", {{"zahl", zahl}});
}

std::string BestenlisteBildschirm::level_text(std::int64_t punkte) {
    return engine::tr("UI_LEVEL_KURZ", {{"level", Taucherlevel::level(punkte)},
                                        {"prozent", Taucherlevel::prozent(punkte)}});
}

std::string BestenlisteBildschirm::wert_text(const std::string& liste, std::int64_t wert) {
    for (const Reiter& r : REITER) {
        if (liste != r.liste)
            continue;
        if (*r.einheit == '\0')
            return level_text(wert);
        return kurz(wert) + " " + engine::tr(r.einheit);
    }
    return kurz(wert);
}

}  // namespace glimmaro
