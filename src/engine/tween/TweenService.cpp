/*
 * Tweens live in numbered slots, and handles reach them by slot and generation, so a handle to a
 * dead tween no longer matches. OnTweens makes one pass over the active list and ticks the playing
 * tweens that sit in no sequence. Kill only marks a tween and moves it to a graveyard; Sweep frees
 * it when no pass is running, which keeps pointers valid while callbacks kill or add tweens.
 */
#include "engine/tween/TweenService.h"

#include <algorithm>
#include <stdexcept>

#include "engine/base/Guard.h"
#include "engine/base/Log.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"

namespace engine {
namespace {
TweenService* instance = nullptr;
}

TweenService::TweenService() {
    slots_.emplace_back();
    if (instance) log::Error("A second tween service was created while one is live");
    instance = this;
}

TweenService::~TweenService() {
    // Nothing is raised: the world and every owner are going.
    if (instance == this) instance = nullptr;
}

TweenService* TweenService::Instance() {
    return instance;
}

TweenService& TweenService::Require() {
    if (instance) return *instance;
    World* world = World::Current();
    if (!world) throw std::logic_error("tweens need a live world");
    // The frame loop walks the world's services while it calls them, so adding one in
    // the middle of a frame could pull the list from under it.
    if (world->time().frameCount > 0)
        throw std::logic_error("the world has no TweenService: add it when the world is made");
    return world->AddService<TweenService>();
}

// A handle works only while its generation equals the slot's: once a tween handed out at
// generation 1 is killed, the slot stands at 2 and the old handle gives null. The lookup can
// itself kill, silently, when the owner or target is gone.
TweenCore* TweenService::Resolve(const Tween& handle) {
    if (handle.generation_ == 0 || handle.slot_ >= slots_.size()) return nullptr;
    Slot& slot = slots_[handle.slot_];
    if (slot.generation != handle.generation_ || !slot.core) return nullptr;
    TweenCore* core = slot.core.get();
    if (!core->LinksAlive()) {
        Kill(*core, false);
        return nullptr;
    }
    return core;
}

Tween TweenService::Add(std::unique_ptr<TweenCore> core) {
    uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<uint32_t>(slots_.size());
        slots_.push_back({});
    }
    Slot& slot = slots_[index];
    core->slot = index;
    core->generation = slot.generation;
    active_.push_back(core.get());
    Hold(*core);
    slot.core = std::move(core);
    ++live_;
    return Tween(index, slot.generation);
}

void TweenService::Kill(TweenCore& core, bool raiseOnKill) {
    if (core.killed) return;
    core.killed = true;
    core.playing = false;
    ++core.version;
    --live_;
    Slot& slot = slots_[core.slot];
    // Zero marks an empty handle, so a counter that wraps goes on at 1.
    if (++slot.generation == 0) slot.generation = 1;
    // The slot may be reused at once, but the core stays allocated until Sweep, so `core` can
    // still be read below.
    graveyard_.push_back(std::move(slot.core));
    free_.push_back(core.slot);
    // Tweens inside a sequence die with it, silently.
    for (const TweenCore::Child& child : core.children) Kill(*child.core, false);
    if (raiseOnKill && core.onKill) {
        const TweenCore::CallbackPtr keep = core.onKill;
        SafeCall("Tween OnKill", *keep);
    }
}

void TweenService::RewindSilently(const Tween& handle) {
    TweenCore* core = Resolve(handle);
    if (!core || core->Nested()) return;
    ++core->version;
    core->playing = false;
    core->playPending = false;
    core->backwards = false;
    core->ResetSilently(true);
}

void TweenService::KillAll(ObjectId id, bool complete) {
    if (id.generation == 0) return;
    // Handles are gathered first because a callback raised by a kill may add tweens, which can
    // move slots_ in memory.
    std::vector<Tween> matching;
    for (const Slot& slot : slots_)
        if (slot.core && (slot.core->target == id || slot.core->link == id))
            matching.push_back(HandleOf(*slot.core));
    for (Tween& tween : matching) tween.Kill(complete);
}

size_t TweenService::ActiveCount() const {
    return live_;
}

uint64_t TweenService::NextSeed() {
    World* world = World::Current();
    return world ? world->drawRandom().Next() : 1;
}

void TweenService::OnTweens() {
    Sweep();
    const float scaled = Time::deltaTime();
    const float real = Time::unscaledDeltaTime();
    ++ticking_;
    ++pass_;
    // The count is fixed and the list indexed afresh each turn, since a callback may append tweens
    // and reallocate it.
    const size_t count = active_.size();
    for (size_t i = 0; i < count; ++i) {
        TweenCore* core = active_[i];
        if (core->killed || core->parent) continue;
        if (!core->LinksAlive()) {
            Kill(*core, false);
            continue;
        }
        if (!core->playing || core->heldPass == pass_) continue;
        const float seconds = core->realTime ? real : scaled;
        if (seconds > 0) core->Tick(seconds);
    }
    --ticking_;
    Sweep();
}

void TweenService::Sweep() {
    if (ticking_ > 0) return;
    std::erase_if(active_, [](const TweenCore* core) { return core->killed || core->parent; });
    if (graveyard_.empty()) return;
    // A tween killed inside a living sequence must leave its children before the memory goes, or
    // the sequence would keep a dangling pointer. Killed parents can still be read here, as
    // nothing is freed before the clear.
    for (auto& dead : graveyard_) {
        TweenCore* parent = dead->parent;
        if (!parent || parent->killed) continue;
        std::erase_if(parent->children,
                      [&](const TweenCore::Child& child) { return child.core == dead.get(); });
    }
    graveyard_.clear();
}

}  // namespace engine
