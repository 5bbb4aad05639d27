#pragma once

// Files of the packaged data folder (read only) and the user data folder.
// Documents the game writes go through write_*_atomic: a temporary file in the
// same folder, then a rename, so a crash never leaves half a file.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

namespace fs = std::filesystem;

// Where the packaged data and the user's data live. Set once at start-up;
// tests point both at their own folders.
class DataRoots final {
public:
    static void set_packaged(const fs::path& root);
    static void set_user(const fs::path& root);
    static const fs::path& packaged();
    static const fs::path& user();

    // Default packaged root: "data" next to the executable; default user
    // root: $XDG_DATA_HOME/glimmaro or ~/.local/share/glimmaro.
    static fs::path default_packaged(const fs::path& executable);
    static fs::path default_user();
};

// A name that came from content, a save, a cloud copy or remote values may
// become part of a path only when it matches [a-z0-9_]+.
bool is_safe_name(std::string_view name);

// packaged()/rel and user()/rel. `rel` is the game's own relative path.
fs::path packaged_path(std::string_view rel);
fs::path user_path(std::string_view rel);

// Joins `folder` and `name + suffix` when `name` passes is_safe_name; logs a
// warning naming `what` and gives nullopt otherwise.
std::optional<fs::path> safe_child(const fs::path& folder, std::string_view name,
                                   std::string_view suffix, std::string_view what);

bool file_exists(const fs::path& path);
// Anything at all at `path`: a file, a folder, a link (dangling ones too).
bool path_taken(const fs::path& path);
bool dir_exists(const fs::path& path);
std::optional<std::string> read_text(const fs::path& path);
// Reads at most `max_bytes`; a larger file gives nullopt.
std::optional<std::string> read_text_limited(const fs::path& path, std::uintmax_t max_bytes);
std::optional<std::vector<std::uint8_t>> read_bytes(const fs::path& path);

// Plain writes (the file is replaced in place).
bool write_text(const fs::path& path, std::string_view text);
// Temporary file + rename; the old file stays whole when anything fails.
bool write_text_atomic(const fs::path& path, std::string_view text);
bool write_bytes_atomic(const fs::path& path, const std::vector<std::uint8_t>& bytes);
// The first half of an atomic write: `text` in a fresh temporary file beside
// `path`, for a caller that renames it into place itself. nullopt (and
// nothing left behind) when it cannot be written.
std::optional<fs::path> write_temp_beside(const fs::path& path, std::string_view text);
// Removes the temporary files that killed runs left in `folder` (those of
// the running process stay); gives how many went.
int remove_stale_temp_files(const fs::path& folder);

// Names of files (or sub-folders) in `folder`, sorted by name; empty when
// the folder is missing.
std::vector<std::string> list_files(const fs::path& folder);
std::vector<std::string> list_dirs(const fs::path& folder);

bool make_dirs(const fs::path& folder);
bool remove_file(const fs::path& path);
bool remove_tree(const fs::path& path);
bool copy_file_over(const fs::path& from, const fs::path& to);
bool rename_over(const fs::path& from, const fs::path& to);
// Seconds since the Unix epoch, or nullopt when the file is missing.
std::optional<std::int64_t> modified_time(const fs::path& path);

// Test seam: when set, the rename step of the atomic writes fails, as a full
// disk or a killed process would leave it.
void set_fail_renames_for_tests(bool fail);

}  // namespace engine
