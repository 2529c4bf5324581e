/*
 * Forwards reads and writes to one process-wide store pointer, which Install sets and this code
 * does not own. Reads give the caller's fallback when the pointer is null, while writes first go
 * through a check that logs the missing store once. A Transaction begins on construction and
 * commits on destruction unless Commit was called earlier. No lock guards the pointer, so it must
 * not change while another thread is using it.
 */
#include "engine/store/PlayerPrefs.h"

#include "engine/base/Log.h"
#include "engine/store/KeyValueStore.h"

namespace engine {
namespace {

KeyValueStore* installed = nullptr;
bool toldMissing = false;

KeyValueStore* Writable() {
    if (!installed && !toldMissing) {
        toldMissing = true;
        log::Error("No save store is open; the game's progress is not being saved");
    }
    return installed;
}

}  // namespace

// Re-arms the missing-store message, so it can be logged once more if writes arrive after the
// store is removed.
void PlayerPrefs::Install(KeyValueStore* store) {
    installed = store;
    toldMissing = false;
}

KeyValueStore* PlayerPrefs::store() {
    return installed;
}

int PlayerPrefs::GetInt(std::string_view key, int fallback) {
    return installed ? installed->GetInt(key, fallback) : fallback;
}
float PlayerPrefs::GetFloat(std::string_view key, float fallback) {
    return installed ? installed->GetFloat(key, fallback) : fallback;
}
std::string PlayerPrefs::GetString(std::string_view key, std::string_view fallback) {
    return installed ? installed->GetString(key, fallback) : std::string(fallback);
}
bool PlayerPrefs::HasKey(std::string_view key) {
    return installed && installed->HasKey(key);
}

bool PlayerPrefs::SetInt(std::string_view key, int value) {
    KeyValueStore* store = Writable();
    return store && store->SetInt(key, value);
}
bool PlayerPrefs::SetFloat(std::string_view key, float value) {
    KeyValueStore* store = Writable();
    return store && store->SetFloat(key, value);
}
bool PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    KeyValueStore* store = Writable();
    return store && store->SetString(key, value);
}
bool PlayerPrefs::DeleteKey(std::string_view key) {
    KeyValueStore* store = Writable();
    return store && store->DeleteKey(key);
}
bool PlayerPrefs::DeleteAll() {
    KeyValueStore* store = Writable();
    return store && store->DeleteAll();
}
bool PlayerPrefs::Save() {
    KeyValueStore* store = Writable();
    return store && store->Save();
}

PlayerPrefs::Transaction::Transaction() {
    // store_ stays null when the begin is refused, and Commit then returns false without touching
    // the store.
    if (installed && installed->BeginTransaction()) store_ = installed;
}

PlayerPrefs::Transaction::~Transaction() {
    Commit();
}

bool PlayerPrefs::Transaction::Commit() {
    KeyValueStore* store = store_;
    // Cleared before committing, so that a second Commit or the destructor cannot commit again;
    // with nested transactions an extra commit would close the outer one.
    store_ = nullptr;
    // A store closed meanwhile has committed the open transaction itself.
    if (!store || store != installed) return store != nullptr;
    return store->CommitTransaction();
}

}  // namespace engine
