/*
 * Shows or hides the whole object through its active flag.
 */
#include "world/progression/ConstructionObject.h"

#include "engine/scene/GameObject.h"

void ConstructionObject::Show(bool shown) {
    gameObject().SetActive(shown);
}
