#include "engine/io/JsonReader.h"

#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

namespace {

// Objects up to this size find a repeated key by a plain scan; larger ones
// keep a hash index of their keys while they are being read.
constexpr std::size_t kScanLimit = 32;

// The SAX events of nlohmann's parser, turned into a tree. A repeated key
// keeps its first place and takes the last value, as the library's own
// reader does.
class Builder final {
public:
    explicit Builder(std::size_t max_depth) : max_depth_(max_depth) {}

    Value take() { return std::move(root_); }

    bool null() { return place(Value()); }
    bool boolean(bool v) { return place(Value(v)); }
    bool number_integer(Value::number_integer_t v) { return place(Value(v)); }
    bool number_unsigned(Value::number_unsigned_t v) { return place(Value(v)); }
    bool number_float(Value::number_float_t v, const std::string&) { return place(Value(v)); }
    bool string(std::string& v) { return place(Value(std::move(v))); }
    bool binary(Value::binary_t& v) { return place(Value::binary(std::move(v))); }

    bool start_object(std::size_t) { return open(Value::object()); }
    bool start_array(std::size_t) { return open(Value::array()); }
    bool end_object() { return close(); }
    bool end_array() { return close(); }

    bool key(std::string& name) {
        Open& top = open_.back();
        auto& items =
            static_cast<Value::object_t::Container&>(top.node->get_ref<Value::object_t&>());
        if (auto found = find_key(top, items, name)) {
            slot_ = &items[*found].second;
            *slot_ = Value();
            return true;
        }
        if (top.index.empty() && items.size() >= kScanLimit) {
            for (std::size_t i = 0; i < items.size(); ++i)
                top.index.emplace(items[i].first, i);
        }
        if (!top.index.empty() || items.size() >= kScanLimit)
            top.index.emplace(name, items.size());
        items.emplace_back(std::move(name), Value());
        slot_ = &items.back().second;
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) {
        return false;
    }

private:
    struct Open {
        Value* node;
        std::unordered_map<std::string, std::size_t> index;
    };

    static std::optional<std::size_t> find_key(const Open& top,
                                               const Value::object_t::Container& items,
                                               const std::string& name) {
        if (!top.index.empty()) {
            auto it = top.index.find(name);
            return it == top.index.end() ? std::nullopt : std::optional(it->second);
        }
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (items[i].first == name)
                return i;
        }
        return std::nullopt;
    }

    // Where the next value goes: the root, the end of the open list, or the
    // slot of the key just read. A parent never grows while a child is open,
    // so the pointers stay valid.
    Value* put(Value&& v) {
        if (open_.empty()) {
            root_ = std::move(v);
            return &root_;
        }
        Value* parent = open_.back().node;
        if (parent->is_array()) {
            parent->get_ref<Value::array_t&>().push_back(std::move(v));
            return &parent->get_ref<Value::array_t&>().back();
        }
        *slot_ = std::move(v);
        return slot_;
    }

    bool place(Value&& v) {
        put(std::move(v));
        return true;
    }

    bool open(Value&& container) {
        if (open_.size() >= max_depth_)
            return false;
        open_.push_back({put(std::move(container)), {}});
        return true;
    }

    bool close() {
        open_.pop_back();
        return true;
    }

    std::size_t max_depth_;
    Value root_;
    std::vector<Open> open_;
    Value* slot_ = nullptr;
};

}  // namespace

std::optional<Value> JsonReader::parse(std::string_view text, std::size_t max_depth) {
    Builder builder(max_depth);
    if (!Value::sax_parse(text.begin(), text.end(), &builder))
        return std::nullopt;
    return builder.take();
}

}  // namespace engine
