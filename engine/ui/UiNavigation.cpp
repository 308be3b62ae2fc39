// Keys and gamepad in the interface: the selection moves between the controls a press could
// reach, Enter presses it, Escape presses the reachable cancel button.
#include <algorithm>
#include <cmath>
#include <tuple>
#include <unordered_map>

#include "engine/core/World.h"
#include "engine/input/InputModule.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiModule.h"
#include "engine/ui/UiStyle.h"

namespace rb {

namespace {
constexpr NavAction kActions[] = {NavAction::Up,     NavAction::Down, NavAction::Left,
                                  NavAction::Right,  NavAction::Next, NavAction::Previous,
                                  NavAction::Submit, NavAction::Back};
/** Rows closer than this (window units) read as one line for Tab. */
constexpr float kRowBand = 40;
/** Ring widths in reference units: a dark outer line and a light gap against the control. */
constexpr float kRingOuter = 14, kRingInner = 7;
constexpr float kSliderStep = 0.1f;

bool IsDirection(NavAction a) {
    return a == NavAction::Up || a == NavAction::Down || a == NavAction::Left ||
           a == NavAction::Right;
}

Vec2 DirectionOf(NavAction a) {
    switch (a) {
        case NavAction::Up:
            return {0, -1};  // window units run down
        case NavAction::Down:
            return {0, 1};
        case NavAction::Left:
            return {-1, 0};
        default:
            return {1, 0};
    }
}

Button* ButtonOn(SceneObject& obj) {
    auto* b = obj.GetComponent<Button>();
    return b && b->IsEnabled() && b->interactable ? b : nullptr;
}

Slider* SliderOn(SceneObject& obj) {
    auto* s = obj.GetComponent<Slider>();
    return s && s->IsEnabled() && s->interactable ? s : nullptr;
}
}  // namespace

void UiModule::ReadNavigation(World& world) {
    backUnhandled_ = false;
    InputModule* input = world.Get<InputModule>();
    if (!input) return;
    bool steering = false;
    for (NavAction action : kActions) {
        if (!input->WasNavPressed(action)) continue;
        if (IsDirection(action)) {
            // Arrows and the stick steer the ball wherever its joystick is uncovered.
            Layout();
            steering = steering || SteeringJoystickShown();
            if (steering) continue;
        }
        Navigate(action);
    }
}

bool UiModule::Reachable(int node) const {
    const UiNode& n = nodes_[static_cast<size_t>(node)];
    SceneObject* hit = HitTest(n.box.Center());
    return hit && (hit == n.object || hit->IsDescendantOf(*n.object));
}

std::vector<int> UiModule::Navigables() const {
    std::vector<int> items;
    for (size_t i = 0; i < nodes_.size(); ++i) {
        SceneObject& obj = *nodes_[i].object;
        if ((ButtonOn(obj) || SliderOn(obj)) && Reachable(static_cast<int>(i)))
            items.push_back(static_cast<int>(i));
    }
    return items;
}

bool UiModule::SteeringJoystickShown() const {
    for (size_t i = 0; i < nodes_.size(); ++i)
        if (auto* j = nodes_[i].object->GetComponent<Joystick>();
            j && j->IsEnabled() && Reachable(static_cast<int>(i)))
            return true;
    return false;
}

void UiModule::Navigate(NavAction action) {
    Layout();
    std::vector<int> items = Navigables();
    if (action == NavAction::Back) return PressCancel(items);
    focusShown_ = true;
    auto at = std::find_if(items.begin(), items.end(), [&](int i) {
        return nodes_[static_cast<size_t>(i)].object == selected_.Get();
    });
    if (at == items.end()) return Reenter(items);
    int current = *at;
    SceneObject& obj = *nodes_[static_cast<size_t>(current)].object;
    if (action == NavAction::Submit) {
        if (Button* b = ButtonOn(obj)) b->Click();
        return;
    }
    if (action == NavAction::Next || action == NavAction::Previous)
        return StepInOrder(items, current, action == NavAction::Next ? 1 : -1);
    Slider* slider = SliderOn(obj);
    if (slider && (action == NavAction::Left || action == NavAction::Right)) {
        slider->ChangeValue(slider->value +
                            (action == NavAction::Right ? kSliderStep : -kSliderStep));
        return;
    }
    Step(items, current, action);
}

void UiModule::Reenter(const std::vector<int>& items) {
    // The selection is gone or covered: back to the control chosen before it once that one can
    // be reached again (a closed dialog returns the focus to the button that opened it), else
    // the first control in reading order.
    SceneObject* back = returnTo_.Get();
    auto at = std::find_if(items.begin(), items.end(), [&](int i) {
        return back && nodes_[static_cast<size_t>(i)].object == back;
    });
    if (at != items.end()) return SetSelected(back);
    if (SceneObject* first = FirstFocus(items)) return SetSelected(first);
    if (!items.empty()) StepInOrder(items, -1, 1);
}

SceneObject* UiModule::FirstFocus(const std::vector<int>& items) const {
    // The topmost one, so a dialog's own start wins over the screen's under it.
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        Button* b = ButtonOn(*nodes_[static_cast<size_t>(*it)].object);
        if (b && b->firstFocus) return nodes_[static_cast<size_t>(*it)].object;
    }
    return nullptr;
}

void UiModule::Step(const std::vector<int>& items, int current, NavAction action) {
    // The nearest control ahead, counting a sideways offset twice as much as distance ahead.
    Vec2 from = nodes_[static_cast<size_t>(current)].box.Center(), dir = DirectionOf(action);
    int best = -1;
    float bestScore = 0;
    for (int i : items) {
        Vec2 d = nodes_[static_cast<size_t>(i)].box.Center() - from;
        float ahead = glm::dot(d, dir), aside = std::abs(d.x * dir.y - d.y * dir.x);
        if (i == current || ahead <= 1) continue;
        float score = ahead + 2 * aside;
        if (best < 0 || score < bestScore) best = i, bestScore = score;
    }
    if (best >= 0) SetSelected(nodes_[static_cast<size_t>(best)].object);
}

std::vector<UiModule::ReadingPlace> UiModule::ReadingKey(int node) const {
    // Row and column of the object and of each of its parents, from the canvas down: siblings
    // are read row by row, and a panel's controls follow one another before the next panel's.
    std::vector<ReadingPlace> key;
    for (int i = node; i >= 0; i = nodes_[static_cast<size_t>(i)].parent) {
        Vec2 c = nodes_[static_cast<size_t>(i)].box.Center();
        key.push_back({std::round(c.y / kRowBand), c.x, i});
    }
    std::reverse(key.begin(), key.end());
    return key;
}

void UiModule::StepInOrder(std::vector<int> items, int current, int direction) {
    std::unordered_map<int, std::vector<ReadingPlace>> keys;
    for (int i : items) keys[i] = ReadingKey(i);
    std::stable_sort(items.begin(), items.end(), [&](int a, int b) { return keys[a] < keys[b]; });
    int n = static_cast<int>(items.size());
    int pos = static_cast<int>(std::find(items.begin(), items.end(), current) - items.begin());
    int next = current < 0 ? 0 : ((pos + direction) % n + n) % n;
    SetSelected(nodes_[static_cast<size_t>(items[static_cast<size_t>(next)])].object);
}

void UiModule::PressCancel(const std::vector<int>& items) {
    // The topmost reachable cancel button: a dialog's over the screen's own back button.
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        Button* b = ButtonOn(*nodes_[static_cast<size_t>(*it)].object);
        if (b && b->cancel) return b->Click();
    }
    backUnhandled_ = true;
}

bool UiModule::IsFocused(const SceneObject& obj) const {
    return focusShown_ && selected_.Get() == &obj;
}

void UiModule::SubmitFocusRing(const UiNode& node) {
    float unit = std::min(node.scale.x, node.scale.y);
    float radius = 0;
    if (auto* image = node.object->GetComponent<Image>()) radius = image->cornerRadius * unit;
    radius = std::min(radius, 0.5f * std::min(node.box.Size().x, node.box.Size().y));
    auto ring = [&](float grow, Color color) {
        UiQuad q;
        q.min = node.box.min - Vec2(grow * unit);
        q.max = node.box.max + Vec2(grow * unit);
        q.cornerRadius = radius + grow * unit;
        q.color = Color(Vec3(color), color.a * node.alpha);
        sink_->SubmitUi(q);
    };
    ring(kRingOuter, ui_style::kInk);
    ring(kRingInner, Color(1, 1, 1, 1));
}

}  // namespace rb
