#pragma once
// Small components that record the hooks the engine calls, for the core tests.
#include <string>
#include <vector>

#include "engine/core/World.h"

namespace rb::test {

inline std::vector<std::string>& Events() {
    static std::vector<std::string> events;
    return events;
}

class Recorder : public Component {
  public:
    std::string label = "?";
    int32_t calls = 0;
    void Reflect(Reflector& r) override {
        r.Field("label", label);
        r.Field("calls", calls);
        r.Operation("Count", &Recorder::Count);
    }
    void OnCreate() override { Events().push_back(label + ".create"); }
    void OnEnable() override { Events().push_back(label + ".enable"); }
    void OnDisable() override { Events().push_back(label + ".disable"); }
    void OnStart() override { Events().push_back(label + ".start"); }
    void OnFrame() override { Events().push_back(label + ".frame"); }
    void OnDestroy() override { Events().push_back(label + ".destroy"); }
    void Count() { ++calls; }
};

/** Has no per-frame hook: the frame loop must not call it. */
class Quiet : public Component {};

void RegisterTestComponents();

}  // namespace rb::test
