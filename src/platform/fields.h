// Field reflection: components list their fields by name so tools can inspect and copy them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math.h"
#include "platform/object.h"

namespace zenvi::platform {

// Visits the fields of a component in declaration order, under the names the design gives them.
// The dump writes them out; copying a template uses the references to remap them into the copy.
class FieldVisitor {
public:
    virtual ~FieldVisitor() = default;
    virtual void field(std::string_view name, bool& value) = 0;
    virtual void field(std::string_view name, std::int32_t& value) = 0;
    virtual void field(std::string_view name, std::uint8_t& value) = 0;
    virtual void field(std::string_view name, float& value) = 0;
    virtual void field(std::string_view name, std::string& value) = 0;
    virtual void field(std::string_view name, Vec2& value) = 0;
    virtual void field(std::string_view name, Vec3& value) = 0;
    virtual void field(std::string_view name, Quat& value) = 0;
    virtual void field(std::string_view name, Color& value) = 0;
    virtual void field(std::string_view name, RefBase& value) = 0;
    // Lists come as begin, one field per element (named by its index), end.
    virtual void beginList(std::string_view name, std::size_t size) = 0;
    virtual void endList() = 0;
};

// Visits a list of any visitable element type.
template <class T>
void visitList(FieldVisitor& visitor, std::string_view name, std::vector<T>& list) {
    visitor.beginList(name, list.size());
    for (std::size_t i = 0; i < list.size(); ++i) visitor.field(std::to_string(i), list[i]);
    visitor.endList();
}

// A visitor that ignores everything but references; the base of remapping and reference checks.
class RefVisitor : public FieldVisitor {
public:
    void field(std::string_view, bool&) override {}
    void field(std::string_view, std::int32_t&) override {}
    void field(std::string_view, std::uint8_t&) override {}
    void field(std::string_view, float&) override {}
    void field(std::string_view, std::string&) override {}
    void field(std::string_view, Vec2&) override {}
    void field(std::string_view, Vec3&) override {}
    void field(std::string_view, Quat&) override {}
    void field(std::string_view, Color&) override {}
    void beginList(std::string_view, std::size_t) override {}
    void endList() override {}
};

}  // namespace zenvi::platform
