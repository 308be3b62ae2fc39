/*
 * Reaches the UI module through the world the element belongs to.
 */
#include "engine/ui/UiElement.h"

#include "engine/core/World.h"
#include "engine/ui/UiModule.h"

namespace rb {

UiModule* UiElement::Ui() const {
    return GetWorld().Get<UiModule>();
}

}  // namespace rb
