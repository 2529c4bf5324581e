#include "core/bus/TimePool.h"

#include "core/bus/ObjectPool.h"
#include "core/bus/SingletonSceneScript.h"
#include "engine/scene/World.h"

double TimePool::TimeSecondsTotalNow() {
    return engine::World::Current()->clock().LocalSeconds();
}

void TimePool::Active() {
    timeDeActive = TimeSecondsTotalNow();
}

void TimePool::DeActive(float timeout) {
    timeDeActive = TimeSecondsTotalNow();
    timeOut = timeout;
    if (isStartTimeDown) return;
    isStartTimeDown = true;
    // A timed call rather than a routine: it must run on while the pooled object is inactive.
    Invoke([this] { CountDown(); }, timeOut);
}

void TimePool::CountDown() {
    if (TimeSecondsTotalNow() - timeDeActive >= timeOut) {
        if (ObjectPool* pool = SingletonSceneScript<ObjectPool>::Instance())
            pool->DestroySceneNodePool(&gameObject());
        return;
    }
    Invoke([this] { CountDown(); }, timeOut);
}
