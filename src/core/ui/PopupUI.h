#pragma once
// The popup manager: the one component (reached through SingletonSceneScript<PopupUI>)
// that opens every dialog of the game by its class. It survives scene loads, and the
// popups it makes are children of its object, drawn on its canvas.
//
// A request either reuses a pooled popup of exactly that class that is not showing, or
// loads the template "Assets/Popup/<Class>.blueprint" (see BasePopup for what a template
// holds); a missing template is a logged error and no popup. A forced request shows at
// once, above the others. Any other request joins a first-in, first-out queue that shows
// one popup at a time: it waits while any pooled popup is active (hiding counts), checked
// every 0.5 s of scaled game time. A request of the same class as the last one queued is
// dropped. Non-reusable popups are never pooled, so they never hold up the queue and a
// fresh one is made for every request.
#include <any>
#include <deque>
#include <string>
#include <typeinfo>
#include <vector>

#include "core/bus/SingletonSceneScript.h"
#include "core/ui/BasePopup.h"
#include "core/ui/BaseUI.h"
#include "core/ui/PopupInformation.h"
#include "engine/scene/Blueprint.h"

namespace UI::Presenter::Base {

class PopupUI : public BaseUI {
  public:
    static constexpr const char* kPopupFolder = "Assets/Popup";
    static constexpr float kQueueCheckSeconds = 0.5f;  // scaled game time

    // Survives scene loads, then as every BaseUI.
    void Awake() override;

    // Opens a popup of class T with `data` (see the class comment); returns it, or null
    // when it has no template. `popupName` names the template instead of the class.
    template <typename T>
    T* ShowPopup(std::any data = {}, bool isReusable = true, bool isForceShow = false,
                 const std::string& popupName = "", UiResultAction endShow = nullptr) {
        static_assert(std::is_base_of_v<BasePopup, T>);
        return dynamic_cast<T*>(Open({&typeid(T), ReadableTypeName(typeid(T))}, std::move(data), isReusable,
                                     isForceShow, popupName, std::move(endShow)));
    }
    // The same, for code below the popup's own layer that knows only the class's name
    // (a gem button opens the shop); the class name carries no namespace.
    BasePopup* ShowPopupOfClass(const std::string& className, std::any data = {}, bool isReusable = true,
                                bool isForceShow = false, const std::string& popupName = "",
                                UiResultAction endShow = nullptr);

    // The template at path + "/" + popupName + ".blueprint", or null with a logged error.
    const engine::Blueprint* GetPopupBlueprint(const std::string& path, const std::string& popupName);
    // Queues a request unless the last queued one is of the same class, then checks the queue.
    void AddPopupQueue(BasePopup* popup, std::any data, UiResultAction endShow);
    // Shows the next queued request when no pooled popup is active; keeps a repeating check
    // while requests wait.
    void CheckQueue();
    // Whether a request for the class named `className` waits in the queue.
    bool IsWaiting(const std::string& className) const;
    // Whether a pooled popup is active (one that is still hiding counts).
    bool HasPopupWasShown() const;
    // Hides every active pooled popup and forgets every waiting request.
    void HideAllPopup();
    // Destroys every pooled popup.
    void ClearAllPopup();
    // Queues a toast with `message`; an empty message shows nothing.
    void ShowToast(const std::string& message);

    // For tools and tests.
    const std::vector<engine::Ref<BasePopup>>& PopupPoolList() const { return _popupPoolList; }
    size_t QueuedCount() const { return _popupQueue.size(); }

  private:
    // A popup class: by type when the caller knows it, else by name.
    struct PopupClass {
        const std::type_info* type = nullptr;
        std::string name;
        bool Matches(const BasePopup& popup) const;
    };
    BasePopup* Open(const PopupClass& popupClass, std::any data, bool isReusable, bool isForceShow,
                    const std::string& popupName, UiResultAction endShow);
    BasePopup* FreePooledPopup(const PopupClass& popupClass) const;
    BasePopup* MakePopup(const PopupClass& popupClass, const std::string& popupName);
    void StopQueueCheck();

    std::vector<engine::Ref<BasePopup>> _popupPoolList;
    std::deque<PopupInformation> _popupQueue;
    bool isLoopCheck = false;
    engine::TimerHandle queueCheck;
};

}  // namespace UI::Presenter::Base
