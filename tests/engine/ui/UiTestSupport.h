/*
 * Gives the interface tests one way to build widgets, drive them and see the outcome. A test
 * creates objects under a canvas, sends events through input or calls ui directly, and advances
 * time with Frame. It then reads positions from BoxOf, clicks from ClickTarget, presses from
 * PressRecorder, or quads from a RecordingUiSink that it has passed to ui itself. The module
 * pointers in UiWorld refer to objects handed over to its world, so they must not be deleted or
 * kept beyond it.
 */
#pragma once
// A world with the input, audio and interface modules, a sink that records what the interface
// draws, and builders for the usual widgets.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioModule.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/World.h"
#include "engine/input/InputModule.h"
#include "engine/render/UiDraw.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiComponents.h"
#include "engine/ui/UiModule.h"
#include "engine/ui/UiRect.h"

namespace rb::test {

/** Keeps the quads of the last frame and the textures it was given. */
class RecordingUiSink : public UiDrawSink {
  public:
    struct Texture {
        int width = 0, height = 0;
        TextureFormat format = TextureFormat::Rgba8;
        int updates = 0;
    };
    TextureId CreateTexture(int width, int height, TextureFormat format, const uint8_t*) override {
        textures.push_back({width, height, format, 0});
        // The id is the position in textures plus one, so the first texture is 1 and 0 is never
        // handed out.
        return static_cast<TextureId>(textures.size());
    }
    void UpdateTexture(TextureId id, int, int, int, int, const uint8_t*) override {
        // The id has to come from CreateTexture, since it is turned back into an index without a
        // check.
        ++textures[id - 1].updates;
    }
    // Entries stay in place, because removing one would shift the index behind every later id.
    void DestroyTexture(TextureId) override {}
    // Quads add up over frames; a test that wants a single frame clears the vector first.
    void SubmitUi(const UiQuad& quad) override { quads.push_back(quad); }

    std::vector<UiQuad> quads;
    std::vector<Texture> textures;
};

/** Counts calls of its operation Hit. */
class ClickTarget : public Component {
  public:
    int hits = 0;
    // The name makes Hit callable from a UiCall and must match the one MakeButton sets.
    void Reflect(Reflector& r) override { r.Operation("Hit", &ClickTarget::Hit); }
    void Hit() { ++hits; }
};

/** Records the pointer presses and releases routed to its object. */
class PressRecorder : public Component {
  public:
    // Entries are in order of arrival, such as "down 1" and then "up 1".
    std::vector<std::string> events;
    void OnPointerDown(const PointerEvent& e) override {
        events.push_back("down " + std::to_string(e.pointerId));
    }
    void OnPointerUp(const PointerEvent& e) override {
        events.push_back("up " + std::to_string(e.pointerId));
    }
};

// Runs for every UiWorld on the one global registry, so the same names are registered again with
// each world built in a process.
inline void RegisterUiTestComponents() {
    RegisterUiComponents();
    Registry::Global().Register<ClickTarget>("ClickTarget");
    Registry::Global().Register<PressRecorder>("PressRecorder");
}

class UiWorld {
  public:
    UiWorld() {
        RegisterUiTestComponents();
        auto inputModule = std::make_unique<InputModule>(false);
        // Taken before the move, which leaves inputModule empty. The module itself stays at the
        // same address, so the pointer remains good.
        input = inputModule.get();
        world.AddModule(std::move(inputModule));
        auto backend = std::make_unique<NullAudioBackend>();
        audioBackend = backend.get();
        world.AddModule(std::make_unique<AudioModule>(std::move(backend)));
        auto uiModule = std::make_unique<UiModule>();
        ui = uiModule.get();
        world.AddModule(std::move(uiModule));
    }

    SceneObject& MakeCanvas(const std::string& name = "Canvas", int sortOrder = 0) {
        SceneObject& obj = world.CreateObject(name);
        obj.AddComponent<Canvas>().sortOrder = sortOrder;
        return obj;
    }
    /** An object with a rect: anchors both at anchor, pivot there too, offset and size in reference
     * units. */
    SceneObject& MakeRect(SceneObject& parent, const std::string& name, Vec2 anchor, Vec2 position,
                          Vec2 size) {
        SceneObject& obj = world.CreateObject(name, &parent);
        // The anchor also serves as the pivot. With {0, 0} the position runs from the parent's
        // corner to the same corner of the object; with {0.5, 0.5} it runs from centre to centre.
        obj.AddComponent<UiRect>().Set(anchor, anchor, position, size, anchor);
        return obj;
    }
    SceneObject& MakePanel(SceneObject& parent, const std::string& name, Vec2 anchor, Vec2 position,
                           Vec2 size) {
        SceneObject& obj = MakeRect(parent, name, anchor, position, size);
        obj.AddComponent<Image>().color = ui_style::kPanel;
        return obj;
    }
    /** A button bound to ClickTarget.Hit on target, with a label child. */
    SceneObject& MakeButton(SceneObject& parent, const std::string& name, Vec2 position,
                            ClickTarget& target, Vec2 size = {300, 140}) {
        SceneObject& obj = MakeRect(parent, name, {0.5f, 0.5f}, position, size);
        auto& image = obj.AddComponent<Image>();
        image.color = ui_style::kAccent;
        image.cornerRadius = ui_style::kButtonRadius;
        auto& button = obj.AddComponent<Button>();
        UiCall call;
        call.target.Reset(&target);
        call.operation = "Hit";
        button.onClick.push_back(call);
        SceneObject& label = world.CreateObject(name + "Label", &obj);
        // Stretched over the whole button, so the label follows whatever size the button is given.
        label.AddComponent<UiRect>().Set({0, 0}, {1, 1}, {0, 0}, {0, 0});
        label.AddComponent<Text>().text = name;
        return obj;
    }
    ClickTarget& MakeTarget() { return world.CreateObject("Target").AddComponent<ClickTarget>(); }

    // The box is in window pixels, not reference units: a panel 300 units wide measures 150 at
    // scale 0.5.
    UiBox BoxOf(const SceneObject& obj) const {
        UiBox box;
        ui->Locate(obj, box);
        return box;
    }
    void Frame() { world.Frame(1.0 / 60); }

    World world;
    InputModule* input = nullptr;
    NullAudioBackend* audioBackend = nullptr;
    UiModule* ui = nullptr;
};

}  // namespace rb::test
