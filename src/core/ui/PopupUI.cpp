/*
 * Opens dialogs by class: Open reuses an inactive pooled popup or builds one from its template,
 * then shows it at once or queues it. CheckQueue, called for each request added and by a repeating
 * timer, shows one waiting request when no pooled popup is active. The timer runs until a check
 * finds the queue empty. Pool and queue hold references that are tested before use, since a popup
 * may be destroyed while it is listed.
 */
#include "core/ui/PopupUI.h"

#include "core/ui/ToastPopup.h"
#include "engine/base/Log.h"
#include "engine/scene/World.h"

namespace UI::Presenter::Base {

void PopupUI::Awake() {
    // Applied to a root object only; under a parent, the manager lives as long as that parent
    // does.
    if (!transform().parent()) engine::World::Current()->DontDestroyOnLoad(gameObject());
    BaseUI::Awake();
}

bool PopupUI::PopupClass::Matches(const BasePopup& popup) const {
    // Compares the object's actual class, so a popup derived from the wanted class does not match.
    if (type) return typeid(popup) == *type;
    return ReadableTypeName(typeid(popup)) == name;
}

BasePopup* PopupUI::ShowPopupOfClass(const std::string& className, std::any data, bool isReusable,
                                     bool isForceShow, const std::string& popupName, UiResultAction endShow) {
    return Open({nullptr, className}, std::move(data), isReusable, isForceShow, popupName,
                std::move(endShow));
}

BasePopup* PopupUI::Open(const PopupClass& popupClass, std::any data, bool isReusable, bool isForceShow,
                         const std::string& popupName, UiResultAction endShow) {
    BasePopup* popup = isReusable ? FreePooledPopup(popupClass) : nullptr;
    const bool reused = popup != nullptr;
    if (!popup) popup = MakePopup(popupClass, popupName);
    if (!popup) return nullptr;
    // Showing runs popup code that may destroy the popup, so the pool entry and the result are
    // taken from this reference, not from the raw pointer.
    const engine::Ref<BasePopup> opened = popup;
    if (isForceShow)
        popup->ShowPopup(data, std::move(endShow));
    else
        AddPopupQueue(popup, std::move(data), std::move(endShow));
    // A reused popup is already in the pool; adding it again would list it twice.
    if (isReusable && !reused) _popupPoolList.push_back(opened);
    return opened.Get();
}

bool PopupUI::IsWaiting(const std::string& className) const {
    const PopupClass wanted{nullptr, className};
    for (const PopupInformation& request : _popupQueue)
        if (request.popup && wanted.Matches(*request.popup)) return true;
    return false;
}

BasePopup* PopupUI::FreePooledPopup(const PopupClass& popupClass) const {
    for (const engine::Ref<BasePopup>& pooled : _popupPoolList) {
        BasePopup* popup = pooled.Get();
        // A popup that is queued but not yet shown is inactive too, so it can be handed out again;
        // each queue entry keeps its own data and callback.
        if (popup && popupClass.Matches(*popup) && !popup->gameObject().activeInHierarchy()) return popup;
    }
    return nullptr;
}

BasePopup* PopupUI::MakePopup(const PopupClass& popupClass, const std::string& popupName) {
    engine::log::Info("Popup name: {}", popupClass.name);
    const std::string name = popupName.empty() ? popupClass.name : popupName;
    const engine::Blueprint* blueprint = GetPopupBlueprint(kPopupFolder, name);
    if (!blueprint) return nullptr;
    engine::GameObject* instance = engine::World::Current()->Instantiate(*blueprint, &transform());
    BasePopup* popup = nullptr;
    for (BasePopup* candidate : instance->GetComponentsInChildren<BasePopup>(true))
        if (popupClass.Matches(*candidate)) {
            popup = candidate;
            break;
        }
    if (!popup) {
        engine::log::Error("Popup template {} holds no {}", name, popupClass.name);
        engine::World::Current()->Destroy(instance);
        return nullptr;
    }
    // Inactive until shown, so a popup waiting in the queue stays out of sight and does not count
    // as showing.
    popup->gameObject().SetActive(false);
    return popup;
}

const engine::Blueprint* PopupUI::GetPopupBlueprint(const std::string& path, const std::string& popupName) {
    return engine::BlueprintLibrary::Load(path + "/" + popupName + ".blueprint");
}

void PopupUI::AddPopupQueue(BasePopup* popup, std::any data, UiResultAction endShow) {
    if (!popup) return;
    if (!_popupQueue.empty()) {
        const BasePopup* last = _popupQueue.back().popup.Get();
        // Compares with the last entry only: while A then B wait, another B is dropped but another
        // A is queued.
        if (last && typeid(*last) == typeid(*popup)) return;
    }
    _popupQueue.push_back({popup, std::move(data), std::move(endShow)});
    CheckQueue();
}

void PopupUI::CheckQueue() {
    if (!HasPopupWasShown()) {
        // Requests whose popup was destroyed meanwhile are skipped.
        while (!_popupQueue.empty()) {
            PopupInformation request = std::move(_popupQueue.front());
            // Removed before it is shown, because ShowPopup may lead back into the queue and would
            // otherwise meet the same request again.
            _popupQueue.pop_front();
            if (BasePopup* popup = request.popup.Get()) {
                popup->ShowPopup(request.data, std::move(request.endShow));
                break;
            }
        }
    }
    // With two requests and nothing showing, the first is shown now and the second keeps the timer
    // going; the check that takes the last one stops it.
    if (_popupQueue.empty()) {
        StopQueueCheck();
    } else if (!isLoopCheck) {
        // The flag keeps later checks from starting a second timer while this one runs.
        isLoopCheck = true;
        queueCheck = InvokeRepeating([this] { CheckQueue(); }, kQueueCheckSeconds, kQueueCheckSeconds);
    }
}

void PopupUI::StopQueueCheck() {
    isLoopCheck = false;
    CancelTimer(queueCheck);
    queueCheck = {};
}

bool PopupUI::HasPopupWasShown() const {
    for (const engine::Ref<BasePopup>& pooled : _popupPoolList)
        if (BasePopup* popup = pooled.Get(); popup && popup->gameObject().activeInHierarchy()) return true;
    return false;
}

void PopupUI::HideAllPopup() {
    // Copied: a hide callback may open or clear popups.
    const std::vector<engine::Ref<BasePopup>> pooled = _popupPoolList;
    for (const engine::Ref<BasePopup>& entry : pooled)
        if (BasePopup* popup = entry.Get(); popup && popup->gameObject().activeInHierarchy())
            popup->HidePopup(nullptr, false);
    // Comes last, so requests queued by the hide callbacks are dropped as well. The timer, if
    // running, stops at its next check.
    _popupQueue.clear();
}

// Leaves the queue alone: entries whose popup is destroyed here are passed over when their turn
// comes.
void PopupUI::ClearAllPopup() {
    for (const engine::Ref<BasePopup>& entry : _popupPoolList)
        if (BasePopup* popup = entry.Get()) engine::World::Current()->Destroy(&popup->gameObject());
    _popupPoolList.clear();
}

void PopupUI::ShowToast(const std::string& message) {
    if (message.empty()) return;
    // Not forced, so a toast waits while a pooled popup is active, and a second one right behind a
    // waiting toast is dropped.
    ShowPopup<ToastPopup>(message, true, false, "", nullptr);
}

}  // namespace UI::Presenter::Base
