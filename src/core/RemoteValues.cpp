/*
 * Keeps settings in two layers, packaged and remote, and answers lookups from the remote layer
 * first. Construction reads the packaged file, then the cache, then starts a fetch. The answer
 * comes in through on_answer() and ends in take_copy(), which filters it, replaces the remote
 * layer and writes the cache; values_updated fires only if something changed. Overrides for the
 * game content are held separately and take effect when apply_content_overrides() is called on
 * that content.
 */
#include "core/RemoteValues.h"

#include <chrono>
#include <cstdlib>
#include <utility>

#include "engine/io/Files.h"
#include "engine/io/Log.h"

namespace glimmaro {

using engine::Value;

namespace {

double system_unix_seconds() {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

// Integers and reals share one kind, so a remote 3 may replace a packaged 2.5. What fits no other
// kind counts as Null.
enum class Kind { Null, Number, Text, Flag, List, Object };

Kind kind_of(const Value& v) {
    if (v.is_number())
        return Kind::Number;
    if (v.is_string())
        return Kind::Text;
    if (v.is_boolean())
        return Kind::Flag;
    if (v.is_array())
        return Kind::List;
    if (v.is_object())
        return Kind::Object;
    return Kind::Null;
}

const char* kind_name(Kind kind) {
    switch (kind) {
        case Kind::Number:
            return "Zahl";
        case Kind::Text:
            return "Text";
        case Kind::Flag:
            return "Wahrheitswert";
        case Kind::List:
            return "Liste";
        case Kind::Object:
            return "Objekt";
        case Kind::Null:
            break;
    }
    return "nichts";
}

// Numbers are stored as reals, as a JSON reader would hand them back.
Value normalised(const Value& v) {
    return v.is_number() ? Value(engine::as_real(v)) : v;
}

std::vector<std::string> path_parts(const std::string& path) {
    std::vector<std::string> parts;
    std::string part;
    for (char c : path) {
        if (c == '/') {
            if (!part.empty())
                parts.push_back(std::move(part));
            // A moved-from string may still hold text, so it is emptied before the next part.
            // Empty parts are dropped: "a//b/" gives a and b.
            part.clear();
        } else {
            part.push_back(c);
        }
    }
    if (!part.empty())
        parts.push_back(std::move(part));
    return parts;
}

// A list index: digits only, inside the list.
Value* list_entry(Value& list, const std::string& part) {
    // At most nine digits keep the index below 1000000000, so the sum below cannot overflow.
    if (part.empty() || part.size() > 9)
        return nullptr;
    std::size_t index = 0;
    for (char c : part) {
        if (c < '0' || c > '9')
            return nullptr;
        index = index * 10 + static_cast<std::size_t>(c - '0');
    }
    return index < list.size() ? &list[index] : nullptr;
}

// Returns a place inside the tree, not a copy, so the final write in apply_one() changes the
// content itself. Nothing is created on the way: a missing key or a bad index ends the walk.
Value* step_into(Value& node, const std::string& part) {
    if (node.is_object()) {
        auto it = node.find(part);
        return it == node.end() ? nullptr : &*it;
    }
    if (node.is_array())
        return list_entry(node, part);
    return nullptr;
}

// Changes one existing value or reports why not; a refused override leaves the content as it was
// and does not stop the others.
void apply_one(Value& root, const std::string& path, const Value& value,
               std::vector<std::string>& problems) {
    const auto parts = path_parts(path);
    if (parts.size() < 2) {
        problems.push_back("Fernwert-Pfad zu kurz: " + path);
        return;
    }
    Value* node = &root;
    for (const auto& part : parts) {
        node = step_into(*node, part);
        if (node == nullptr) {
            problems.push_back("Fernwert-Pfad zeigt ins Leere: " + path + " (bei '" + part + "')");
            return;
        }
    }
    // A null has no kind to compare a new value with, so it is treated as missing.
    if (node->is_null()) {
        problems.push_back("Fernwert-Pfad zeigt ins Leere: " + path + " (bei '" + parts.back() +
                           "')");
        return;
    }
    const Kind expected = kind_of(*node);
    // Lists and objects pass too if the kinds match; take_copy() keeps them out of remote copies,
    // so only a packaged override can replace one whole.
    if (kind_of(value) != expected) {
        problems.push_back("Fernwert " + path + " hat den falschen Typ (erwartet " +
                           kind_name(expected) + ")");
        return;
    }
    // Records are keyed by id and saves refer to ids: an override must not
    // rename what it changes.
    if (parts.back() == "id" && !engine::values_equal(*node, value)) {
        problems.push_back("Fernwert " + path + " darf keine id aendern");
        return;
    }
    *node = normalised(value);
}

}  // namespace

RemoteValues::RemoteValues() : RemoteValues(Options{}) {}

RemoteValues::RemoteValues(Options options) : options_(std::move(options)) {
    if (options_.packaged_file.empty())
        options_.packaged_file = engine::packaged_path(kPackagedFile);
    if (options_.cache_file.empty())
        options_.cache_file = engine::user_path(kCacheFile);
    if (!options_.now)
        options_.now = system_unix_seconds;
    if (!options_.fetcher) {
        http_ = std::make_unique<engine::HttpClient>();
        options_.fetcher = [client = http_.get()](
                               const engine::HttpRequest& request,
                               std::function<void(const engine::HttpResponse&)> done) {
            client->get(request, std::move(done));
        };
    }
    // The packaged file must come first: take_copy() accepts only keys and types found there, so a
    // cache read earlier would lose all its values.
    read_packaged();
    read_cache();
    refresh();
}

RemoteValues::~RemoteValues() = default;

std::string RemoteValues::checked_address(std::string_view setting) {
    if (setting.empty())
        return {};
    // 8 is the length of the scheme, so the scheme alone is refused. ? and # are refused because
    // refresh() appends a file name and its own query.
    if (!setting.starts_with("https://") || setting.size() <= 8 ||
        setting.find_first_of(" \t\r\n?#") != std::string_view::npos) {
        engine::log_warning(std::string("Fernwerte-Adresse ") + kAddressVariable +
                            " muss mit https:// beginnen, nichts wird geladen.");
        return {};
    }
    std::string address(setting);
    if (address.back() != '/')
        address.push_back('/');
    return address;
}

Value RemoteValues::read_object_file(const std::filesystem::path& path, std::uintmax_t limit) {
    // A missing file is no error, as with the cache before the first accepted download; one that
    // exists but cannot be used is noted in load_errors_.
    if (!engine::file_exists(path))
        return Value::object();
    const auto text = engine::read_text_limited(path, limit);
    const auto parsed = text ? engine::parse_json(*text) : std::nullopt;
    if (!parsed || !parsed->is_object()) {
        load_errors_.push_back("Kein gueltiges JSON-Objekt: " + path.string());
        return Value::object();
    }
    return *parsed;
}

void RemoteValues::read_packaged() {
    const Value file = read_object_file(options_.packaged_file, 16u * 1024u * 1024u);
    packaged_values_ = engine::as_dict(engine::member(file, "werte"));
    packaged_overrides_ = engine::as_dict(engine::member(file, "inhalte"));
    stand_ = engine::as_text(engine::member(file, "stand"), "");
    if (packaged_values_.empty()) {
        load_errors_.push_back("Keine ausgelieferten Fernwerte in " +
                               options_.packaged_file.string());
    }
}

void RemoteValues::read_cache() {
    // The cache holds at most one accepted copy; anything far larger is no
    // cache we wrote.
    take_copy(read_object_file(options_.cache_file, 4 * kMaxBytes), false);
}

// Filters a copy entry by entry and puts what passes in place of the remote layer. True means that
// values or overrides changed; a refused copy and an equal one both give false.
bool RemoteValues::take_copy(const Value& copy, bool fetched) {
    if (copy.empty())
        return false;
    const Value& schema = engine::member(copy, "schema");
    if (engine::as_int(schema, 0) != 1) {
        const std::string shown = schema.is_null() ? "?" : engine::to_json_text(schema, true);
        engine::log_warning("Fernwerte haben Schema " + shown + ", erwartet 1 — ignoriert.");
        return false;
    }

    Value values = Value::object();
    for (const auto& [key, value] : engine::as_dict(engine::member(copy, "werte")).items()) {
        const auto packaged = packaged_values_.find(key);
        if (packaged == packaged_values_.end()) {
            engine::log_warning("Fernwert '" + key + "' ist der App unbekannt, ignoriert.");
        } else if (kind_of(*packaged) != kind_of(value)) {
            engine::log_warning("Fernwert '" + key + "' hat den falschen Typ, ignoriert.");
        } else {
            values[key] = normalised(value);
        }
    }
    Value overrides = Value::object();
    for (const auto& [path, value] : engine::as_dict(engine::member(copy, "inhalte")).items()) {
        if (value.is_object() || value.is_array()) {
            engine::log_warning("Fernwert-Inhalt '" + path +
                                "' ist kein einfacher Wert, ignoriert.");
        } else {
            overrides[path] = value;
        }
    }

    // Compared after filtering, so a copy that differs only in dropped entries or in its stand
    // causes no cache write and no signal, and stand_ keeps its value.
    if (engine::values_equal(values, remote_values_) &&
        engine::values_equal(overrides, remote_overrides_)) {
        return false;
    }
    // Replaced, not merged: a key missing from the new copy falls back to its packaged value.
    remote_values_ = std::move(values);
    remote_overrides_ = std::move(overrides);
    stand_ = engine::as_text(engine::member(copy, "stand"), stand_);
    if (fetched) {
        // Written from the filtered values with schema 1, so take_copy() accepts the file at the
        // next start. If writing fails, the new values still hold for this run.
        const Value cache{{"schema", 1},
                          {"stand", stand_},
                          {"werte", remote_values_},
                          {"inhalte", remote_overrides_}};
        if (!engine::write_text_atomic(options_.cache_file, engine::to_json_text(cache))) {
            engine::log_warning("Fernwerte-Cache nicht schreibbar: " +
                                options_.cache_file.string());
        }
    }
    return true;
}

void RemoteValues::refresh() {
    if (fetch_running_ || options_.address.empty())
        return;
    engine::HttpRequest request;
    request.url = options_.address + kRemoteFile;
    // Whole minutes, so 125 seconds give 2. The query changes once a minute, and an HTTP cache
    // that goes by the full address then sees a new one.
    const auto minutes = static_cast<std::int64_t>(options_.now() / 60.0);
    request.query.emplace_back("t", std::to_string(minutes));
    request.timeout_seconds = kTimeoutSeconds;
    // The cap counts the decompressed body, so a small compressed reply
    // cannot unpack into something huge.
    request.max_body_bytes = kMaxBytes;
    // Set before the call: a fetcher may answer at once, and on_answer() clears the flag. Setting
    // it afterwards would then block every later refresh.
    fetch_running_ = true;
    options_.fetcher(request,
                     [this](const engine::HttpResponse& response) { on_answer(response); });
}

void RemoteValues::poll() {
    // A fetcher handed in through the options leaves http_ empty and must deliver its answer by
    // itself.
    if (http_)
        http_->poll();
}

void RemoteValues::on_answer(const engine::HttpResponse& response) {
    // Cleared first, so each way out below leaves room for another refresh().
    fetch_running_ = false;
    if (response.error == engine::HttpError::TooLarge) {
        engine::log_warning("Fernwerte zu gross (" + std::to_string(response.received_bytes) +
                            " Bytes), ignoriert.");
        return;
    }
    if (!response.ok())
        return;
    take_fetched_text(response.body);
}

void RemoteValues::take_fetched_text(std::string_view body) {
    // Checked again because a fetcher from the options need not keep the cap in the request.
    if (body.size() > kMaxBytes) {
        engine::log_warning("Fernwerte zu gross (" + std::to_string(body.size()) +
                            " Bytes), ignoriert.");
        return;
    }
    const auto parsed = engine::parse_json(body);
    if (!parsed || !parsed->is_object()) {
        engine::log_warning("Fernwerte sind kein gueltiges JSON-Objekt, ignoriert.");
        return;
    }
    if (take_copy(*parsed, true))
        values_updated.emit();
}

// The pointer leads into the layers themselves, so it must not be kept beyond the next accepted
// copy.
const Value* RemoteValues::find(std::string_view key) const {
    const std::string k(key);
    if (auto it = remote_values_.find(k); it != remote_values_.end())
        return &*it;
    if (auto it = packaged_values_.find(k); it != packaged_values_.end())
        return &*it;
    return nullptr;
}

std::int64_t RemoteValues::integer(std::string_view key, std::int64_t fallback) const {
    // A value of another kind gives the fallback, just like a missing key; the other getters do
    // the same.
    const Value* v = find(key);
    return v && v->is_number() ? engine::as_int(*v, fallback) : fallback;
}

double RemoteValues::number(std::string_view key, double fallback) const {
    const Value* v = find(key);
    return v && v->is_number() ? engine::as_real(*v, fallback) : fallback;
}

std::string RemoteValues::text(std::string_view key, const std::string& fallback) const {
    const Value* v = find(key);
    return v && v->is_string() ? v->get<std::string>() : fallback;
}

bool RemoteValues::flag(std::string_view key, bool fallback) const {
    const Value* v = find(key);
    return v && v->is_boolean() ? v->get<bool>() : fallback;
}

Value RemoteValues::list(std::string_view key, const Value& fallback) const {
    const Value* v = find(key);
    return v && v->is_array() ? *v : fallback;
}

void RemoteValues::apply_content_overrides(Value& raw_content,
                                           std::vector<std::string>& problems) const {
    for (const auto& [path, value] : packaged_overrides_.items()) {
        apply_one(raw_content, path, value, problems);
    }
    // Remote overrides come second, so on the same path the remote one wins. They are checked
    // against the content as the packaged ones left it.
    for (const auto& [path, value] : remote_overrides_.items()) {
        apply_one(raw_content, path, value, problems);
    }
}

}  // namespace glimmaro
