// The save loader with its migrations: any bytes as the save file (and as
// its backup) load, save and load again without a crash, and what loads is
// always a save document of the current version.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/SaveSystem.h"
#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "support/TestPaths.h"

namespace {

constexpr double kNow = 1'700'000'000.0;

const glimmaro::test::TempDir& folder() {
    static const glimmaro::test::TempDir dir;
    return dir;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::LogCapture quiet;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto save_path = folder().path() / glimmaro::SaveSystem::kFileName;
    glimmaro::SaveSystem save(save_path, [] { return kNow; });
    // The first half of the input is the backup, so both fall-backs run.
    engine::write_text(save.backup_path(), bytes.substr(0, size / 2));
    engine::write_text(save_path, bytes);
    save.load_game();

    const engine::Value& doc = save.data();
    if (!glimmaro::SaveSystem::is_save_document(doc) ||
        engine::as_int(engine::member(doc, "save_version"), 0) <
            glimmaro::SaveSystem::CURRENT_VERSION) {
        std::abort();
    }
    if (!save.save_game())
        std::abort();
    glimmaro::SaveSystem again(save_path, [] { return kNow; });
    again.load_game();
    if (!engine::values_equal(again.data(), doc))
        std::abort();
    return 0;
}
