// Identity of engine objects and weak references to them that notice when the object is gone.
#pragma once

#include <cstdint>
#include <vector>

namespace zenvi::platform {

class Engine;
class Object;

// Index and generation packed into one number; 0 is never a live object.
using ObjectId = std::uint64_t;

// Table of live objects, owned by the engine. A slot's generation changes when its object goes, so
// a reference to a destroyed object can never reach whatever takes the slot next.
class ObjectTable {
public:
    ObjectId add(Object* object);
    void remove(ObjectId id);
    Object* find(ObjectId id) const {
        const auto index = static_cast<std::uint32_t>(id);
        if (index >= slots_.size()) return nullptr;
        const Slot& slot = slots_[index];
        return slot.generation == static_cast<std::uint32_t>(id >> 32) ? slot.object : nullptr;
    }
    std::size_t liveCount() const { return slots_.size() - freeSlots_.size(); }

private:
    struct Slot {
        std::uint32_t generation = 1;
        Object* object = nullptr;
    };
    std::vector<Slot> slots_{Slot{}};  // slot 0 stays empty so that id 0 means none
    std::vector<std::uint32_t> freeSlots_;
};

// Base of scene objects and components: an identity in its engine's object table.
class Object {
public:
    virtual ~Object();
    Object& operator=(const Object&) = delete;

    ObjectId id() const { return id_; }
    Engine& engine() const { return *engine_; }

protected:
    explicit Object(Engine& engine);
    // A copy is a new object with an identity of its own.
    Object(const Object& other);

private:
    Engine* engine_;
    ObjectId id_;
};

// Untyped weak reference; resolves to nullptr once the object is destroyed.
class RefBase {
public:
    RefBase() = default;
    explicit RefBase(const Object* object);

    Object* object() const { return table_ ? table_->find(id_) : nullptr; }
    ObjectId id() const { return id_; }
    bool isSet() const { return id_ != 0; }
    explicit operator bool() const { return object() != nullptr; }
    void reset() { table_ = nullptr, id_ = 0; }

    friend bool operator==(const RefBase& a, const RefBase& b) { return a.id_ == b.id_; }

    // Points the reference at another object; the caller vouches that it has the referenced type.
    void rebind(const Object* object) { assign(object); }

protected:
    void assign(const Object* object);

private:
    const ObjectTable* table_ = nullptr;
    ObjectId id_ = 0;
};

// Typed weak reference: the way one component names another object in a field.
template <class T>
class Ref : public RefBase {
public:
    Ref() = default;
    Ref(T* object) : RefBase(object) {}  // NOLINT: a pointer converts, as a field assignment would
    Ref(T& object) : RefBase(&object) {}  // NOLINT

    T* get() const { return static_cast<T*>(object()); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    Ref& operator=(T* object) {
        assign(object);
        return *this;
    }
};

}  // namespace zenvi::platform
