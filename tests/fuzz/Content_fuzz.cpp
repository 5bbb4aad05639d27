// The content loader: one content file of any bytes (its kind chosen by the
// first byte) beside a small real content folder loads without a crash, and
// the records built from it answer the questions the dive asks.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "SmallContent.h"
#include "content/ContentDB.h"
#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "gameplay/fish/SpawnCast.h"

namespace {

namespace fs = std::filesystem;

// Of the small content folder's files, the fuzzed one stands in for one of these.
const char* const kTargets[] = {"fish/clownfisch.json", "worlds/korallenriff_1/world.json",
                                "biomes/korallenriff.json", "equipment/lenses.json",
                                "seasons/2026-12.json"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    engine::LogCapture quiet;
    const fs::path content = glimmaro::fuzz::small_content() / "content";
    const fs::path target = content / kTargets[data[0] % std::size(kTargets)];
    const std::string original = engine::read_text(target).value_or("");
    engine::write_text(target, std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1));

    glimmaro::ContentDB db(nullptr, {content, content / "ki"});
    for (const std::string& id : db.all_world_ids()) {
        const auto world = db.world(id);
        std::vector<std::int64_t> wishes;
        for (const std::string& fish : world->fish_ids())
            wishes.push_back(world->max_concurrent_for(fish));
        glimmaro::SpawnCast::standard_zuteilen(wishes, 32);
        world->is_phantom_unlocked(3);
        world->level_number();
        db.haeufige_im_biom(world->biome);
    }
    db.biomes_in_order();
    db.biome_von_art("clownfisch");

    engine::write_text(target, original);
    return 0;
}
