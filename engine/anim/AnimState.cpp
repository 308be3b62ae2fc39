/*
 * Turns the JSON of animator states and transitions into AnimState and AnimTransition values for
 * the reflection system. ParseState works down through ParseTrack to ParseKey; every parser
 * returns an empty string on success or a message, to which the outer levels add the state, track
 * and key it came from. AnimDataType wraps a parser as a FieldType, and the two functions at the
 * end each hand out one shared instance.
 */
#include "engine/anim/AnimState.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace rb {

using nlohmann::json;

namespace {

// Leaves out untouched when an optional key is missing and still returns success, so the value the
// caller put there beforehand serves as the default.
std::string ReadString(const json& obj, const char* key, std::string& out, bool required) {
    auto it = obj.find(key);
    if (it == obj.end()) return required ? std::string("missing \"") + key + "\"" : std::string();
    if (!it->is_string()) return std::string("\"") + key + "\" must be a string";
    out = it->get<std::string>();
    return {};
}

std::string ParseEase(const json& obj, AnimEase& ease) {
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
    return "unknown ease \"" + name + "\"";
}

// Reads one [time, value] pair. A plain number goes to x with the rest zero: [0.5, 1] gives time
// 0.5 and value (1, 0, 0, 0).
std::string ParseKey(const json& k, AnimKey& key) {
    if (!k.is_array() || k.size() != 2 || !k[0].is_number()) return "a key is [time, value]";
    key.time = k[0].get<float>();
    if (k[1].is_number()) {
        key.value = Vec4(k[1].get<float>(), 0, 0, 0);
        return {};
    }
    if (!k[1].is_array() || k[1].empty() || k[1].size() > 4)
        return "a key value is a number or 2 to 4 numbers";
    // Components that are not listed keep the zero of a fresh AnimKey, so [0.5, [1, 2, 3]] ends
    // with w = 0.
    for (size_t i = 0; i < k[1].size(); ++i) {
        if (!k[1][i].is_number()) return "a key value is a number or 2 to 4 numbers";
        key.value[static_cast<int>(i)] = k[1][i].get<float>();
    }
    return {};
}

std::string ParseTrack(const json& t, AnimTrack& track) {
    if (!t.is_object()) return "a track is an object";
    std::string err = ReadString(t, "path", track.path, false);
    if (err.empty()) err = ReadString(t, "component", track.component, true);
    if (err.empty()) err = ReadString(t, "field", track.field, true);
    if (err.empty()) err = ParseEase(t, track.ease);
    if (!err.empty()) return err;
    if (auto it = t.find("channel"); it != t.end()) {
        // The field's type is not known here, so this checks the widest range; Animator::BindTrack
        // later refuses a channel beyond the field's own size. A value written as 1.0 is not an
        // integer to the JSON library and is refused.
        if (!it->is_number_integer() || it->get<int>() < -1 || it->get<int>() > 3)
            return "\"channel\" is -1 to 3";
        track.channel = it->get<int32_t>();
    }
    auto keys = t.find("keys");
    if (keys == t.end() || !keys->is_array() || keys->empty()) return "a track needs \"keys\"";
    track.keys.resize(keys->size());
    for (size_t i = 0; i < keys->size(); ++i)
        if (std::string e = ParseKey((*keys)[i], track.keys[i]); !e.empty())
            return "key " + std::to_string(i) + ": " + e;
    // AnimTrack::Sample searches by time and needs this order. The stable sort keeps keys of equal
    // time as written, which allows a jump: with values 0 then 1 both at 0.5 and a later key
    // following, the track nears 0 before 0.5 and gives 1 at 0.5.
    std::stable_sort(track.keys.begin(), track.keys.end(),
                     [](auto& a, auto& b) { return a.time < b.time; });
    return {};
}

std::string ParseState(const json& v, AnimState& s) {
    if (!v.is_object()) return "a state is an object";
    if (std::string err = ReadString(v, "name", s.name, true); !err.empty()) return err;
    if (std::string err = ReadString(v, "next", s.next, false); !err.empty()) return err;
    if (auto it = v.find("length"); it != v.end()) {
        // Zero is accepted: such a state reaches its end at the first advance that runs it
        // forward.
        if (!it->is_number() || it->get<float>() < 0)
            return "\"length\" must be a number of seconds";
        s.length = it->get<float>();
    }
    if (auto it = v.find("loop"); it != v.end()) {
        if (!it->is_boolean()) return "\"loop\" must be true or false";
        s.loop = it->get<bool>();
    }
    s.tracks.clear();
    if (auto it = v.find("tracks"); it != v.end()) {
        if (!it->is_array()) return "\"tracks\" must be an array";
        s.tracks.resize(it->size());
        for (size_t i = 0; i < it->size(); ++i)
            if (std::string e = ParseTrack((*it)[i], s.tracks[i]); !e.empty())
                return "state " + s.name + ", track " + std::to_string(i) + ": " + e;
    }
    return {};
}

/** Animator data is written in scene files only; scenario text reads it as a summary. */
template <class T>
class AnimDataType : public FieldType {
  public:
    using Parser = std::string (*)(const json&, T&);
    // The name is kept as a pointer and not copied, so it must outlive the type; both instances
    // below pass literals.
    AnimDataType(const char* name, Parser parse) : name_(name), parse_(parse) {}
    std::string Name() const override { return name_; }
    std::string FromJson(void* f, const json& v, RefResolver&) const override {
        // Parses into a temporary, so a failed parse leaves the field as it was.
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

// Written as from, trigger, to: a transition from Idle to Open on show reads "Idle -show-> Open",
// quotes included.
template <>
std::string AnimDataType<AnimTransition>::ToText(const void* f) const {
    auto& t = *static_cast<const AnimTransition*>(f);
    return "\"" + t.from + " -" + t.trigger + "-> " + t.to + "\"";
}

// Requires the three names but does not look them up among the states; an unknown target is logged
// when Animator::TakeTransition comes to it.
std::string ParseTransition(const json& v, AnimTransition& t) {
    if (!v.is_object()) return "a transition is an object";
    std::string err = ReadString(v, "from", t.from, true);
    if (err.empty()) err = ReadString(v, "trigger", t.trigger, true);
    if (err.empty()) err = ReadString(v, "to", t.to, true);
    return err;
}

}  // namespace

// The local static is built on the first call, and later calls return the same address, so the
// pointer can identify the type.
const FieldType* AnimStateFieldType() {
    static const AnimDataType<AnimState> type("state", ParseState);
    return &type;
}

const FieldType* AnimTransitionFieldType() {
    static const AnimDataType<AnimTransition> type("transition", ParseTransition);
    return &type;
}

}  // namespace rb
