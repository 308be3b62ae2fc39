#pragma once
#include "engine/core/Component.h"
#include "engine/ui/UiNode.h"

namespace rb {

class Canvas;
class UiDrawSink;
class UiModule;
class UiRect;

/**
 * Base of the interface components the UI module lays out, draws and hit-tests. The module
 * visits each active object under a canvas once a layout, in draw order.
 */
class UiElement : public Component {
  public:
    /** Before the object's rect is computed: place children (a slider's fill) or style the node. */
    virtual void PrepareLayout(UiModule&, UiNodeStyle&) {}
    /** The node's rect catches pointers (blocks what lies below it). */
    virtual bool IsRaycastTarget() const { return false; }
    /** Hands this element's quads for the node to the sink. */
    virtual void Submit(UiModule&, UiDrawSink&, const UiNode&) {}
    /** A pointer pressed on this element moved (only to the object that took the press). */
    virtual void OnPointerDrag(const PointerEvent&) {}

    virtual UiRect* AsRect() { return nullptr; }
    virtual Canvas* AsCanvas() { return nullptr; }

  protected:
    UiModule* Ui() const;
};

}  // namespace rb
