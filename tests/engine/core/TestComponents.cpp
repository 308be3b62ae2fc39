/*
 * Registers both test components by name in the global registry.
 */
#include "TestComponents.h"

namespace rb::test {

void RegisterTestComponents() {
    Registry::Global().Register<Recorder>("Recorder");
    Registry::Global().Register<Quiet>("Quiet");
}

}  // namespace rb::test
