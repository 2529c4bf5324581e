/*
 * Runs a game world: each frame it advances time, ticks components and services in a fixed order
 * of phases, and destroys queued objects near the end. Objects are owned by a parent, a scene or
 * the detached list, and move between them only through TakeOwnership and GiveOwnership;
 * RefreshActivation then turns the new state into Awake, OnEnable and OnDisable calls. Components
 * reach the tick lists only after their Start has run. Since callbacks may destroy anything, work
 * that outlasts a callback is mostly tracked by object id and looked up again before use.
 */
#include "engine/scene/World.h"

#include <algorithm>

#include "engine/base/Guard.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

World* current = nullptr;

// A function-local static is built on first use, so hooks can be added from static initializers in
// other source files whatever their order. Hooks are kept across worlds and run when each world is
// created and when it is destroyed.
std::vector<std::function<void()>>& ResetHooks() {
    static std::vector<std::function<void()>> hooks;
    return hooks;
}

void RunResetHooks() {
    for (auto& hook : ResetHooks()) SafeCall("Reset hook", hook);
}

constexpr int kMaxPhysicsStepsPerFrame = 8;

}  // namespace

// Components sort by execution order, then creation.
static bool ComponentBefore(int orderA, uint64_t seqA, int orderB, uint64_t seqB) {
    // Order -10 with sequence 9 comes before order 0 with sequence 5; with equal orders, sequence
    // 5 comes before 9. Sequences are unique, so the order is total.
    return orderA != orderB ? orderA < orderB : seqA < seqB;
}

// The two generators are separate, so numbers taken from drawRandom_ do not shift the sequence of
// random_.
World::World(WorldOptions options)
    : clock_(options.clock ? std::move(options.clock) : std::make_unique<SystemWallClock>()),
      random_(options.seed),
      drawRandom_(options.seed * 7919 + 17) {
    if (current) log::Error("A second world was created while one is live");
    current = this;
    Time::Install(&time_);
    RunResetHooks();
}

// Objects go first, while the services, timers and routines their callbacks may use still exist.
// Time is uninstalled only after the last reset hook has run.
World::~World() {
    scenes_.DestroyAll();
    while (!detached_.empty()) DestroyImmediate(detached_.back().get());
    destroyQueue_.clear();
    routines_.clear();
    timers_.Clear();
    // Newest first; a service going away may still look up the older ones.
    while (!services_.empty()) {
        // The cache is emptied before each removal so that it cannot keep handing out a service
        // that is gone.
        serviceCache_.clear();
        services_.pop_back();
    }
    serviceCache_.clear();
    RunResetHooks();
    Time::Install(nullptr);
    current = nullptr;
}

World* World::Current() {
    return current;
}

void World::AddResetHook(std::function<void()> reset) {
    ResetHooks().push_back(std::move(reset));
}

// The counter is shared by all worlds, so a given world may see ids with gaps; Query therefore
// allows empty slots.
uint32_t World::NextQueryId() {
    static uint32_t next = 0;
    return next++;
}

// ---------------------------------------------------------------- frame

template <typename F>
void World::ForEachService(F&& call) {
    // By index: a service may be added while the loop runs (it is first called next phase).
    for (size_t i = 0; i < services_.size(); ++i) call(*services_[i]);
}

// The order of phases is a contract for components and services: starts, physics steps, Update,
// timers, routines, tweens, animation, LateUpdate, cameras, destruction, drawing. Moving one
// changes what the later ones see in the same frame.
void World::Frame(double realSeconds) {
    Time::Install(&time_);
    // A negative interval counts as zero, and a long stall is cut to maximumDeltaTime. With dt
    // 0.02 and timeScale 0.5, time advances by 0.01 and unscaledTime by 0.02.
    const float dt =
        static_cast<float>(std::clamp(realSeconds, 0.0, static_cast<double>(time_.maximumDeltaTime)));
    ++time_.frameCount;
    time_.unscaledDeltaTime = dt;
    time_.unscaledTime += dt;
    time_.deltaTime = dt * time_.timeScale;
    time_.time += time_.deltaTime;

    ForEachService([&](Service& service) { service.OnInput(); });
    scenes_.Process();
    // Runs before the ticks, so a component started here gets its first Update in this same frame.
    RunStarts();

    // Physics advances in whole steps and carries the remainder over: with a step of 0.02 and a
    // deltaTime of 0.05, two steps run and 0.01 waits for the next frame. A timeScale of zero
    // skips physics, while Update still runs with a deltaTime of zero.
    if (time_.fixedDeltaTime > 0 && time_.timeScale > 0) {
        fixedAccumulator_ += time_.deltaTime;
        int steps = 0;
        while (fixedAccumulator_ >= time_.fixedDeltaTime && steps < kMaxPhysicsStepsPerFrame) {
            time_.inFixedStep = true;
            time_.fixedTime += time_.fixedDeltaTime;
            Tick(TickList::Fixed);
            ForEachService([&](Service& service) { service.OnPhysicsStep(time_.fixedDeltaTime); });
            time_.inFixedStep = false;
            fixedAccumulator_ -= time_.fixedDeltaTime;
            ++steps;
        }
        if (steps == kMaxPhysicsStepsPerFrame) fixedAccumulator_ = 0;  // a long frame: drop the backlog
    }

    Tick(TickList::Update);
    ForEachService([&](Service& service) { service.OnUpdate(); });
    // Comes before RunDestroys, so an object whose delayed Destroy fires here is gone by the end
    // of this frame.
    timers_.Run(time_.time, time_.unscaledTime, time_.frameCount);
    RunRoutines();
    ForEachService([&](Service& service) { service.OnTweens(); });
    ForEachService([&](Service& service) { service.OnAnimate(); });
    Tick(TickList::Late);
    ForEachService([&](Service& service) { service.OnLateUpdate(); });
    ForEachService([&](Service& service) { service.OnCameras(); });
    // Objects destroyed during the frame leave here, before OnEndOfFrame and OnDraw, so neither
    // phase meets them.
    RunDestroys();
    scenes_.ProcessUnloads();
    ForEachService([&](Service& service) { service.OnEndOfFrame(); });
    ForEachService([&](Service& service) { service.OnDraw(); });
}

// ---------------------------------------------------------------- objects

GameObject* World::CreateGameObject(std::string name, Transform* parent, Scene* scene) {
    auto object = std::make_unique<GameObject>(std::move(name), nullptr);
    GameObject* raw = object.get();
    // A parent decides the scene, so the scene argument counts only for roots and falls back to
    // the active scene.
    GiveOwnership(std::move(object), parent, parent ? nullptr : (scene ? scene : scenes_.ActiveScene()));
    RefreshActivation({raw});
    return raw;
}

GameObject* World::Instantiate(const Blueprint& blueprint, Transform* parent, Scene* scene) {
    auto object = std::make_unique<GameObject>(blueprint.name, nullptr);
    GameObject* root = object.get();
    // The half-built object is held in the detached list while the builder runs, so it has an
    // owner but belongs to no scene or parent yet.
    detached_.push_back(std::move(object));
    if (blueprint.build) SafeCall("Building " + blueprint.name, [&] { blueprint.build(*root); });
    std::unique_ptr<GameObject> built = TakeOwnership(*root);
    GiveOwnership(std::move(built), parent, parent ? nullptr : (scene ? scene : scenes_.ActiveScene()));
    root->transform().MarkDirty();
    // Activation comes after the object is in place, so the callbacks it triggers see the final
    // parent and scene.
    RefreshActivation({root});
    return root;
}

GameObject* World::Instantiate(const Blueprint& blueprint, const Vec3& position, const Quat& rotation,
                               Transform* parent) {
    auto object = std::make_unique<GameObject>(blueprint.name, nullptr);
    GameObject* root = object.get();
    detached_.push_back(std::move(object));
    if (blueprint.build) SafeCall("Building " + blueprint.name, [&] { blueprint.build(*root); });
    std::unique_ptr<GameObject> built = TakeOwnership(*root);
    GiveOwnership(std::move(built), parent, parent ? nullptr : scenes_.ActiveScene());
    // The world pose can be set only once the parent is known, and must be set before activation
    // so that Awake and OnEnable already see it.
    root->transform().SetPositionAndRotation(position, rotation);
    RefreshActivation({root});
    return root;
}

// Removes the object from whichever list owns it and hands it to the caller; letting the result go
// out of scope destroys the object. Returns null if no list holds it. A child is also unlinked
// from its parent's transform, so ownership and hierarchy stay in step.
std::unique_ptr<GameObject> World::TakeOwnership(GameObject& object) {
    std::unique_ptr<GameObject> taken;
    // From the back: the newest objects and the last of a teardown are found at once.
    auto take = [&](std::vector<std::unique_ptr<GameObject>>& list) {
        auto it =
            std::find_if(list.rbegin(), list.rend(), [&](const auto& item) { return item.get() == &object; });
        if (it == list.rend()) return false;
        taken = std::move(*it);
        // A reverse iterator's base points one past its element, so it is advanced first. For the
        // last of three items, std::next(it).base() is index 2, the item itself.
        list.erase(std::next(it).base());
        return true;
    };
    if (Transform* parent = object.transform_.parent()) {
        take(parent->gameObject().ownedChildren_);
        object.transform_.DetachFromParent();
    } else if (!(object.scene_ && take(object.scene_->roots_))) {
        take(detached_);
    }
    return taken;
}

// Attaches the object as the last child of the parent, else as a root of the scene, else to the
// detached list. The scene is passed on to the whole subtree. Activation is left to the caller,
// which must call RefreshActivation once the object is ready.
void World::GiveOwnership(std::unique_ptr<GameObject> object, Transform* parent, Scene* scene) {
    GameObject& raw = *object;
    if (parent) {
        GameObject& owner = parent->gameObject();
        owner.ownedChildren_.push_back(std::move(object));
        parent->children_.push_back(&raw.transform_);
        raw.transform_.parent_ = parent;
        raw.SetSceneRecursive(owner.scene_);
    } else if (scene) {
        scene->roots_.push_back(std::move(object));
        raw.SetSceneRecursive(scene);
    } else {
        detached_.push_back(std::move(object));
        raw.SetSceneRecursive(nullptr);
    }
    // The same local values give another world pose under a new parent.
    raw.transform_.MarkDirty();
}

void World::DontDestroyOnLoad(GameObject& object) {
    if (object.transform().parent()) {
        log::Warn("DontDestroyOnLoad only works for root objects: {}", object.name());
        return;
    }
    std::unique_ptr<GameObject> taken = TakeOwnership(object);
    if (taken) GiveOwnership(std::move(taken), nullptr, &scenes_.Persistent());
    RefreshActivation({&object});
}

GameObject* World::FindFirstActive(const std::function<bool(const GameObject&)>& matches) {
    // Depth first, an object before its children. An inactive object ends the search of its
    // branch, since nothing below it can be active. Loaded scenes are searched before the
    // persistent one; detached objects are not searched.
    std::function<GameObject*(GameObject&)> walk = [&](GameObject& object) -> GameObject* {
        if (!object.activeInHierarchy()) return nullptr;
        if (matches(object)) return &object;
        for (Transform* child : object.transform().children())
            if (GameObject* found = walk(child->gameObject())) return found;
        return nullptr;
    };
    std::vector<Scene*> scenes = scenes_.LoadedScenes();
    scenes.push_back(&scenes_.Persistent());
    for (Scene* scene : scenes)
        for (GameObject* root : scene->GetRootGameObjects())
            if (GameObject* found = walk(*root)) return found;
    return nullptr;
}

GameObject* World::FindWithTag(std::string_view tag) {
    return FindFirstActive([tag](const GameObject& object) { return object.CompareTag(tag); });
}

GameObject* World::Find(std::string_view name) {
    return FindFirstActive([name](const GameObject& object) { return object.name() == name; });
}

// ---------------------------------------------------------------- activation

void World::RefreshActivation(const std::vector<GameObject*>& roots) {
    // Works in two passes: first the activity flags of the whole subtree are updated, then the
    // callbacks run. The first callback thus sees a consistent hierarchy, and only objects whose
    // state really changed get any.
    std::vector<GameObject*> turnedOn, turnedOff;
    std::function<void(GameObject&, bool)> walk = [&](GameObject& object, bool parentActive) {
        // An object queued for destruction counts as inactive, and so does everything below it.
        const bool now = object.activeSelf_ && parentActive && !object.destroying_;
        if (now != object.activeInHierarchy_) {
            object.activeInHierarchy_ = now;
            (now ? turnedOn : turnedOff).push_back(&object);
        }
        for (Transform* child : object.transform_.children()) walk(child->gameObject(), now);
    };
    for (GameObject* root : roots) walk(*root, root->ParentActive());

    // Everything switched off gets its OnDisable before anything switched on is woken.
    for (GameObject* object : turnedOff) {
        for (auto& component : object->components_) {
            Component& c = *component;
            if (c.enabledCalled_) {
                c.enabledCalled_ = false;
                SafeCall("OnDisable", [&] { c.OnDisable(); });
            }
            // Routines stop for every component of a deactivated object, including components that
            // were disabled.
            c.StopAllRoutines();
        }
    }
    std::vector<Component*> components;
    for (GameObject* object : turnedOn)
        for (auto& component : object->components_) components.push_back(component.get());
    if (!components.empty()) WakeAndEnable(components);
}

// Wakes all components before enabling the first one, so an OnEnable can rely on the Awake of
// every other live component in the batch. Disabled components are awakened too, but not enabled.
void World::WakeAndEnable(std::vector<Component*>& components) {
    std::stable_sort(components.begin(), components.end(), [](const Component* a, const Component* b) {
        return ComponentBefore(a->order_, a->sequence_, b->order_, b->sequence_);
    });
    // Any callback may destroy components later in the list, so ids are kept and each one is
    // looked up again just before its turn. Components whose object has become inactive meanwhile
    // are skipped.
    std::vector<ObjectId> ids;
    ids.reserve(components.size());
    for (Component* c : components) ids.push_back(c->Id());
    auto live = [&](size_t i) -> Component* {
        auto* c = static_cast<Component*>(Object::Lookup(ids[i]));
        return c && !c->destroying_ && c->owner_->activeInHierarchy_ ? c : nullptr;
    };
    for (size_t i = 0; i < ids.size(); ++i) {
        Component* c = live(i);
        if (!c || c->awakened_) continue;
        // Set before the call, so a nested activation from inside Awake cannot wake the component
        // twice.
        c->awakened_ = true;
        SafeCall("Awake", [&] { c->Awake(); });
    }
    for (size_t i = 0; i < ids.size(); ++i) {
        Component* c = live(i);
        if (!c || !c->enabled_ || c->enabledCalled_) continue;
        c->enabledCalled_ = true;
        SafeCall("OnEnable", [&] { c->OnEnable(); });
        // OnEnable may have destroyed its own component, so the pointer is used only if the id is
        // still alive.
        if (Object::IsAlive(ids[i])) QueueStart(*c);
    }
}

void World::QueueStart(Component& component) {
    // Start runs once in a component's life, and a component waits in the queue only once however
    // often it is enabled.
    if (component.started_ || component.startQueued_) return;
    component.startQueued_ = true;
    startQueue_.push_back(component.Id());
}

void World::RunStarts() {
    // The queue is taken out first: components queued by a Start callback land in the emptied
    // member and start on the next call, not in this loop.
    std::vector<ObjectId> queue = std::move(startQueue_);
    startQueue_.clear();
    for (ObjectId id : queue) {
        auto* c = static_cast<Component*>(Object::Lookup(id));
        if (!c) continue;
        c->startQueued_ = false;
        // A component disabled before its turn is dropped here without being marked started.
        // Enabling it again queues it anew.
        if (c->started_ || c->destroying_ || !c->isActiveAndEnabled()) continue;
        c->started_ = true;
        SafeCall("Start", [&] { c->Start(); });
        if (!Object::IsAlive(id) || c->destroying_) continue;
        // The order must match the TickList values, by which Tick indexes ticks_.
        const uint8_t bits[3] = {Component::kTickUpdate, Component::kTickFixed, Component::kTickLate};
        for (int list = 0; list < 3; ++list) {
            if (!(c->ticks_ & bits[list])) continue;
            auto& ticks = ticks_[list];
            auto at =
                std::upper_bound(ticks.begin(), ticks.end(), c, [](const Component* a, const Component* b) {
                    if (!b) return true;
                    return ComponentBefore(a->order_, a->sequence_, b->order_, b->sequence_);
                });
            // Inserting at the sorted place keeps execution order without sorting the list every
            // frame.
            ticks.insert(at, c);
        }
    }
}

void World::Tick(TickList which) {
    const int list = static_cast<int>(which);
    const uint8_t bit = which == TickList::Update  ? Component::kTickUpdate
                        : which == TickList::Fixed ? Component::kTickFixed
                                                   : Component::kTickLate;
    auto& ticks = ticks_[list];
    ticking_ = true;
    // Callbacks may destroy components while this loop runs; Unregister then writes null into the
    // list instead of erasing, so indexes stay valid.
    for (size_t i = 0; i < ticks.size(); ++i) {
        Component* c = ticks[i];
        // A disabled or inactive component is skipped but keeps its place, so it resumes ticking
        // when enabled again without a second Start.
        if (!c || !(c->ticks_ & bit) || !c->enabled_ || c->destroying_ || !c->owner_->activeInHierarchy_)
            continue;
        switch (which) {
            case TickList::Update:
                SafeCall("Update", [&] { c->Update(); });
                break;
            case TickList::Fixed:
                SafeCall("FixedUpdate", [&] { c->FixedUpdate(); });
                break;
            case TickList::Late:
                SafeCall("LateUpdate", [&] { c->LateUpdate(); });
                break;
        }
    }
    ticking_ = false;
    // Entries nulled by Unregister and those that no longer want this tick are removed only now,
    // when no index points into the list.
    std::erase_if(ticks, [bit](const Component* c) { return !c || !(c->ticks_ & bit); });
}

// ---------------------------------------------------------------- type registry

bool World::Visible(const Component& component, bool includeInactive) {
    if (component.destroying_) return false;
    return includeInactive || component.owner_->activeInHierarchy_;
}

World::TypeQuery& World::Query(uint32_t id, bool (*matches)(Component*)) {
    // Ids come from a counter common to all worlds, so slots in between may stay empty until their
    // query is first used.
    if (id >= queries_.size()) queries_.resize(id + 1);
    if (!queries_[id]) {
        queries_[id] = std::make_unique<TypeQuery>();
        queries_[id]->matches = matches;
        // Filled in the order of all_, which is ascending by sequence. Register only appends
        // higher sequences, so the items stay sorted and Unregister can use binary search.
        for (const Registered& entry : all_)
            if (entry.component && matches(entry.component)) queries_[id]->items.push_back(entry.component);
        createdQueries_.push_back(id);
    }
    return *queries_[id];
}

// Must run on a fully constructed component: inside a base constructor, typeid would give the base
// type and the component would match the wrong queries.
void World::Register(Component& component) {
    component.sequence_ = nextSequence_++;
    component.typeInfo_ = &typeid(component);
    component.registered_ = true;
    all_.push_back({component.sequence_, &component});
    for (uint32_t query : MatchesOf(component).queries) queries_[query]->items.push_back(&component);
}

World::TypeMatches& World::MatchesOf(Component& component) {
    // Queries made since this type was last seen are tested now; all components of one
    // dynamic type match the same queries.
    TypeMatches& matches = matchesByType_[std::type_index(*component.typeInfo_)];
    // Each type remembers how many queries it has been tested against. If it stopped at 3 and
    // there are now 5, only the entries at index 3 and 4 are tested.
    for (; matches.checked < createdQueries_.size(); ++matches.checked) {
        const uint32_t query = createdQueries_[matches.checked];
        if (queries_[query]->matches(&component)) matches.queries.push_back(query);
    }
    return matches;
}

void World::Unregister(Component& component) {
    if (!component.registered_) return;
    component.registered_ = false;
    const uint64_t sequence = component.sequence_;
    auto bySequence = [](const Registered& entry, uint64_t value) { return entry.sequence < value; };
    auto it = std::lower_bound(all_.begin(), all_.end(), sequence, bySequence);
    if (it != all_.end() && it->sequence == sequence) {
        // The entry keeps its sequence, so the list stays sorted for the binary search even with
        // holes in it.
        it->component = nullptr;
        // Compacting waits for more than 64 holes that also make up over half the list, which
        // spreads its cost over many removals. With 200 entries the 101st hole triggers it, with
        // 100 entries the 65th.
        if (++allNulls_ > 64 && allNulls_ > all_.size() / 2) {
            std::erase_if(all_, [](const Registered& entry) { return !entry.component; });
            allNulls_ = 0;
        }
    }
    // MatchesOf first catches up on queries made since this type was last seen. Such a query took
    // the component from all_ when it was created, and would otherwise keep a dangling pointer.
    for (uint32_t query : MatchesOf(component).queries) {
        auto& items = queries_[query]->items;
        auto at = std::lower_bound(items.begin(), items.end(), sequence,
                                   [](const Component* c, uint64_t value) { return c->sequence_ < value; });
        if (at != items.end() && *at == &component) items.erase(at);
    }
    // Nulled rather than erased, because Tick may be walking one of these lists right now.
    for (auto& ticks : ticks_)
        for (Component*& entry : ticks)
            if (entry == &component) entry = nullptr;
}

// ---------------------------------------------------------------- routines

RoutineHandle World::AddRoutine(Component& owner, Routine routine) {
    ++owner.routineCount_;
    const uint64_t id = nextRoutineId_++;
    // Both id and pointer are stored: the id tells whether the owner still lives, and the pointer
    // is followed only after that check. A null pointer marks an entry as finished.
    routines_.push_back({id, owner.Id(), &owner, std::move(routine)});
    return {id};
}

void World::RemoveRoutine(RoutineHandle handle) {
    for (RoutineEntry& entry : routines_) {
        if (entry.id != handle.id || !entry.component) continue;
        // The owner may be gone already, in which case there is no counter left to lower.
        if (Object::IsAlive(entry.owner)) --entry.component->routineCount_;
        entry.component = nullptr;
        // A routine cannot be destroyed while it runs; the runner drops it when it yields.
        if (entry.id != runningRoutine_) entry.routine = Routine();
        return;
    }
}

void World::StopRoutinesOf(Component& component) {
    for (RoutineEntry& entry : routines_) {
        // The id is compared as well, since a new component can be given the address of one that
        // was destroyed.
        if (entry.component != &component || entry.owner != component.Id()) continue;
        entry.component = nullptr;
        if (entry.id != runningRoutine_) entry.routine = Routine();
    }
    component.routineCount_ = 0;
}

void World::RunRoutines() {
    // The count is fixed up front, so a routine started by another routine takes its first step in
    // the next pass. Entries are not erased during the loop, which keeps the indexes valid.
    const size_t count = routines_.size();
    for (size_t i = 0; i < count; ++i) {
        if (!routines_[i].component) continue;
        if (!Object::IsAlive(routines_[i].owner)) {
            routines_[i].component = nullptr;
            routines_[i].routine = Routine();
            continue;
        }
        const uint64_t id = routines_[i].id;
        // The routine runs from a local variable because its step may add routines and make the
        // vector reallocate, moving the entries under it.
        Routine routine = std::move(routines_[i].routine);
        runningRoutine_ = id;
        bool goesOn = false;
        SafeCall("Routine", [&] { goesOn = routine.Step(); });
        runningRoutine_ = 0;
        RoutineEntry& entry = routines_[i];  // the vector may have grown meanwhile
        // A null component here means the routine was stopped during its own step. It is then not
        // put back, its counter has already been settled, and the local copy ends with this
        // iteration.
        if (goesOn && entry.component) {
            entry.routine = std::move(routine);
        } else if (entry.component) {
            if (Object::IsAlive(entry.owner)) --entry.component->routineCount_;
            entry.component = nullptr;
        }
    }
    std::erase_if(routines_, [](const RoutineEntry& entry) { return !entry.component; });
}

// ---------------------------------------------------------------- destruction

void World::Destroy(Object* object) {
    if (!object) return;
    // A game object is marked at once, so a second Destroy call is ignored. It is not deactivated
    // here; the callbacks and the removal wait for RunDestroys.
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        if (go->destroying_) return;
        go->destroying_ = true;
    }
    destroyQueue_.push_back(object->Id());
}

void World::Destroy(Object* object, float delaySeconds) {
    if (!object) return;
    // The timer captures the id and not the pointer, since the object may be destroyed by other
    // means before the delay ends.
    const ObjectId id = object->Id();
    timers_.Add(id, TimerClock::Scaled, delaySeconds, -1, [this, id] { Destroy(Object::Lookup(id)); });
}

void World::DestroyRealTime(Object* object, float realSeconds) {
    if (!object) return;
    const ObjectId id = object->Id();
    timers_.Add(id, TimerClock::Real, realSeconds, -1, [this, id] { Destroy(Object::Lookup(id)); });
}

void World::DestroyImmediate(Object* object) {
    if (!object) return;
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        DestroyObjectNow(*go);
    } else if (auto* component = dynamic_cast<Component*>(object)) {
        DestroyComponentNow(*component);
    }
}

void World::RunDestroys() {
    // Repeats until the queue stays empty, so objects that an OnDestroy callback passes to Destroy
    // still go in this frame.
    while (!destroyQueue_.empty()) {
        std::vector<ObjectId> queue = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (ObjectId id : queue) DestroyImmediate(Object::Lookup(id));
    }
}

void World::DestroyObjectNow(GameObject& object) {
    // There is no early return for an object already marked destroying_, because Destroy sets that
    // mark when it queues the object.
    const ObjectId id = object.Id();
    object.destroying_ = true;
    // Callbacks can change the component list, so the walk goes over a copy of ids. An object's
    // own components hear OnDisable and OnDestroy before those of its children.
    std::vector<ObjectId> components;
    for (auto& component : object.components_) components.push_back(component->Id());
    for (ObjectId componentId : components) {
        auto* c = static_cast<Component*>(Object::Lookup(componentId));
        if (!c) continue;
        if (c->enabledCalled_) {
            c->enabledCalled_ = false;
            SafeCall("OnDisable", [&] { c->OnDisable(); });
        }
        // A component that never woke gets no OnDestroy, so Awake and OnDestroy stay paired.
        if (c->awakened_) SafeCall("OnDestroy", [&] { c->OnDestroy(); });
        c->StopAllRoutines();
    }
    if (!Object::IsAlive(id)) return;
    // Children that are still here after the callbacks go with their parent.
    std::vector<ObjectId> children;
    for (Transform* child : object.transform_.children()) children.push_back(child->gameObject().Id());
    // A child destroyed or moved to another parent by an earlier callback is left out.
    for (ObjectId childId : children)
        if (auto* child = static_cast<GameObject*>(Object::Lookup(childId));
            child && child->transform_.parent() == &object.transform_)
            DestroyObjectNow(*child);
    // The components stay registered through their callbacks and leave the lists only now, before
    // their memory is released.
    for (auto& component : object.components_) {
        component->destroying_ = true;
        Unregister(*component);
    }
    // Taking ownership removes the object from its list; the object and its components are freed
    // when this pointer goes out of scope.
    std::unique_ptr<GameObject> owned = TakeOwnership(object);
}

void World::DestroyComponentNow(Component& component) {
    if (component.destroying_) return;
    const ObjectId id = component.Id();
    // Marked before the callbacks, so destroying the component again from its own OnDisable or
    // OnDestroy returns at once.
    component.destroying_ = true;
    if (component.enabledCalled_) {
        component.enabledCalled_ = false;
        SafeCall("OnDisable", [&] { component.OnDisable(); });
    }
    if (component.awakened_) SafeCall("OnDestroy", [&] { component.OnDestroy(); });
    if (!Object::IsAlive(id)) return;
    component.StopAllRoutines();
    Unregister(component);
    auto& list = component.owner_->components_;
    auto it =
        std::find_if(list.begin(), list.end(), [&](const auto& item) { return item.get() == &component; });
    if (it != list.end()) {
        // Moved out first, so the component's destructor runs after the erase has finished and
        // meets a consistent list.
        std::unique_ptr<Component> owned = std::move(*it);
        list.erase(it);
    }
}

}  // namespace engine
