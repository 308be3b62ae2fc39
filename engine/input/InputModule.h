#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Module.h"
#include "engine/input/PointerInput.h"

namespace rb {

/** What menus are driven with, the same from keys and from the first gamepad. */
enum class NavAction { Up, Down, Left, Right, Next, Previous, Submit, Back };

/**
 * Keyboard, mouse, touch and gamepad state per frame. With SDL it owns the event pump: window
 * focus suspends the world and pauses its sound, a quit request asks the world to quit. Without
 * SDL (headless runs, tests) the same state is fed by the Inject calls, which take effect at the
 * start of the next frame. Pointer positions are in window units (origin top-left), the units
 * the interface lays out in; on a high-DPI screen a unit covers several framebuffer pixels.
 */
class InputModule : public Module {
  public:
    /** useSdl: pump SDL events (the window's video subsystem must be up) and open gamepads. */
    explicit InputModule(bool useSdl = false);
    ~InputModule() override;

    /** Reads this frame's events once (later calls in the same frame do nothing). */
    void Update(World& world);
    void BeginFrame(World& world) override { Update(world); }
    void EndFrame(World&) override { updated_ = false; }

    // Keyboard, by the lower-case names the game uses: "w", "a", "up", "left", "space"...
    /** The key is down now, or went down during this frame. */
    bool IsKeyHeld(std::string_view name) const;
    /** The key went down during this frame. */
    bool WasKeyPressed(std::string_view name) const;

    // Pointers.
    /** The pointer changes of this frame, in order. */
    const std::vector<PointerInput>& PointerEvents() const { return pointerEvents_; }
    /** Where the mouse is, while it is over the window. */
    std::optional<Vec2> MousePosition() const { return mouse_; }

    // Gamepad.
    /** The first gamepad's left stick, x right and y up, dead zone applied, within the unit circle.
     */
    Vec2 LeftStick() const;
    /**
     * What the on-screen joystick reads from devices: the arrow keys and WASD when one is held
     * (a diagonal has length 1), otherwise the gamepad's left stick.
     */
    Vec2 SteeringAxes() const;
    /**
     * A menu action went down this frame: arrows, D-pad or a flick of the left stick move;
     * Tab (Shift+Tab) steps on (back); Enter, Space or A presses; Escape, B or Back goes back.
     * Gamepad buttons read as keys too: "pad a", "pad b", "pad back", "pad start", "pad up" ...
     */
    bool WasNavPressed(NavAction action) const;
    /** Alt is held (Alt+Enter is the window's, not a menu press). */
    bool AltHeld() const;

    /** Called with false when the window loses focus and true when it comes back. */
    int AddFocusListener(std::function<void(bool focused)> listener);
    void RemoveFocusListener(int id);

    // Injection (scenarios, tests, headless runs).
    void InjectKey(std::string_view name, bool down);
    void InjectPointerDown(int pointerId, Vec2 position);
    void InjectPointerMove(int pointerId, Vec2 position);
    void InjectPointerUp(int pointerId, Vec2 position);
    /** The left stick as a raw reading, x right and y up, each -1..1. */
    void InjectLeftStick(Vec2 stick);
    /** As a focus change from the window: suspends or resumes the world and its sound. */
    void InjectFocus(bool focused) { pendingFocus_ = focused; }

    /** Normalises a key name: lower case, and "arrowup"/"up arrow" style aliases to "up". */
    static std::string KeyName(std::string_view name);

  private:
    struct KeyChange {
        std::string name;
        bool down;
    };
    void BeginNewFrame();
    void ApplyKey(const std::string& name, bool down);
    void ApplyPointer(const PointerInput& p);
    void SetFocus(World& world, bool focused);
    void ReleaseEverything();
    void ReadStickFlick();
    /** F11 and Alt+Enter switch the window between fullscreen and windowed, anywhere. */
    void ToggleFullscreenOnKeys(World& world);
    bool Held(std::string_view name) const;
    void PumpSdl(World& world);
    int TouchPointer(int64_t fingerId, bool create);

    bool useSdl_;
    bool updated_ = false;
    bool focused_ = true;
    std::optional<bool> pendingFocus_;
    std::vector<std::string> held_;
    std::vector<std::string> pressed_;
    std::vector<KeyChange> pendingKeys_;
    std::vector<PointerInput> pendingPointers_;
    std::vector<PointerInput> pointerEvents_;
    std::vector<std::pair<int, Vec2>> downPointers_;
    std::vector<std::pair<int64_t, int>> fingers_;
    int nextTouchId_ = 1;
    std::optional<Vec2> mouse_;
    Vec2 stick_{0, 0};
    int flick_ = -1;  // the NavAction the stick points at, -1: near the centre
    int nextListener_ = 1;
    std::vector<std::pair<int, std::function<void(bool)>>> focusListeners_;
    void* controller_ = nullptr;  // SDL_GameController*
};

}  // namespace rb
