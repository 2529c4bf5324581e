#pragma once
// Owns and ticks every tween of the world, once a frame in the tween phase (after
// routines, before animators and late update). Tweens count scaled game time, or real
// time when asked; the world has already clamped a long frame. A tween made or set
// playing while tweens are being ticked (by another tween's callback, say) first moves
// in the next frame, whatever its place in the list. A tween dies, silently, with
// its owner or target; killed tweens are freed at the end of the tween phase, so a
// callback may kill anything, its own tween included. Like timed calls, tweens go on
// while their owner is inactive.
//
// The game adds it when it makes the world (`world.AddService<TweenService>()`); a tween
// made before the first frame adds it too. Game code does not call it otherwise:
// `Tweens` makes tweens and `Tween` handles control them.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/scene/Service.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenCore.h"

namespace engine {

class World;

class TweenService : public Service {
  public:
    TweenService();
    ~TweenService() override;

    // The live world's service, or null when there is none yet.
    static TweenService* Instance();
    // The live world's service; added to it when missing before the first frame, and
    // a logic_error after that (the service list may not grow during a frame).
    static TweenService& Require();

    void OnTweens() override;

    // Tweens alive, sequences and the tweens inside them counted one each.
    size_t ActiveCount() const;
    // Kills every tween whose owner or target is `id`, raising their OnKill.
    void KillAll(ObjectId id, bool complete = false);

    // For the handles and factories.
    TweenCore* Resolve(const Tween& handle);
    Tween Add(std::unique_ptr<TweenCore> core);
    Tween HandleOf(const TweenCore& core) const { return Tween(core.slot, core.generation); }
    // Marks a tween dead (its handle stops working at once) and frees it later.
    void Kill(TweenCore& core, bool raiseOnKill);
    // Back to the start and paused, raising nothing (for TweenAnimation::Restart).
    void RewindSilently(const Tween& handle);
    uint64_t NextSeed();
    // Called when a tween is made or set playing: during the tween phase, it waits for the next one.
    void Hold(TweenCore& core) const {
        if (ticking_ > 0) core.heldPass = pass_;
    }

  private:
    struct Slot {
        std::unique_ptr<TweenCore> core;
        uint32_t generation = 1;
    };
    void Sweep();

    std::vector<Slot> slots_;  // slot 0 is never handed out
    std::vector<uint32_t> free_;
    std::vector<TweenCore*> active_;  // tweens not inside a sequence, in creation order
    std::vector<std::unique_ptr<TweenCore>> graveyard_;
    int ticking_ = 0;
    uint64_t pass_ = 0;  // counts tween phases
    size_t live_ = 0;
};

}  // namespace engine
