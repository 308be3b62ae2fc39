/*
 * Enters the interface component classes in the global registry, each under the name paired with
 * it here. It has to run before one of these names is looked up there.
 */
#include "engine/ui/UiComponents.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"

namespace rb {

void RegisterUiComponents() {
    auto& registry = Registry::Global();
    registry.Register<Canvas>("Canvas");
    registry.Register<UiRect>("UiRect");
    registry.Register<Image>("Image");
    registry.Register<Text>("Text");
    registry.Register<Button>("Button");
    registry.Register<Slider>("Slider");
    registry.Register<Joystick>("Joystick");
}

}  // namespace rb
