#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/FishSpecies.h"
#include "content/Notice.h"
#include "content/SpeciesPictures.h"
#include "content/WorldData.h"
#include "engine/io/Value.h"

namespace glimmaro {

class RemoteValues;

// Every record of the packaged content: species, levels, biomes, equipment
// groups and seasons. Reads the content folders, lets the remote values
// write their overrides into the raw content, then builds the records.
// Records are shared read-only; a reload replaces the tables, so a record a
// screen still holds stays as it was.
class ContentDB final {
public:
    static constexpr const char* kName = "ContentDB";

    struct Options {
        // The packaged "content" folder; default: packaged_path("content").
        std::filesystem::path content_dir;
        // Species pictures; default: packaged_path("assets/ki").
        std::filesystem::path picture_dir;
    };

    // Loads everything; connects to `remote`'s values_updated when given
    // (the remote values must outlive this).
    explicit ContentDB(RemoteValues* remote = nullptr);
    ContentDB(RemoteValues* remote, Options options);
    ContentDB(const ContentDB&) = delete;
    ContentDB& operator=(const ContentDB&) = delete;

    std::shared_ptr<const FishSpecies> fish(const std::string& id) const;
    std::shared_ptr<const WorldData> world(const std::string& id) const;
    // Copies of the plain records; empty when the id is unknown.
    engine::Value biome(const std::string& id) const;
    // The biome's name in the interface language; its id when its record
    // names no key.
    std::string biome_name(const std::string& id) const;
    engine::Value equipment(const std::string& group) const;
    // Every season by id, in load order; valid until the next reload.
    const engine::Value& seasons() const { return seasons_all_; }

    // Ordinary species (no season) in load order.
    std::vector<std::string> all_fish_ids() const;
    // Season species in load order.
    std::vector<std::string> saison_arten() const;
    std::vector<std::string> all_world_ids() const;
    std::vector<std::string> all_biome_ids() const;
    // Sorted by `order`, rising (ties keep load order).
    std::vector<std::shared_ptr<const WorldData>> worlds_in_order() const;
    // Each biome once, as it first occurs in worlds_in_order().
    std::vector<std::string> biomes_in_order() const;
    // Biomes whose levels name the species (spawn table or phantom).
    std::vector<std::string> biome_von_art(const std::string& fish_id) const;
    // Common species of the biome with the largest max_concurrent over its
    // levels, in the order they first appear (load order, then table order).
    std::vector<SpawnEntry> haeufige_im_biom(const std::string& biome_id) const;

    void reload();
    // Which load the records come from: a number no other load of any
    // content database had, so what is derived from them can be kept per load.
    std::uint64_t ladung() const { return ladung_; }

    const std::vector<std::string>& load_errors() const { return load_errors_; }
    // The picture tables (read once per run).
    const SpeciesPictures& pictures() const { return *pictures_; }
    const std::filesystem::path& content_dir() const { return options_.content_dir; }

    // Emitted after every reload that followed a change of the remote values.
    Notice reloaded;

private:
    // id -> record in load order; a later duplicate replaces the record and
    // keeps the first place.
    template <typename T>
    struct Table {
        std::vector<std::string> order;
        std::map<std::string, T> by_id;
        void put(const std::string& id, T value) {
            if (by_id.find(id) == by_id.end())
                order.push_back(id);
            by_id[id] = std::move(value);
        }
        void clear() {
            order.clear();
            by_id.clear();
        }
    };

    engine::Value read_flat_folder(const std::string& folder, const char* what);
    engine::Value read_world_folders();
    std::optional<engine::Value> read_object(const std::filesystem::path& path);
    void build_species(const engine::Value& raw);
    void build_worlds(const engine::Value& raw);

    Options options_;
    RemoteValues* remote_ = nullptr;
    std::unique_ptr<SpeciesPictures> pictures_;
    Table<std::shared_ptr<const FishSpecies>> fish_;
    Table<std::shared_ptr<const WorldData>> worlds_;
    Table<engine::Value> biomes_;
    Table<engine::Value> equipment_;
    Table<engine::Value> seasons_;
    engine::Value seasons_all_ = engine::Value::object();
    std::uint64_t ladung_ = 0;
    std::vector<std::string> load_errors_;
    // Lets the remote values' notice outlive this object safely.
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
    mutable std::map<std::string, std::vector<std::string>> biomes_of_species_;
    mutable std::map<std::string, std::vector<SpawnEntry>> common_per_biome_;
};

}  // namespace glimmaro
