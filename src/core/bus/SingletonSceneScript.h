#pragma once
// The one way a component reaches another that the loaded scenes hold exactly one of
// (the save holder, the configuration holder, the popup manager...). It finds the first
// active component of type T on first use and caches it; it never creates one. While none
// exists every call searches again and logs the type's name followed by " == null".
#include <string>

#include "engine/base/Log.h"
#include "engine/scene/Ref.h"
#include "engine/scene/World.h"

std::string ReadableTypeName(const std::type_info& type);

template <typename T>
class SingletonSceneScript {
  public:
    static T* Instance() {
        if (T* cached = instance.Get(); cached && !cached->gameObject().IsDestroying()) return cached;
        engine::World* world = engine::World::Current();
        instance = world ? world->FindObjectOfType<T>() : nullptr;
        if (!instance) {
            engine::log::Error("{} == null", ReadableTypeName(typeid(T)));
            return nullptr;
        }
        return instance.Get();
    }
    // Like Instance, but silent when there is none.
    static T* TryInstance() {
        if (T* cached = instance.Get(); cached && !cached->gameObject().IsDestroying()) return cached;
        engine::World* world = engine::World::Current();
        instance = world ? world->FindObjectOfType<T>() : nullptr;
        return instance.Get();
    }

  private:
    static inline engine::Ref<T> instance;
};
