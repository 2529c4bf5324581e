/*
 * Polls the store's failure count every frame and turns a change in it into a log line and a
 * toast, limited by unscaled time. What has been seen and told is static, so it outlives a single
 * notice.
 */
#include "core/ui/SaveFailureNotice.h"

#include "core/bus/SingletonSceneScript.h"
#include "core/ui/PopupUI.h"
#include "core/ui/ToastPopup.h"
#include "engine/base/Log.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/time/Time.h"

namespace UI::Presenter::Base {

void SaveFailureNotice::Update() {
    const engine::KeyValueStore* store = engine::PlayerPrefs::store();
    if (!store) return;
    if (store != watched_) {  // a new start opened the store again
        watched_ = store;
        // Starting from 0 makes failures the new store has already counted look new; -1 lifts the
        // repeat limit for them.
        seenFailures_ = 0;
        toldAt_ = -1;
    }
    if (store->failedWrites() == seenFailures_) return;
    // Recorded before the limit is tested, so a failure inside the quiet time is used up: with one
    // told at 0 s and one at 10 s, nothing follows at 30 s unless another write fails.
    seenFailures_ = store->failedWrites();
    const double now = engine::Time::unscaledTime();
    if (toldAt_ >= 0 && now - toldAt_ < repeatSeconds) return;
    toldAt_ = now;
    const char* text = store->lastFailureWasFull() ? kDiskFullText : kWriteFailedText;
    engine::log::Warn("Told the player: {} ({} failed writes so far)", text, seenFailures_);
    // At once, over any open dialog: the player should know before playing on.
    if (PopupUI* popups = SingletonSceneScript<PopupUI>::TryInstance())
        popups->ShowPopup<ToastPopup>(std::string(text), true, true);
}

}  // namespace UI::Presenter::Base
