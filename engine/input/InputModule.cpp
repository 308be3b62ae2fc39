/*
 * Turns SDL's keyboard, mouse, touch and controller events, together with injected ones, into
 * input state that other code can poll. Update clears the previous presses and pointer events,
 * applies the injected queues and then drains SDL; both sources end in ApplyKey, ApplyPointer and
 * SetFocus, so they behave alike. Held keys last across updates while pressed ones cover a single
 * update, and the held queries look at both, so a key tapped and released within one update is
 * still seen. Pad buttons and stick flicks share those lists with the keys, as lower-case names.
 */
#include "engine/input/InputModule.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/audio/AudioModule.h"
#include "engine/core/Platform.h"
#include "engine/core/World.h"

namespace rb {

namespace {
// Stick lengths below this read as zero; LeftStick rescales the rest so that output grows from 0
// at this edge instead of jumping to 0.2.
constexpr float kStickDeadZone = 0.2f;
/** How far the stick must lean before it counts as one menu step. */
constexpr float kFlickThreshold = 0.6f;

/** The key names of each menu action; "stick ..." are the left stick's flicks. */
const std::vector<std::string_view>& NavKeys(NavAction action) {
    // Rows are indexed by the value of NavAction, so their order must follow the enum. The two
    // "tab" rows are told apart by shift in WasNavPressed. Names must be spelled as KeyName
    // returns them, because the lookup compares them exactly.
    static const std::vector<std::string_view> kKeys[] = {
        {"up", "pad up", "stick up"},
        {"down", "pad down", "stick down"},
        {"left", "pad left", "stick left"},
        {"right", "pad right", "stick right"},
        {"tab"},
        {"tab"},
        {"return", "keypad enter", "space", "pad a"},
        {"escape", "pad b", "pad back"},
    };
    return kKeys[static_cast<int>(action)];
}

// Returns nullptr for buttons that have no name here, and PumpSdl then ignores the event.
const char* PadButtonName(int button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A:
            return "pad a";
        case SDL_CONTROLLER_BUTTON_B:
            return "pad b";
        case SDL_CONTROLLER_BUTTON_X:
            return "pad x";
        case SDL_CONTROLLER_BUTTON_Y:
            return "pad y";
        case SDL_CONTROLLER_BUTTON_BACK:
            return "pad back";
        case SDL_CONTROLLER_BUTTON_START:
            return "pad start";
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return "pad up";
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return "pad down";
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return "pad left";
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return "pad right";
        default:
            return nullptr;
    }
}

bool Contains(const std::vector<std::string>& v, std::string_view s) {
    return std::find(v.begin(), v.end(), s) != v.end();
}

/** A touch position (0..1 over the window) in window units, the units of mouse positions. */
Vec2 TouchToWindow(Uint32 windowId, float x, float y) {
    // An unknown window id falls back to the window with keyboard focus. With (0.5, 0.25) in an
    // 800 by 600 window the result is (400, 150); without a usable size the 0..1 position is
    // returned unscaled.
    SDL_Window* window = SDL_GetWindowFromID(windowId);
    if (!window) window = SDL_GetKeyboardFocus();
    int w = 0, h = 0;
    if (window) SDL_GetWindowSize(window, &w, &h);
    if (w <= 0 || h <= 0) return {x, y};
    return {x * static_cast<float>(w), y * static_cast<float>(h)};
}

// The clamp matters at one end only: -32768 / 32767 falls just below -1.
float StickAxis(Sint16 value) {
    return std::clamp(static_cast<float>(value) / 32767.0f, -1.0f, 1.0f);
}
}  // namespace

// Without useSdl the module sets up no SDL subsystem and Update never pumps SDL events, so input
// comes from the injected queues alone.
InputModule::InputModule(bool useSdl) : useSdl_(useSdl) {
    if (!useSdl_) return;
    // Touches must not arrive twice, once as a finger and once as a synthetic mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_InitSubSystem(SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER);
}

// The controller has to be closed while its subsystem is still up. SDL counts subsystem users, so
// quitting here gives back only the use taken in the constructor.
InputModule::~InputModule() {
    if (!useSdl_) return;
    if (controller_) SDL_GameControllerClose(static_cast<SDL_GameController*>(controller_));
    SDL_QuitSubSystem(SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER);
}

// Lower-cases the name, then maps known aliases to one spelling: "ArrowUp" becomes "arrowup" and
// then "up". Names without an alias come back merely lower-cased. The cast to unsigned char is
// needed because tolower is undefined for negative char values.
std::string InputModule::KeyName(std::string_view name) {
    std::string s;
    for (char c : name) s += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    static const std::pair<const char*, const char*> kAliases[] = {
        {"arrowup", "up"},       {"uparrow", "up"},       {"up arrow", "up"},
        {"arrowdown", "down"},   {"downarrow", "down"},   {"down arrow", "down"},
        {"arrowleft", "left"},   {"leftarrow", "left"},   {"left arrow", "left"},
        {"arrowright", "right"}, {"rightarrow", "right"}, {"right arrow", "right"},
        {"esc", "escape"},       {"enter", "return"},     {" ", "space"},
    };
    for (auto& [alias, canonical] : kAliases)
        if (s == alias) return canonical;
    return s;
}

// While updated_ is set, further calls return at once, so presses and pointer events are not
// cleared before every reader has seen them.
void InputModule::Update(World& world) {
    if (updated_) return;
    updated_ = true;
    pressed_.clear();
    pointerEvents_.clear();
    for (auto& k : pendingKeys_) ApplyKey(k.name, k.down);
    pendingKeys_.clear();
    for (auto& p : pendingPointers_) ApplyPointer(p);
    pendingPointers_.clear();
    // Applied after the queued keys and pointers, so a loss of focus also releases whatever they
    // have just put down.
    if (pendingFocus_) {
        SetFocus(world, *pendingFocus_);
        pendingFocus_.reset();
    }
    if (useSdl_) PumpSdl(world);
    // The flick and the fullscreen check come last because they depend on the stick and the
    // presses gathered above.
    ReadStickFlick();
    ToggleFullscreenOnKeys(world);
}

// Expects a name already in KeyName's form; IsKeyHeld is the variant that converts it first.
bool InputModule::Held(std::string_view name) const {
    return Contains(held_, name) || Contains(pressed_, name);
}

bool InputModule::AltHeld() const {
    return Held("left alt") || Held("right alt") || Held("alt");
}

// Tab means Next without shift and Previous with it. Submit is refused while alt is held, since
// alt with return toggles fullscreen and must not also activate a menu item.
bool InputModule::WasNavPressed(NavAction action) const {
    bool shift = Held("left shift") || Held("right shift") || Held("shift");
    if (action == NavAction::Next && shift) return false;
    if (action == NavAction::Previous && !shift) return false;
    if (action == NavAction::Submit && AltHeld()) return false;
    for (std::string_view key : NavKeys(action))
        if (Contains(pressed_, key)) return true;
    return false;
}

void InputModule::ReadStickFlick() {
    // One flick is one step: the stick must come back near the centre before the next.
    Vec2 s = LeftStick();
    // -1 means no lean; 0 to 3 index kFlicks. A stick of (0.3, 0.7) has length 0.76 and leans more
    // along y, so dir is 0, "stick up"; equal axes count as vertical. LeftStick has already
    // rescaled the value, so the 0.6 threshold corresponds to a raw lean of 0.68.
    int dir = -1;
    if (glm::length(s) >= kFlickThreshold)
        dir = std::abs(s.x) > std::abs(s.y) ? (s.x > 0 ? 3 : 2) : (s.y > 0 ? 0 : 1);
    static const char* kFlicks[] = {"stick up", "stick down", "stick left", "stick right"};
    // Only an unchanged direction is held back, so swinging straight from one direction to another
    // adds a press too. Flicks go into pressed_ alone and therefore never stay held.
    if (dir >= 0 && dir != flick_) pressed_.push_back(kFlicks[dir]);
    flick_ = dir;
}

void InputModule::ToggleFullscreenOnKeys(World& world) {
    // Tests presses rather than held keys, so keeping F11 down does not flip the mode again on
    // each update.
    bool toggle = WasKeyPressed("f11") ||
                  (AltHeld() && (WasKeyPressed("return") || WasKeyPressed("keypad enter")));
    Platform* platform = world.Get<Platform>();
    if (toggle && platform) platform->SetFullscreen(!platform->IsFullscreen());
}

int InputModule::AddFocusListener(std::function<void(bool)> listener) {
    focusListeners_.push_back({nextListener_, std::move(listener)});
    return nextListener_++;
}

void InputModule::RemoveFocusListener(int id) {
    std::erase_if(focusListeners_, [id](auto& l) { return l.first == id; });
}

bool InputModule::IsKeyHeld(std::string_view name) const {
    std::string key = KeyName(name);
    return Contains(held_, key) || Contains(pressed_, key);
}

bool InputModule::WasKeyPressed(std::string_view name) const {
    return Contains(pressed_, KeyName(name));
}

// A release leaves pressed_ alone, which keeps a quick tap visible for the whole update. A down
// for a key already held since an earlier update counts as a new press.
void InputModule::ApplyKey(const std::string& name, bool down) {
    auto it = std::find(held_.begin(), held_.end(), name);
    if (down) {
        if (it == held_.end()) held_.push_back(name);
        if (!Contains(pressed_, name)) pressed_.push_back(name);
    } else if (it != held_.end()) {
        held_.erase(it);
    }
}

// Tracks which pointers are down and their latest positions. The event is recorded even when it
// changes nothing there, such as a move of a pointer that is not down.
void InputModule::ApplyPointer(const PointerInput& p) {
    auto it = std::find_if(downPointers_.begin(), downPointers_.end(),
                           [&](auto& d) { return d.first == p.pointerId; });
    switch (p.kind) {
        case PointerInput::Kind::Down:
            if (it == downPointers_.end()) downPointers_.push_back({p.pointerId, p.position});
            break;
        case PointerInput::Kind::Move:
            if (it != downPointers_.end()) it->second = p.position;
            break;
        case PointerInput::Kind::Up:
            if (it != downPointers_.end()) downPointers_.erase(it);
            break;
    }
    // Id 0 is the mouse; touches must not move its position.
    if (p.pointerId == 0) mouse_ = p.position;
    pointerEvents_.push_back(p);
}

void InputModule::SetFocus(World& world, bool focused) {
    // Several notifications can report the same change, for example going to the background and
    // losing window focus, so repeats stop here and listeners hear each change once.
    if (focused == focused_) return;
    focused_ = focused;
    AudioModule* audio = world.Get<AudioModule>();
    if (focused) {
        world.Resume(kSuspendFocus);
        if (audio) audio->ResumeAll();
    } else {
        world.Suspend(kSuspendFocus);
        if (audio) audio->PauseAll();
        ReleaseEverything();
    }
    auto listeners = focusListeners_;  // a listener may unsubscribe
    for (auto& [id, listener] : listeners) listener(focused);
}

void InputModule::ReleaseEverything() {
    // Nothing stays held across a focus loss: the release may happen in another window.
    auto down = downPointers_;
    // Releases go through ApplyPointer so that readers of the pointer events see an Up at the last
    // known position. The loop runs over a copy because ApplyPointer erases from downPointers_.
    for (auto& [id, pos] : down) ApplyPointer({PointerInput::Kind::Up, id, pos});
    held_.clear();
    stick_ = {0, 0};
}

// Keeps the direction and rescales the length: a raw (0.6, 0) gives (0.6 - 0.2) / 0.8 = 0.5, and a
// full diagonal (1, 1) is capped at length 1. The dead zone test also keeps a zero length out of
// the division.
Vec2 InputModule::LeftStick() const {
    float length = glm::length(stick_);
    if (length < kStickDeadZone) return {0, 0};
    float scaled = std::min(1.0f, (length - kStickDeadZone) / (1.0f - kStickDeadZone));
    return stick_ / length * scaled;
}

// Keys win over the stick. Opposite keys cancel out, and if nothing remains the stick is used.
// Dividing by the length makes a diagonal (0.71, 0.71), no faster than a single direction.
Vec2 InputModule::SteeringAxes() const {
    auto held = [&](const char* a, const char* b) {
        return Contains(held_, a) || Contains(pressed_, a) || Contains(held_, b) ||
               Contains(pressed_, b);
    };
    Vec2 keys{static_cast<float>(held("right", "d")) - static_cast<float>(held("left", "a")),
              static_cast<float>(held("up", "w")) - static_cast<float>(held("down", "s"))};
    if (keys.x != 0 || keys.y != 0) return keys / glm::length(keys);
    return LeftStick();
}

// Queued until an Update applies it. The name is converted here because ApplyKey stores it as
// given.
void InputModule::InjectKey(std::string_view name, bool down) {
    pendingKeys_.push_back({KeyName(name), down});
}

void InputModule::InjectPointerDown(int pointerId, Vec2 position) {
    pendingPointers_.push_back({PointerInput::Kind::Down, pointerId, position});
}

void InputModule::InjectPointerMove(int pointerId, Vec2 position) {
    pendingPointers_.push_back({PointerInput::Kind::Move, pointerId, position});
}

void InputModule::InjectPointerUp(int pointerId, Vec2 position) {
    pendingPointers_.push_back({PointerInput::Kind::Up, pointerId, position});
}

// Unlike the other injections this takes effect at once and stays until the stick is set again or
// reset. Each axis is clamped separately; LeftStick limits the length.
void InputModule::InjectLeftStick(Vec2 stick) {
    stick_ = glm::clamp(stick, Vec2(-1), Vec2(1));
}

// Maps SDL's finger ids to pointer ids that count upwards, so a new touch does not take over the
// id of an earlier one. Returns -1 for an unknown finger when create is false.
int InputModule::TouchPointer(int64_t fingerId, bool create) {
    for (auto& [finger, id] : fingers_)
        if (finger == fingerId) return id;
    if (!create) return -1;
    fingers_.push_back({fingerId, nextTouchId_++});
    return fingers_.back().second;
}

void InputModule::PumpSdl(World& world) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                world.RequestQuit();
                break;
            case SDL_APP_WILLENTERBACKGROUND:
                SetFocus(world, false);
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                SetFocus(world, true);
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) SetFocus(world, false);
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) SetFocus(world, true);
                // With the mouse outside the window there is no position to report.
                if (e.window.event == SDL_WINDOWEVENT_LEAVE) mouse_.reset();
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                // Auto-repeat must be filtered out, or ApplyKey would report a new press for each
                // repeat.
                if (!e.key.repeat)
                    ApplyKey(KeyName(SDL_GetKeyName(e.key.keysym.sym)), e.type == SDL_KEYDOWN);
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT)
                    break;
                ApplyPointer(
                    {e.type == SDL_MOUSEBUTTONDOWN ? PointerInput::Kind::Down
                                                   : PointerInput::Kind::Up,
                     0, Vec2(static_cast<float>(e.button.x), static_cast<float>(e.button.y))});
                break;
            case SDL_MOUSEMOTION: {
                if (e.motion.which == SDL_TOUCH_MOUSEID) break;
                Vec2 pos(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
                // A drag is a pointer event, while plain hovering only updates the mouse position.
                if (e.motion.state & SDL_BUTTON_LMASK) {
                    ApplyPointer({PointerInput::Kind::Move, 0, pos});
                } else {
                    mouse_ = pos;
                }
                break;
            }
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                // Only a finger going down creates an id, so motion or release of an unknown
                // finger is dropped below.
                int id = TouchPointer(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
                if (id < 0) break;
                Vec2 pos = TouchToWindow(e.tfinger.windowID, e.tfinger.x, e.tfinger.y);
                auto kind = e.type == SDL_FINGERDOWN ? PointerInput::Kind::Down
                            : e.type == SDL_FINGERUP ? PointerInput::Kind::Up
                                                     : PointerInput::Kind::Move;
                ApplyPointer({kind, id, pos});
                // The mapping is dropped only after the Up has been applied under its id.
                if (kind == PointerInput::Kind::Up)
                    std::erase_if(fingers_, [&](auto& f) { return f.first == e.tfinger.fingerId; });
                break;
            }
            case SDL_CONTROLLERDEVICEADDED:
                // The first controller is kept, and later ones are ignored while it is open. Here
                // "which" is a device index, whereas in the removal and axis events it is an
                // instance id, hence the comparison there.
                if (!controller_) controller_ = SDL_GameControllerOpen(e.cdevice.which);
                break;
            case SDL_CONTROLLERDEVICEREMOVED: {
                auto* pad = static_cast<SDL_GameController*>(controller_);
                if (pad &&
                    SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad)) == e.cdevice.which) {
                    SDL_GameControllerClose(pad);
                    controller_ = nullptr;
                    // No further axis events will come from a removed pad, so its last lean would
                    // otherwise persist.
                    stick_ = {0, 0};
                }
                break;
            }
            case SDL_CONTROLLERBUTTONDOWN:
            case SDL_CONTROLLERBUTTONUP:
                if (const char* name = PadButtonName(e.cbutton.button))
                    ApplyKey(name, e.type == SDL_CONTROLLERBUTTONDOWN);
                break;
            case SDL_CONTROLLERAXISMOTION: {
                auto* pad = static_cast<SDL_GameController*>(controller_);
                if (!pad ||
                    SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad)) != e.caxis.which)
                    break;
                if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) stick_.x = StickAxis(e.caxis.value);
                // SDL's y axis grows downwards; the sign is flipped so that up is positive, as
                // ReadStickFlick and SteeringAxes expect.
                if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) stick_.y = -StickAxis(e.caxis.value);
                break;
            }
            default:
                break;
        }
    }
}

}  // namespace rb
