/*
 * Copies the listed packaged files into a temporary folder on the first call and hands out that
 * folder's path.
 */
#include "SmallContent.h"

#include "support/TestPaths.h"

namespace glimmaro::fuzz {

const std::filesystem::path& small_content() {
    namespace fs = std::filesystem;
    static const test::TempDir dir;
    // If a copy throws, `filled` stays uninitialised and the next call starts over.
    static const bool filled = [] {
        const fs::path from = test::source_dir() / "content";
        for (const char* rel : kSmallContentFiles) {
            const fs::path to = dir.path() / "content" / rel;
            fs::create_directories(to.parent_path());
            fs::copy_file(from / rel, to, fs::copy_options::overwrite_existing);
        }
        return true;
    }();
    (void)filled;
    return dir.path();
}

}  // namespace glimmaro::fuzz
