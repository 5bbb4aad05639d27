// The content that ships with the game, loaded as the game loads it: no load
// errors, no dangling ids, only safe names where a name becomes a path, and
// star thresholds that a good dive with the level's own species reaches.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "content/ContentDB.h"
#include "content/Rarity.h"
#include "core/Registry.h"
#include "core/RemoteValues.h"
#include "engine/io/Files.h"
#include "engine/io/Value.h"
#include "progression/MissionTracker.h"
#include "progression/PhotoGrade.h"
#include "progression/StarCalculator.h"
#include "support/TestPaths.h"

namespace glimmaro {
namespace {

using engine::Value;

std::filesystem::path content_dir() {
    return test::data_dir() / "content";
}

// An unreadable file and one that does not parse both come back as a default Value, so a caller
// that needs the content has to check its shape first.
Value read_document(const std::string& name) {
    const auto text = engine::read_text(content_dir() / name);
    if (!text)
        return Value();
    return engine::parse_json(*text).value_or(Value());
}

// The tests below take an empty result to mean that an optional field is not set.
std::string text_of(const Value& record, const char* key) {
    return engine::as_text(engine::member(record, key));
}

const std::set<std::string> kGrades = {"keine", "bronze", "silber", "gold", "perfekt"};
// This set is both a limit and a target. The mission test compares it for equality with the kinds
// it met, so a kind added here also needs a mission in some level.
const std::set<std::string> kMissionKinds = {"species", "grade",      "multi",
                                             "arten",   "seltenheit", "kombi"};
// Each season must hand out all five of these on both of its tracks, so one more entry here asks
// for more rewards in every season file.
const std::set<std::string> kRewardKinds = {"muscheln", "prisma", "booster", "profilbild", "deko"};
const std::set<std::string> kFoodKinds = {"klein", "pro", "super"};

// The databases are loaded once for the whole suite and shared through static members. Tests must
// therefore only read from them, as a change would carry over into the tests that run later.
class ShippedContent : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        test_user_ = std::make_unique<test::TempDir>();
        RemoteValues::Options remote_options;
        remote_options.packaged_file = content_dir() / "remote_values.json";
        // The cache file lives in the suite's own temporary directory, apart from the packaged
        // values, so values cached elsewhere on the machine do not decide the result.
        remote_options.cache_file = test_user_->path() / "remote_values.json";
        // This has to exist before the content database, which is handed a raw pointer to it.
        remote_ = std::make_unique<RemoteValues>(remote_options);
        ContentDB::Options options;
        options.content_dir = content_dir();
        options.picture_dir = test::data_dir() / "assets" / "ki";
        // The star rules find the content database by name.
        db_ = Registry::set(std::make_unique<ContentDB>(remote_.get(), options));
    }
    // Teardown runs against the order of setup. The database leaves the registry first, while the
    // remote values it points to still exist, and the directory with their cache file goes last.
    static void TearDownTestSuite() {
        Registry::reset(ContentDB::kName);
        db_ = nullptr;
        remote_.reset();
        test_user_.reset();
    }

    // Valid only between suite setup and teardown, since db_ is null outside of them.
    static const ContentDB& db() { return *db_; }
    static bool has_fish(const std::string& id) { return db_->fish(id) != nullptr; }
    static Value vehicles() { return db_->equipment("vehicles"); }
    // Searches the list from the front and returns the first match. An unknown id gives a default
    // Value, which callers tell apart with is_object().
    static Value vehicle(const std::string& id) {
        for (const auto& entry : vehicles()) {
            if (text_of(entry, "id") == id)
                return entry;
        }
        return Value();
    }

    static std::unique_ptr<test::TempDir> test_user_;
    static std::unique_ptr<RemoteValues> remote_;
    // A borrowed pointer: the unique_ptr was moved into Registry::set, so nothing here may delete
    // it.
    static ContentDB* db_;
};

std::unique_ptr<test::TempDir> ShippedContent::test_user_;
std::unique_ptr<RemoteValues> ShippedContent::remote_;
ContentDB* ShippedContent::db_ = nullptr;

// Puts one message on each line, so that a failed check prints the whole list at once.
std::string joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const auto& line : lines)
        all += line + "\n";
    return all;
}

TEST_F(ShippedContent, LoadsWithoutErrorsAndHasEveryTable) {
    EXPECT_TRUE(remote_->load_errors().empty()) << joined(remote_->load_errors());
    EXPECT_TRUE(db().load_errors().empty()) << joined(db().load_errors());

    // Both counts are exact. The first covers the known ids and the second the ordered list, so a
    // biome that is loaded but left out of the order shows up as 5 against 4.
    EXPECT_EQ(db().all_biome_ids().size(), 5u);
    EXPECT_EQ(db().biomes_in_order().size(), 5u);
    EXPECT_EQ(db().biomes_in_order().front(), "korallenriff");
    // A lower bound, unlike the biome counts, so new species can be added without touching this
    // test.
    EXPECT_GE(db().all_fish_ids().size(), 40u);
    EXPECT_FALSE(db().saison_arten().empty());
    EXPECT_FALSE(vehicles().empty());
    EXPECT_FALSE(db().equipment("lenses").empty());
    EXPECT_GE(db().seasons().size(), 2u);
    for (const char* name :
         {"achievements.json", "bestenlisten.json", "profilkarte.json", "bildgroessen.json",
          "bild_massstab.json", "bildrahmen.json", "fotorahmen.json", "anstriche.json",
          "strandhaus.json", "lizenzen.json", "remote_values.json"}) {
        // These documents are read straight from disk, not through the database, so a syntax error
        // in one of them is caught here even if the load reports nothing.
        const Value doc = read_document(name);
        EXPECT_TRUE(doc.is_object() || doc.is_array()) << name << " does not parse";
    }
}

TEST_F(ShippedContent, EveryBiomeHasSixLevelsNumberedOneToSix) {
    for (const auto& biome : db().all_biome_ids()) {
        std::set<std::int64_t> numbers;
        for (const auto& world : db().worlds_in_order()) {
            if (world->biome == biome)
                numbers.insert(world->level_number());
        }
        // Comparing whole sets catches a gap as well as a number out of range: 1, 2, 3, 4, 5, 7
        // fails although there are six levels.
        EXPECT_EQ(numbers, (std::set<std::int64_t>{1, 2, 3, 4, 5, 6})) << biome;
    }
    // The orders are collected over all biomes together, so two levels may not share one even when
    // they belong to different biomes. A repeated value makes insert() report false.
    std::set<std::int64_t> orders;
    for (const auto& world : db().worlds_in_order())
        EXPECT_TRUE(orders.insert(world->order).second) << world->id << " shares its order";
}

TEST_F(ShippedContent, LevelsNameOnlyKnownRecords) {
    for (const auto& world : db().worlds_in_order()) {
        const std::string& id = world->id;
        EXPECT_FALSE(db().biome(world->biome).empty()) << id << ": biome " << world->biome;
        EXPECT_FALSE(world->spawn_table.empty()) << id;
        // A set, so a species with several spawn rows counts once when the phantom's condition is
        // compared with the size of the level.
        std::set<std::string> species;
        for (const auto& row : world->spawn_table) {
            EXPECT_TRUE(has_fish(row.fish_id)) << id << ": species " << row.fish_id;
            EXPECT_GE(row.max_concurrent, 1) << id << ": " << row.fish_id;
            species.insert(row.fish_id);
        }
        // An ASSERT rather than an EXPECT, as the lines below look the phantom up and dereference
        // it. A failure ends the test, and later levels are then not checked.
        ASSERT_FALSE(world->phantom_fish_id.empty()) << id;
        const auto phantom = db().fish(world->phantom_fish_id);
        ASSERT_NE(phantom, nullptr) << id << ": phantom " << world->phantom_fish_id;
        EXPECT_EQ(phantom->rarity, Rarity::PHANTOM) << id;
        EXPECT_TRUE(world->phantom_condition_type == "none" ||
                    world->phantom_condition_type == "species_photographed")
            << id;
        // The comparison is strict: in a level with five different species a condition value of 4
        // passes and 5 fails. It is checked for the type "none" too.
        EXPECT_LT(world->phantom_condition_value, static_cast<std::int64_t>(species.size()))
            << id << ": the phantom asks for more species than the level has";
        // An unlock is keyed by the rarity's name, and a negative rank marks a name that Rarity
        // does not know.
        for (const auto& [rarity, _] : world->rarity_unlocks.items())
            EXPECT_GE(Rarity::rank(rarity), 0) << id << ": rarity unlock " << rarity;
        for (const auto& mark : world->landmarks)
            EXPECT_FALSE(text_of(mark, "type").empty()) << id;
    }
}

TEST_F(ShippedContent, MissionsAreOfTheSixKindsAndDoableInTheirLevel) {
    // Both sets live outside the level loop. Mission ids must therefore be unique across all
    // levels, and a kind counts as met wherever it turns up.
    std::set<std::string> kinds_met;
    std::set<std::string> mission_ids;
    for (const auto& world : db().worlds_in_order()) {
        const auto ids = world->fish_ids();
        const std::set<std::string> species(ids.begin(), ids.end());
        EXPECT_FALSE(world->missions.empty()) << world->id;
        for (const auto& mission : world->missions) {
            const std::string where = world->id + " " + text_of(mission, "id");
            const std::string kind = text_of(mission, "type");
            kinds_met.insert(kind);
            EXPECT_TRUE(kMissionKinds.count(kind)) << where << ": kind " << kind;
            EXPECT_TRUE(mission_ids.insert(text_of(mission, "id")).second) << where;
            EXPECT_GT(engine::as_int(engine::member(mission, "reward_shells")), 0) << where;
            EXPECT_TRUE(MissionTracker::schaffbar(mission, world->id)) << where;
            // A mission without a count stands for one. The bound depends on the kind: with seven
            // species in the level, "arten" may ask for at most 6, while "multi" may never ask for
            // more than 3.
            const std::int64_t count = engine::as_int(engine::member(mission, "count"), 1);
            if (kind == "species") {
                EXPECT_TRUE(species.count(text_of(mission, "fish"))) << where;
            } else if (kind == "kombi") {
                // A combination needs each of its species in this level, as one absent fish would
                // make the whole mission impossible.
                for (const auto& fish : engine::as_list(engine::member(mission, "fische")))
                    EXPECT_TRUE(species.count(engine::as_text(fish))) << where;
            } else if (kind == "grade") {
                // A grade does not depend on which species live here, so it is enough that the
                // name is a known one.
                EXPECT_TRUE(kGrades.count(text_of(mission, "min_grade"))) << where;
            } else if (kind == "seltenheit") {
                const std::string rarity = text_of(mission, "rarity");
                // One species of the wanted rarity is enough, however high the mission's count is.
                EXPECT_TRUE(std::any_of(species.begin(), species.end(), [&](const auto& fish) {
                    return db().fish(fish)->rarity == rarity;
                })) << where;
            } else if (kind == "arten") {
                // The phantom is the one species a dive may well not meet.
                EXPECT_LT(count, static_cast<std::int64_t>(species.size())) << where;
            } else if (kind == "multi") {
                EXPECT_LE(count, 3) << where;
            }
        }
    }
    // Equality works in both directions: an unknown kind fails, and so does a known kind that no
    // level uses.
    EXPECT_EQ(kinds_met, kMissionKinds);
}

TEST_F(ShippedContent, SpeciesCoverEveryRarityAndNameKnownRecords) {
    std::set<std::string> rarities;
    std::set<std::string> archetypes;
    const auto seasons = db().seasons();
    // The two id lists are joined because the record checks hold for season species as well. The
    // closing check on levels goes back to the ordinary list alone.
    std::vector<std::string> all = db().all_fish_ids();
    for (const auto& id : db().saison_arten())
        all.push_back(id);
    for (const auto& id : all) {
        const auto fish = db().fish(id);
        rarities.insert(fish->rarity);
        archetypes.insert(fish->body_archetype);
        EXPECT_GE(Rarity::rank(fish->rarity), 0) << id;
        EXPECT_FALSE(fish->name_key.empty()) << id;
        // Both ranges are stored as lower and upper end. Equal ends are allowed, for example a
        // school of exactly one fish.
        EXPECT_LE(fish->depth_band[0], fish->depth_band[1]) << id;
        EXPECT_LE(fish->school_size[0], fish->school_size[1]) << id;
        // A species may use another one's picture. The name must then be that of a loaded species,
        // and an empty field means the species has its own.
        if (!fish->sprite_source.empty()) {
            EXPECT_TRUE(has_fish(fish->sprite_source)) << id;
        }
        if (!fish->saison_art.empty()) {
            EXPECT_TRUE(seasons.contains(fish->saison_art))
                << id << ": season " << fish->saison_art;
        }
    }
    // Each rarity met was already checked for a valid rank, so this count asks that five different
    // ones are really in use.
    EXPECT_EQ(rarities.size(), 5u);
    // Exact again, so each body shape needs at least one species, and a new shape has to be
    // entered here.
    EXPECT_EQ(archetypes, (std::set<std::string>{"schlank", "hochrueckig", "aalfoermig", "rochen",
                                                 "qualle", "krebs", "hai", "hammerhai"}));
    // The main menu's phantom parade names these.
    for (const char* id : {"perlmutt_manta", "buckelwal", "krake", "weisser_orca",
                           "goldene_muraene", "riesenkalmar", "arapaima"}) {
        // The lookup on the next line is dereferenced, so a missing species has to stop the test
        // first.
        ASSERT_TRUE(has_fish(id)) << id;
        EXPECT_EQ(db().fish(id)->rarity, Rarity::PHANTOM) << id;
    }
    // Every ordinary species can be met somewhere.
    for (const auto& id : db().all_fish_ids())
        EXPECT_FALSE(db().biome_von_art(id).empty()) << id << " lives in no level";
}

TEST_F(ShippedContent, BiomesVehiclesAndLensesFitTogether) {
    for (const auto& biome_id : db().all_biome_ids()) {
        const Value biome = db().biome(biome_id);
        const std::string needed = text_of(biome, "required_vehicle");
        // A biome without a required vehicle is open from the start as far as this test goes, and
        // has nothing more to compare.
        if (needed.empty())
            continue;
        const Value entry = vehicle(needed);
        ASSERT_TRUE(entry.is_object()) << biome_id << ": vehicle " << needed;
        const auto stages = engine::as_list(engine::member(entry, "stages")).size();
        // A missing level counts as 1. Levels are numbered from 1, so a vehicle with three stages
        // allows 1 to 3, and a biome asking for 4 could never be entered.
        const auto level = engine::as_int(engine::member(biome, "required_vehicle_level"), 1);
        EXPECT_GE(level, 1) << biome_id;
        EXPECT_LE(level, static_cast<std::int64_t>(stages)) << biome_id;
    }
    EXPECT_TRUE(text_of(db().biome("korallenriff"), "required_vehicle").empty());

    // The save document keeps "<id>_level" for these three.
    std::set<std::string> ids;
    for (const auto& entry : vehicles()) {
        ids.insert(text_of(entry, "id"));
        // The vehicle that has to come before this one. It must exist too, or the later one would
        // wait for something that is not on the list.
        const std::string before = text_of(entry, "braucht");
        if (!before.empty()) {
            EXPECT_TRUE(vehicle(before).is_object()) << text_of(entry, "id") << " needs " << before;
        }
    }
    EXPECT_EQ(ids, (std::set<std::string>{"ruderboot", "schiff", "uboot"}));

    bool has_plain_lens = false;
    for (const auto& lens : db().equipment("lenses"))
        has_plain_lens = has_plain_lens || text_of(lens, "id") == "keins";
    EXPECT_TRUE(has_plain_lens) << "the new-game lens \"keins\" is missing";
}

TEST_F(ShippedContent, SeasonsRunNowAndNextWithEveryRewardOnBothTracks) {
    const Value seasons = db().seasons();
    const Value house = read_document("strandhaus.json");
    // The ids of decorations and pictures are gathered up front, because the rewards further down
    // refer to them by name.
    std::set<std::string> pieces;
    for (const auto& piece : engine::as_list(engine::member(house, "deko_stuecke")))
        pieces.insert(text_of(piece, "id"));
    const Value card = read_document("profilkarte.json");
    std::set<std::string> pictures;
    for (const auto& picture : engine::as_list(engine::member(card, "bilder")))
        pictures.insert(engine::as_text(picture));

    // Seasons follow one another: ordered by id, each begins after the one
    // before has ended (dates as "YYYY-MM-DD" compare as text).
    std::string previous_end;
    for (const auto& [id, season] : seasons.items()) {
        const std::string begins = text_of(season, "beginn");
        // Text comparison puts dates in the right order only if all have the same width. A month
        // or day without its leading zero makes the text shorter than ten characters and fails
        // here.
        EXPECT_EQ(begins.size(), 10u) << id;
        // The previous end starts out empty, and any text is greater than that, so the first
        // season passes. The comparison is strict: a season that begins on the very day the last
        // one ends fails.
        EXPECT_GT(begins, previous_end) << id << " overlaps the season before";
        previous_end = text_of(season, "ende");
        // Equal dates pass, so a season of a single day is allowed.
        EXPECT_GE(previous_end, begins) << id;
    }
    for (const auto& [id, season] : seasons.items()) {
        EXPECT_FALSE(text_of(season, "beginn").empty()) << id;
        // The fallback equals the bound, so a season that leaves the field out passes, while an
        // explicit 999 fails.
        EXPECT_GE(engine::as_int(engine::member(season, "punkte_je_stufe"), 1000), 1000) << id;
        const std::string phantom = text_of(season, "saison_phantom");
        ASSERT_TRUE(has_fish(phantom)) << id << ": season species " << phantom;
        // The link has to hold from both sides: the season names its species, and that species
        // names the season. Otherwise one species could be claimed by two seasons.
        EXPECT_EQ(db().fish(phantom)->saison_art, id) << id;
        std::map<std::string, std::set<std::string>> kinds_per_track;
        for (const auto& tier : engine::as_list(engine::member(season, "stufen"))) {
            for (const char* track : {"frei", "club"}) {
                const Value& reward = engine::member(tier, track);
                const std::string kind = text_of(reward, "art");
                const std::string where = id + " " + track + " " + kind;
                // Kinds are gathered for each track separately, so a reward on one track cannot
                // make up for its absence on the other.
                kinds_per_track[track].insert(kind);
                EXPECT_TRUE(kRewardKinds.count(kind)) << where;
                if (kind == "deko") {
                    EXPECT_TRUE(pieces.count(text_of(reward, "stueck"))) << where;
                }
                if (kind == "profilbild") {
                    EXPECT_TRUE(pictures.count(text_of(reward, "bild"))) << where;
                }
                if (kind == "booster") {
                    EXPECT_TRUE(kFoodKinds.count(text_of(reward, "stufe_art"))) << where;
                }
                // These three are handed out in amounts, and an amount of zero would be an empty
                // reward. A decoration or a picture is a single item and is not asked for one.
                if (kind == "muscheln" || kind == "prisma" || kind == "booster") {
                    EXPECT_GT(engine::as_int(engine::member(reward, "menge")), 0) << where;
                }
            }
        }
        // A season without tiers fails here too: the loop above then adds nothing, and an empty
        // set is compared with the five kinds.
        EXPECT_EQ(kinds_per_track["frei"], kRewardKinds) << id;
        EXPECT_EQ(kinds_per_track["club"], kRewardKinds) << id;
    }
}

TEST_F(ShippedContent, BadgesCardsPaintsAndTheBeachHouseNameKnownRecords) {
    const Value badges = read_document("achievements.json");
    // The loop below expects a list of badge records, so any other shape ends the test here.
    ASSERT_TRUE(badges.is_array());
    std::set<std::string> badge_ids;
    std::set<std::string> kinds;
    for (const auto& badge : badges) {
        const std::string id = text_of(badge, "id");
        EXPECT_TRUE(badge_ids.insert(id).second) << "badge " << id << " twice";
        const std::string kind = text_of(badge, "art");
        kinds.insert(kind);
        // The underscore matters: "biome" does not match the prefix and needs no biome of its own,
        // while "biom_sterne" and its like must name an existing one.
        if (kind.starts_with("biom_")) {
            EXPECT_FALSE(db().biome(text_of(badge, "biom")).empty()) << id;
        }
        if (kind == "saison_phantome") {
            EXPECT_TRUE(has_fish(text_of(badge, "fisch"))) << id;
        }
        const std::string metal = text_of(badge, "orden");
        // A badge may go without a metal, so empty text is accepted beside the four names.
        EXPECT_TRUE(metal.empty() || metal == "bronze" || metal == "silber" || metal == "gold" ||
                    metal == "phantom")
            << id;
    }
    EXPECT_EQ(kinds,
              (std::set<std::string>{"arten", "fotos", "note_gold", "note_perfekt", "phantome",
                                     "sterne", "drei_sterne", "biome", "tauchgaenge",
                                     "saison_phantome", "taucherlevel", "krone", "biom_entdecker",
                                     "biom_sterne", "biom_phantome", "biom_prisma"}));

    const Value card = read_document("profilkarte.json");
    // The badge ids collected in the first loop are used here, so that loop has to run before this
    // one.
    for (const auto& badge : engine::as_list(engine::member(card, "abzeichen")))
        EXPECT_TRUE(badge_ids.count(engine::as_text(badge))) << "card badge " << badge;

    const Value paints = read_document("anstriche.json");
    // The keys of this table are vehicle ids, so the values are not looked at.
    for (const auto& [vehicle_id, _] : engine::as_dict(engine::member(paints, "fahrzeuge")).items())
        EXPECT_TRUE(vehicle(vehicle_id).is_object()) << "paints for " << vehicle_id;

    const Value house = read_document("strandhaus.json");
    for (const auto& piece : engine::as_list(engine::member(house, "deko_stuecke"))) {
        const std::string season = text_of(piece, "saison");
        // A piece without a season is not tied to one and has nothing to look up.
        if (!season.empty()) {
            EXPECT_TRUE(db().seasons().contains(season)) << text_of(piece, "id");
        }
    }
}

// Splits at single spaces and drops empty pieces. "wal  hai" with two spaces gives "wal" from 0 to
// 3, nothing from 4 to 4, then "hai" from 5 to 8.
std::set<std::string> words(const std::string& text) {
    std::set<std::string> out;
    std::size_t at = 0;
    while (at < text.size()) {
        // find() returns npos after the last word. Capping it at the size lets the last word be
        // cut out normally, and keeps end + 1 below from wrapping round to zero.
        const std::size_t end = std::min(text.find(' ', at), text.size());
        if (end > at)
            out.insert(text.substr(at, end - at));
        at = end + 1;
    }
    return out;
}

// A misspelt kind falls back to a default without a word, so every kind a
// record names must be one the game knows.
TEST_F(ShippedContent, SpeciesAndLandmarksUseKnownKinds) {
    // The keys must match the field names used below, since at() throws for a key that is not
    // there. "variant" stands apart from the other six because a species holds a list of them.
    const std::map<std::string, std::set<std::string>> kinds = {
        {"behavior", words("ruhig scheu neugierig versteckt")},
        {"body_archetype",
         words("schlank hochrueckig aalfoermig rochen qualle krebs hai hammerhai")},
        {"quirk", words("gleichmaessig huepfend flink traege kreisend grundnah schlaengelnd")},
        {"schwimmart",
         words("fisch aal hai wal rochen qualle kopffuesser bodentier kriecher panzer seepferd")},
        {"pattern", words("streifen punkte keine")},
        {"hint_type", words("kein blasenspur schattenriss musikwechsel sonarping")},
        {"variant", words("jungtier prachtexemplar albino")},
    };
    std::vector<std::string> species = db().all_fish_ids();
    for (const auto& id : db().saison_arten())
        species.push_back(id);
    for (const auto& id : species) {
        const auto fish = db().fish(id);
        const std::pair<const char*, std::string> fields[] = {
            {"behavior", fish->behavior}, {"body_archetype", fish->body_archetype},
            {"quirk", fish->quirk},       {"schwimmart", fish->schwimmart},
            {"pattern", fish->pattern},   {"hint_type", fish->hint_type}};
        // One loop serves all six fields, and the message names the field, so a misspelling can be
        // found without a debugger.
        for (const auto& [field, value] : fields)
            EXPECT_TRUE(kinds.at(field).count(value)) << id << ": " << field << " " << value;
        for (const auto& variant : fish->variants)
            EXPECT_TRUE(kinds.at("variant").count(variant)) << id << ": variant " << variant;
    }

    // The compiler joins these literals without adding anything, so the space at the end of each
    // line is needed. Without it "dampferwrack" and "piratenschiff" would become one word, and
    // both kinds would be refused.
    const auto landmarks = words(
        "wrack schattenwrack statue torbogen anker amphoren burg flugzeugwrack dampferwrack "
        "piratenschiff piratenwrack fischerboot saeulen stadt_tor vulkan hummerhoehle uboot "
        "taucherglocke seetonne kristallformation knochenwal flaschenpost eisberg dschungeltempel "
        "einbaum baumriese reusen stegpfaehle riffnadel forschungssonde eisbogen eisbrecher "
        "atlantis_tempel atlantis_kuppel atlantis_obelisk mangrove wurzelbogen eisfelsen "
        "polarstation korallenbogen taucherboot schatzkiste leuchtturmrest kanone steinkopf "
        "stelzenhaus tonkrug goldmaske flussdampfer steinaltar bootssteg hummerkorb walknochen "
        "kutterwrack seilrolle glockenboje felsentor frachtcontainer segelyacht rettungsboot "
        "wetterboje schiffsschraube tiefseekabel tiefseebathyskaph rauchschlot leuchtpilze "
        "ankerkette messboje kristallbogen goldener_wagen tempelfries delfinbrunnen thron dreizack "
        "treppe walfangboot schlittenwrack expeditionskiste forschungsboje eisbrecherbug "
        "steinmann");
    // Landmarks and the parallax layers of the biomes share these five names, so both are checked
    // against the same set.
    const auto layers = words("hintergrund fern spieler nah vordergrund");
    for (const auto& world : db().worlds_in_order()) {
        for (const auto& mark : world->landmarks) {
            EXPECT_TRUE(landmarks.count(text_of(mark, "type"))) << world->id << ": " << mark;
            EXPECT_TRUE(layers.count(text_of(mark, "layer"))) << world->id << ": " << mark;
            // The fallback lies inside the range, so a landmark without a position passes. Given
            // values are fractions, with 0 and 1 themselves allowed.
            const double at = engine::as_real(engine::member(mark, "at"), 0.5);
            EXPECT_TRUE(at >= 0.0 && at <= 1.0) << world->id << ": " << mark;
        }
    }
    for (const auto& biome_id : db().all_biome_ids()) {
        const Value biome = db().biome(biome_id);
        for (const auto& layer : engine::as_list(engine::member(biome, "parallax_layers")))
            EXPECT_TRUE(layers.count(text_of(layer, "id"))) << biome_id << ": " << layer;
    }
}

// Accepts exactly four numbers, each from 0 to 1. [0.1, 0.1, 0.8, 0.8] passes, while a rectangle
// in pixels such as [0, 0, 640, 480] fails on its third entry.
bool is_fraction_rect(const Value& rect) {
    if (!rect.is_array() || rect.size() != 4)
        return false;
    return std::all_of(rect.begin(), rect.end(), [](const Value& v) {
        // The type is tested first, so an entry that is text fails instead of being judged by
        // whatever number it converts to.
        return engine::is_number(v) && engine::as_real(v) >= 0.0 && engine::as_real(v) <= 1.0;
    });
}

TEST_F(ShippedContent, FrameMeasuresAndCardTablesFitTheirReaders) {
    const Value frames = read_document("fotorahmen.json");
    // Frames belong to the biomes and to "gesamt". Five biomes make six owners, and three stages
    // each make 18 frames that must all be in the table.
    std::vector<std::string> owners = db().all_biome_ids();
    owners.push_back("gesamt");
    for (const auto& owner : owners) {
        for (int stage = 1; stage <= 3; ++stage) {
            const std::string id = "fotorahmen_" + owner + "_" + std::to_string(stage);
            // The table is const, and operator[] on a const object must not be given a missing
            // key, so the test has to stop before the next two lines.
            ASSERT_TRUE(frames.contains(id)) << id;
            EXPECT_TRUE(is_fraction_rect(engine::member(frames[id], "loch"))) << id;
            EXPECT_TRUE(is_fraction_rect(engine::member(frames[id], "tafel"))) << id;
        }
    }

    // The player card packs a picture into 6 bits and a badge into 7, as
    // its place in these lists plus one.
    const Value card = read_document("profilkarte.json");
    const auto& pictures = engine::as_list(engine::member(card, "bilder"));
    const auto& badges = engine::as_list(engine::member(card, "abzeichen"));
    EXPECT_FALSE(pictures.empty());
    // Six bits hold up to 63. Counting from one, the 63rd picture still fits, but a 64th would
    // need the value 64 and so a seventh bit. The same sum gives 127 for badges.
    EXPECT_LE(pictures.size(), 63u);
    EXPECT_LE(badges.size(), 127u);
    // A repeated entry makes the set smaller than the list. It would also give one picture two
    // different numbers on the card.
    EXPECT_EQ(std::set<Value>(pictures.begin(), pictures.end()).size(), pictures.size());
    EXPECT_EQ(std::set<Value>(badges.begin(), badges.end()).size(), badges.size());

    const Value boards = read_document("bestenlisten.json");
    for (const char* service : {"apple", "google"}) {
        for (const char* list : {"taucherlevel", "auftraege"})
            EXPECT_FALSE(text_of(engine::member(boards, service), list).empty())
                << service << " " << list;
    }
    // Held in a local variable, because items() only refers to the object it was called on, which
    // has to outlive the loop.
    const Value seasons = db().seasons();
    for (const auto& [id, season] : seasons.items()) {
        for (const char* service : {"apple", "google"})
            EXPECT_FALSE(text_of(engine::member(season, "bestenliste"), service).empty()) << id;
    }
}

// Names that the game turns into file names: pictures, species ids (their
// picture and album files), badge ids (default badge pictures) and the keys
// of the picture tables.
TEST_F(ShippedContent, EveryPathBoundNamePassesThePathCheck) {
    // Bad names are collected and reported together at the end, so one run shows them all with the
    // place each was found.
    std::vector<std::string> bad;
    const auto check = [&](const std::string& name, const std::string& where) {
        if (!engine::is_safe_name(name))
            bad.push_back(where + ": '" + name + "'");
    };
    // Text under one of these keys, at any depth, is taken as a picture name by the walk below. A
    // new key that holds a picture has to be added here, or its names go unchecked.
    const std::set<std::string> picture_keys = {"bild",      "bild_fertig", "backdrop",
                                                "werkstatt", "kulisse",     "strand_kulisse"};
    // A std::function, since the lambda calls itself by name, which a variable declared with auto
    // does not allow. The second argument grows into a path: a picture inside a vehicle's stage is
    // reported as "vehicles[]/stages[]/bild".
    std::function<void(const Value&, const std::string&)> walk = [&](const Value& v,
                                                                     const std::string& where) {
        if (v.is_object()) {
            for (const auto& [key, child] : v.items()) {
                if (picture_keys.count(key) && child.is_string())
                    check(child.get<std::string>(), where + "/" + key);
                // Children are followed whatever their key is. Text and numbers are neither object
                // nor array, so the descent ends at them.
                walk(child, where + "/" + key);
            }
        } else if (v.is_array()) {
            for (const auto& child : v)
                walk(child, where + "[]");
        }
    };

    std::vector<std::string> species = db().all_fish_ids();
    for (const auto& id : db().saison_arten())
        species.push_back(id);
    for (const auto& id : species) {
        check(id, "fish");
        // The picture that is really used gets checked: the borrowed one if the species names one,
        // otherwise its own id.
        check(db().fish(id)->sprite_source.empty() ? id : db().fish(id)->sprite_source, "fish");
    }
    for (const auto& id : db().all_world_ids())
        check(id, "worlds");
    for (const auto& id : db().all_biome_ids()) {
        check(id, "biomes");
        walk(db().biome(id), "biomes/" + id);
    }
    walk(vehicles(), "vehicles");
    const Value seasons = db().seasons();
    for (const auto& [id, season] : seasons.items())
        walk(season, "seasons/" + id);
    for (const char* name : {"strandhaus.json", "profilkarte.json"})
        walk(read_document(name), name);
    const Value card = read_document("profilkarte.json");
    // The walk does not cover these, as they are plain entries of a list and do not stand under
    // one of the picture keys.
    for (const auto& picture : engine::as_list(engine::member(card, "bilder")))
        check(engine::as_text(picture), "profilkarte.json/bilder");
    for (const auto& badge : read_document("achievements.json")) {
        check(text_of(badge, "id"), "achievements.json");
        walk(badge, "achievements.json");
    }
    const Value frames = read_document("fotorahmen.json");
    for (const auto& [name, _] : frames.items())
        check(name, "fotorahmen.json");
    for (const char* name : {"bildgroessen.json", "bild_massstab.json", "bildrahmen.json"}) {
        const Value table = read_document(name);
        for (const auto& [file, _] : table.items()) {
            // The table is keyed by file name, and the name without its ending is what gets
            // checked: "anker.png" has nine characters, of which the first five remain.
            const std::string stem = file.ends_with(".png") ? file.substr(0, file.size() - 4) : "";
            check(stem, name);
        }
    }
    EXPECT_TRUE(bad.empty()) << joined(bad);
}

// One photo at "gold" holding two species, as the photo evaluation prices it.
std::int64_t gold_pair(std::int64_t a, std::int64_t b) {
    // Each species is rounded by itself before the pair is added up, and the sum is rounded again
    // after the factor 1.25. With a multiplier of 2, bases 10 and 15 give 20 and 30, then 62.5,
    // which rounds to 63. Rounding once at the end could differ by a point.
    const auto gold = [](std::int64_t base) {
        return static_cast<std::int64_t>(
            std::round(static_cast<double>(base) * PhotoGrade::multiplier(PhotoGrade::GOLD)));
    };
    return static_cast<std::int64_t>(std::round(static_cast<double>(gold(a) + gold(b)) * 1.25));
}

TEST_F(ShippedContent, StarThresholdsAreReachableWithTheLevelsOwnSpecies) {
    constexpr int kFilm = 10;  // shots at the first camera level
    for (const auto& world : db().worlds_in_order()) {
        // Species are split by rarity, keeping their base points. Rarities outside these three,
        // phantoms among them, enter neither list, so the thresholds must be reachable without
        // them.
        std::vector<std::int64_t> residents;
        std::vector<std::int64_t> guests;
        for (const auto& id : world->fish_ids()) {
            const auto fish = db().fish(id);
            if (fish->rarity == Rarity::HAEUFIG)
                residents.push_back(fish->base_points);
            else if (fish->rarity == Rarity::UNGEWOEHNLICH || fish->rarity == Rarity::SELTEN)
                guests.push_back(fish->base_points);
        }
        // Sorting through reverse iterators puts the largest value first, so index 0 is the best
        // species of its group and index 1 the second best.
        std::sort(residents.rbegin(), residents.rend());
        std::sort(guests.rbegin(), guests.rend());
        // These two checks guard the reads of residents[1] and guests[0] further down, which would
        // run past the end of a shorter list.
        ASSERT_GE(residents.size(), 2u) << world->id << " needs two resident species";
        ASSERT_FALSE(guests.empty()) << world->id << " has no guest";

        const auto t = StarCalculator::schwellen(world.get());
        // Strictly rising thresholds above zero mean that no two stars come at the same score and
        // that none is given for nothing.
        EXPECT_LT(t[0], t[1]) << world->id;
        EXPECT_LT(t[1], t[2]) << world->id;
        EXPECT_GT(t[0], 0) << world->id;

        // A calm dive among the residents alone earns a star; a good dive that
        // catches the best guest twice beside a resident earns all three.
        const std::int64_t resident_pair = gold_pair(residents[0], residents[1]);
        const std::int64_t calm = kFilm * resident_pair;
        // The film is used up in both dives. With 63 points for a resident pair and 100 for the
        // pair with the guest, the calm dive makes 10 * 63 = 630 and the good one 2 * 100 + 8 * 63
        // = 704.
        const std::int64_t good =
            2 * gold_pair(guests[0], residents[0]) + (kFilm - 2) * resident_pair;
        // A lower bound, so a calm dive may earn more than one star. The good dive below has to
        // reach exactly three.
        EXPECT_GE(StarCalculator::evaluate(world.get(), calm), 1)
            << world->id << ": residents alone earn no star";
        EXPECT_EQ(StarCalculator::evaluate(world.get(), good), 3)
            << world->id << ": a good dive earns " << good << " of " << t[2];
    }
}

}  // namespace
}  // namespace glimmaro
