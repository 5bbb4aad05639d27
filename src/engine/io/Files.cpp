/*
 * Resolves names below two process-wide root folders and wraps streams and std::filesystem so that
 * expected failures come back as false, nullopt or an empty list. An atomic write creates a
 * sibling file through write_temp and then moves it over the target with rename_over; a failure in
 * either step removes the sibling again. The sibling's name carries the process id, which
 * remove_stale_temp_files later reads back through temp_owner. The roots are statics without a
 * lock, so they must be set before other threads build paths.
 */
#include "engine/io/Files.h"

#include <unistd.h>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <system_error>

#include "engine/io/Log.h"

namespace engine {

namespace {

fs::path& packaged_root() {
    static fs::path root = "data";
    return root;
}

fs::path& user_root() {
    // Built on the first call, even when that call comes from set_user; later changes to the
    // environment have no effect.
    static fs::path root = DataRoots::default_user();
    return root;
}

// Read by rename_over itself, so direct callers of that function fail too while it is set.
std::atomic<bool> fail_renames{false};

// Temporary files are named "<file>.tmp<pid>_<n>".
constexpr std::string_view kTempMark = ".tmp";

// Staying in the target's folder lets the later rename replace the target in one step instead of
// crossing file systems. The process id separates running games, the counter separates calls:
// "a.cfg" in process 812 becomes "a.cfg.tmp812_0", then "a.cfg.tmp812_1".
fs::path temp_sibling(const fs::path& path) {
    static std::atomic<unsigned> counter{0};
    fs::path tmp = path;
    tmp += std::string(kTempMark) + std::to_string(::getpid()) + "_" + std::to_string(counter++);
    return tmp;
}

bool all_digits(std::string_view s) {
    return !s.empty() &&
           std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The process id in a temporary file's name; nullopt for any other name.
std::optional<std::string_view> temp_owner(std::string_view name) {
    // The last mark counts, because the real file name may contain ".tmp" too: "a.tmp1.tmp77_4"
    // gives "77". A mark at position 0 leaves no file name before it and is refused.
    const auto mark = name.rfind(kTempMark);
    if (mark == std::string_view::npos || mark == 0)
        return std::nullopt;
    const std::string_view tail = name.substr(mark + kTempMark.size());
    const auto cut = tail.find('_');
    if (cut == std::string_view::npos || !all_digits(tail.substr(0, cut)) ||
        !all_digits(tail.substr(cut + 1)))
        return std::nullopt;
    // A view into `name`, so the caller's string must outlive the result.
    return tail.substr(0, cut);
}

bool write_file(const fs::path& path, const char* data, std::size_t size) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out)
        return false;
    out.write(data, static_cast<std::streamsize>(size));
    // Flushing before the state is tested makes a full disk show in the result; left to the
    // destructor, that error would be lost.
    out.flush();
    return static_cast<bool>(out);
}

std::optional<fs::path> write_temp(const fs::path& path, const char* data, std::size_t size) {
    std::error_code ec;
    // The error is ignored here, since a folder that could not be made lets the open in write_file
    // fail.
    if (path.has_parent_path())
        fs::create_directories(path.parent_path(), ec);
    const fs::path tmp = temp_sibling(path);
    if (!write_file(tmp, data, size)) {
        fs::remove(tmp, ec);
        log_warning("[Dateien] Schreiben fehlgeschlagen: " + path.string());
        return std::nullopt;
    }
    return tmp;
}

bool write_atomic(const fs::path& path, const char* data, std::size_t size) {
    const std::optional<fs::path> tmp = write_temp(path, data, size);
    if (!tmp)
        return false;
    // Until this succeeds the target has not been touched, so the failure path only has to remove
    // the temporary file.
    if (!rename_over(*tmp, path)) {
        std::error_code ec;
        fs::remove(*tmp, ec);
        log_warning("[Dateien] Umbenennen fehlgeschlagen: " + path.string());
        return false;
    }
    return true;
}

template <typename Filter>
std::vector<std::string> list_entries(const fs::path& folder, Filter keep) {
    std::vector<std::string> names;
    std::error_code ec;
    fs::directory_iterator it(folder, ec);
    if (ec)
        return names;
    for (const auto& entry : it) {
        if (keep(entry))
            names.push_back(entry.path().filename().string());
    }
    // Directory order is unspecified. Sorting compares characters, so "a10" comes before "a2".
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace

void DataRoots::set_packaged(const fs::path& root) {
    packaged_root() = root;
}
void DataRoots::set_user(const fs::path& root) {
    user_root() = root;
}
const fs::path& DataRoots::packaged() {
    return packaged_root();
}
const fs::path& DataRoots::user() {
    return user_root();
}

// "/opt/g/run" gives "/opt/g/data"; a bare "run" has no parent and gives "data", relative to the
// working directory.
fs::path DataRoots::default_packaged(const fs::path& executable) {
    return executable.parent_path() / "data";
}

fs::path DataRoots::default_user() {
    // A variable that is set but empty counts as unset. With neither variable usable, the result
    // is relative to the working directory.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
        return fs::path(xdg) / "glimmaro";
    }
    if (const char* home = std::getenv("HOME"); home && *home) {
        return fs::path(home) / ".local" / "share" / "glimmaro";
    }
    return fs::path("glimmaro_data");
}

// Dots and slashes are refused, so a name can neither climb out with ".." nor be absolute. Upper
// case is refused as well.
bool is_safe_name(std::string_view name) {
    if (name.empty())
        return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
    });
}

fs::path packaged_path(std::string_view rel) {
    // `rel` must be relative: operator/ drops the root when the right side is an absolute path.
    return packaged_root() / fs::path(rel);
}
fs::path user_path(std::string_view rel) {
    return user_root() / fs::path(rel);
}

std::optional<fs::path> safe_child(const fs::path& folder, std::string_view name,
                                   std::string_view suffix, std::string_view what) {
    if (!is_safe_name(name)) {
        log_warning("[Dateien] Unzulaessiger Name fuer " + std::string(what) + ": \"" +
                    std::string(name.substr(0, 64)) + "\"");
        return std::nullopt;
    }
    // Only `name` was checked; `suffix` is joined as given, so it has to be the caller's own text.
    return folder / (std::string(name) + std::string(suffix));
}

bool file_exists(const fs::path& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

bool path_taken(const fs::path& path) {
    std::error_code ec;
    // symlink_status looks at the link itself, whereas file_exists follows it and gives false for
    // a dangling one.
    return fs::exists(fs::symlink_status(path, ec));
}

bool dir_exists(const fs::path& path) {
    std::error_code ec;
    return fs::is_directory(path, ec);
}

std::optional<std::string> read_text(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    // The extra parentheses keep this from being read as a function declaration.
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad())
        return std::nullopt;
    return text;
}

std::optional<std::string> read_text_limited(const fs::path& path, std::uintmax_t max_bytes) {
    std::error_code ec;
    const auto size = fs::file_size(path, ec);
    // A missing file sets `ec`; a file of exactly `max_bytes` is still read.
    if (ec || size > max_bytes)
        return std::nullopt;
    return read_text(path);
}

std::optional<std::vector<std::uint8_t>> read_bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                    std::istreambuf_iterator<char>());
    if (in.bad())
        return std::nullopt;
    return bytes;
}

// Opening truncates the target, so its old content is gone even if the write then fails.
bool write_text(const fs::path& path, std::string_view text) {
    std::error_code ec;
    if (path.has_parent_path())
        fs::create_directories(path.parent_path(), ec);
    return write_file(path, text.data(), text.size());
}

bool write_text_atomic(const fs::path& path, std::string_view text) {
    return write_atomic(path, text.data(), text.size());
}

bool write_bytes_atomic(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
    return write_atomic(path, reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

std::optional<fs::path> write_temp_beside(const fs::path& path, std::string_view text) {
    return write_temp(path, text.data(), text.size());
}

int remove_stale_temp_files(const fs::path& folder) {
    const std::string own = std::to_string(::getpid());
    int removed = 0;
    // The list is complete before the first removal, so deleting cannot disturb the directory
    // iteration. In process 812, "a.tmp77_0" goes while "a.tmp812_0" and "a.tmp" stay.
    for (const std::string& name : list_files(folder)) {
        const auto owner = temp_owner(name);
        if (owner && *owner != own && remove_file(folder / name))
            ++removed;
    }
    return removed;
}

std::vector<std::string> list_files(const fs::path& folder) {
    return list_entries(folder, [](const fs::directory_entry& e) { return e.is_regular_file(); });
}

std::vector<std::string> list_dirs(const fs::path& folder) {
    return list_entries(folder, [](const fs::directory_entry& e) { return e.is_directory(); });
}

bool make_dirs(const fs::path& folder) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    // create_directories gives false for a folder that already exists, so the disk is asked
    // instead.
    return dir_exists(folder);
}

bool remove_file(const fs::path& path) {
    std::error_code ec;
    // False as well when nothing was there, which keeps the count in remove_stale_temp_files to
    // files really removed.
    return fs::remove(path, ec) && !ec;
}

bool remove_tree(const fs::path& path) {
    std::error_code ec;
    fs::remove_all(path, ec);
    // Unlike remove_file, a missing path counts as success.
    return !ec;
}

bool copy_file_over(const fs::path& from, const fs::path& to) {
    std::error_code ec;
    fs::copy_file(from, to, fs::copy_options::overwrite_existing, ec);
    return !ec;
}

bool rename_over(const fs::path& from, const fs::path& to) {
    // Returns before the disk is touched, so write_atomic then runs its ordinary clean-up path.
    if (fail_renames.load())
        return false;
    std::error_code ec;
    fs::rename(from, to, ec);
    return !ec;
}

std::optional<std::int64_t> modified_time(const fs::path& path) {
    std::error_code ec;
    const auto t = fs::last_write_time(path, ec);
    if (ec)
        return std::nullopt;
    // The file clock may have another epoch than Unix time, hence the conversion before counting
    // seconds.
    const auto sys = std::chrono::file_clock::to_sys(t);
    return std::chrono::duration_cast<std::chrono::seconds>(sys.time_since_epoch()).count();
}

void set_fail_renames_for_tests(bool fail) {
    fail_renames.store(fail);
}

}  // namespace engine
