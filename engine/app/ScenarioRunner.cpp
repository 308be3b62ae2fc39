/*
 * Reads a scenario script line by line, splits each line into words and runs it as a command
 * against the live world, stopping at the first line that does not succeed. Commands come from a
 * table that other modules fill, and from built-ins that play frames, call operations, set fields
 * and check state. Built-ins turn textual references into objects or typed field addresses afresh
 * for each line, so nothing resolved outlives the frames between lines. Log lines are collected by
 * a sink for as long as the runner lives. A script ends with 0 for passed, 1 for a failed line and
 * 2 for one that is malformed.
 */
#include "engine/app/ScenarioRunner.h"

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/PrefStore.h"
#include "engine/core/ReflectTypes.h"
#include "engine/core/World.h"

namespace rb {

namespace {

// Guards logLines_ between the log sink, which may be called from whichever thread writes a line,
// and the search in `expect log`.
std::mutex logMutex;

// The longest wait one line may ask for: about four and a half hours of game at 60 frames a
// second. Counts and indices beyond what the engine holds are refused, never wrapped.
constexpr double kMaxFrames = 1000000;
constexpr double kMaxIndex = 4294967295.0;

// Prints a limit without the six decimals std::to_string would give a double: 1000000, not
// 1000000.000000.
std::string FormatCount(double n) {
    return std::to_string(std::lround(n));
}

// The whole string must be used up, so "12px" fails where strtod stops at the p. strtod also
// accepts "inf" and "nan"; callers that need a finite number must test the range themselves.
bool ParseNumber(const std::string& s, double& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    out = std::strtod(s.c_str(), &end);
    return end && *end == '\0';
}

/** A whole number from 0 to max; no fraction, infinity or NaN passes. */
bool ParseCount(const std::string& s, double max, double& out) {
    // NaN fails the first comparison and infinity the second; 2.5 fails the last, since its floor
    // is 2.
    return ParseNumber(s, out) && out >= 0 && out <= max && std::floor(out) == out;
}

// Appends to out, which may hold the leading numbers even when the result is false: "1 2 x" leaves
// 1 and 2. Blank text is no list of numbers, so it gets compared as text.
bool ParseNumbers(const std::string& s, std::vector<double>& out) {
    std::istringstream in(s);
    std::string word;
    while (in >> word) {
        double v;
        if (!ParseNumber(word, v)) return false;
        out.push_back(v);
    }
    return !out.empty();
}

// Takes off one outer pair of quotes. The length test keeps a lone quote character from counting
// as both ends.
std::string Unquote(const std::string& s) {
    if (s.size() >= 2 && s.front() == '"' && s.back() == '"') return s.substr(1, s.size() - 2);
    return s;
}

// Puts a value that Split broke up back together, so `set A.b 1 2 3` gives "1 2 3" from index 2.
// Quoted words keep their quotes and inner spaces.
std::string Join(const ScenarioRunner::Args& args, size_t from) {
    std::string s;
    for (size_t i = from; i < args.size(); ++i) s += (i > from ? " " : "") + args[i];
    return s;
}

std::string FormatVec(const Vec3& v) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "%.4g %.4g %.4g", v.x, v.y, v.z);
    return buf;
}

/** Resolves references in `set` values with the scenario's own reference forms. */
class RunnerResolver : public RefResolver {
  public:
    explicit RunnerResolver(ScenarioRunner& runner) : runner_(runner) {}
    // A plain scene path wins over the reference forms. The reason for a miss is dropped here, and
    // the caller gets null.
    SceneObject* Resolve(std::string_view path) override {
        std::string error;
        if (SceneObject* obj = runner_.GetWorld().FindPath(path)) return obj;
        return runner_.ResolveObject(path, error);
    }

  private:
    ScenarioRunner& runner_;
};

}  // namespace

// Two lists of numbers match item by item within the tolerance plus a ten-thousandth of the
// expected value: with a tolerance of 0, an expected 200 accepts 199.98 to 200.02. Lists of
// different length do not match. If either side is not purely numbers, the texts must be equal
// once their outer quotes are off.
bool ScenarioValuesMatch(const std::string& found, const std::string& expected, double tolerance) {
    std::vector<double> a, b;
    if (ParseNumbers(found, a) && ParseNumbers(expected, b)) {
        if (a.size() != b.size()) return false;
        for (size_t i = 0; i < a.size(); ++i)
            if (std::abs(a[i] - b[i]) > tolerance + 1e-4 * std::abs(b[i])) return false;
        return true;
    }
    return Unquote(found) == Unquote(expected);
}

ScenarioRunner::ScenarioRunner(World& world, std::function<void()> runFrame)
    : world_(world), runFrame_(std::move(runFrame)) {
    // The sink holds this, so the runner must stay at one address while it is registered.
    logSink_ = Log::AddSink([this](std::string_view line) {
        std::lock_guard lock(logMutex);
        logLines_.emplace_back(line);
    });
}

ScenarioRunner::~ScenarioRunner() {
    // Without this, the next logged line would be written into a destroyed object.
    Log::RemoveSink(logSink_);
}

void ScenarioRunner::AddCommand(const std::string& name, Command command) {
    // Adding a name again replaces the earlier command.
    commands_[name] = std::move(command);
}

// Ends early once the game asks to quit, and plays no frame at all if that request already stands
// on entry.
void ScenarioRunner::RunFrames(long n) {
    for (long i = 0; i < n && !world_.QuitRequested(); ++i) runFrame_();
}

// Quoted words keep their quotes, so later steps can tell the text "5" from the number 5. A quote
// groups words only where it starts one, and # starts a comment only there too, which leaves
// Door#2 whole. `expect text Label "Game over" # end` gives four words.
bool ScenarioRunner::Split(std::string_view line, Args& out, std::string& error) {
    out.clear();
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
        if (i >= line.size() || line[i] == '#') break;
        std::string word;
        if (line[i] == '"') {
            size_t close = line.find('"', i + 1);
            if (close == std::string_view::npos) {
                error = "unclosed quote";
                return false;
            }
            word = std::string(line.substr(i, close - i + 1));
            i = close + 1;
        } else {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r')
                word += line[i++];
        }
        out.push_back(word);
    }
    return true;
}

// Relative paths start at the folder of the script that RunFile was given, not at the working
// directory.
std::string ScenarioRunner::ScriptPath(const std::string& path) const {
    return !path.empty() && path.front() == '/' ? path : scriptDir_ + "/" + path;
}

int ScenarioRunner::RunFile(const std::string& path) {
    size_t slash = path.rfind('/');
    // A script named without a folder uses "."; one directly under the root leaves this empty, and
    // ScriptPath's own slash then makes the path right.
    scriptDir_ = slash == std::string::npos ? "." : path.substr(0, slash);
    std::error_code ec;
    // On some systems a folder opens as a stream and reads as empty, and an empty script would
    // pass. A path that does not exist gives false here and is reported by the open test below.
    if (std::filesystem::is_directory(path, ec)) {
        std::printf("scenario %s: is a folder, not a script\n", path.c_str());
        return 2;
    }
    std::ifstream in(path);
    if (!in) {
        std::printf("scenario %s: cannot be read\n", path.c_str());
        return 2;
    }
    std::stringstream text;
    text << in.rdbuf();
    return RunText(text.str(), path);
}

int ScenarioRunner::RunText(const std::string& text, const std::string& name) {
    // Editors on some systems start UTF-8 files with a byte-order mark; it is no command.
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    std::istringstream in(text.starts_with(kByteOrderMark) ? text.substr(kByteOrderMark.size())
                                                           : text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        // Blank and comment lines count too, so the reported number matches the one an editor
        // shows.
        ++number;
        Args args;
        std::string error;
        Outcome outcome;
        if (!Split(line, args, error)) {
            outcome = Outcome::Bad(error);
        } else if (args.empty()) {
            continue;
        } else {
            outcome = Execute(args);
        }
        if (outcome.kind != Outcome::Ok) {
            std::printf("%s:%d: %s\n", name.c_str(), number, line.c_str());
            std::printf("  %s: %s\n", outcome.kind == Outcome::Syntax ? "syntax error" : "failed",
                        outcome.message.c_str());
            std::fflush(stdout);
            return outcome.kind == Outcome::Syntax ? 2 : 1;
        }
    }
    std::printf("scenario passed\n");
    std::fflush(stdout);
    return 0;
}

// Needs at least one word; RunText skips empty lines. Two-word names are looked up first, so a
// module can add its own "expect something" ahead of the built-in checks. One-word commands come
// before the remaining built-ins and can replace frames, seconds, call, set or pref, but not
// expect itself.
ScenarioRunner::Outcome ScenarioRunner::Execute(const Args& args) {
    const std::string& cmd = args[0];
    if (args.size() >= 2) {
        if (auto it = commands_.find(cmd + " " + args[1]); it != commands_.end())
            return it->second(args);
    }
    if (cmd == "expect") return Expect(args);
    if (auto it = commands_.find(cmd); it != commands_.end()) return it->second(args);
    if (cmd == "frames") {
        double n;
        if (args.size() != 2 || !ParseCount(args[1], kMaxFrames, n))
            return Outcome::Bad("frames takes a whole number from 0 to " + FormatCount(kMaxFrames));
        RunFrames(std::lround(n));
        return Outcome::Pass();
    }
    if (cmd == "seconds") {
        double n;
        // Written as a negated range so that NaN, for which both comparisons are false, is refused
        // as well.
        if (args.size() != 2 || !ParseNumber(args[1], n) || !(n >= 0 && n <= kMaxFrames / 60))
            return Outcome::Bad("seconds takes a number from 0 to " + FormatCount(kMaxFrames / 60));
        // Game time is counted at 60 frames a second and rounded to the nearest frame: 1.5 gives
        // 90 frames, 0.01 gives one.
        RunFrames(std::lround(n * 60));
        return Outcome::Pass();
    }
    if (cmd == "call") return Call(args);
    if (cmd == "set") return Set(args);
    if (cmd == "pref") return Pref(args);
    return Outcome::Bad("unknown command \"" + cmd + "\"");
}

// ---------------------------------------------------------------------------------------------
// Addressing

Component* ScenarioRunner::ResolveComponent(std::string_view ref, std::string& error) {
    std::string name(ref);
    size_t k = 1;
    if (size_t hash = name.find('#'); hash != std::string::npos) {
        double n;
        if (!ParseCount(name.substr(hash + 1), kMaxIndex, n) || n < 1) {
            error = "bad object number in \"" + name + "\"";
            return nullptr;
        }
        k = static_cast<size_t>(n);
        name = name.substr(0, hash);
    }
    const ClassInfo* info = Registry::Global().Find(name);
    if (!info) {
        error = "no component class \"" + name + "\"";
        return nullptr;
    }
    auto all = world_.FindAll(*info, true);
    if (all.size() < k) {
        error = "no " + (k > 1 ? std::to_string(k) + "th " : std::string()) + "object with " +
                name + " in the scene";
        return nullptr;
    }
    return all[k - 1];
}

// Turns text such as Chest#2.slots[3] into an address and its type: the part before the first dot
// picks the component, the name up to the bracket picks the field, and each index steps one level
// further in. The address points into live data, so use it before anything can resize the array or
// destroy the object. On failure out may be partly filled.
bool ScenarioRunner::ResolveField(std::string_view expr, FieldRef& out, std::string& error) {
    size_t dot = expr.find('.');
    if (dot == std::string_view::npos) {
        error = "expected Class.field, got \"" + std::string(expr) + "\"";
        return false;
    }
    std::string classPart(expr.substr(0, dot));
    std::string rest(expr.substr(dot + 1));
    std::string fieldName = rest.substr(0, rest.find('['));
    std::string className = classPart.substr(0, classPart.find('#'));
    const ClassInfo* info = Registry::Global().Find(className);
    if (!info) {
        error = "no component class \"" + className + "\"";
        return false;
    }
    const FieldInfo* field = info->FindField(fieldName);
    if (!field) {
        error = className + " has no field \"" + fieldName + "\"";
        return false;
    }
    // A static field belongs to the class, so it resolves even when the scene has no such object,
    // and an object number is not looked at.
    if (field->staticAddress) {
        out.address = field->staticAddress;
    } else {
        Component* c = ResolveComponent(classPart, error);
        if (!c) return false;
        out.address = field->Address(c);
    }
    out.type = field->type;
    // For slots[3] this starts at 5, on the bracket; the closing one is at 7, the text between is
    // "3", and the next position, 8, ends the loop. Another [n] would go round again with the
    // element's type, while stray text after a bracket is refused as a bad index.
    size_t pos = fieldName.size();
    while (pos < rest.size()) {
        size_t close = rest.find(']', pos);
        double index;
        if (rest[pos] != '[' || close == std::string::npos ||
            !ParseCount(rest.substr(pos + 1, close - pos - 1), kMaxIndex, index)) {
            error = "bad index in \"" + std::string(expr) + "\"";
            return false;
        }
        if (!out.type->Element()) {
            error = fieldName + " is not an array";
            return false;
        }
        // The bound must be tested before At is called, and at each level anew, because inner
        // arrays can differ in length.
        size_t i = static_cast<size_t>(index);
        if (i >= out.type->Size(out.address)) {
            error = "index " + std::to_string(i) + " is past the end of " + fieldName + " (" +
                    std::to_string(out.type->Size(out.address)) + " elements)";
            return false;
        }
        out.address = out.type->At(out.address, i);
        out.type = out.type->Element();
        pos = close + 1;
    }
    return true;
}

// The tag: and path: prefixes are tested first because what follows them may contain dots. Any
// other reference with a dot is read as a field, whose target is the object meant; without a dot
// it names a component, and its owner is returned. Quotes come off first, so a quoted "path:Main
// Menu" can hold spaces. Null comes with a reason in error.
SceneObject* ScenarioRunner::ResolveObject(std::string_view ref, std::string& error) {
    std::string r = Unquote(std::string(ref));
    if (r.rfind("tag:", 0) == 0) {
        SceneObject* obj = world_.FindWithTag(r.substr(4));
        if (!obj) error = "no active object with tag \"" + r.substr(4) + "\"";
        return obj;
    }
    if (r.rfind("path:", 0) == 0) {
        SceneObject* obj = world_.FindPath(r.substr(5));
        if (!obj) error = "no object at \"" + r.substr(5) + "\"";
        return obj;
    }
    if (r.find('.') != std::string::npos) {
        FieldRef f;
        if (!ResolveField(r, f, error)) return nullptr;
        auto* refType = dynamic_cast<const RefFieldTypeBase*>(f.type);
        if (!refType) {
            error = r + " is not a reference";
            return nullptr;
        }
        SceneObject* obj = refType->Target(f.address);
        if (!obj) error = r + " is empty";
        return obj;
    }
    Component* c = ResolveComponent(r, error);
    return c ? &c->Object() : nullptr;
}

// ---------------------------------------------------------------------------------------------
// Commands

ScenarioRunner::Outcome ScenarioRunner::Call(const Args& args) {
    // A class or operation that does not exist is a mistake in the script and ends with 2, while a
    // component missing from the scene right now is a failure and ends with 1.
    if (args.size() != 2) return Outcome::Bad("call takes Class.Operation");
    size_t dot = args[1].rfind('.');
    if (dot == std::string::npos) return Outcome::Bad("call takes Class.Operation");
    std::string classPart = args[1].substr(0, dot), op = args[1].substr(dot + 1);
    const ClassInfo* info = Registry::Global().Find(classPart.substr(0, classPart.find('#')));
    if (!info) return Outcome::Bad("no component class \"" + classPart + "\"");
    const OperationInfo* operation = info->FindOperation(op);
    if (!operation) return Outcome::Bad(info->name + " has no operation \"" + op + "\"");
    std::string error;
    Component* c = ResolveComponent(classPart, error);
    if (!c) return Outcome::Fail(error);
    operation->invoke(*c);
    return Outcome::Pass();
}

ScenarioRunner::Outcome ScenarioRunner::Set(const Args& args) {
    if (args.size() < 3) return Outcome::Bad("set takes Class.field VALUE");
    FieldRef f;
    std::string error;
    if (!ResolveField(args[1], f, error)) return Outcome::Fail(error);
    RunnerResolver resolver(*this);
    // FromText reports through its returned text, with empty meaning success. The value is joined
    // from the rest of the line, so vectors need no quotes.
    error = f.type->FromText(f.address, Join(args, 2), resolver);
    if (!error.empty()) return Outcome::Fail(args[1] + ": " + error);
    return Outcome::Pass();
}

ScenarioRunner::Outcome ScenarioRunner::Pref(const Args& args) {
    if (args.size() != 4) return Outcome::Bad("pref takes int|float|string KEY VALUE");
    std::string key = Unquote(args[2]);
    double n;
    if (args[1] == "string") {
        world_.Prefs().SetString(key, Unquote(args[3]));
    } else if (args[1] == "int") {
        // NaN is not equal to its own floor and infinity falls outside the range, so the cast
        // below receives a value that fits.
        bool fits =
            ParseNumber(args[3], n) && n == std::floor(n) && n >= INT32_MIN && n <= INT32_MAX;
        if (!fits)
            return Outcome::Bad("pref int takes a whole number from -2147483648 to 2147483647");
        world_.Prefs().SetInt(key, static_cast<int32_t>(n));
    } else if (args[1] == "float") {
        // The range is tested before the cast, as converting a double beyond float's range is
        // undefined. The negated form also refuses NaN.
        if (!ParseNumber(args[3], n) || !(std::abs(n) <= FLT_MAX))
            return Outcome::Bad("pref float takes a number of at most 3.4e38 either way");
        world_.Prefs().SetFloat(key, static_cast<float>(n));
    } else {
        return Outcome::Bad("pref takes int|float|string KEY VALUE");
    }
    return Outcome::Pass();
}

// Fixed words are tried first; anything else is taken as Class.field with the rest of the line as
// its value.
ScenarioRunner::Outcome ScenarioRunner::Expect(const Args& args) {
    if (args.size() < 2) return Outcome::Bad("expect what?");
    const std::string& what = args[1];
    if (what == "pref" || what == "stored") return ExpectPref(args);
    if (what == "position") return ExpectPosition(args);
    if (what == "scale") return ExpectScale(args);
    if (what == "parent") return ExpectParent(args);
    if (what == "active") {
        if (args.size() != 4 || (args[3] != "true" && args[3] != "false"))
            return Outcome::Bad("expect active REF true|false");
        std::string error;
        SceneObject* obj = ResolveObject(args[2], error);
        if (!obj) return Outcome::Fail(error);
        bool want = args[3] == "true";
        if (obj->SelfActive() != want)
            return Outcome::Fail(obj->Path() + " is " +
                                 (obj->SelfActive() ? "active" : "inactive"));
        return Outcome::Pass();
    }
    if (what == "text") {
        if (args.size() != 4) return Outcome::Bad("expect text REF \"TEXT\"");
        std::string error;
        SceneObject* obj = ResolveObject(args[2], error);
        if (!obj) return Outcome::Fail(error);
        for (auto& c : obj->Components()) {
            const FieldInfo* f = c->Class().FindField("text");
            // The address may be read as a string only when the field has that very type. The
            // first component with such a field decides, even if a later one holds the wanted
            // text, and the comparison is exact, with no tolerance for numbers.
            if (!f || f->type != StringFieldType()) continue;
            std::string found = *static_cast<std::string*>(f->Address(c.get()));
            if (found != Unquote(args[3])) return Outcome::Fail("text is \"" + found + "\"");
            return Outcome::Pass();
        }
        return Outcome::Fail(obj->Path() + " has no text");
    }
    if (what == "log") {
        if (args.size() != 3) return Outcome::Bad("expect log \"LINE\"");
        std::string want = Unquote(args[2]);
        std::lock_guard lock(logMutex);
        // The search starts after the last match and moves the mark past the new one, so
        // successive checks must follow the order of the log. With lines A, B, C, expecting B
        // makes C findable next but A no longer. A failed search leaves the mark where it was.
        for (size_t i = logMark_; i < logLines_.size(); ++i) {
            if (logLines_[i] == want) {
                logMark_ = i + 1;
                return Outcome::Pass();
            }
        }
        std::string recent;
        for (size_t i = logMark_; i < logLines_.size() && i < logMark_ + 5; ++i)
            recent += " \"" + logLines_[i] + "\"";
        return Outcome::Fail("not logged since the last expect log" +
                             (recent.empty() ? "" : "; lines:" + recent));
    }
    if (args.size() < 3) return Outcome::Bad("expect Class.field VALUE");
    return ExpectValue(what, Join(args, 2));
}

ScenarioRunner::Outcome ScenarioRunner::ExpectValue(const std::string& expr,
                                                    const std::string& expected) {
    FieldRef f;
    std::string error;
    if (!ResolveField(expr, f, error)) {
        // The kind of failure is told from the wording of the messages in ResolveField and
        // ResolveComponent. Changing those texts there without changing them here turns a syntax
        // error, exit 2, into a plain failure, exit 1.
        if (error.rfind("no component class", 0) == 0 ||
            error.find("has no field") != std::string::npos)
            return Outcome::Bad(error);
        return Outcome::Fail(error);
    }
    std::string found = f.type->ToText(f.address);
    if (!ScenarioValuesMatch(found, expected)) return Outcome::Fail(expr + " is " + found);
    return Outcome::Pass();
}

ScenarioRunner::Outcome ScenarioRunner::ExpectPref(const Args& args) {
    if (args.size() != 4) return Outcome::Bad("expect " + args[1] + " KEY VALUE|absent");
    if (args[1] == "pref") return ExpectPrefIn(world_.Prefs(), args);
    // The file as stored, through a connection of its own: a set that never reached the disk
    // shows here, while the running game still sees its own copy.
    std::unique_ptr<PrefStore> stored = world_.Prefs().ReadStored();
    // With no readable file even `expect stored KEY absent` fails, rather than passing because
    // nothing was there to find.
    if (!stored) return Outcome::Fail("the store has no file that can be read");
    return ExpectPrefIn(*stored, args);
}

// The form of the expected value picks the getter: "5" in quotes reads a string, 5 an integer, and
// 5.0 or 5e0 a float. A bare absent asks for a missing key, while "absent" in quotes is a string
// like any other.
ScenarioRunner::Outcome ScenarioRunner::ExpectPrefIn(const PrefStore& prefs, const Args& args) {
    std::string key = Unquote(args[2]);
    if (args[3] == "absent") {
        if (prefs.HasKey(key)) return Outcome::Fail("\"" + key + "\" is set");
        return Outcome::Pass();
    }
    if (!prefs.HasKey(key)) return Outcome::Fail("\"" + key + "\" is absent");
    const std::string& want = args[3];
    double n;
    std::string found;
    if (want.front() == '"') {
        // The quotes put around the found text keep number-like strings from being compared as
        // numbers with a tolerance.
        found = "\"" + prefs.GetString(key, "<not a string>") + "\"";
    } else if (ParseNumber(want, n) && want.find_first_of(".eE") == std::string::npos) {
        constexpr int32_t kNone = INT32_MIN;
        int32_t v = prefs.GetInt(key, kNone);
        found = v == kNone ? "<not an integer>" : std::to_string(v);
    } else {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%g", static_cast<double>(prefs.GetFloat(key, NAN)));
        found = buf;
    }
    if (!ScenarioValuesMatch(found, want)) return Outcome::Fail("\"" + key + "\" is " + found);
    return Outcome::Pass();
}

ScenarioRunner::Outcome ScenarioRunner::ExpectPosition(const Args& args) {
    if (args.size() < 4) return Outcome::Bad("expect position REF X Y Z [TOL] | REF at REF2 [TOL]");
    std::string error;
    SceneObject* obj = ResolveObject(args[2], error);
    if (!obj) return Outcome::Fail(error);
    Vec3 want;
    // Index of the optional tolerance: 5 after `REF at REF2`, 6 after three coordinates.
    size_t next;
    if (args[3] == "at") {
        if (args.size() < 5) return Outcome::Bad("expect position REF at REF2 [TOL]");
        SceneObject* other = ResolveObject(args[4], error);
        if (!other) return Outcome::Fail(error);
        want = other->Position();
        next = 5;
    } else {
        double x, y, z;
        if (args.size() < 6 || !ParseNumber(args[3], x) || !ParseNumber(args[4], y) ||
            !ParseNumber(args[5], z))
            return Outcome::Bad("expect position REF X Y Z [TOL]");
        want = Vec3(x, y, z);
        next = 6;
    }
    double tol = 0.01;
    if (args.size() > next && !ParseNumber(args[next], tol)) return Outcome::Bad("bad tolerance");
    Vec3 at = obj->Position();
    // The tolerance is a straight-line distance, not a limit per axis: being off by 0.03 and 0.04
    // on two axes is a distance of 0.05, beyond the default 0.01.
    if (glm::length(at - want) > tol)
        return Outcome::Fail(obj->Path() + " is at " + FormatVec(at) + ", not " + FormatVec(want));
    return Outcome::Pass();
}

// Compares the object's own local scale axis by axis, so each axis may be off by the full
// tolerance. The numbers are parsed before the object is looked up, so a malformed line is a
// syntax error even when the object is missing.
ScenarioRunner::Outcome ScenarioRunner::ExpectScale(const Args& args) {
    double x, y, z, tol = 0.001;
    if (args.size() < 6 || args.size() > 7 || !ParseNumber(args[3], x) ||
        !ParseNumber(args[4], y) || !ParseNumber(args[5], z) ||
        (args.size() == 7 && !ParseNumber(args[6], tol)))
        return Outcome::Bad("expect scale REF X Y Z [TOL]");
    std::string error;
    SceneObject* obj = ResolveObject(args[2], error);
    if (!obj) return Outcome::Fail(error);
    Vec3 want(x, y, z), at = obj->LocalScale();
    for (int i = 0; i < 3; ++i)
        if (std::abs(at[i] - want[i]) > tol)
            return Outcome::Fail(obj->Path() + " has the local scale " + FormatVec(at));
    return Outcome::Pass();
}

ScenarioRunner::Outcome ScenarioRunner::ExpectParent(const Args& args) {
    if (args.size() != 4) return Outcome::Bad("expect parent REF REF2|none");
    std::string error;
    SceneObject* obj = ResolveObject(args[2], error);
    if (!obj) return Outcome::Fail(error);
    // Null stands for `none` and is also what Parent() gives for an object without a parent, so
    // one pointer comparison covers both cases.
    SceneObject* want = nullptr;
    if (args[3] != "none" && !(want = ResolveObject(args[3], error))) return Outcome::Fail(error);
    if (obj->Parent() != want) {
        std::string found = obj->Parent() ? obj->Parent()->Path() : "none";
        return Outcome::Fail("the parent of " + obj->Path() + " is " + found);
    }
    return Outcome::Pass();
}

}  // namespace rb
