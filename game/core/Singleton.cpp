/*
 * Writes the single log line that Persistent leaves before returning nullptr.
 */
#include "game/core/Singleton.h"

#include "engine/core/Log.h"

void LogMissingPersistent(const std::string& className) {
    rb::Log::Write("scene set-up fault: no " + className +
                   " is registered (the start-up scene must be loaded first)");
}
