#pragma once
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace rb {

class Component;
class FieldType;
class PrefStore;
class SceneObject;
class World;

/**
 * Runs headless scenario scripts: one command a line, '#' comments, words split at blanks with
 * "double quotes" grouping. Core commands are built in; modules add theirs with AddCommand.
 * A run stops at the first failed line (exit 1); a syntax error exits 2; a pass prints
 * "scenario passed" and exits 0.
 */
class ScenarioRunner {
  public:
    using Args = std::vector<std::string>;
    struct Outcome {
        enum Kind { Ok, Failed, Syntax } kind = Ok;
        std::string message;
        static Outcome Pass() { return {}; }
        static Outcome Fail(std::string m) { return {Failed, std::move(m)}; }
        static Outcome Bad(std::string m) { return {Syntax, std::move(m)}; }
    };
    /** args[0] is the command word (for two-word commands, args[0] and args[1]). */
    using Command = std::function<Outcome(const Args& args)>;

    ScenarioRunner(World& world, std::function<void()> runFrame);
    ~ScenarioRunner();

    /** Adds a command; name is one word ("tap") or two ("expect banner", "ad ready"). */
    void AddCommand(const std::string& name, Command command);

    int RunFile(const std::string& path);
    int RunText(const std::string& text, const std::string& name);

    // Helpers for commands.
    void RunFrames(long n);
    World& GetWorld() { return world_; }
    /** A path named in the script, relative to the script's folder unless absolute. */
    std::string ScriptPath(const std::string& path) const;
    /**
     * An object named by a reference: Class (the first object carrying it, active or not),
     * Class#k, Class.field / Class.field[i] (what a reference field points to), tag:TAG
     * (first active object with the tag) or path:A/B (by path from the top level).
     */
    SceneObject* ResolveObject(std::string_view ref, std::string& error);
    /** The component of a reference of the forms Class or Class#k. */
    Component* ResolveComponent(std::string_view ref, std::string& error);
    /** Splits a line into words (exposed for tests). */
    static bool Split(std::string_view line, Args& out, std::string& error);

  private:
    struct FieldRef {
        void* address = nullptr;
        const FieldType* type = nullptr;
    };
    bool ResolveField(std::string_view expr, FieldRef& out, std::string& error);
    Outcome Execute(const Args& args);
    Outcome Expect(const Args& args);
    Outcome ExpectValue(const std::string& expr, const std::string& expected);
    Outcome ExpectPref(const Args& args);
    Outcome ExpectPrefIn(const PrefStore& prefs, const Args& args);
    Outcome ExpectPosition(const Args& args);
    Outcome ExpectScale(const Args& args);
    Outcome ExpectParent(const Args& args);
    Outcome Call(const Args& args);
    Outcome Set(const Args& args);
    Outcome Pref(const Args& args);

    World& world_;
    std::function<void()> runFrame_;
    std::map<std::string, Command> commands_;
    std::string scriptDir_ = ".";
    std::vector<std::string> logLines_;
    size_t logMark_ = 0;
    int logSink_ = 0;
};

/** Compares scenario text values: numbers (and lists of them) with a small tolerance, else exactly.
 */
bool ScenarioValuesMatch(const std::string& found, const std::string& expected,
                         double tolerance = 1e-3);

}  // namespace rb
