#pragma once

#include <memory>

namespace engine {

class Node;

// Shared by a node and every handle to it; `node` turns null when the node goes.
struct NodeLife {
    Node* node = nullptr;
};

// The life block of `node` (null for a null node). Defined with Node.
std::shared_ptr<const NodeLife> node_life(const Node* node);

// A weak handle to a node (or a Node subclass) that reads null once the node
// has been freed. Anything holding on to a node across frames keeps one of these.
template <class T>
class ObjectRef final {
public:
    ObjectRef() = default;
    ObjectRef(std::nullptr_t) {}
    ObjectRef(T* object) : life_(node_life(static_cast<const Node*>(object))), object_(object) {}
    template <class U>
    ObjectRef(const ObjectRef<U>& other) : life_(other.life_), object_(other.object_) {}

    T* get() const { return life_ && life_->node ? object_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool is_valid() const { return get() != nullptr; }
    void reset() {
        life_.reset();
        object_ = nullptr;
    }

    friend bool operator==(const ObjectRef& a, const ObjectRef& b) { return a.get() == b.get(); }
    friend bool operator==(const ObjectRef& a, std::nullptr_t) { return a.get() == nullptr; }

private:
    template <class U>
    friend class ObjectRef;
    std::shared_ptr<const NodeLife> life_;
    T* object_ = nullptr;
};

}  // namespace engine
