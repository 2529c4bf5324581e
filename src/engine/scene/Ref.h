#pragma once
// A handle to a scene object or component that knows when its target is gone. It tests
// false once the target is destroyed, and dereferencing it then throws `DeadReference`,
// which the engine's guarded callbacks turn into a logged error.
#include <stdexcept>
#include <string>
#include <type_traits>

#include "engine/scene/Object.h"

namespace engine {

class DeadReference : public std::runtime_error {
  public:
    explicit DeadReference(const std::string& what) : std::runtime_error(what) {}
};

template <typename T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : ptr_(target), id_(target ? target->Id() : ObjectId{}) {}
    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : ptr_(other.Get()), id_(ptr_ ? other.Id() : ObjectId{}) {}

    // The target, or null when there is none or it has been destroyed.
    T* Get() const { return Object::IsAlive(id_) ? ptr_ : nullptr; }
    explicit operator bool() const { return Object::IsAlive(id_); }
    T* operator->() const { return &Checked(); }
    T& operator*() const { return Checked(); }
    ObjectId Id() const { return id_; }

    // True when both name the same target; a dead ref equals null.
    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    bool operator==(const T* other) const { return Get() == other; }

    void Reset() { *this = Ref(); }

  private:
    T& Checked() const {
        if (!Object::IsAlive(id_))
            throw DeadReference(ptr_ == nullptr && id_.generation == 0
                                    ? "dereferenced an empty Ref"
                                    : "dereferenced a Ref to a destroyed object");
        return *ptr_;
    }

    T* ptr_ = nullptr;
    ObjectId id_{};
};

}  // namespace engine
