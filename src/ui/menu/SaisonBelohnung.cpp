/*
 * Turns one season reward record into what the page shows and where its pieces fly. The functions
 * keep no state: art(), menge() and futter() read the raw record with fallbacks, and the choice of
 * picture, text, target box and piece count builds on them. The box names from ziel() are strings
 * that stand() also accepts, so the balance belonging to a target can be looked up directly.
 */
#include "ui/menu/SaisonBelohnung.h"

#include <algorithm>
#include <cstdio>

#include "core/GameState.h"
#include "core/Registry.h"
#include "engine/io/Translations.h"
#include "ui/Bilder.h"
#include "ui/BoosterZaehler.h"
#include "ui/menu/StrandhausBildschirm.h"

namespace glimmaro {

using engine::Value;

namespace {

constexpr const char* kWoher = "Saisonbelohnung";

std::string text_von(const Value& v, std::string_view key) {
    return engine::as_text(engine::member(v, key), "");
}

std::string mal(std::int64_t menge) {
    return "\xC3\x97" + std::to_string(menge);  // ×
}

}  // namespace

std::string SaisonBelohnung::art(const Value& belohnung) {
    return text_von(belohnung, "art");
}

// A missing amount counts as 0, as does a negative one.
std::int64_t SaisonBelohnung::menge(const Value& belohnung) {
    return std::max<std::int64_t>(0, engine::as_int(engine::member(belohnung, "menge"), 0));
}

std::string SaisonBelohnung::futter(const Value& belohnung) {
    const std::string kind = text_von(belohnung, "stufe_art");
    if (kind == GameState::BOOSTER_PRO || kind == GameState::BOOSTER_SUPER)
        return kind;
    return GameState::BOOSTER_KLEIN;
}

bool SaisonBelohnung::ohne_ansicht(const Value& belohnung) {
    const std::string a = art(belohnung);
    return std::find(OHNE_ANSICHT.begin(), OHNE_ANSICHT.end(), a) != OHNE_ANSICHT.end();
}

Value SaisonBelohnung::deko_stueck(const std::string& stueck_id) {
    // An empty id has to stop here: text_von() yields "" for an entry without an id, and the two
    // would match.
    if (stueck_id.empty())
        return Value::object();
    const Value datei = StrandhausBildschirm::_lesen();
    // The first entry with the id wins; entries that are not objects are passed over.
    for (const Value& s : engine::as_list(engine::member(datei, "deko_stuecke"))) {
        if (s.is_object() && text_von(s, "id") == stueck_id)
            return s;
    }
    return Value::object();
}

std::string SaisonBelohnung::bild_name(const Value& belohnung) {
    const std::string a = art(belohnung);
    if (a == "muscheln")
        return "ui_muschel";
    if (a == "prisma")
        return "ui_prisma_muschel";
    if (a == "booster") {
        const std::string kind = futter(belohnung);
        // Super food without its own picture shows the small one.
        if (kind == GameState::BOOSTER_SUPER && !Bilder::gibt_es(BoosterZaehler::SUPER_BILD))
            return BoosterZaehler::BILD;
        return kind == GameState::BOOSTER_PRO     ? BoosterZaehler::PRO_BILD
               : kind == GameState::BOOSTER_SUPER ? BoosterZaehler::SUPER_BILD
                                                  : BoosterZaehler::BILD;
    }
    if (a == "profilbild")
        return text_von(belohnung, "bild");
    if (a == "deko")
        return text_von(deko_stueck(text_von(belohnung, "stueck")), "bild");
    return "";
}

bool SaisonBelohnung::hat_bild(const Value& belohnung) {
    return Bilder::inhalt_gibt_es(bild_name(belohnung), kWoher);
}

std::string SaisonBelohnung::text(const Value& belohnung) {
    const std::string a = art(belohnung);
    if (a == "profilbild")
        return engine::tr("UI_SEASON_AVATAR");
    if (a == "deko") {
        // A decoration that is not found or has no name falls through to the plain amount at the
        // end.
        const std::string key = text_von(deko_stueck(text_von(belohnung, "stueck")), "name_key");
        if (!key.empty())
            return engine::tr(key);
    }
    // Small food shows just its amount, as shells do; a "pro" reward of 2 shows the food's name
    // followed by ×2.
    if (a == "booster" && futter(belohnung) != GameState::BOOSTER_KLEIN)
        return engine::tr(BoosterZaehler::name_key(futter(belohnung))) + " " +
               mal(menge(belohnung));
    return mal(menge(belohnung));
}

std::string SaisonBelohnung::ziel(const Value& belohnung) {
    const std::string a = art(belohnung);
    if (a == "muscheln" || a == "prisma")
        return a;
    if (a == "booster") {
        // Super food has no box of its own in the strip.
        const std::string kind = futter(belohnung);
        // The name has to equal an entry of KONTO, because the page finds the box by it.
        return kind == GameState::BOOSTER_SUPER ? "" : "booster_" + kind;
    }
    return "";
}

int SaisonBelohnung::stuecke(const Value& belohnung) {
    const std::int64_t m = menge(belohnung);
    // Shells send one piece per full 60 on top of 3, held between 4 and 8: 50 gives 4, 180 gives
    // 6, 600 gives 8. Other rewards send one piece per unit from 1 to 8, so an amount of 0 still
    // sends one.
    const std::int64_t n = art(belohnung) == "muscheln"
                               ? std::clamp<std::int64_t>(m / 60 + 3, 4, 8)
                               : std::clamp<std::int64_t>(m, 1, HOECHSTENS);
    return static_cast<int>(n);
}

// An unknown box reads as 0, and so does a missing GameState; callers need no check of their own.
std::int64_t SaisonBelohnung::stand(const std::string& konto) {
    auto* gs = Registry::get<GameState>();
    if (!gs)
        return 0;
    if (konto == "muscheln")
        return gs->shells();
    if (konto == "prisma")
        return gs->prisma_shells();
    if (konto == "booster_klein")
        return gs->booster(GameState::BOOSTER_KLEIN);
    if (konto == "booster_pro")
        return gs->booster(GameState::BOOSTER_PRO);
    return 0;
}

}  // namespace glimmaro
