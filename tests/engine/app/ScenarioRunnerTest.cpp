/*
 * Runs short text scripts through a ScenarioRunner and checks the exit code: 0 when every line
 * passes, 1 when something stated does not hold, 2 when the script cannot be understood. The
 * fixture's scene has object A with a child B, an inactive object C, and a Counter on both A and C
 * for scripts to read, set and call. The runner advances the world through a callback that runs
 * one frame, so tests can count frames exactly. The value comparison used for expectations is
 * tested by itself at the end.
 */
#include <gtest/gtest.h>

#include "engine/app/ScenarioRunner.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace rb {
namespace {

// Offers scripts a value of each kind they address here: numbers, text, a list, a reference and a
// static, besides two operations.
class Counter : public Component {
  public:
    int32_t count = 0;
    float speed = 1.5f;
    std::string text = "hello";
    std::vector<Ref<SceneObject>> items;
    Ref<SceneObject> target;
    // Static, so a value set by a script outlives the test's world and is still there for later
    // tests in the same process.
    static inline int32_t lives = 4;
    void Reflect(Reflector& r) override {
        r.Field("count", count);
        r.Field("speed", speed);
        r.Field("text", text);
        r.Field("items", items);
        r.Field("target", target);
        r.Static("lives", lives);
        r.Operation("Bump", &Counter::Bump);
        r.Operation("Say", &Counter::Say);
    }
    void Bump() { ++count; }
    void Say() { Log::Write("said " + std::to_string(count)); }
};

class ScenarioRunnerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Registry::Global().Register<Counter>("Counter");
        Log::SetEcho(false);
        SceneObject& a = world.CreateObject("A");
        SceneObject& b = world.CreateObject("B", &a);
        b.SetPosition(Vec3(1, 2, 3));
        first = &a.AddComponent<Counter>();
        // Element 1 and target both lead to B, which lets a script compare the two ways of
        // reaching it.
        first->items = {Ref<SceneObject>(&a), Ref<SceneObject>(&b)};
        first->target = &b;
        SceneObject& c = world.CreateObject("C");
        c.SetActive(false);
        // Scripts reach this one as Counter#2. Numbering starts at 1, a bare Counter means the
        // first, and an inactive object still counts.
        second = &c.AddComponent<Counter>();
        second->count = 9;
    }
    // The echo switch belongs to the whole process, so it is turned on again for the tests that
    // follow.
    void TearDown() override { Log::SetEcho(true); }
    int Run(const std::string& text) { return runner.RunText(text, "test"); }

    World world;
    // The frames and seconds commands advance the game through this callback, 1/60 s at a time.
    ScenarioRunner runner{world, [this] { world.Frame(1.0 / 60); }};
    Counter* first = nullptr;
    Counter* second = nullptr;
};

TEST_F(ScenarioRunnerTest, PassingScriptCoversCoreCommands) {
    // An object may be written as a class, Class#n, a reference field, a list element or path:A/B.
    // Bump runs first, so count is 1 when Say logs its line.
    EXPECT_EQ(Run("# comment\n"
                  "call Counter.Bump\n"
                  "expect Counter.count 1\n"
                  "expect Counter#2.count 9\n"
                  "set Counter.speed 2.25\n"
                  "expect Counter.speed 2.25\n"
                  "set Counter.text \"two words\"\n"
                  "expect Counter.text \"two words\"\n"
                  "set Counter.lives 2\n"
                  "expect Counter.lives 2\n"
                  "expect active Counter#2 false\n"
                  "expect active Counter.items[1] true\n"
                  "expect position Counter.target 1 2 3\n"
                  "expect position path:A/B at Counter.items[1]\n"
                  "expect scale Counter.target 1 1 1\n"
                  "expect parent Counter.target Counter\n"
                  "expect parent Counter none\n"
                  "expect text Counter \"two words\"\n"
                  "pref int \"Game Initialized\" 123\n"
                  "pref string CONTROL Left\n"
                  "expect pref \"Game Initialized\" 123\n"
                  "expect pref CONTROL \"Left\"\n"
                  "expect pref levelAt absent\n"
                  "call Counter.Say\n"
                  "expect log \"said 1\"\n"
                  "frames 3\n"
                  "seconds 0.5\n"),
              0);
    // Three frames and then 0.5 s, which is 30 more. The other commands run none.
    EXPECT_EQ(world.GetTime().frameCount, 33u);
}

TEST_F(ScenarioRunnerTest, FailuresAndSyntaxErrorsGiveTheirExitCodes) {
    struct Case {
        const char* script;
        int code;
    };
    // Counter#3 and items[5] give 1, as the class and the list exist but have too few entries. An
    // unknown class, operation, field or command gives 2, as does a wrong number of arguments.
    const Case cases[] = {
        {"expect Counter.count 5\n", 1},
        {"expect pref levelAt 3\n", 1},
        {"expect active Counter true\nexpect active Counter#2 true\n", 1},
        {"expect position Counter.target 0 0 0\n", 1},
        {"expect scale Counter.target 1 2 1\n", 1},
        {"expect scale Counter.target 1 1\n", 2},
        {"expect parent Counter.target none\n", 1},
        {"expect parent Counter Counter#2\n", 1},
        {"expect parent Counter\n", 2},
        {"expect log \"never\"\n", 1},
        {"expect Counter.items[5] none\n", 1},
        {"call Counter#3.Bump\n", 1},
        {"frobnicate\n", 2},
        {"call Nothing.Bump\n", 2},
        {"call Counter.Nothing\n", 2},
        {"expect Counter.nothing 1\n", 2},
        {"expect text Counter \"unclosed\n", 2},
        {"frames many\n", 2},
    };
    for (const auto& c : cases) EXPECT_EQ(Run(c.script), c.code) << c.script;
}

TEST_F(ScenarioRunnerTest, OutOfRangeNumbersAreRefusedNotWrapped) {
    struct Case {
        const char* script;
        const char* message;
    };
    // The limit for seconds matches the one for frames: 16667 s at 60 a second is about a million.
    // The integers are chosen to show wrapping: 4294967300 is 2^32 + 4 and would turn into 4 in 32
    // bits. 1e39 is beyond a float and would become infinity.
    const Case cases[] = {
        {"frames inf\n", "  syntax error: frames takes a whole number from 0 to 1000000"},
        {"frames nan\n", "  syntax error: frames takes a whole number from 0 to 1000000"},
        {"frames 1e30\n", "  syntax error: frames takes a whole number from 0 to 1000000"},
        {"seconds nan\n", "  syntax error: seconds takes a number from 0 to 16667"},
        {"pref int COINS 3000000000\n",
         "  syntax error: pref int takes a whole number from -2147483648 to 2147483647"},
        {"pref float COINS 1e39\n",
         "  syntax error: pref float takes a number of at most 3.4e38 either way"},
        {"expect Counter.items[1e30] none\n", "  failed: bad index in \"Counter.items[1e30]\""},
        {"expect Counter.items[-1] none\n", "  failed: bad index in \"Counter.items[-1]\""},
        {"call Counter#1e30.Bump\n", "  failed: bad object number in \"Counter#1e30\""},
        {"set Counter.speed nan\n", "  failed: Counter.speed: expected a number"},
        {"set Counter.speed 1e39\n", "  failed: Counter.speed: expected a number"},
        {"set Counter.count 4294967300\n", "  failed: Counter.count: expected an integer"},
    };
    for (const auto& c : cases) {
        testing::internal::CaptureStdout();
        EXPECT_NE(Run(c.script), 0) << c.script;
        std::string out = testing::internal::GetCapturedStdout();
        // Skips the first line of output and compares the rest, so one message and nothing more
        // may follow. Without a newline, npos + 1 wraps to 0 and the whole output is compared,
        // which then fails.
        EXPECT_EQ(out.substr(out.find('\n') + 1), std::string(c.message) + "\n") << c.script;
    }
    // A refused line must change nothing: no wrapped 4 in count, no frame run and no preference
    // written.
    EXPECT_EQ(first->count, 0);
    EXPECT_EQ(world.GetTime().frameCount, 0u);
    EXPECT_FALSE(world.Prefs().HasKey("COINS"));
}

TEST_F(ScenarioRunnerTest, ByteOrderMarkAtTheStartIsSkipped) {
    // The literal is split after \xBF because a hex escape takes in as many hex digits as follow,
    // and the c and a of "call" are hex digits.
    EXPECT_EQ(Run("\xEF\xBB\xBF"
                  "call Counter.Bump\nexpect Counter.count 1\n"),
              0);
}

TEST_F(ScenarioRunnerTest, ExpectLogConsumesLinesInOrder) {
    EXPECT_EQ(Run("call Counter.Say\ncall Counter.Bump\ncall Counter.Say\n"
                  "expect log \"said 0\"\nexpect log \"said 1\"\n"),
              0);
    // The same runner is used again, so its place in the log carries over from one script to the
    // next.
    EXPECT_EQ(Run("expect log \"said 0\"\n"), 1);  // already consumed
}

TEST_F(ScenarioRunnerTest, ExtensionCommandsTakeOneOrTwoWords) {
    int taps = 0;
    runner.AddCommand("tap", [&](const ScenarioRunner::Args&) {
        ++taps;
        return ScenarioRunner::Outcome::Pass();
    });
    runner.AddCommand("expect banner", [&](const ScenarioRunner::Args& args) {
        // The arguments include the command's own words, so after "expect banner" the first real
        // one is args[2].
        return args[2] == "shown" ? ScenarioRunner::Outcome::Pass()
                                  : ScenarioRunner::Outcome::Fail("hidden");
    });
    EXPECT_EQ(Run("tap Counter\nexpect banner shown\n"), 0);
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(Run("expect banner hidden\n"), 1);
}

TEST(ScenarioValuesMatchTest, NumbersWithToleranceElseExact) {
    EXPECT_TRUE(ScenarioValuesMatch("1.0004", "1"));
    // A difference of 0.0004 passes and one of 0.01 does not. Lists are compared number by number
    // and must be equally long, while quoted text has to match exactly.
    EXPECT_FALSE(ScenarioValuesMatch("1.01", "1"));
    EXPECT_TRUE(ScenarioValuesMatch("0 1.5 -2", "0 1.5 -2.0"));
    EXPECT_FALSE(ScenarioValuesMatch("0 1.5", "0 1.5 0"));
    EXPECT_TRUE(ScenarioValuesMatch("\"non\"", "\"non\""));
    EXPECT_FALSE(ScenarioValuesMatch("\"S\"", "\"non\""));
    EXPECT_TRUE(ScenarioValuesMatch("true", "true"));
}

}  // namespace
}  // namespace rb
