#include "engine/io/JsonReader.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

namespace {

using Items = Value::object_t::Container;

// Objects up to this size find a repeated key by a plain scan; larger ones
// keep an index of their keys while they are being read.
constexpr std::size_t kScanLimit = 32;

// Positions in one object's key list, in an open-addressing table that is
// never more than half full: a key is found by its hash and compared with
// the key at each probed position, so the table holds no copies of keys.
class KeyIndex final {
public:
    bool empty() const { return slots_.empty(); }

    std::optional<std::size_t> find(const Items& items, const std::string& name) const {
        if (slots_.empty())
            return std::nullopt;
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t i = hash(name) & mask;; i = (i + 1) & mask) {
            const std::uint32_t slot = slots_[i];
            if (slot == 0)
                return std::nullopt;
            if (items[slot - 1].first == name)
                return slot - 1;
        }
    }

    // Takes in items[position], whose key the table does not hold yet.
    void add(const Items& items, std::size_t position) {
        if ((used_ + 1) * 2 > slots_.size())
            grow(items);
        put(items, static_cast<std::uint32_t>(position + 1));
        ++used_;
    }

private:
    static std::size_t hash(std::string_view key) { return std::hash<std::string_view>{}(key); }

    void put(const Items& items, std::uint32_t slot) {
        const std::size_t mask = slots_.size() - 1;
        std::size_t i = hash(items[slot - 1].first) & mask;
        while (slots_[i] != 0)
            i = (i + 1) & mask;
        slots_[i] = slot;
    }

    void grow(const Items& items) {
        std::vector<std::uint32_t> old = std::move(slots_);
        slots_.assign(std::max<std::size_t>(4 * kScanLimit, old.size() * 2), 0);
        for (std::uint32_t slot : old) {
            if (slot != 0)
                put(items, slot);
        }
    }

    // Position + 1; 0 is an empty slot.
    std::vector<std::uint32_t> slots_;
    std::size_t used_ = 0;
};

// The SAX events of nlohmann's parser, turned into a tree. A repeated key
// keeps its first place and takes the last value, as the library's own
// reader does.
class Builder final {
public:
    Builder(std::size_t max_depth, std::size_t max_values)
        : max_depth_(max_depth), values_left_(max_values) {}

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
        auto& items = static_cast<Items&>(top.node->get_ref<Value::object_t&>());
        if (auto found = find_key(top, items, name)) {
            slot_ = &items[*found].second;
            *slot_ = Value();
            return true;
        }
        items.emplace_back(std::move(name), Value());
        slot_ = &items.back().second;
        if (!top.index.empty()) {
            top.index.add(items, items.size() - 1);
        } else if (items.size() > kScanLimit) {
            for (std::size_t i = 0; i < items.size(); ++i)
                top.index.add(items, i);
        }
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) {
        return false;
    }

private:
    struct Open {
        Value* node;
        KeyIndex index;
    };

    static std::optional<std::size_t> find_key(const Open& top, const Items& items,
                                               const std::string& name) {
        if (!top.index.empty())
            return top.index.find(items, name);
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
        if (!count_value())
            return false;
        put(std::move(v));
        return true;
    }

    bool open(Value&& container) {
        if (open_.size() >= max_depth_ || !count_value())
            return false;
        open_.push_back({put(std::move(container)), {}});
        return true;
    }

    bool count_value() {
        if (values_left_ == 0)
            return false;
        --values_left_;
        return true;
    }

    bool close() {
        open_.pop_back();
        return true;
    }

    std::size_t max_depth_;
    std::size_t values_left_;
    Value root_;
    std::vector<Open> open_;
    Value* slot_ = nullptr;
};

}  // namespace

std::optional<Value> JsonReader::parse(std::string_view text, std::size_t max_depth,
                                       std::size_t max_values) {
    Builder builder(max_depth, max_values);
    if (!Value::sax_parse(text.begin(), text.end(), &builder))
        return std::nullopt;
    return builder.take();
}

}  // namespace engine
