#pragma once
#include <string>
#include <typeinfo>

#include "engine/core/World.h"

/**
 * The rule of the persistent components: the first copy created registers itself and survives
 * scene loads; a copy met in a later scene destroys its own object.
 */
template <class T>
void ApplySingletonRule(T& self, rb::Ref<T>& instance) {
    if (!instance) {
        instance = &self;
        self.GetWorld().KeepAcrossLoads(self.Object());
    } else {
        self.GetWorld().Destroy(self.Object());
    }
}

/** Logs that no persistent className is registered: a fault of the scene set-up. */
void LogMissingPersistent(const std::string& className);

/**
 * The one way to reach a persistent component (LevelLoader, SceneFaderAnimation, GameManager,
 * AdsManager): its registered instance, or nullptr after one log line when the start-up scene
 * that holds it was never loaded. The caller then skips its step.
 */
template <class T>
T* Persistent() {
    if (T* instance = T::Instance.Get()) return instance;
    LogMissingPersistent(rb::ClassNameOf(typeid(T)));
    return nullptr;
}
