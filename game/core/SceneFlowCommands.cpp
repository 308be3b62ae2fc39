/*
 * Turns scenario words into calls on the fader or the level loader. Each handler checks its
 * arguments and answers Bad for wrong wording, Fail for an absent component, and Pass once the
 * transition was asked for, not when the scene is there.
 */
#include "game/core/SceneFlowCommands.h"

#include <cstdlib>
#include <string>

#include "engine/app/ScenarioRunner.h"
#include "engine/core/World.h"
#include "game/core/LevelLoader.h"
#include "game/core/SceneFaderAnimation.h"
#include "game/core/Singleton.h"

namespace {
using Args = rb::ScenarioRunner::Args;
using Outcome = rb::ScenarioRunner::Outcome;

// Accepts a string only when strtol consumes all of it: "12" gives 12, "12a" stops at the a and
// fails, "" fails. out is overwritten even on failure.
bool ParseIndex(const std::string& s, int& out) {
    char* end = nullptr;
    out = static_cast<int>(std::strtol(s.c_str(), &end, 10));
    return !s.empty() && end && *end == '\0';
}

Outcome Fade(const Args& args) {
    if (args.size() != 3 || (args[1] != "index" && args[1] != "name"))
        return Outcome::Bad("fade index N | fade name NAME");
    SceneFaderAnimation* fader = Persistent<SceneFaderAnimation>();
    if (!fader) return Outcome::Fail("no scene fader is registered");
    int index = 0;
    if (args[1] == "name") {
        fader->LoadLevel(args[2]);
    } else if (ParseIndex(args[2], index)) {
        fader->LoadLevelIndex(index);
    } else {
        return Outcome::Bad("fade index N");
    }
    return Outcome::Pass();
}

Outcome Loader(rb::World& world, const Args& args) {
    int index = 0;
    if (args.size() != 3 || args[1] != "load" || !ParseIndex(args[2], index))
        return Outcome::Bad("loader load N");
    LevelLoader* loader = world.FindFirst<LevelLoader>();
    if (!loader) return Outcome::Fail("no active LevelLoader in the running scene");
    loader->LoadLevel(index);
    return Outcome::Pass();
}
}  // namespace

void AddSceneFlowScenarioCommands(rb::World& world, rb::ScenarioRunner& runner) {
    // The lambda keeps this pointer, so the world must outlive the command.
    rb::World* w = &world;
    runner.AddCommand("fade", [](const Args& a) { return Fade(a); });
    runner.AddCommand("loader", [w](const Args& a) { return Loader(*w, a); });
}
