#pragma once
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "engine/core/Module.h"
#include "engine/core/Ref.h"
#include "engine/render/UiDraw.h"
#include "engine/ui/GlyphAtlas.h"
#include "engine/ui/UiNode.h"
#include "engine/ui/UiTextureCache.h"

namespace rb {

class Canvas;
class Font;
class Joystick;
class SceneObject;
class UiElement;
struct PointerEvent;
enum class NavAction;

/**
 * Lays out, draws and routes pointers for every enabled Canvas. Each canvas covers the window,
 * scaled from its reference size by the smaller ratio (see Canvas). Pointer routing: a press
 * goes to the topmost raycast target under it (later canvases, later siblings and children are
 * on top); from there it climbs to the nearest object with a component that handles pointers
 * (kHookPointer), and every such enabled component there gets OnPointerDown. The release of that
 * pointer goes to the same object, wherever it happens; moves in between reach its interface
 * elements as drags. With no sink (headless) layout, hit tests and pointers still work.
 * Module order: it asks the input module for the frame's events itself, so either order works;
 * add it after the anim module (so a fade shows this frame's alpha) and before the renderer
 * (so that while the world is suspended, when only Draw runs, its quads reach this frame).
 */
class UiModule : public Module {
  public:
    /** assetsDir: the folder holding fonts/ and textures/ (empty: AssetRoot()). */
    explicit UiModule(std::string assetsDir = {});
    ~UiModule() override;

    /** Where quads go; nullptr draws nothing. A new sink reloads textures into it. */
    void SetSink(UiDrawSink* sink);
    UiDrawSink* Sink() const { return sink_; }
    /** The window's size in window units, the space of quads and pointers (1920x1080 until set). */
    void SetScreenSize(Vec2 size) { screen_ = size; }
    Vec2 ScreenSize() const { return screen_; }
    /** Framebuffer pixels per window unit: text is rasterised at that density (high-DPI screens).
     */
    void SetPixelRatio(float ratio) { pixelRatio_ = ratio > 0 ? ratio : 1.0f; }
    float PixelRatio() const { return pixelRatio_; }

    /** Lays out every canvas now; the nodes are valid until the end of the frame. */
    void Layout();
    const std::vector<UiNode>& Nodes() const { return nodes_; }
    /** The topmost raycast target at a window position on the last layout, or nullptr. */
    SceneObject* HitTest(Vec2 position) const;
    /**
     * The window rect of any object under a canvas, active or not, from the rects of it and its
     * ancestors (no button press scale); false when no canvas is above it.
     */
    bool Locate(const SceneObject& obj, UiBox& box, Vec2* scale = nullptr) const;

    // Pointers in window units; the input module's events arrive through these.
    /** Returns the object hit (which need not handle the press), or nullptr. */
    SceneObject* PointerDown(int pointerId, Vec2 position);
    void PointerMove(int pointerId, Vec2 position);
    void PointerUp(int pointerId, Vec2 position);
    /**
     * A press and release at the centre of target through the real hit test (scenarios).
     * Returns what was hit there, nullptr for nothing: an inactive target is not hit.
     */
    SceneObject* Tap(const SceneObject& target);

    /** The last button pressed (still alive), or nullptr. */
    SceneObject* CurrentSelected() const { return selected_.Get(); }
    /** Selects obj, remembering the selection before it; nullptr forgets both. */
    void SetSelected(SceneObject* obj);
    /** A pointer pressed on obj is held over obj (or a child of it). */
    bool IsPressed(const SceneObject& obj) const;
    /** The mouse is over obj (or a child of it). */
    bool IsHovered(const SceneObject& obj) const;

    // Keys and gamepad. Every interactable button and slider that a press could reach (nothing
    // covers its centre) can take the selection; the selection shows a focus ring from the
    // first key or gamepad step until the next pointer press.
    /** Runs one menu action as keys and gamepads do (scenarios and tests call it too). */
    void Navigate(NavAction action);
    /** obj is the selection and its focus ring shows. */
    bool IsFocused(const SceneObject& obj) const;
    /** This frame's back action (Escape, B, Back) found no reachable cancel button to press. */
    bool WasBackUnhandled() const { return backUnhandled_; }

    /** The first enabled joystick, the one keys and scenarios steer. */
    Joystick* ActiveJoystick() const { return joysticks_.empty() ? nullptr : joysticks_.front(); }

    // Registration (the components call these when enabled and disabled).
    void AddCanvas(Canvas& canvas);
    void RemoveCanvas(Canvas& canvas);
    void AddJoystick(Joystick& joystick);
    void RemoveJoystick(Joystick& joystick);

    // Resources for the elements.
    /** A font under assets/fonts by name (without .ttf), loaded once; nullptr if unreadable. */
    const Font* GetFont(const std::string& name, int& fontId);
    GlyphAtlas& Atlas() { return atlas_; }
    /** A texture by name for images; 0 when there is no sink or no such texture. */
    TextureId Texture(const std::string& name);
    void RegisterTexture(const std::string& name, TextureId id) { textures_.Register(name, id); }

    /** Reads the frame's pointer events and device steering from the input module. */
    void BeginFrame(World& world) override;
    /** Lays out and submits every canvas to the sink. */
    void LateFrame(World& world) override;
    /** The same while the world is suspended (LateFrame does not run then). */
    void Draw(World& world) override;

  private:
    struct PointerState {
        int id = 0;
        Vec2 position{0, 0};
        Ref<SceneObject> target;  // the object that took the press
        Ref<SceneObject> over;    // what is under the pointer at the last layout
    };
    struct FontEntry {
        std::unique_ptr<Font> font;
        int id = 0;
    };
    void Visit(SceneObject& obj, int parent, const UiBox& parentBox, Vec2 parentScale,
               float parentAlpha, const UiBox& clip, bool clipped);
    int HitIndex(Vec2 position) const;
    void Deliver(SceneObject* target, bool down, const PointerEvent& e);
    void UpdatePointerTargets();
    void LayoutAndSubmit();
    PointerState* FindPointer(int id);
    // Navigation (UiNavigation.cpp).
    void ReadNavigation(World& world);
    bool Reachable(int node) const;
    std::vector<int> Navigables() const;
    bool SteeringJoystickShown() const;
    void Reenter(const std::vector<int>& items);
    SceneObject* FirstFocus(const std::vector<int>& items) const;
    void Step(const std::vector<int>& items, int current, NavAction action);
    /** Row band, x and node index of one level of a control's place in reading order. */
    using ReadingPlace = std::tuple<float, float, int>;
    std::vector<ReadingPlace> ReadingKey(int node) const;
    void StepInOrder(std::vector<int> items, int current, int direction);
    void PressCancel(const std::vector<int>& items);
    void SubmitFocusRing(const UiNode& node);

    std::string assetsDir_;
    UiDrawSink* sink_ = nullptr;
    Vec2 screen_{1920, 1080};
    float pixelRatio_ = 1;
    bool submitted_ = false;
    std::vector<Canvas*> canvases_;
    std::vector<Joystick*> joysticks_;
    std::vector<UiNode> nodes_;
    std::vector<UiElement*> elements_;
    std::vector<Canvas*> sorted_;
    std::vector<PointerState> pointers_;
    std::optional<Vec2> mouse_;
    Ref<SceneObject> hover_;
    Ref<SceneObject> selected_;
    Ref<SceneObject> returnTo_;  // the selection before selected_
    bool focusShown_ = false;
    bool backUnhandled_ = false;
    std::unordered_map<std::string, FontEntry> fonts_;
    GlyphAtlas atlas_;
    UiTextureCache textures_;
};

}  // namespace rb
