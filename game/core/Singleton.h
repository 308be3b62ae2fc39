#pragma once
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
