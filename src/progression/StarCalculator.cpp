/*
 * Works out a level's point thresholds, then from them the stars, the prism stage and the text of
 * the next goal. Thresholds are either fixed in the level or scaled from good_run, an estimate
 * built on the base points of its species. prisma_stufe builds on evaluate and adds the
 * photographed species, and next_goal compares the two to pick what to ask for next.
 */
#include "progression/StarCalculator.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "content/ContentDB.h"
#include "content/Rarity.h"
#include "core/Registry.h"
#include "engine/io/Translations.h"
#include "progression/Ganzzahl.h"

namespace glimmaro {

namespace {

std::shared_ptr<const FishSpecies> lookup(const std::string& id) {
    const ContentDB* db = Registry::get<ContentDB>("ContentDB");
    return db == nullptr ? nullptr : db->fish(id);
}

std::int64_t rounded(double v) {
    return Ganzzahl::runden(v);
}

// Every known species of the spawn table with a rarity of the set is photographed.
bool all_photographed(const WorldData& world, const StarCalculator::Ids& rarities,
                      const StarCalculator::Ids& photographed) {
    // Ids the database does not know are passed over, so they cannot block a prism stage. A level
    // with no species of these rarities counts as complete.
    for (const std::string& id : world.fish_ids()) {
        const auto species = lookup(id);
        if (species && std::ranges::find(rarities, species->rarity) != rarities.end() &&
            std::ranges::find(photographed, id) == photographed.end())
            return false;
    }
    return true;
}

}  // namespace

double StarCalculator::good_run(const WorldData& world) {
    std::vector<std::int64_t> a;
    std::vector<std::int64_t> b;
    for (const std::string& id : world.fish_ids()) {
        const auto species = lookup(id);
        if (!species)
            continue;
        if (species->rarity == Rarity::HAEUFIG || species->rarity == Rarity::UNGEWOEHNLICH)
            a.push_back(species->base_points);
        else if (species->rarity == Rarity::SELTEN)
            b.push_back(species->base_points);
    }
    std::sort(b.begin(), b.end(), std::greater<>());
    // Only the better half of the rare species counts, rounded down, so the descending sort has to
    // come first. With common species worth 100 and 200 and rare ones worth 300, 400 and 500, only
    // 500 joins: the sum is 800, and 800 * 1.8 * 1.25 gives 1800.
    a.insert(a.end(), b.begin(), b.begin() + static_cast<std::ptrdiff_t>(b.size() / 2));
    std::sort(a.begin(), a.end(), std::greater<>());
    const std::size_t counted = std::min<std::size_t>(a.size(), FILM_GRUND);
    double sum = 0.0;
    for (std::size_t i = 0; i < counted; ++i)
        sum += static_cast<double>(a[i]);
    return sum * NOTE_GUT * MEHRARTEN;
}

StarCalculator::Thresholds StarCalculator::schwellen(const WorldData* world) {
    if (world == nullptr)
        return {0, 0, 0};
    if (world->punkte_fest)
        return {world->one_star_points, world->two_star_points, world->three_star_points};
    const double g = good_run(*world);
    // A good run of 1800 gives thresholds of 630, 1260 and 3060.
    return {rounded(g * ANTEIL_EIN_STERN), rounded(g * ANTEIL_ZWEI_STERNE),
            rounded(g * ANTEIL_DREI_STERNE)};
}

int StarCalculator::evaluate(const WorldData* world, std::int64_t best_points, const Ids&) {
    // Must come before the comparison: the thresholds of a null level are all 0, and any result of
    // 0 or more would earn three stars.
    if (world == nullptr)
        return 0;
    const Thresholds t = schwellen(world);
    // Each threshold on its own: fixed thresholds need not rise.
    for (int i = 3; i >= 1; --i) {
        // With fixed thresholds of 500, 300 and 900, a result of 400 earns two stars although the
        // first threshold is not met.
        if (best_points >= t[static_cast<std::size_t>(i - 1)])
            return i;
    }
    return 0;
}

int StarCalculator::prisma_stufe(const WorldData* world, std::int64_t best_points,
                                 const Ids& photographed) {
    if (world == nullptr)
        return 0;
    const int stars = evaluate(world, best_points);
    // The stages build on each other, and each needs its stars as well as its species. Three stars
    // with one rare species still missing therefore give stage 0.
    if (stars < 1 || !all_photographed(*world, stufen_fuer_prisma(1), photographed))
        return 0;
    if (stars < 2 || !all_photographed(*world, stufen_fuer_prisma(2), photographed))
        return 1;
    // A level without a phantom ends at stage 2.
    if (stars < 3 || world->phantom_fish_id.empty() ||
        std::ranges::find(photographed, world->phantom_fish_id) == photographed.end())
        return 2;
    return 3;
}

std::string StarCalculator::next_goal(const WorldData* world, std::int64_t best_points,
                                      const Ids& photographed) {
    if (world == nullptr)
        return "";
    const int s = evaluate(world, best_points);
    const int p = prisma_stufe(world, best_points, photographed);
    // Here the stars for the next prism stage are already earned, so missing species are all that
    // holds it back and the list below has entries. The cap at 2 leaves out stage 3, which depends
    // on the phantom.
    if (p < std::min(s, 2)) {
        const auto missing = fehlende_arten(world, p + 1, photographed);
        std::string names;
        for (std::size_t i = 0; i < missing.size() && i < 3; ++i) {
            if (i > 0)
                names += ", ";
            names += missing[i]->display_name();
        }
        // Five missing species show three names and a remainder of 2.
        if (missing.size() > 3) {
            names += engine::tr("UI_GOAL_MISSING_MORE",
                                {{"count", static_cast<std::int64_t>(missing.size() - 3)}});
        }
        return engine::tr("UI_GOAL_MISSING", {{"names", names}});
    }
    if (s < 3) {
        static constexpr const char* kKeys[] = {"UI_GOAL_POINTS", "UI_GOAL_POINTS_2",
                                                "UI_GOAL_POINTS_3"};
        // The star count is also the index of the next star's threshold. With thresholds of 630,
        // 1260 and 3060, a result of 1000 has one star and lacks 260 points.
        const std::int64_t next = schwellen(world)[static_cast<std::size_t>(s)];
        return engine::tr(kKeys[s], {{"points", Ganzzahl::summe(next, -best_points)}});
    }
    if (p < 3 && !world->phantom_fish_id.empty())
        return engine::tr("UI_GOAL_PRISMA");
    return engine::tr("UI_GOAL_ALL_DONE");
}

StarCalculator::Ids StarCalculator::stufen_fuer_prisma(int stufe) {
    Ids set = {Rarity::HAEUFIG, Rarity::UNGEWOEHNLICH, Rarity::SELTEN};
    if (std::clamp(stufe, 1, 2) == 2)
        set.push_back(Rarity::SEHR_SELTEN);
    return set;
}

StarCalculator::Ids StarCalculator::stufen_fuer_drei(const WorldData*) {
    return stufen_fuer_prisma(2);
}

// Keeps the order of the spawn table, which decides the three names next_goal shows. The filter
// has to match the one in all_photographed, or a stage could be held back with nothing to list.
std::vector<std::shared_ptr<const FishSpecies>> StarCalculator::fehlende_arten(
    const WorldData* world, int stufe, const Ids& photographed) {
    std::vector<std::shared_ptr<const FishSpecies>> missing;
    if (world == nullptr)
        return missing;
    const Ids rarities = stufen_fuer_prisma(stufe);
    Ids listed;
    for (const std::string& id : world->fish_ids()) {
        // A species in two spawn rows is still one missing species.
        if (std::ranges::find(listed, id) != listed.end())
            continue;
        listed.push_back(id);
        const auto species = lookup(id);
        if (species && std::ranges::find(rarities, species->rarity) != rarities.end() &&
            std::ranges::find(photographed, id) == photographed.end())
            missing.push_back(species);
    }
    return missing;
}

}  // namespace glimmaro
