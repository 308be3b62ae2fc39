#include "engine/input/InputComponents.h"

namespace rb {

void RegisterInputComponents() {}

}  // namespace rb
