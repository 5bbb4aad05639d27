/*
 * Closes a dive by booking its rewards into the game state and returning a record of what changed.
 * buchen first reads the old stars, prisma step and unlock state, then books, then compares old
 * with new for the record's flags, so the reads must stay ahead of the bookings.
 * naechstes_level_offen is asked both before and after for the same reason.
 */
#include "gameplay/world/TauchEnde.h"

#include <algorithm>

#include "core/Auswertung.h"
#include "core/GameState.h"
#include "core/Registry.h"
#include "core/SaveSystem.h"
#include "economy/SaisonPass.h"
#include "progression/StarCalculator.h"
#include "progression/Taucherlevel.h"

namespace glimmaro {

using engine::Value;

bool TauchEnde::naechstes_level_offen(GameState& state, const WorldData& world) {
    const GameState::Worlds levels = state.biome_worlds(world.biome);
    const auto it = std::find_if(levels.begin(), levels.end(),
                                 [&](const auto& w) { return w && w->id == world.id; });
    // Answering true when there is no following level keeps buchen from reporting an unlock,
    // because that needs a change from closed to open.
    if (it == levels.end() || std::next(it) == levels.end())
        return true;
    return state.is_world_unlocked((*std::next(it))->id);
}

Value TauchEnde::buchen(const Tauchgang& t) {
    GameState* state = Registry::get<GameState>();
    if (!state || !t.world)
        return Value::object();
    const WorldData* world = t.world.get();
    const std::string& id = world->id;

    const bool vorher_offen = naechstes_level_offen(*state, *world);
    const GameState::Ids photographed = state->species_photographed_in(id);
    const Value progress = state->world_progress(id);
    const std::int64_t stars_vorher = engine::as_int(engine::member(progress, "stars"));
    // The best counts this dive too. With a stored best of 900 and a dive of 600, stars are judged
    // on 900 and stars_lauf on 600.
    const std::int64_t best =
        std::max(t.points, engine::as_int(engine::member(progress, "best_points")));
    const int stars = StarCalculator::evaluate(world, best, photographed);
    const int stars_lauf = StarCalculator::evaluate(world, t.points, photographed);
    const int prisma = StarCalculator::prisma_stufe(world, best, photographed);
    const int prisma_vorher = state->prisma_stufe(id);

    state->auftrag_runde_pruefen(id);
    const std::int64_t shells = state->shells_for_dive(t.points);
    state->add_shells(shells);
    state->update_phantom_pity(id, t.phantom_appeared);

    // The diver level is taken directly before and after record_dive_result, so a difference comes
    // from that booking and not from the rewards given after it.
    const std::int64_t level_vorher = Taucherlevel::level(SaisonPass::gesamtpunkte(*state));
    state->record_dive_result(id, t.points, stars, prisma);
    const std::int64_t level_jetzt = Taucherlevel::level(SaisonPass::gesamtpunkte(*state));
    const Value stufen = Taucherlevel::belohnen(*state);

    // Reporting is optional: without a registered Auswertung the bookings go on unchanged.
    if (auto* auswertung = Registry::get<Auswertung>()) {
        auswertung->melden("tauchgang_ende",
                           Value{{"welt", id},
                                 {"sterne", stars_lauf},
                                 {"punkte", t.points},
                                 {"fotos", t.photos.size()},
                                 {"neue_arten", t.newly_discovered.size()},
                                 {"phantom", t.phantom_appeared},
                                 {"futter", t.futter_art.empty() ? "keins" : t.futter_art}});
        if (level_jetzt > level_vorher)
            auswertung->melden("taucherrang", Value{{"rang", level_jetzt}});
    }

    std::int64_t pakete = 0;
    {
        // The block ends the SaisonPass object before the save below; pakete is declared outside
        // because the record needs it.
        SaisonPass saison(*state);
        pakete = saison.bonus_einloesen();
    }
    // This explicit save happens just when level rewards or bonus packs were handed out.
    if (!engine::as_list(stufen).empty() || pakete > 0)
        SaveSystem::save_now();

    Value neu = Value::array();
    for (const auto& art : t.newly_discovered)
        neu.push_back(art);
    return Value{
        {"world_id", id},
        {"points", t.points},
        {"stars", stars},
        {"stars_neu", stars > stars_vorher},
        {"stars_lauf", stars_lauf},
        {"best_points", best},
        {"prisma_sterne", prisma},
        {"prisma_neu", prisma > prisma_vorher},
        {"shells", shells},
        {"prisma", t.prisma},
        {"photos", t.photos},
        {"newly_discovered", neu},
        {"completed_missions", t.completed_missions},
        {"level_neu", level_jetzt > level_vorher ? level_jetzt : 0},
        {"level_stufen", stufen.is_array() ? stufen : Value::array()},
        {"bonus_pakete", pakete},
        {"next_goal", StarCalculator::next_goal(world, best, photographed)},
        {"freigeschaltet", !vorher_offen && naechstes_level_offen(*state, *world)},
        {"booster", t.futter_art},
    };
}

}  // namespace glimmaro
