#pragma once
// A request waiting in the popup manager's queue: which popup, what to show in it, and
// the caller's callback.
#include <any>

#include "core/ui/UiAction.h"
#include "engine/scene/Ref.h"

namespace UI::Presenter::Base {

class BasePopup;

class PopupInformation {
  public:
    engine::Ref<BasePopup> popup;
    std::any data;
    UiResultAction endShow;
};

}  // namespace UI::Presenter::Base
