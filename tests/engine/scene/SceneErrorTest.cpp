// Each kind of faulty scene file is refused with one line naming the file, the object path and
// the field, and the running scene goes on untouched.
#include <gtest/gtest.h>

#include <functional>

#include "SceneFixture.h"

namespace rbtest {
namespace {

// One faulty scene and the exact line it must produce. Each row runs through both test bodies
// below, once loaded by name and once by build index.
struct BadScene {
    // Becomes part of the test name with everything but letters and digits turned into
    // underscores, so labels must still differ after that.
    const char* label;
    const char* scene;    // contents of scenes/Bad.json; null: no file
    // WriteCase cuts this text at each semicolon, so the JSON in it must not contain one. An
    // equals sign inside the JSON does no harm, because only the first one separates the name.
    const char* prefabs;  // "name=json;name=json" written under prefabs/, or null
    // Compared as a whole with both the log and the reported error, so any change in wording has
    // to be made here too.
    const char* message;  // the whole line expected
};

// Messages run from the outside in: scene file, object path, field, problem. An object without a
// name appears by its position, as in "[1]", and a fault inside a prefab adds that prefab's file
// and its own object path. Among the number cases, 4294967300 is 2^32 + 4 and would pass as 4 if
// cut to 32 bits, 1e20 is whole but far outside the range of an int, and 1e39 is fine as a double
// but beyond the largest float, about 3.4e38.
const BadScene kCases[] = {
    {"invalid json", R"({"objects": [{"name": "A",}]})", nullptr,
     "scene assets/scenes/Bad.json: invalid JSON: parse error at line 1, column 27: syntax error "
     "while parsing "
     "object key - unexpected '}'; expected string literal"},
    {"missing file", nullptr, nullptr, "scene assets/scenes/Bad.json: cannot read the file"},
    {"no objects list", R"({"object": []})", nullptr,
     "scene assets/scenes/Bad.json: unknown key \"object\""},
    {"unknown component",
     R"({"objects": [{"name": "HUD", "children": [{"name": "Lives", "components": [{"type": "Txt"}]}]}]})",
     nullptr, "scene assets/scenes/Bad.json: object \"HUD/Lives\": unknown component \"Txt\""},
    {"component without type", R"({"objects": [{"name": "A", "components": [{"count": 1}]}]})",
     nullptr, "scene assets/scenes/Bad.json: object \"A\": components[0]: missing \"type\""},
    {"unknown field",
     R"({"objects": [{"name": "A", "components": [{"type": "Holder", "cont": 1}]}]})", nullptr,
     "scene assets/scenes/Bad.json: object \"A\": field \"Holder.cont\": no such field"},
    {"class-wide field",
     R"({"objects": [{"name": "A", "components": [{"type": "Holder", "shared": 1}]}]})", nullptr,
     "scene assets/scenes/Bad.json: object \"A\": field \"Holder.shared\": a class-wide value is "
     "not set from scene files"},
    {"unknown key", R"({"objects": [{"name": "A", "postion": [0, 0, 0]}]})", nullptr,
     "scene assets/scenes/Bad.json: object \"A\": unknown key \"postion\""},
    {"nameless object", R"({"objects": [{"name": "A"}, {"tag": "x"}]})", nullptr,
     "scene assets/scenes/Bad.json: object \"[1]\": missing \"name\""},
    {"position of the wrong type", R"({"objects": [{"name": "A", "position": "up"}]})", nullptr,
     "scene assets/scenes/Bad.json: object \"A\": \"position\": expected an array of 3 numbers, "
     "got a string"},
    {"active of the wrong type", R"({"objects": [{"name": "A", "active": 1}]})", nullptr,
     "scene assets/scenes/Bad.json: object \"A\": \"active\": expected true or false, got a "
     "number"},
    {"layer out of range", R"({"objects": [{"name": "A", "layer": 40}]})", nullptr,
     "scene assets/scenes/Bad.json: object \"A\": \"layer\": expected a layer name or an index 0 "
     "to 31, got 40"},
    {"unknown layer name", R"({"objects": [{"name": "A", "layer": "Wals"}]})", nullptr,
     "scene assets/scenes/Bad.json: object \"A\": \"layer\": unknown layer \"Wals\""},
    {"number field given a string",
     R"({"objects": [{"name": "HUD", "children": [{"name": "Lives", "components": [{"type": "Holder", "speed": "fast"}]}]}]})",
     nullptr,
     "scene assets/scenes/Bad.json: object \"HUD/Lives\": field \"Holder.speed\": expected a "
     "number, got a string"},
    {"integer field given a fraction",
     R"({"objects": [{"name": "A", "components": [{"type": "Holder", "count": 1.5}]}]})", nullptr,
     "scene assets/scenes/Bad.json: object \"A\": field \"Holder.count\": expected an integer, got "
     "a number"},
    {"integer field past 32 bits",
     R"({"objects": [{"name": "A", "components": [{"type": "Holder", "count": 4294967300}]}]})",
     nullptr,
     "scene assets/scenes/Bad.json: object \"A\": field \"Holder.count\": expected an integer "
     "from -2147483648 to 2147483647, got 4294967300"},
    {"integer field given a huge whole float",
     R"({"objects": [{"name": "A", "components": [{"type": "Holder", "count": 1e20}]}]})", nullptr,
     "scene assets/scenes/Bad.json: object \"A\": field \"Holder.count\": expected an integer "
     "from -2147483648 to 2147483647, got 1e+20"},
    {"number field past float range",
     R"({"objects": [{"name": "A", "components": [{"type": "Holder", "speed": 1e39}]}]})", nullptr,
     "scene assets/scenes/Bad.json: object \"A\": field \"Holder.speed\": expected a number of "
     "at most 3.4e38 either way, got 1e+39"},
    {"vector field past float range",
     R"({"objects": [{"name": "A", "components": [{"type": "Holder", "offset": [0, -1e39, 0]}]}]})",
     nullptr,
     "scene assets/scenes/Bad.json: object \"A\": field \"Holder.offset\": [1]: expected a "
     "number of at most 3.4e38 either way, got -1e+39"},
    {"position past float range", R"({"objects": [{"name": "A", "position": [1e300, 0, 0]}]})",
     nullptr,
     "scene assets/scenes/Bad.json: object \"A\": \"position\": [0]: expected a number of at "
     "most 3.4e38 either way, got 1e+300"},
    {"key given twice", R"({"objects": [{"name": "A", "tag": "x", "name": "B"}]})", nullptr,
     "scene assets/scenes/Bad.json: duplicate key \"name\" in one object"},
    {"array element of the wrong type",
     R"({"objects": [{"name": "A", "components": [{"type": "Holder", "numbers": [1, "two"]}]}]})",
     nullptr,
     "scene assets/scenes/Bad.json: object \"A\": field \"Holder.numbers\": [1]: expected an "
     "integer, got a string"},
    {"reference to nothing",
     R"({"objects": [{"name": "A", "components": [{"type": "Holder", "target": "HUD/Nope"}]}, {"name": "HUD"}]})",
     nullptr,
     "scene assets/scenes/Bad.json: object \"A\": field \"Holder.target\": reference \"HUD/Nope\" "
     "resolves to nothing"},
    {"reference to an object without the component",
     R"({"objects": [{"name": "A", "components": [{"type": "Holder", "recorder": "A"}]}]})",
     nullptr,
     "scene assets/scenes/Bad.json: object \"A\": field \"Holder.recorder\": reference \"A\": the "
     "object has no Recorder"},
    {"array reference to nothing",
     R"({"objects": [{"name": "A", "components": [{"type": "Holder", "targets": ["A", "B"]}]}]})",
     nullptr,
     "scene assets/scenes/Bad.json: object \"A\": field \"Holder.targets\": [1]: reference \"B\" "
     "resolves to nothing"},
    {"unknown prefab", R"({"objects": [{"prefab": "nope", "name": "Ball"}]})", nullptr,
     "scene assets/scenes/Bad.json: object \"Ball\": prefab assets/prefabs/nope.json: cannot read "
     "the file"},
    {"override of an unknown object",
     R"({"objects": [{"prefab": "ball", "set": {"Trial/Holder.count": 2}}]})",
     "ball={\"name\": \"Ball\", \"children\": [{\"name\": \"Trail\", \"components\": [{\"type\": "
     "\"Holder\"}]}]}",
     "scene assets/scenes/Bad.json: object \"Ball\": override \"Trial/Holder.count\": no object "
     "\"Trial\" in the instance"},
    {"override of an absent component",
     R"({"objects": [{"prefab": "ball", "set": {"Trail/Recorder.label": "x"}}]})",
     "ball={\"name\": \"Ball\", \"children\": [{\"name\": \"Trail\", \"components\": [{\"type\": "
     "\"Holder\"}]}]}",
     "scene assets/scenes/Bad.json: object \"Ball\": override \"Trail/Recorder.label\": object "
     "\"Ball/Trail\" has no Recorder"},
    {"override of the wrong type",
     R"({"objects": [{"prefab": "ball", "set": {"Trail/Holder.count": "two"}}]})",
     "ball={\"name\": \"Ball\", \"children\": [{\"name\": \"Trail\", \"components\": [{\"type\": "
     "\"Holder\"}]}]}",
     "scene assets/scenes/Bad.json: object \"Ball/Trail\": field \"Holder.count\": expected an "
     "integer, got a string"},
    {"fault inside a prefab file", R"({"objects": [{"prefab": "ball", "name": "B1"}]})",
     "ball={\"name\": \"Ball\", \"children\": [{\"name\": \"Trail\", \"components\": [{\"type\": "
     "\"Nope\"}]}]}",
     "scene assets/scenes/Bad.json: object \"B1\": prefab assets/prefabs/ball.json: object "
     "\"Ball/Trail\": unknown component "
     "\"Nope\""},
    {"wrong type inside a prefab file", R"({"objects": [{"prefab": "ball", "name": "B1"}]})",
     "ball={\"name\": \"Ball\", \"components\": [{\"type\": \"Holder\", \"target\": \"Gone\"}]}",
     "scene assets/scenes/Bad.json: object \"B1\": field \"Holder.target\": reference \"Gone\" "
     "resolves to nothing "
     "(set in prefab \"ball\")"},
    {"prefab containing itself", R"({"objects": [{"prefab": "loop"}]})",
     "loop={\"name\": \"Loop\", \"children\": [{\"prefab\": \"loop\"}]}",
     "scene assets/scenes/Bad.json: object \"[0]\": prefab assets/prefabs/loop.json: object "
     "\"Loop/[0]\": prefab "
     "assets/prefabs/loop.json: the prefab contains itself"},
    {"prefab field naming no prefab",
     R"({"objects": [{"name": "T", "components": [{"type": "Holder", "projectile": "gone"}]}]})",
     nullptr,
     "scene assets/scenes/Bad.json: object \"T\": field \"Holder.projectile\": prefab "
     "assets/prefabs/gone.json: cannot read "
     "the file"},
    {"prefab field naming a faulty prefab",
     R"({"objects": [{"name": "T", "components": [{"type": "Holder", "projectile": "shot"}]}]})",
     "shot={\"name\": \"Shot\", \"components\": [{\"type\": \"Recorder\", \"label\": 5}]}",
     "scene assets/scenes/Bad.json: object \"T\": field \"Holder.projectile\": prefab "
     "assets/prefabs/shot.json: object "
     "\"Shot\": field \"Recorder.label\": expected a string, got a number (set in prefab "
     "\"shot\")"},
};

std::string Repeat(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

// Takes the parameter interface separately, because SceneTest already derives from the gtest base
// class and TestWithParam would bring in a second copy of it.
class SceneErrorTest : public SceneTest, public ::testing::WithParamInterface<BadScene> {
  protected:
    void WriteCase(const BadScene& c) {
        // A null scene writes nothing, while the catalogue still lists "Bad"; that is how the
        // missing file case comes about.
        if (c.scene) Scene("Bad", c.scene);
        // Takes one "name=json" item per pass. With a single prefab there is no semicolon: find
        // gives npos, substr takes the whole text, and the emptied rest ends the loop.
        for (std::string rest = c.prefabs ? c.prefabs : ""; !rest.empty();) {
            size_t end = rest.find(";");
            std::string item = rest.substr(0, end);
            rest = end == std::string::npos ? "" : rest.substr(end + 1);
            // Only the first equals sign counts; what follows it is written to the prefab file as
            // it stands.
            size_t eq = item.find('=');
            Prefab(item.substr(0, eq), item.substr(eq + 1));
        }
    }
    /** A running scene with a frame behind it, to see that nothing of it changes. */
    void StartRunning() {
        Scene(
            "Good",
            R"({"objects": [{"name": "Keep", "components": [{"type": "Recorder", "label": "good"}],
                          "children": [{"name": "Child", "components": [{"type": "Holder", "count": 4}]}]}]})");
        // Index 1 is the faulty scene, which the test by index relies on.
        Start({{0, "Good"}, {1, "Bad"}});
        ASSERT_EQ(Scenes().LoadSceneNow("Good"), "");
        // Lets the creation and first frame events happen now, so that they do not mix with what
        // the tests check.
        Frame();
        // From here on the journal and the log hold only what the refused load and later frames
        // add.
        Recorder::journal.clear();
        log.clear();
    }
    // Compares the state after a refused load with what StartRunning set up: the same objects, the
    // same active scene and the same field value.
    void ExpectRunningSceneUntouched() {
        EXPECT_EQ(Paths(), (std::vector<std::string>{"Keep", "Keep/Child"}));
        EXPECT_EQ(Scenes().ActiveSceneName(), "Good");
        EXPECT_EQ(On<Holder>("Keep/Child")->count, 4);
        // The good scene has exactly one Recorder and one Holder. Components left over from a
        // half-built faulty scene would raise these counts even if its objects were not listed.
        EXPECT_EQ(Recorder::alive, 1);
        EXPECT_EQ(Holder::alive, 1);
        // Guards the class-wide field case, whose scene tries to set this to 1: the value belongs
        // to the class, so a write would outlast the refused scene.
        EXPECT_EQ(Holder::shared, 0);
    }
};

TEST_P(SceneErrorTest, LoadByNameIsRefusedWithOneLine) {
    const BadScene& c = GetParam();
    WriteCase(c);
    StartRunning();
    // This only puts in the request; the load and its refusal happen in the frame that follows.
    Scenes().LoadScene("Bad");
    Frame();
    // Comparing the whole list also rules out a second line about the same fault.
    EXPECT_EQ(log, std::vector<std::string>{c.message});
    EXPECT_EQ(Scenes().LastError(), c.message);
    // The journal check that follows expects a single frame event: the good scene was updated in
    // the very frame that refused the other, and was not disabled or built again.
    ExpectRunningSceneUntouched();
    // The running scene keeps running.
    EXPECT_EQ(Recorder::journal, std::vector<std::string>{"Frame good"});
}

TEST_P(SceneErrorTest, IndexLoadIsDoneWithTheError) {
    const BadScene& c = GetParam();
    WriteCase(c);
    StartRunning();
    // Makes the frame wait for the worker, so one Frame is enough and no polling is needed.
    Scenes().SetWaitForWorkers(true);
    auto load = Scenes().LoadSceneAsync(1);
    Frame();
    // A failed load counts as done too, so code waiting on IsDone does not wait forever and finds
    // the reason in Error.
    EXPECT_TRUE(load->IsDone());
    EXPECT_EQ(load->Error(), c.message);
    // The fault goes to the log once even though the handle carries the same text.
    EXPECT_EQ(log, std::vector<std::string>{c.message});
    ExpectRunningSceneUntouched();
}

INSTANTIATE_TEST_SUITE_P(Cases, SceneErrorTest, ::testing::ValuesIn(kCases), [](const auto& param) {
    std::string name = param.param.label;
    // Test names may hold only letters, digits and underscores, so "invalid json" becomes
    // "invalid_json". The cast is needed because isalnum is undefined for negative char values.
    for (char& ch : name)
        if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return name;
});

// The helpers are public because the case functions call them through a reference to this class,
// which protected access would not allow from a test body.
class HostileSceneTest : public SceneTest {
  public:
    void WriteScene(const std::string& text) { Scene("Bad", text); }
    // Creates a folder under the very path where the scene file is expected, so the path exists
    // but cannot be read as a file.
    void MakeFolder() { std::filesystem::create_directories(rb::AssetRoot() + "/scenes/Bad.json"); }
};

TEST_F(HostileSceneTest, DeepNestingAndFoldersAreRefusedWithOneLine) {
    // The three deep cases share one message, since the depth limit applies to the file as a whole
    // and not to a particular key.
    const std::string deep = "scene assets/scenes/Bad.json: nested deeper than 256 levels";
    struct Case {
        const char* label;
        // Takes the fixture as an argument, so the functions need no capture and prepare the file
        // only when their case runs.
        std::function<void(HostileSceneTest&)> make;
        std::string message;
    };
    const Case cases[] = {
        {"children 10,000 deep",
         [](HostileSceneTest& t) {
             // Each repeat opens an object and an array, so 10,000 of them reach 20,000 levels
             // plus the two around them. The closing text matches, so depth is the only fault.
             t.WriteScene("{\"objects\": [" + Repeat("{\"name\": \"A\", \"children\": [", 10000) +
                          Repeat("]}", 10000) + "]}");
         },
         deep},
        {"position arrays 60,000 deep",
         [](HostileSceneTest& t) {
             // A position should be three numbers, but the depth has to be reported before that
             // type is looked at.
             t.WriteScene(R"({"objects": [{"name": "A", "position": )" + Repeat("[", 60000) +
                          Repeat("]", 60000) + "}]}");
         },
         deep},
        {"component value nested deep",
         [](HostileSceneTest& t) {
             // The same limit inside a component's value, here with 5,000 nested objects instead
             // of arrays. Again the depth wins over any complaint about the field.
             t.WriteScene(
                 R"({"objects": [{"name": "A", "components": [{"type": "Holder", "label": )" +
                 Repeat("{\"a\": ", 5000) + "1" + Repeat("}", 5000) + "}]}]}");
         },
         deep},
        {"a folder named like the scene", [](HostileSceneTest& t) { t.MakeFolder(); },
         "scene assets/scenes/Bad.json: is a folder, not a file"},
    };
    // The catalogue lists "Bad" before any file for it exists; each case supplies its own, which
    // is read when the load is asked for.
    Start({{0, "Bad"}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // The path may hold the file of the case before, and the folder case can only create its
        // folder once that is gone. Removing everything also works if a folder is left there.
        std::filesystem::remove_all(rb::AssetRoot() + "/scenes/Bad.json");
        c.make(*this);
        log.clear();
        // Loads at once and returns the message, without a frame in between.
        EXPECT_EQ(Scenes().LoadSceneNow("Bad"), c.message);
        Scenes().SetWaitForWorkers(true);
        // The same content again by build index, so the limit must also hold on the route that
        // reads on a worker.
        auto load = Scenes().LoadSceneAsync(0);
        Frame();
        EXPECT_TRUE(load->IsDone());
        EXPECT_EQ(load->Error(), c.message);
        // One line from each of the two loads and nothing more.
        EXPECT_EQ(log, (std::vector<std::string>{c.message, c.message}));
        // No scene was running before, so any object here would come from a partly built faulty
        // one.
        EXPECT_TRUE(Paths().empty());
    }
}

TEST_F(SceneTest, SceneMissingFromTheCatalogueIsRefused) {
    Start({});
    // A handle is returned even for an index the catalogue does not have. The error arrives
    // through it like that of a faulty file.
    auto load = Scenes().LoadSceneAsync(7);
    Scenes().LoadScene("Nope");
    Frame();
    EXPECT_TRUE(load->IsDone());
    EXPECT_EQ(load->Error(), "scene 7: no such build index");
    // The lines appear in the order of the requests, although one load went by index and the other
    // by name.
    EXPECT_EQ(log, (std::vector<std::string>{"scene 7: no such build index",
                                             "scene \"Nope\": not in the catalogue"}));
    // Comes after the log check, since an immediate load that is refused writes to the log as well
    // and would add a third line.
    EXPECT_EQ(Scenes().LoadSceneNow("Nope"), "scene \"Nope\": not in the catalogue");
}

}  // namespace
}  // namespace rbtest
