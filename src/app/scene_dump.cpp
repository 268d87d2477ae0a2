// Writing the loaded scene out as JSON, and saving it to a file safely.
#include "app/scene_dump.h"

#include <initializer_list>

#include "app/json_writer.h"
#include "platform/safe_file.h"
#include "platform/screen_rect.h"
#include "platform/widgets.h"

namespace zenvi::app {

namespace {

using platform::Component;
using platform::SceneObject;
using Layout = JsonWriter::Layout;

// A NaN or infinite element is written as null, so the array keeps its length and each position
// its meaning.
void writeFloats(JsonWriter& json, std::initializer_list<float> values) {
    json.beginArray();
    for (const float v : values) json.number(v);
    json.endArray();
}

// Component fields as JSON members; inside a list the element names are left out.
class JsonFieldWriter final : public platform::FieldVisitor {
public:
    explicit JsonFieldWriter(JsonWriter& json) : json_(&json) {}

    void field(std::string_view name, bool& value) override { named(name).boolean(value); }
    void field(std::string_view name, std::int32_t& value) override { named(name).integer(value); }
    void field(std::string_view name, std::uint8_t& value) override { named(name).integer(value); }
    void field(std::string_view name, float& value) override { named(name).number(value); }
    void field(std::string_view name, std::string& value) override { named(name).string(value); }
    // The call to named() is an argument, so the key is written before writeFloats opens the
    // array.
    void field(std::string_view name, platform::Vec2& v) override { writeFloats(named(name), {v.x, v.y}); }
    void field(std::string_view name, platform::Vec3& v) override { writeFloats(named(name), {v.x, v.y, v.z}); }
    void field(std::string_view name, platform::Quat& q) override { writeFloats(named(name), {q.x, q.y, q.z, q.w}); }
    void field(std::string_view name, platform::Color& c) override { writeFloats(named(name), {c.r, c.g, c.b, c.a}); }
    void field(std::string_view name, platform::RefBase& ref) override { writeReference(named(name), ref); }
    void beginList(std::string_view name, std::size_t) override {
        named(name).beginArray();
        // Raised only after named() has run, so an outermost list still gets its own key while its
        // elements get none.
        ++listDepth_;
    }
    void endList() override {
        json_->endArray();
        --listDepth_;
    }

private:
    // Every field goes through here, because JSON takes names in objects but not in arrays. The
    // depth is a count rather than a flag: when a nested list ends, it drops from 2 to 1 and the
    // rest of the outer list stays unnamed.
    JsonWriter& named(std::string_view name) {
        if (listDepth_ == 0) json_->key(name);
        return *json_;
    }
    static void writeReference(JsonWriter& json, const platform::RefBase& ref) {
        // A null target fails both casts and ends as null. A component is written as its object's
        // path, '#' and its class name, for example "Menu/Play#Button".
        platform::Object* target = ref.object();
        if (const auto* object = dynamic_cast<const SceneObject*>(target)) return json.string(object->path());
        // The destroyed check comes before sceneObject() is asked for, so a reference to a
        // destroyed component is written as null instead of following it to its object.
        if (const auto* component = dynamic_cast<const Component*>(target); component && !component->isDestroyed())
            return json.string(component->sceneObject().path() + "#" + std::string(component->className()));
        json.null();
    }

    JsonWriter* json_;
    int listDepth_ = 0;
};

// Not const, although it is only read here, because the visitor receives the fields by non-const
// reference. The fields get an object of their own, so a field called "class" or "enabled" cannot
// clash with the members above it.
void writeComponent(JsonWriter& json, Component& component) {
    json.beginObject();
    json.key("class");
    json.string(component.className());
    json.key("enabled");
    json.boolean(component.enabled());
    json.key("fields");
    json.beginObject();
    JsonFieldWriter fields(json);
    component.visitFields(fields);
    json.endObject();
    json.endObject();
}

// What the widgets on the object show, for checks that read the screen without pixels.
void writeWidgetState(JsonWriter& json, const SceneObject& object) {
    // These members are written only when the object has the widget, so a reader must expect
    // "text", "color" and "interactable" to be absent rather than null.
    if (const auto* text = object.getComponent<platform::Text>()) {
        json.key("text");
        json.string(text->text);
    }
    if (const auto* graphic = object.getComponent<platform::Graphic>()) {
        const platform::Color c = graphic->color();
        json.key("color");
        writeFloats(json, {c.r, c.g, c.b, c.a});
    }
    if (const auto* button = object.getComponent<platform::Button>()) {
        json.key("interactable");
        json.boolean(button->interactable);
    }
}

// Called by dumpScene for each object the scene visits. The calls must stay in key, value order,
// since the writer places commas and brackets from that order alone.
void writeObject(JsonWriter& json, SceneObject& object, const platform::Camera& camera) {
    json.beginObject();
    json.key("path");
    json.string(object.path());
    json.key("name");
    json.string(object.name());
    json.key("activeSelf");
    json.boolean(object.activeSelf());
    json.key("activeInHierarchy");
    json.boolean(object.activeInHierarchy());
    json.key("tag");
    json.string(object.tag());
    const platform::Vec3 p = object.transform().position();
    json.key("position");
    writeFloats(json, {p.x, p.y, p.z});
    const platform::Quat q = object.transform().rotation();
    json.key("rotation");
    writeFloats(json, {q.x, q.y, q.z, q.w});
    json.key("screenRect");
    // The key is already written, so a value has to follow in both cases; an object without a
    // screen rectangle gets null.
    if (const auto rect = platform::screenRectOf(object, camera)) {
        writeFloats(json, {rect->x, rect->y, rect->width, rect->height});
    } else {
        json.null();
    }
    writeWidgetState(json, object);
    json.key("components");
    json.beginArray();
    // Destroyed components can still be in the object's list, so they are filtered out here, in
    // line with how references to them are written.
    for (const auto& component : object.components())
        if (!component->isDestroyed()) writeComponent(json, *component);
    json.endArray();
    json.endObject();
}

}  // namespace

std::string dumpScene(platform::Engine& engine) {
    JsonWriter json;
    json.beginObject();
    json.key("scene");
    json.string(engine.scene().name());
    json.key("time");
    json.number(engine.clock().time());
    json.key("screen");
    json.beginObject();
    json.key("width");
    json.integer(engine.screen().width());
    json.key("height");
    json.integer(engine.screen().height());
    json.endObject();
    json.key("objects");
    json.beginArray(Layout::ItemPerLine);
    // The objects form one flat array, one per line; an object's place in the hierarchy is told by
    // its path and not by nesting.
    engine.scene().forEachObject([&](SceneObject& object) { writeObject(json, object, engine.camera()); });
    json.endArray();
    json.endObject();
    // The text is complete JSON only now that both outer brackets are closed.
    return json.text() + "\n";
}

bool writeDump(platform::Engine& engine, const std::filesystem::path& file, std::string* error) {
    std::string why;
    // The whole dump is built in memory before replaceFile is called, so the file is not touched
    // while the scene is being walked.
    if (platform::replaceFile(file, dumpScene(engine), &why)) return true;
    // error may be null, and it is written only on failure; after a success it keeps its old
    // content.
    if (error != nullptr) *error = "the dump: " + why;
    return false;
}

}  // namespace zenvi::app
