/*
 * Turns the JSON of animator states and transitions into their structs and exposes both as
 * reflected field types. Parsing runs from state to track to key. Each step returns an error text,
 * empty on success, and the outer steps put the position in front of it. The field types wrap the
 * top-level parsers and store a result only when the whole value was accepted.
 */
#include "engine/anim/AnimState.h"

#include <algorithm>

namespace rb {

using Json = JsonTree::Value;

namespace {

// A missing optional key leaves out untouched, so whatever the caller put there stays as the
// default. A key that is present with the wrong type is an error even when optional.
std::string ReadString(Json obj, const char* key, std::string& out, bool required) {
    Json v = obj.Find(key);
    if (!v) return required ? std::string("missing \"") + key + "\"" : std::string();
    if (!v.IsString()) return std::string("\"") + key + "\" must be a string";
    out = v.String();
    return {};
}

std::string ParseEase(Json obj, AnimEase& ease) {
    std::string name = "linear";
    if (std::string err = ReadString(obj, "ease", name, false); !err.empty()) return err;
    static const std::pair<const char*, AnimEase> kEases[] = {{"linear", AnimEase::Linear},
                                                              {"smooth", AnimEase::Smooth},
                                                              {"easeIn", AnimEase::EaseIn},
                                                              {"easeOut", AnimEase::EaseOut},
                                                              {"step", AnimEase::Step}};
    for (auto& [n, e] : kEases)
        if (name == n) {
            ease = e;
            return {};
        }
    // Only a missing ease falls back to linear; a misspelt one is reported, so that it does not
    // silently change the motion.
    return "unknown ease \"" + name + "\"";
}

std::string ParseKey(Json k, AnimKey& key) {
    if (!k.IsArray() || k.Size() != 2 || !k.At(0).IsNumber()) return "a key is [time, value]";
    key.time = static_cast<float>(k.At(0).Number());
    Json value = k.At(1);
    if (value.IsNumber()) {
        // A plain number fills x and zeroes the rest: [0.5, 1] becomes time 0.5 with value (1, 0,
        // 0, 0).
        key.value = Vec4(static_cast<float>(value.Number()), 0, 0, 0);
        return {};
    }
    // The upper bound protects the loop below, which writes one slot of the four-channel value per
    // element.
    if (!value.IsArray() || value.Size() == 0 || value.Size() > 4)
        return "a key value is a number or 2 to 4 numbers";
    int i = 0;
    for (Json element : value) {
        if (!element.IsNumber()) return "a key value is a number or 2 to 4 numbers";
        key.value[i++] = static_cast<float>(element.Number());
    }
    return {};
}

std::string ParseTrack(Json t, AnimTrack& track) {
    if (!t.IsObject()) return "a track is an object";
    std::string err = ReadString(t, "path", track.path, false);
    // Each read runs only if the ones before it succeeded, so the first problem found is the one
    // reported.
    if (err.empty()) err = ReadString(t, "component", track.component, true);
    if (err.empty()) err = ReadString(t, "field", track.field, true);
    if (err.empty()) err = ParseEase(t, track.ease);
    if (!err.empty()) return err;
    if (Json channel = t.Find("channel")) {
        // The range is checked on the parsed integer, before it is narrowed. Whether the field
        // really has that channel is known only when the animator binds the track.
        if (!channel.IsInteger() || channel.Integer() < -1 || channel.Integer() > 3)
            return "\"channel\" is -1 to 3";
        track.channel = static_cast<int32_t>(channel.Integer());
    }
    Json keys = t.Find("keys");
    if (!keys.IsArray() || keys.Size() == 0) return "a track needs \"keys\"";
    // The keys are sized first and then parsed in place, so the index in an error message is the
    // key's position in the scene data, before sorting.
    track.keys.resize(keys.Size());
    size_t i = 0;
    for (Json k : keys) {
        if (std::string e = ParseKey(k, track.keys[i]); !e.empty())
            return "key " + std::to_string(i) + ": " + e;
        ++i;
    }
    // Sampling searches the keys by time and needs them in order. The stable sort keeps keys of
    // equal time as written, which allows a jump: with [1, 0] followed by [1, 5], the value runs
    // towards 0 and is 5 from time 1 on.
    std::stable_sort(track.keys.begin(), track.keys.end(),
                     [](auto& a, auto& b) { return a.time < b.time; });
    return {};
}

std::string ParseState(Json v, AnimState& s) {
    if (!v.IsObject()) return "a state is an object";
    if (std::string err = ReadString(v, "name", s.name, true); !err.empty()) return err;
    if (std::string err = ReadString(v, "next", s.next, false); !err.empty()) return err;
    if (Json length = v.Find("length")) {
        if (!length.IsNumber() || length.Number() < 0)
            return "\"length\" must be a number of seconds";
        s.length = static_cast<float>(length.Number());
    }
    if (Json loop = v.Find("loop")) {
        if (!loop.IsBoolean()) return "\"loop\" must be true or false";
        s.loop = loop.Boolean();
    }
    s.tracks.clear();
    if (Json tracks = v.Find("tracks")) {
        if (!tracks.IsArray()) return "\"tracks\" must be an array";
        s.tracks.resize(tracks.Size());
        size_t i = 0;
        for (Json t : tracks) {
            // The messages nest, for example "state FadeIn, track 0: key 1: a key is [time,
            // value]".
            if (std::string e = ParseTrack(t, s.tracks[i]); !e.empty())
                return "state " + s.name + ", track " + std::to_string(i) + ": " + e;
            ++i;
        }
    }
    return {};
}

/** Animator data is written in scene files only; scenario text reads it as a summary. */
template <class T>
class AnimDataType : public FieldType {
  public:
    using Parser = std::string (*)(Json, T&);
    AnimDataType(const char* name, Parser parse) : name_(name), parse_(parse) {}
    std::string Name() const override { return name_; }
    std::string FromJson(void* f, Json v, RefResolver&) const override {
        // Parsing goes into a fresh value that replaces the field only on success, so bad data
        // leaves the old value whole, and keys absent from the JSON get the struct's defaults
        // rather than earlier contents.
        T value;
        std::string err = parse_(v, value);
        if (err.empty()) *static_cast<T*>(f) = std::move(value);
        return err;
    }
    std::string FromText(void*, std::string_view, RefResolver&) const override {
        return std::string("an animator ") + name_ + " is set in scene data";
    }
    std::string ToText(const void* f) const override;
    void Copy(void* d, const void* s, const RefRemap&) const override {
        *static_cast<T*>(d) = *static_cast<const T*>(s);
    }

  private:
    const char* name_;
    Parser parse_;
};

template <>
std::string AnimDataType<AnimState>::ToText(const void* f) const {
    return "\"" + static_cast<const AnimState*>(f)->name + "\"";
}

template <>
std::string AnimDataType<AnimTransition>::ToText(const void* f) const {
    auto& t = *static_cast<const AnimTransition*>(f);
    // A transition reads as "Idle -hit-> Hurt", quotes included.
    return "\"" + t.from + " -" + t.trigger + "-> " + t.to + "\"";
}

// All three names are required, but they are not checked against the animator's states; a target
// that does not exist shows up only when the transition is tried.
std::string ParseTransition(Json v, AnimTransition& t) {
    if (!v.IsObject()) return "a transition is an object";
    std::string err = ReadString(v, "from", t.from, true);
    if (err.empty()) err = ReadString(v, "trigger", t.trigger, true);
    if (err.empty()) err = ReadString(v, "to", t.to, true);
    return err;
}

}  // namespace

const FieldType* AnimStateFieldType() {
    // One object per type is built on the first call and lives until the program ends, so callers
    // keep the pointer without owning it.
    static const AnimDataType<AnimState> type("state", ParseState);
    return &type;
}

const FieldType* AnimTransitionFieldType() {
    static const AnimDataType<AnimTransition> type("transition", ParseTransition);
    return &type;
}

}  // namespace rb
