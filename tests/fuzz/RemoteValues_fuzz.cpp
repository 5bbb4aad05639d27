// The remote values reply and its content overrides: any reply body is
// taken or refused without a crash, and content loads with whatever it
// overrides.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "SmallContent.h"
#include "content/ContentDB.h"
#include "core/RemoteValues.h"
#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "support/TestPaths.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::LogCapture quiet;
    const std::filesystem::path& folder = glimmaro::fuzz::small_content();
    glimmaro::RemoteValues::Options options;
    options.packaged_file = glimmaro::test::source_dir() / "content" / "remote_values.json";
    options.cache_file = folder / "remote_values.json";
    options.fetcher = [](const engine::HttpRequest&, auto) {};
    options.now = [] { return 1'700'000'000.0; };
    engine::remove_file(options.cache_file);
    glimmaro::RemoteValues remote(options);
    remote.take_fetched_text(std::string_view(reinterpret_cast<const char*>(data), size));

    remote.integer("werbung_videos_am_tag", 3);
    remote.number("saison_bonus_muscheln", 1.0);
    remote.list("werbung_testgeraete", engine::Value::array());
    glimmaro::ContentDB db(&remote, {folder / "content", folder / "ki"});
    for (const std::string& id : db.all_world_ids())
        db.world(id)->fish_ids();
    // What was taken is cached; the next start reads it back.
    glimmaro::RemoteValues again(options);
    return 0;
}
