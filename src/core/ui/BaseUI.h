#pragma once
// A piece of screen UI that owns a canvas: showing it enables the canvas, hiding it
// disables the canvas and runs the close action. The popup manager derives it.
//
// The overloads of OnShow differ by argument type, so pass a UiAction or a UiResultAction
// by name (a bare lambda would fit std::any as well).
#include <any>

#include "core/ui/UiAction.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Canvas.h"

class BaseUI : public engine::Component {
  public:
    // The canvas that draws this UI; when unset, the first canvas on this object or below.
    engine::Ref<engine::Canvas> canvas;
    // Runs when the UI is hidden.
    UiAction onClosePopup;

    // Calls Initiation.
    void Awake() override;
    // Takes the canvas when it is unset.
    virtual void Initiation();
    // Enables the canvas.
    virtual void OnShow();
    virtual void OnShow(const std::any& data);
    // Also keeps `onClose` as the close action.
    virtual void OnShow(UiAction onClose);
    virtual void OnShow(UiResultAction action);
    // Disables the canvas, then runs the close action.
    virtual void OnHide();

  protected:
    engine::Canvas* FindCanvas();
};
