// Object identities and the table that resolves weak references.
#include "platform/object.h"

#include <cassert>

#include "platform/engine.h"

namespace zenvi::platform {

// An id holds the slot's generation in its upper 32 bits and the slot's index in the lower.
// Objects register on construction and unregister on destruction, so the engine's table must
// outlive them, and references keep table and id rather than the object's address.
ObjectId ObjectTable::add(Object* object) {
    std::uint32_t index;
    if (freeSlots_.empty()) {
        index = static_cast<std::uint32_t>(slots_.size());
        slots_.push_back(Slot{});
    } else {
        index = freeSlots_.back();
        freeSlots_.pop_back();
    }
    Slot& slot = slots_[index];
    slot.object = object;
    return (static_cast<ObjectId>(slot.generation) << 32) | index;
}

void ObjectTable::remove(ObjectId id) {
    const auto index = static_cast<std::uint32_t>(id);
    assert(index < slots_.size() && slots_[index].object != nullptr);
    Slot& slot = slots_[index];
    slot.object = nullptr;
    // Makes old ids stale: slot 1 first gives 0x100000001, then 0x200000001 when reused.
    ++slot.generation;
    if (slot.generation == 0) slot.generation = 1;
    freeSlots_.push_back(index);
}

Object::Object(Engine& engine) : engine_(&engine), id_(engine.objects().add(this)) {}

// Copying id_ instead would leave two objects sharing one slot, which the first destructor would
// release.
Object::Object(const Object& other) : engine_(other.engine_), id_(other.engine_->objects().add(this)) {}

Object::~Object() { engine_->objects().remove(id_); }

RefBase::RefBase(const Object* object) { assign(object); }

void RefBase::assign(const Object* object) {
    if (object == nullptr) {
        reset();
        return;
    }
    table_ = &object->engine().objects();
    id_ = object->id();
}

}  // namespace zenvi::platform

