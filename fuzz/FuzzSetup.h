#pragma once
// What every fuzz target needs before its first input: the components of engine and game
// registered, and the log kept off the screen.
#include "engine/app/EngineRegistration.h"
#include "engine/core/Log.h"
#include "game/RegisterGame.h"

namespace fuzz {

/** Registers every component with the log quiet; true, so that a static can hold it. */
inline bool RegisterComponentsQuietly() {
    rb::Log::SetEcho(false);
    rb::RegisterEngineComponents();
    RegisterGameComponents();
    return true;
}

}  // namespace fuzz
