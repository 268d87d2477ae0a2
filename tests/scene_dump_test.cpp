// The JSON scene dump: structure, widget state, component fields, exact floats, escapes and safe writing.
#include "app/scene_dump.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <limits>
#include <sstream>

#include "json_reader.h"
#include "platform/canvas.h"
#include "platform/widgets.h"
#include "temp_dir.h"

namespace zenvi::app {
namespace {

using platform::Component;
using platform::Ref;
using platform::SceneObject;
using platform::Vec2;
using testing::Json;

// A component with one field of every kind the dump writes.
class Holder final : public platform::ComponentOf<Holder> {
public:
    // The dump writes this as the component's "class", and the tests look it up by that text.
    static constexpr std::string_view kClassName = "Holder";
    using ComponentOf::ComponentOf;

    // An object reference is dumped as the object's path, here "Hidden/Inner".
    Ref<SceneObject> target;
    // Held as the base type, yet dumped with the real class after the path: "Canvas/Play#Button".
    Ref<Component> button;
    // Never assigned, while the next one is assigned and then loses its object. Both must be
    // dumped as null.
    Ref<SceneObject> unset;
    Ref<SceneObject> gone;
    // Values that are easily damaged by printing: 0.1 and 1/3 have no exact binary form, 1e-30 is
    // tiny, and 16777215 is 2^24 - 1, which uses all 24 bits of a float's precision.
    std::vector<float> weights{0.1f, 1.0f / 3.0f, -3.0f, 1e-30f, 16777215.0f};
    std::vector<Vec2> corners{{1, 2}, {3.5f, -4}};
    float tenth = 0.1f;
    // JSON has no way to write NaN or an infinity, so this and the next field are expected as
    // null.
    float broken = std::numeric_limits<float>::quiet_NaN();
    float endless = -std::numeric_limits<float>::infinity();
    // Has to come out as the number 200 and not as a character. Being above 127, it would also
    // turn into -56 if it passed through a signed char.
    std::uint8_t small = 200;
    std::int32_t count = -7;
    std::string note;

    // The names given here become the keys under "fields", so renaming one means changing the
    // tests that read it.
    void visitFields(platform::FieldVisitor& v) override {
        v.field("target", target);
        v.field("button", button);
        v.field("unset", unset);
        v.field("gone", gone);
        platform::visitList(v, "weights", weights);
        platform::visitList(v, "corners", corners);
        v.field("tenth", tenth);
        v.field("broken", broken);
        v.field("endless", endless);
        v.field("small", small);
        v.field("count", count);
        v.field("note", note);
    }
};

const std::string kTitle = "Say \"hi\" \\ Привет, мир";
// Each hex escape is followed by a space on purpose: a hex digit there, such as the "e" of "end",
// would be taken into the escape. The byte 0xff can't occur in valid UTF-8.
const std::string kNote = std::string("line\nnext\ttab\x01 end \xff bad");

struct SceneDumpTest : ::testing::Test {
    platform::Engine engine;
    // Points into the engine's scene, which owns the component. It stays good because Keeper is
    // never destroyed.
    Holder* holder = nullptr;

    void SetUp() override {
        // The scene builds nothing itself, so the dump lists only what is created below.
        engine.sceneRegistry().add("Menu", [](platform::Scene&) {});
        ASSERT_TRUE(engine.loadSceneNow("Menu"));
        platform::Scene& s = engine.scene();
        SceneObject& canvas = s.createObject("Canvas");
        canvas.addComponent<platform::Canvas>();
        SceneObject& title = s.createObject("Title", &canvas);
        title.transform().setPosition({540, 1500, 0});
        platform::Text& text = title.addComponent<platform::Text>(kTitle);
        text.setColor({1, 0.5f, 0.25f, 1});
        SceneObject& play = s.createObject("Play", &canvas);
        play.addComponent<platform::Image>();
        play.addComponent<platform::Button>().interactable = false;
        SceneObject& hidden = s.createObject("Hidden");
        SceneObject& inner = s.createObject("Inner", &hidden);
        // Inner keeps its own active flag and is inactive only through its parent, which the dump
        // must show as two separate values.
        hidden.setActive(false);
        s.createTemplate("Template").addComponent<platform::Image>();
        SceneObject& doomed = s.createObject("Doomed");
        SceneObject& keeper = s.createObject("Keeper");
        keeper.setTag("Player");
        keeper.transform().setPosition({1.5f, -2, 0});
        keeper.transform().setLocalRotation(platform::quarterTurn());
        holder = &keeper.addComponent<Holder>();
        holder->target = &inner;
        holder->button = play.getComponent<platform::Button>();
        holder->gone = &doomed;
        holder->note = kNote;
        engine.destroy(doomed);
        // Steps one frame so that Doomed is really gone before any dump: its path must not be
        // listed, and holder->gone must no longer resolve.
        engine.step(1.0f / 60.0f);
    }

    Json dump() {
        const std::string text = dumpScene(engine);
        std::optional<Json> parsed = testing::parseJson(text);
        // EXPECT, because ASSERT can't be used in a function that returns a value. On bad JSON the
        // caller gets an empty Json and its own checks fail in turn.
        EXPECT_TRUE(parsed) << "not JSON:\n" << text;
        return parsed.value_or(Json{});
    }
};

// Returns a reference into the given document, so the parsed dump must outlive the result.
const Json& fieldsOf(const Json& object, std::string_view className) {
    for (const Json& c : object["components"].items)
        if (c["class"].text == className) return c["fields"];
    // Without a match, this gives whatever Json returns for an absent key, so the caller's
    // comparison fails rather than this lookup.
    return object["no such component"];
}

std::vector<float> floats(const Json& array) {
    std::vector<float> values;
    for (const Json& item : array.items) values.push_back(item.number());
    return values;
}

TEST_F(SceneDumpTest, ListsEveryObjectOfTheHierarchyInOrderButNoTemplate) {
    const Json d = dump();
    EXPECT_EQ(d["scene"].text, "Menu");
    EXPECT_EQ(d["time"].number(), engine.clock().time());
    // Compares the number's text as written, so "1080.0" would not pass.
    EXPECT_EQ(d["screen"]["width"].text, "1080");
    EXPECT_EQ(d["screen"]["height"].text, "1920");
    std::vector<std::string> paths;
    for (const Json& o : d["objects"].items) paths.push_back(o["path"].text);
    // Parents come before their children and siblings in the order they were made. Template and
    // the destroyed Doomed are absent.
    EXPECT_EQ(paths, (std::vector<std::string>{"Canvas", "Canvas/Title", "Canvas/Play", "Hidden", "Hidden/Inner", "Keeper"}));

    const struct {
        const char* path;
        bool activeSelf;
        bool activeInHierarchy;
    } activity[] = {{"Canvas", true, true}, {"Hidden", false, false}, {"Hidden/Inner", true, false}};
    for (const auto& a : activity) {
        const Json* o = objectAt(d, a.path);
        ASSERT_NE(o, nullptr) << a.path;
        EXPECT_EQ((*o)["activeSelf"].boolean, a.activeSelf) << a.path;
        EXPECT_EQ((*o)["activeInHierarchy"].boolean, a.activeInHierarchy) << a.path;
    }
}

TEST_F(SceneDumpTest, ShowsWhereObjectsAreAndWhatTheWidgetsShow) {
    const Json d = dump();
    const Json& keeper = *objectAt(d, "Keeper");
    EXPECT_EQ(keeper["name"].text, "Keeper");
    EXPECT_EQ(keeper["tag"].text, "Player");
    EXPECT_EQ(floats(keeper["position"]), (std::vector<float>{1.5f, -2, 0}));
    const platform::Quat q = platform::quarterTurn();
    EXPECT_EQ(floats(keeper["rotation"]), (std::vector<float>{q.x, q.y, q.z, q.w}));
    // The key must be present and null: Keeper is under no canvas, so it has no rectangle, but
    // readers can still count on the key. The widget keys checked next must be left out
    // altogether.
    EXPECT_TRUE(keeper["screenRect"].isNull() && keeper.has("screenRect"));
    EXPECT_FALSE(keeper.has("text") || keeper.has("color") || keeper.has("interactable"));

    const Json& title = *objectAt(d, "Canvas/Title");
    EXPECT_EQ(title["text"].text, kTitle);
    EXPECT_EQ(floats(title["color"]), (std::vector<float>{1, 0.5f, 0.25f, 1}));
    // The rectangle is a 100 by 100 box centred on the title's position: 540 - 50 = 490 and 1500 -
    // 50 = 1450.
    EXPECT_EQ(floats(title["screenRect"]), (std::vector<float>{490, 1450, 100, 100}));

    const Json& play = *objectAt(d, "Canvas/Play");
    // The type is checked as well, since a false value alone would not prove that a JSON bool was
    // written.
    EXPECT_EQ(play["interactable"].type, Json::Type::Bool);
    EXPECT_FALSE(play["interactable"].boolean);
    // SetUp never sets this field; the button is expected to refer to the Image on its own object.
    EXPECT_EQ(fieldsOf(play, "Button")["targetGraphic"].text, "Canvas/Play#Image");
    ASSERT_EQ(play["components"].items.size(), 2u);
    EXPECT_EQ(play["components"][0]["class"].text, "Image");
    EXPECT_TRUE(play["components"][0]["enabled"].boolean);
}

TEST_F(SceneDumpTest, WritesEveryKindOfFieldSoItReadsBackExactly) {
    // A disabled component must still be listed with all its fields, only with "enabled" false.
    holder->setEnabled(false);
    const Json d = dump();
    const Json& component = (*objectAt(d, "Keeper"))["components"][0];
    EXPECT_EQ(component["class"].text, "Holder");
    EXPECT_FALSE(component["enabled"].boolean);
    const Json& f = component["fields"];
    EXPECT_EQ(f["target"].text, "Hidden/Inner");
    EXPECT_EQ(f["button"].text, "Canvas/Play#Button");
    for (const char* none : {"unset", "gone", "broken", "endless"}) {
        EXPECT_TRUE(f.has(none)) << none;
        EXPECT_TRUE(f[none].isNull()) << none;
    }
    // Shortest forms, and the same float bits when read again.
    EXPECT_EQ(f["tenth"].text, "0.1");
    // Nine digits would also restore the float, but the short "0.1" is enough when it is read back
    // as a float and not as a double.
    EXPECT_EQ(f["tenth"].number(), 0.1f);
    EXPECT_EQ(floats(f["weights"]), holder->weights);
    ASSERT_EQ(f["corners"].items.size(), 2u);
    EXPECT_EQ(floats(f["corners"][1]), (std::vector<float>{3.5f, -4}));
    EXPECT_EQ(f["small"].text, "200");
    EXPECT_EQ(f["count"].text, "-7");
    // Control characters are escaped; a byte that is not UTF-8 becomes the replacement character.
    EXPECT_EQ(f["note"].text, "line\nnext\ttab\x01 end \xEF\xBF\xBD bad");
}

TEST_F(SceneDumpTest, WritesTheFileWholeOrReportsWhyNot) {
    const testing::TempDir dir;
    const auto file = dir.path() / "dump.json";
    std::string error;
    ASSERT_TRUE(writeDump(engine, file, &error)) << error;
    std::ifstream in(file);
    std::stringstream written;
    written << in.rdbuf();
    // No frame is stepped between the two dumps, so even the "time" value agrees and the texts can
    // be compared whole.
    EXPECT_EQ(written.str(), dumpScene(engine));

    // A folder in the way: nothing is written, nothing is left behind, and the message names the file.
    const auto blocked = dir.path() / "taken";
    // The inner folder shows afterwards that the blocking folder was not emptied or replaced.
    std::filesystem::create_directories(blocked / "inside");
    EXPECT_FALSE(writeDump(engine, blocked, &error));
    EXPECT_NE(error.find(blocked.string()), std::string::npos) << error;
    EXPECT_TRUE(std::filesystem::is_directory(blocked / "inside"));
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "taken.tmp"));

    const auto missingFolder = dir.path() / "no" / "dump.json";
    // Passing null for the error is allowed when the caller doesn't want the message. The missing
    // parent folder is a failure and is not created.
    EXPECT_FALSE(writeDump(engine, missingFolder, nullptr));
    EXPECT_FALSE(std::filesystem::exists(missingFolder));
}

}  // namespace
}  // namespace zenvi::app
