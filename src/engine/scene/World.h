#pragma once
// The running game: scenes and their objects, the clocks, the random sources, the
// timers and routines, the services, and the frame loop that drives them all. There is
// one world at a time, reached with World::Current(); destroying it resets every piece
// of process-wide state, so a test can start the game twice in one process.
//
// A frame: input; scene loads; starts; physics steps (FixedUpdate, simulate, contacts);
// Update; timed calls and routines; tweens; animators; LateUpdate; cameras; destruction;
// drawing.
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/scene/Blueprint.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Service.h"
#include "engine/time/Clock.h"
#include "engine/time/Random.h"
#include "engine/time/Time.h"
#include "engine/time/Timers.h"

namespace engine {

struct WorldOptions {
    uint64_t seed = 1;
    std::unique_ptr<WallClock> clock;  // the device clock when empty
};

class World {
  public:
    explicit World(WorldOptions options = {});
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The live world; null when none exists.
    static World* Current();

    // Runs one frame of `realSeconds` (clamped to the maximum frame time).
    void Frame(double realSeconds);

    TimeState& time() { return time_; }
    SceneManager& scenes() { return scenes_; }
    TimerService& timers() { return timers_; }
    WallClock& clock() { return *clock_; }
    void SetClock(std::unique_ptr<WallClock> clock) { clock_ = std::move(clock); }
    Random& random() { return random_; }
    // For visual effects only, so that drawing never changes the simulation.
    Random& drawRandom() { return drawRandom_; }

    template <typename T, typename... Args>
    T& AddService(Args&&... args) {
        auto service = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *service;
        services_.push_back(std::move(service));
        serviceCache_.clear();
        return ref;
    }
    template <typename T>
    T* GetService() {
        const std::type_index key(typeid(T));
        if (auto it = serviceCache_.find(key); it != serviceCache_.end()) return static_cast<T*>(it->second);
        for (auto& service : services_)
            if (T* match = dynamic_cast<T*>(service.get())) {
                serviceCache_[key] = match;
                return match;
            }
        return nullptr;
    }

    // A new object under `parent`, or at the root of `scene` (the active scene when null).
    GameObject* CreateGameObject(std::string name, Transform* parent = nullptr, Scene* scene = nullptr);
    // Builds a blueprint and attaches it under `parent` (at the given world pose when
    // `worldPose`), or at the root of `scene`; it wakes when it is active in the hierarchy.
    GameObject* Instantiate(const Blueprint& blueprint, Transform* parent = nullptr, Scene* scene = nullptr);
    GameObject* Instantiate(const Blueprint& blueprint, const Vec3& position, const Quat& rotation,
                            Transform* parent = nullptr);
    // Destruction takes effect at the end of the frame.
    void Destroy(Object* object);
    void Destroy(Object* object, float delaySeconds);  // scaled seconds
    // The same in real time, for things that must go on schedule while the game is slowed.
    void DestroyRealTime(Object* object, float realSeconds);
    // Destroys now; for teardown and tools, never from inside a callback of the object.
    void DestroyImmediate(Object* object);
    void DontDestroyOnLoad(GameObject& object);

    // Components of type T (subclasses and interfaces too), in creation order.
    template <typename T>
    T* FindObjectOfType(bool includeInactive = false) {
        for (Component* component : Query(QueryIdOf<T>(), &Matches<T>).items)
            if (Visible(*component, includeInactive)) return dynamic_cast<T*>(component);
        return nullptr;
    }
    template <typename T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
        std::vector<T*> found;
        for (Component* component : Query(QueryIdOf<T>(), &Matches<T>).items)
            if (Visible(*component, includeInactive)) found.push_back(dynamic_cast<T*>(component));
        return found;
    }
    // First active object with the tag, or null.
    GameObject* FindWithTag(std::string_view tag);
    GameObject* Find(std::string_view name);

    // Process-wide state of the game (buses, static flags, caches) registers a reset here;
    // every reset runs when a world is created and when it is destroyed.
    static void AddResetHook(std::function<void()> reset);

    // Live objects of all loaded scenes, for leak checks and tools.
    size_t LiveGameObjectCount() const { return liveObjects_; }
    size_t RoutineCount() const { return routines_.size(); }

  private:
    friend class GameObject;
    friend class Component;
    friend class SceneManager;

    struct TypeQuery {
        bool (*matches)(Component*) = nullptr;
        std::vector<Component*> items;  // by creation sequence
    };
    struct RoutineEntry {
        uint64_t id;
        ObjectId owner;
        Component* component;  // null once stopped
        Routine routine;
    };
    enum class TickList { Update, Fixed, Late };

    template <typename T>
    static bool Matches(Component* component) {
        return dynamic_cast<T*>(component) != nullptr;
    }
    template <typename T>
    static uint32_t QueryIdOf() {
        static const uint32_t id = NextQueryId();
        return id;
    }
    static uint32_t NextQueryId();
    // Depth first through the loaded scenes, then the persistent one.
    GameObject* FindFirstActive(const std::function<bool(const GameObject&)>& matches);
    static bool Visible(const Component& component, bool includeInactive);
    TypeQuery& Query(uint32_t id, bool (*matches)(Component*));

    void Register(Component& component);
    void Unregister(Component& component);
    // Recomputes the active flags below each root and runs wake, enable and disable.
    void RefreshActivation(const std::vector<GameObject*>& roots);
    void WakeAndEnable(std::vector<Component*>& components);
    void QueueStart(Component& component);
    void RunStarts();
    void Tick(TickList which);
    void RunRoutines();
    template <typename F>
    void ForEachService(F&& call);
    void RunDestroys();
    void DestroyObjectNow(GameObject& object);
    void DestroyComponentNow(Component& component);
    void StopRoutinesOf(Component& component);
    RoutineHandle AddRoutine(Component& owner, Routine routine);
    void RemoveRoutine(RoutineHandle handle);
    std::unique_ptr<GameObject> TakeOwnership(GameObject& object);
    void GiveOwnership(std::unique_ptr<GameObject> object, Transform* parent, Scene* scene);

    TimeState time_;
    std::unique_ptr<WallClock> clock_;
    Random random_;
    Random drawRandom_;
    TimerService timers_;
    SceneManager scenes_;
    std::vector<std::unique_ptr<Service>> services_;
    std::unordered_map<std::type_index, void*> serviceCache_;

    std::vector<std::unique_ptr<GameObject>> detached_;  // blueprints being built
    std::vector<std::unique_ptr<TypeQuery>> queries_;
    std::vector<uint32_t> createdQueries_;
    struct TypeMatches {
        size_t checked = 0;  // entries of createdQueries_ examined
        std::vector<uint32_t> queries;
    };
    std::unordered_map<std::type_index, TypeMatches> matchesByType_;
    TypeMatches& MatchesOf(Component& component);
    struct Registered {
        uint64_t sequence;
        Component* component;  // null once unregistered
    };
    std::vector<Registered> all_;
    size_t allNulls_ = 0;
    uint64_t nextSequence_ = 1;
    uint64_t runningRoutine_ = 0;  // id of the routine being stepped, if any

    std::vector<Component*> ticks_[3];
    std::vector<ObjectId> startQueue_;
    std::vector<ObjectId> destroyQueue_;
    std::vector<RoutineEntry> routines_;
    uint64_t nextRoutineId_ = 1;
    double fixedAccumulator_ = 0;
    size_t liveObjects_ = 0;
    bool ticking_ = false;
};

// Shorthands for the live world.
inline GameObject* CreateGameObject(std::string name, Transform* parent = nullptr) {
    return World::Current()->CreateGameObject(std::move(name), parent);
}
inline GameObject* Instantiate(const Blueprint& blueprint, Transform* parent = nullptr) {
    return World::Current()->Instantiate(blueprint, parent);
}
inline void Destroy(Object* object) {
    World::Current()->Destroy(object);
}
template <typename T>
T* FindObjectOfType(bool includeInactive = false) {
    return World::Current()->FindObjectOfType<T>(includeInactive);
}
template <typename T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    return World::Current()->FindObjectsOfType<T>(includeInactive);
}

}  // namespace engine
