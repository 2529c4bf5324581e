/*
 * Passes trigger events on to startLoader and stopLoader; an unset handler is skipped.
 */
#include "world/rooms/ObjectiveLoaderPosition.h"

void ObjectiveLoaderPosition::OnTriggerEnter(engine::Collider& other) {
    if (startLoader) startLoader(other);
}

void ObjectiveLoaderPosition::OnTriggerExit(engine::Collider& other) {
    if (stopLoader) stopLoader(other);
}
