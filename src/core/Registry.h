#pragma once

// The long-lived singletons, reached by name. src/app fills it at start-up in
// the order the game needs; tests put in their own instances and clear it.
// A singleton class names itself with `static constexpr const char* kName`.

#include <map>
#include <memory>
#include <string>
#include <typeindex>

namespace glimmaro {

class Registry final {
public:
    template <typename T>
    static T* get(const std::string& name) {
        auto& slots = table();
        auto it = slots.find(name);
        if (it == slots.end() || it->second.type != std::type_index(typeid(T)))
            return nullptr;
        return static_cast<T*>(it->second.object.get());
    }

    template <typename T>
    static T* get() {
        return get<T>(T::kName);
    }

    // Replaces (and frees) whatever was registered under the name.
    template <typename T>
    static T* set(const std::string& name, std::unique_ptr<T> object) {
        T* raw = object.get();
        table()[name] = Slot{std::shared_ptr<void>(std::move(object)), std::type_index(typeid(T))};
        return raw;
    }

    template <typename T>
    static T* set(std::unique_ptr<T> object) {
        return set<T>(T::kName, std::move(object));
    }

    static void reset(const std::string& name) { table().erase(name); }

    // Frees everything in name order; callers that care about order reset one by one.
    static void clear() { table().clear(); }

private:
    struct Slot {
        std::shared_ptr<void> object;
        std::type_index type = std::type_index(typeid(void));
    };
    static std::map<std::string, Slot>& table() {
        static std::map<std::string, Slot> slots;
        return slots;
    }
};

}  // namespace glimmaro
