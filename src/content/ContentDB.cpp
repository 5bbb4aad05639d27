/*
 * Loads the packaged JSON content into lookup tables and answers queries from them. The
 * constructor reads the picture tables and then calls reload(), which gathers the folders into one
 * raw object, lets the remote values change it and builds the records from the result. Unreadable
 * folders, bad files and missing ids are noted in load_errors_ while the rest of the load goes on.
 * Two queries fill caches on demand, and reload() empties these together with the tables they
 * derive from. A change of the remote values repeats the whole load and then emits reloaded.
 */
#include "content/ContentDB.h"

#include <atomic>

#include <algorithm>

#include "content/Rarity.h"
#include "core/RemoteValues.h"
#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "engine/io/Translations.h"

namespace glimmaro {

using engine::Value;

namespace {

// Ids are texts; a whole number written without quotes counts by its digits.
std::string id_of(const Value& object) {
    const Value& id = engine::member(object, "id");
    if (id.is_string())
        return id.get<std::string>();
    // An id written as 7 becomes "7", while 7.5 or a missing id falls through to the empty text,
    // which the folder readers treat as "no id".
    if (id.is_number_integer())
        return std::to_string(id.get<std::int64_t>());
    return {};
}

bool ends_with_json(const std::string& name) {
    // The length test rules out a file named just ".json", which has exactly five characters.
    return name.size() > 5 && name.ends_with(".json");
}

}  // namespace

ContentDB::ContentDB(RemoteValues* remote) : ContentDB(remote, Options{}) {}

ContentDB::ContentDB(RemoteValues* remote, Options options)
    : options_(std::move(options)), remote_(remote) {
    if (options_.content_dir.empty())
        options_.content_dir = engine::packaged_path("content");
    if (options_.picture_dir.empty())
        options_.picture_dir = engine::packaged_path("assets/ki");
    // Must come before reload(), because build_species() hands these tables to each species it
    // parses. Later reloads use the same tables again.
    pictures_ = std::make_unique<SpeciesPictures>(
        SpeciesPictures::load(options_.content_dir, options_.picture_dir));
    reload();
    if (remote_ != nullptr) {
        // Connected after the first load, so that load emits nothing. The lambda holds a plain
        // `this`; life_ dies with the object, so the expired weak pointer stops the call before
        // any member is touched.
        remote_->values_updated.connect([this, life = std::weak_ptr<int>(life_)] {
            if (life.expired())
                return;
            reload();
            // Emitted last, so that listeners already find the new tables.
            reloaded.emit();
        });
    }
}

std::optional<Value> ContentDB::read_object(const std::filesystem::path& path) {
    const auto text = engine::read_text(path);
    if (!text) {
        load_errors_.push_back("Datei fehlt: " + path.string());
        return std::nullopt;
    }
    auto parsed = engine::parse_json(*text);
    // Valid JSON of another kind, such as a list at the top level, is refused too, since the
    // callers look up members by name.
    if (!parsed || !parsed->is_object()) {
        load_errors_.push_back("Kein gueltiges JSON-Objekt: " + path.string());
        return std::nullopt;
    }
    return parsed;
}

Value ContentDB::read_flat_folder(const std::string& folder, const char* what) {
    Value records = Value::object();
    const auto dir = options_.content_dir / folder;
    if (!engine::dir_exists(dir)) {
        load_errors_.push_back("Ordner nicht lesbar: " + dir.string());
        return records;
    }
    for (const auto& name : engine::list_files(dir)) {
        if (!ends_with_json(name))
            continue;
        auto object = read_object(dir / name);
        // An empty object is skipped without an entry in load_errors_; an object that has members
        // but no usable id is noted below.
        if (!object || object->empty())
            continue;
        const std::string id = id_of(*object);
        if (id.empty()) {
            load_errors_.push_back(std::string(what) + " ohne id in " + dir.string());
            continue;
        }
        // An ordered object keeps the first place of a replaced key.
        records[id] = std::move(*object);
    }
    return records;
}

Value ContentDB::read_world_folders() {
    Value records = Value::object();
    const auto dir = options_.content_dir / "worlds";
    if (!engine::dir_exists(dir)) {
        load_errors_.push_back("Ordner nicht lesbar: " + dir.string());
        return records;
    }
    for (const auto& name : engine::list_dirs(dir)) {
        // Levels sit one folder deeper than the other records. A folder without world.json adds an
        // error through read_object() and the loop moves on. The folder's name serves to find the
        // file; the key comes from the record's id.
        const auto file = dir / name / "world.json";
        auto object = read_object(file);
        if (!object || object->empty())
            continue;
        const std::string id = id_of(*object);
        if (id.empty()) {
            load_errors_.push_back("Welt ohne id in " + file.string());
            continue;
        }
        records[id] = std::move(*object);
    }
    return records;
}

void ContentDB::reload() {
    static std::atomic<std::uint64_t> ladungen{0};
    // The counter is shared by all instances and raised before use, so the first load gets 1 and
    // two databases cannot hold the same number.
    ladung_ = ++ladungen;
    fish_.clear();
    worlds_.clear();
    biomes_.clear();
    equipment_.clear();
    seasons_.clear();
    // Both caches are computed from the levels, the second from species rarity as well. Left
    // filled, they would go on answering from the previous load.
    biomes_of_species_.clear();
    common_per_biome_.clear();
    load_errors_.clear();

    Value raw = Value::object();
    raw["biomes"] = read_flat_folder("biomes", "Biom");
    raw["equipment"] = read_flat_folder("equipment", "Ausruestungsgruppe");
    raw["fish"] = read_flat_folder("fish", "Fischart");
    raw["seasons"] = read_flat_folder("seasons", "Saison");
    raw["worlds"] = read_world_folders();

    // Overrides have to be written while the content is still raw: the tables below are built from
    // it once and would not pick up a later change.
    if (remote_ != nullptr)
        remote_->apply_content_overrides(raw, load_errors_);

    for (const auto& [id, record] : raw["biomes"].items())
        biomes_.put(id, record);
    for (const auto& [id, group] : raw["equipment"].items()) {
        // Just the group's entries are stored, so equipment() returns a list and not the group's
        // record.
        equipment_.put(id, engine::as_list(engine::member(group, "entries")));
    }
    for (const auto& [id, record] : raw["seasons"].items())
        seasons_.put(id, record);
    // Asked for every tier of the season track: built once per load.
    seasons_all_ = Value::object();
    for (const auto& id : seasons_.order)
        seasons_all_[id] = seasons_.by_id.at(id);
    build_species(raw["fish"]);
    build_worlds(raw["worlds"]);
}

void ContentDB::build_species(const Value& raw) {
    for (const auto& [id, object] : raw.items()) {
        auto record = FishSpecies::from_dict(object, pictures_.get(), &load_errors_);
        fish_.put(id, std::make_shared<const FishSpecies>(std::move(record)));
    }
    // One step only: a species takes its picture source's swim style as that
    // record holds it now, so the result follows load order.
    for (const auto& id : fish_.order) {
        const auto& record = fish_.by_id[id];
        if (record->has_own_schwimmart || record->sprite_source.empty())
            continue;
        const auto source = fish_.by_id.find(record->sprite_source);
        // A source id that matches no species leaves the style as parsed, without an error entry.
        // An equal style needs no copy.
        if (source == fish_.by_id.end() || source->second->schwimmart == record->schwimmart)
            continue;
        // Records are shared as const, so the style is changed on a copy that then replaces the
        // table's pointer. Example: A names B as source, B names C, and neither A nor B has its
        // own style. If B loads first, it already holds C's style when A copies it; if A loads
        // first, A gets the style B was parsed with.
        FishSpecies inherited = *record;
        inherited.schwimmart = source->second->schwimmart;
        fish_.by_id[id] = std::make_shared<const FishSpecies>(std::move(inherited));
    }
}

void ContentDB::build_worlds(const Value& raw) {
    for (const auto& [id, object] : raw.items()) {
        auto record = WorldData::from_dict(object, &load_errors_, id);
        worlds_.put(id, std::make_shared<const WorldData>(std::move(record)));
    }
}

std::shared_ptr<const FishSpecies> ContentDB::fish(const std::string& id) const {
    const auto it = fish_.by_id.find(id);
    return it == fish_.by_id.end() ? nullptr : it->second;
}

std::shared_ptr<const WorldData> ContentDB::world(const std::string& id) const {
    const auto it = worlds_.by_id.find(id);
    return it == worlds_.by_id.end() ? nullptr : it->second;
}

Value ContentDB::biome(const std::string& id) const {
    const auto it = biomes_.by_id.find(id);
    return it == biomes_.by_id.end() ? Value::object() : it->second;
}

std::string ContentDB::biome_name(const std::string& id) const {
    // The text is taken out within this one statement because biome() returns a temporary copy.
    const std::string key = engine::as_text(engine::member(biome(id), "name_key"));
    return key.empty() ? id : engine::tr(key);
}

Value ContentDB::equipment(const std::string& group) const {
    const auto it = equipment_.by_id.find(group);
    return it == equipment_.by_id.end() ? Value::array() : it->second;
}

std::vector<std::string> ContentDB::all_fish_ids() const {
    std::vector<std::string> ids;
    for (const auto& id : fish_.order) {
        // The same test, negated, selects the species in saison_arten(), so each species is in
        // exactly one of the two lists.
        if (fish_.by_id.at(id)->saison_art.empty())
            ids.push_back(id);
    }
    return ids;
}

std::vector<std::string> ContentDB::saison_arten() const {
    std::vector<std::string> ids;
    for (const auto& id : fish_.order) {
        if (!fish_.by_id.at(id)->saison_art.empty())
            ids.push_back(id);
    }
    return ids;
}

std::vector<std::string> ContentDB::all_world_ids() const {
    return worlds_.order;
}

std::vector<std::string> ContentDB::all_biome_ids() const {
    return biomes_.order;
}

std::vector<std::shared_ptr<const WorldData>> ContentDB::worlds_in_order() const {
    std::vector<std::shared_ptr<const WorldData>> worlds;
    for (const auto& id : worlds_.order)
        worlds.push_back(worlds_.by_id.at(id));
    // Levels a, b, c loaded with orders 2, 1, 1 come out as b, c, a; a plain sort could swap b and
    // c.
    std::stable_sort(worlds.begin(), worlds.end(),
                     [](const auto& a, const auto& b) { return a->order < b->order; });
    return worlds;
}

std::vector<std::string> ContentDB::biomes_in_order() const {
    std::vector<std::string> ids;
    for (const auto& world : worlds_in_order()) {
        if (std::find(ids.begin(), ids.end(), world->biome) == ids.end())
            ids.push_back(world->biome);
    }
    return ids;
}

std::vector<std::string> ContentDB::biome_von_art(const std::string& fish_id) const {
    // Built for all species at the first call after a load. An unknown species gets an empty list
    // without being added to the map.
    if (biomes_of_species_.empty()) {
        const auto note = [this](const std::string& species, const std::string& biome) {
            auto& list = biomes_of_species_[species];
            if (std::find(list.begin(), list.end(), biome) == list.end())
                list.push_back(biome);
        };
        for (const auto& id : worlds_.order) {
            const auto& world = *worlds_.by_id.at(id);
            for (const auto& row : world.spawn_table)
                note(row.fish_id, world.biome);
            // Levels without a phantom are left out, as they would otherwise file their biome
            // under an empty species id.
            if (!world.phantom_fish_id.empty())
                note(world.phantom_fish_id, world.biome);
        }
    }
    const auto it = biomes_of_species_.find(fish_id);
    return it == biomes_of_species_.end() ? std::vector<std::string>{} : it->second;
}

std::vector<SpawnEntry> ContentDB::haeufige_im_biom(const std::string& biome_id) const {
    // Testing for the key and not for content means that a biome without common species is also
    // computed just once per load.
    if (const auto it = common_per_biome_.find(biome_id); it != common_per_biome_.end()) {
        return it->second;
    }
    std::vector<SpawnEntry> common;
    for (const auto& id : worlds_.order) {
        const auto& world = *worlds_.by_id.at(id);
        if (world.biome != biome_id)
            continue;
        for (const auto& row : world.spawn_table) {
            const auto species = fish(row.fish_id);
            if (!species || species->rarity != Rarity::HAEUFIG)
                continue;
            const auto seen = std::find_if(common.begin(), common.end(),
                                           [&](const auto& e) { return e.fish_id == row.fish_id; });
            if (seen == common.end()) {
                common.push_back(row);
            } else {
                // The first row found supplies the other fields. Rows for one species with 3 in
                // one level and 5 in a later one give a single entry with 5, at the first row's
                // place.
                seen->max_concurrent = std::max(seen->max_concurrent, row.max_concurrent);
            }
        }
    }
    common_per_biome_[biome_id] = common;
    return common;
}

}  // namespace glimmaro
