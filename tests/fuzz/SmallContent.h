#pragma once

#include <filesystem>

namespace glimmaro::fuzz {

// A folder holding "content/" with a few packaged files (two species, a
// level, its biome, the lenses and a season), copied once per run, for the
// harnesses that load content.
const std::filesystem::path& small_content();

// Where that folder's files are in it.
inline constexpr const char* kSmallContentFiles[] = {
    "fish/clownfisch.json",     "fish/anglerfisch.json", "worlds/korallenriff_1/world.json",
    "biomes/korallenriff.json", "equipment/lenses.json", "seasons/2026-12.json"};

}  // namespace glimmaro::fuzz
