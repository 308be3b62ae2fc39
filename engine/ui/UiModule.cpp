/*
 * Flattens the canvas trees into a list of nodes at each layout and uses it for drawing, hit tests
 * and pointer routing. Visit adds a parent before its children and canvases in sort order, so
 * later nodes lie on top: drawing runs forward through the list, hit tests backward. BeginFrame
 * feeds in the input events, then LateFrame, or Draw if that did not run, lays out again and
 * submits. Nodes and elements hold raw pointers into the scene, so each press and release rebuilds
 * them, while what must last between layouts is kept in a Ref.
 */
#include "engine/ui/UiModule.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/InputModule.h"
#include "engine/scene/AssetRoot.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Font.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/UiRect.h"

namespace rb {

namespace {
/** The pointer Tap presses with: apart from the mouse (0) and touches (1, 2, ...). */
constexpr int kTapPointer = 1000;

// The centre stays put: a side from 0 to 100 scaled by 0.5 becomes 25 to 75.
UiBox ScaleAboutCentre(const UiBox& box, Vec2 scale) {
    Vec2 c = box.Center(), half = box.Size() * 0.5f * scale;
    return {c - half, c + half};
}

bool IsSelfOrBelow(const SceneObject* hit, const SceneObject& obj) {
    return hit && (hit == &obj || hit->IsDescendantOf(obj));
}

// An enabled canvas below another is reached by the outer one's walk; starting from it as well
// would add its nodes twice. A disabled canvas above does not count.
bool InsideAnotherCanvas(const SceneObject& obj) {
    for (const SceneObject* p = obj.Parent(); p; p = p->Parent())
        if (auto* c = p->GetComponent<Canvas>(); c && c->IsEnabled()) return true;
    return false;
}
}  // namespace

UiModule::UiModule(std::string assetsDir)
    : assetsDir_(assetsDir.empty() ? AssetRoot() : std::move(assetsDir)),
      textures_(assetsDir_ + "/textures") {}

UiModule::~UiModule() = default;

void UiModule::SetSink(UiDrawSink* sink) {
    if (sink == sink_) return;
    sink_ = sink;
    // Texture ids belong to the sink that issued them, so both caches are dropped when it changes;
    // setting the same sink again returns above and keeps them.
    textures_.Clear();
    atlas_.ForgetTexture();
}

// ---------------------------------------------------------------------------------------------
// Layout

void UiModule::Layout() {
    nodes_.clear();
    elements_.clear();
    sorted_ = canvases_;
    // The sort works on a copy and is stable, so canvases with equal sortOrder stay in the order
    // they were registered.
    std::stable_sort(sorted_.begin(), sorted_.end(),
                     [](Canvas* a, Canvas* b) { return a->sortOrder < b->sortOrder; });
    UiBox screen{{0, 0}, screen_};
    for (Canvas* canvas : sorted_) {
        if (InsideAnotherCanvas(canvas->Object())) continue;
        Visit(canvas->Object(), -1, screen, Vec2(canvas->ScaleFor(screen_)), 1, screen, false);
    }
    UpdatePointerTargets();
}

// Adds the node for obj, then recurses into its active children, passing down box, scale, alpha
// and clip. A parent of -1 marks a root canvas.
void UiModule::Visit(SceneObject& obj, int parent, const UiBox& parentBox, Vec2 parentScale,
                     float parentAlpha, const UiBox& clip, bool clipped) {
    UiNode node;
    node.object = &obj;
    node.parent = parent;
    // All of the object's own elements are added before any child is visited, so a first index and
    // a count are enough to find them.
    node.firstElement = static_cast<uint32_t>(elements_.size());
    UiRect* rect = nullptr;
    for (auto& c : obj.Components()) {
        if (!c->IsEnabled()) continue;
        if (c->Class().hooks & kHookPointer) node.pointerHandler = true;
        if (auto* e = dynamic_cast<UiElement*>(c.get())) {
            elements_.push_back(e);
            if (!rect) rect = e->AsRect();
        }
    }
    node.elementCount = static_cast<uint32_t>(elements_.size()) - node.firstElement;

    UiNodeStyle style;
    for (uint32_t i = 0; i < node.elementCount; ++i) {
        UiElement* e = elements_[node.firstElement + i];
        // Runs before this object's rect is placed and before the children are visited, so anchors
        // an element sets on them, as a slider does for its fill, count in this same layout.
        e->PrepareLayout(*this, style);
        node.raycastTarget = node.raycastTarget || e->IsRaycastTarget();
    }
    node.tint = style.tint;
    if (parent < 0) {
        node.box = parentBox;  // a canvas covers the window whatever its transform
        node.scale = parentScale;
    } else {
        Vec3 local = obj.LocalScale();
        Vec2 own = Vec2(local.x, local.y) * style.scale;
        node.box =
            rect ? rect->Place(parentBox, parentScale, own) : ScaleAboutCentre(parentBox, own);
        node.scale = parentScale * own;
    }
    // Alpha multiplies down the tree: a rect at 0.5 inside another at 0.5 ends up at 0.25.
    node.alpha = parentAlpha * (rect ? rect->alpha : 1.0f);
    node.clip = clip;
    node.clipped = clipped;
    if (rect && rect->clip) {
        // Intersecting means a nested clip can narrow the area inherited from above but not widen
        // it.
        node.clip = clip.Intersect(node.box);
        node.clipped = true;
    }
    // Children refer to this node by index, since the recursion grows nodes_ and may move its
    // contents.
    int index = static_cast<int>(nodes_.size());
    nodes_.push_back(node);
    for (SceneObject* child : obj.Children())
        if (child->ActiveInHierarchy())
            Visit(*child, index, node.box, node.scale, node.alpha, node.clip, node.clipped);
}

// Works from the scene instead of nodes_, so it needs no earlier layout. The climb overwrites root
// at each canvas, leaving the outermost one, and the rects are then placed from there down. For a
// button in a panel on a canvas, the chain is button, panel, canvas with rootIndex 2, so the panel
// (1) is placed first, then the button (0). A root canvas itself gets the whole screen.
bool UiModule::Locate(const SceneObject& obj, UiBox& box, Vec2* scale) const {
    std::vector<const SceneObject*> chain;
    int rootIndex = -1;
    const Canvas* root = nullptr;
    for (const SceneObject* o = &obj; o; o = o->Parent()) {
        chain.push_back(o);
        if (auto* c = o->GetComponent<Canvas>()) {
            root = c;
            rootIndex = static_cast<int>(chain.size()) - 1;
        }
    }
    if (!root) return false;
    Vec2 s(root->ScaleFor(screen_));
    box = {{0, 0}, screen_};
    for (int i = rootIndex - 1; i >= 0; --i) {
        const SceneObject* o = chain[static_cast<size_t>(i)];
        Vec2 own(o->LocalScale().x, o->LocalScale().y);
        const UiRect* rect = o->GetComponent<UiRect>();
        box = rect ? rect->Place(box, s, own) : ScaleAboutCentre(box, own);
        s *= own;
    }
    if (scale) *scale = s;
    return true;
}

int UiModule::HitIndex(Vec2 position) const {
    for (int i = static_cast<int>(nodes_.size()) - 1; i >= 0; --i) {
        const UiNode& n = nodes_[static_cast<size_t>(i)];
        // The part of a node cut off by a clip does not catch the pointer, which falls through to
        // what lies below.
        if (n.raycastTarget && n.box.Contains(position) &&
            (!n.clipped || n.clip.Contains(position)))
            return i;
    }
    return -1;
}

SceneObject* UiModule::HitTest(Vec2 position) const {
    int i = HitIndex(position);
    return i < 0 ? nullptr : nodes_[static_cast<size_t>(i)].object;
}

// Runs at each layout, so a pointer that stands still gets a new target when the interface moves
// beneath it.
void UiModule::UpdatePointerTargets() {
    for (auto& p : pointers_) p.over.Reset(HitTest(p.position));
    hover_.Reset(mouse_ ? HitTest(*mouse_) : nullptr);
}

// ---------------------------------------------------------------------------------------------
// Pointers

UiModule::PointerState* UiModule::FindPointer(int id) {
    for (auto& p : pointers_)
        if (p.id == id) return &p;
    return nullptr;
}

void UiModule::Deliver(SceneObject* target, bool down, const PointerEvent& e) {
    if (!target) return;
    auto& components = target->Components();
    // The size is read again each round because a handler may add components to the object.
    for (size_t i = 0; i < components.size(); ++i) {
        Component* c = components[i].get();
        if (!c->IsEnabled() || !(c->Class().hooks & kHookPointer)) continue;
        if (down) {
            c->OnPointerDown(e);
        } else {
            c->OnPointerUp(e);
        }
    }
}

SceneObject* UiModule::PointerDown(int pointerId, Vec2 position) {
    PointerState* state = FindPointer(pointerId);
    if (state) {
        // A press whose release never came: let its object hear it end first.
        SceneObject* old = state->target.Get();
        Vec2 at = state->position;
        // Target and position are copied out first, since erasing invalidates state. The entry
        // goes before the handlers run, so IsPressed no longer counts this press when they ask.
        std::erase_if(pointers_, [&](const PointerState& p) { return p.id == pointerId; });
        Deliver(old, false, PointerEvent{at, pointerId});
    }
    // Nodes point at objects that a handler or the end of a frame may have changed or freed,
    // so every press and release is tested against a fresh layout.
    Layout();
    int hit = HitIndex(position);
    int handler = hit;
    // Climbs to the nearest node with a pointer handler, possibly the hit node itself. If there is
    // none it ends at -1, and the press is still recorded, with an empty target.
    while (handler >= 0 && !nodes_[static_cast<size_t>(handler)].pointerHandler)
        handler = nodes_[static_cast<size_t>(handler)].parent;
    pointers_.push_back({});
    state = &pointers_.back();
    state->id = pointerId;
    state->position = position;
    SceneObject* hitObject = hit >= 0 ? nodes_[static_cast<size_t>(hit)].object : nullptr;
    SceneObject* target = handler >= 0 ? nodes_[static_cast<size_t>(handler)].object : nullptr;
    // Recorded before delivery, so that IsPressed already holds while OnPointerDown runs.
    state->target.Reset(target);
    state->over.Reset(hitObject);
    focusShown_ = false;  // pointer users see no focus ring
    Deliver(target, true, PointerEvent{position, pointerId});
    return hitObject;
}

void UiModule::PointerMove(int pointerId, Vec2 position) {
    PointerState* state = FindPointer(pointerId);
    if (!state) return;
    state->position = position;
    SceneObject* target = state->target.Get();
    if (!target) return;
    PointerEvent e{position, pointerId};
    // Drags go to the object that took the press even when the pointer has left it, and to its
    // enabled UiElements only, whereas presses and releases go by kHookPointer.
    auto& components = target->Components();
    for (size_t i = 0; i < components.size(); ++i)
        if (auto* element = dynamic_cast<UiElement*>(components[i].get());
            element && element->IsEnabled())
            element->OnPointerDrag(e);
}

void UiModule::PointerUp(int pointerId, Vec2 position) {
    PointerState* state = FindPointer(pointerId);
    if (!state) return;
    SceneObject* target = state->target.Get();
    // Erased before the layout and the delivery, so neither still counts this pointer as pressing.
    std::erase_if(pointers_, [&](const PointerState& p) { return p.id == pointerId; });
    Layout();
    Deliver(target, false, PointerEvent{position, pointerId});
}

SceneObject* UiModule::Tap(const SceneObject& target) {
    UiBox box;
    if (!Locate(target, box)) return nullptr;
    Vec2 centre = box.Center();
    SceneObject* hit = PointerDown(kTapPointer, centre);
    PointerUp(kTapPointer, centre);
    return hit;
}

void UiModule::SetSelected(SceneObject* obj) {
    // Selecting the current object again leaves returnTo_ alone. After A and then B it holds A,
    // and a second selection of B does not overwrite that with B.
    if (obj != selected_.Get()) returnTo_.Reset(obj ? selected_.Get() : nullptr);
    selected_.Reset(obj);
}

bool UiModule::IsPressed(const SceneObject& obj) const {
    // Both tests are needed: the pointer keeps its target when it slides off, but the object
    // counts as pressed only while the pointer is over it, and again once it slides back.
    for (auto& p : pointers_)
        if (p.target.Get() == &obj && IsSelfOrBelow(p.over.Get(), obj)) return true;
    return false;
}

bool UiModule::IsHovered(const SceneObject& obj) const {
    return IsSelfOrBelow(hover_.Get(), obj);
}

// ---------------------------------------------------------------------------------------------
// Registration and resources

void UiModule::AddCanvas(Canvas& canvas) {
    if (std::find(canvases_.begin(), canvases_.end(), &canvas) == canvases_.end())
        canvases_.push_back(&canvas);
}

void UiModule::RemoveCanvas(Canvas& canvas) {
    std::erase(canvases_, &canvas);
}

void UiModule::AddJoystick(Joystick& joystick) {
    if (std::find(joysticks_.begin(), joysticks_.end(), &joystick) == joysticks_.end())
        joysticks_.push_back(&joystick);
}

void UiModule::RemoveJoystick(Joystick& joystick) {
    std::erase(joysticks_, &joystick);
}

const Font* UiModule::GetFont(const std::string& name, int& fontId) {
    auto it = fonts_.find(name);
    // A font that fails to load is stored too, with a null pointer, so its file is tried and the
    // failure logged only once per name. Ids count up from 1 in the order names are first asked
    // for, and a failed name uses one up.
    if (it == fonts_.end()) {
        FontEntry entry;
        std::string path = assetsDir_ + "/fonts/" + name + ".ttf";
        entry.font = Font::Load(path);
        entry.id = static_cast<int>(fonts_.size()) + 1;
        if (!entry.font) Log::Write("ui: cannot read font " + path);
        it = fonts_.emplace(name, std::move(entry)).first;
    }
    fontId = it->second.id;
    return it->second.font.get();
}

TextureId UiModule::Texture(const std::string& name) {
    return sink_ ? textures_.Get(name, *sink_) : 0;
}

// ---------------------------------------------------------------------------------------------
// Frame

void UiModule::BeginFrame(World& world) {
    Vec2 steering{0, 0};
    if (InputModule* input = world.Get<InputModule>()) {
        input->Update(world);
        mouse_ = input->MousePosition();
        // A copy, so the loop does not depend on the input module's own list while handlers run.
        std::vector<PointerInput> events = input->PointerEvents();
        for (auto& e : events) {
            switch (e.kind) {
                case PointerInput::Kind::Down:
                    PointerDown(e.pointerId, e.position);
                    break;
                case PointerInput::Kind::Move:
                    PointerMove(e.pointerId, e.position);
                    break;
                case PointerInput::Kind::Up:
                    PointerUp(e.pointerId, e.position);
                    break;
            }
        }
        steering = input->SteeringAxes();
    }
    // Outside the block above, so without an input module the joysticks get zero axes instead of
    // keeping old ones.
    for (Joystick* j : joysticks_) j->SetDeviceAxes(steering);
    // Comes after the pointer events, so navigation starts from the selection that this frame's
    // presses left.
    ReadNavigation(world);
}

void UiModule::LateFrame(World&) {
    LayoutAndSubmit();
    submitted_ = true;
}

void UiModule::Draw(World&) {
    // If LateFrame has already submitted this frame, Draw only clears the flag; while the world is
    // suspended the flag stays false and Draw does the work itself.
    if (!submitted_) LayoutAndSubmit();
    submitted_ = false;
}

void UiModule::LayoutAndSubmit() {
    Layout();
    if (!sink_) return;
    atlas_.Upload(*sink_);
    for (const UiNode& node : nodes_) {
        // Submitted before the node's own elements, so the ring lies beneath them.
        if (focusShown_ && node.object == selected_.Get()) SubmitFocusRing(node);
        for (uint32_t i = 0; i < node.elementCount; ++i)
            elements_[node.firstElement + i]->Submit(*this, *sink_, node);
    }
    // Submitting text may rasterise glyphs not drawn before; this second upload sends them in the
    // same pass as the quads that use them.
    atlas_.Upload(*sink_);
}

}  // namespace rb
