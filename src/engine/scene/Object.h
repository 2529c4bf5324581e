#pragma once
// The base of everything that lives in a scene: game objects and their components.
// Each object holds a slot in a process-wide table whose generation changes when the
// object goes, which is what lets a `Ref<T>` tell that its target is gone.
#include <cstdint>
#include <string>

namespace engine {

struct ObjectId {
    uint32_t index = 0;
    uint32_t generation = 0;  // 0 never names a live object
    bool operator==(const ObjectId&) const = default;
};

class Object {
  public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectId Id() const { return id_; }
    // True until the object is destroyed (a pending destruction still counts as alive).
    static bool IsAlive(ObjectId id);
    // The object behind a live id, or null.
    static Object* Lookup(ObjectId id);
    // Live objects in the process, for leak checks.
    static size_t LiveCount();

  private:
    ObjectId id_;
};

}  // namespace engine
