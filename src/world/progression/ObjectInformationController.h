#pragma once
// A scene object bound by id ("Room_1", "WC_1", "NPC_2") to its progress record. Rooms,
// spots and the desk read the object's saved level and broken flag through it.
#include <string>

#include "core/save/ObjectInformationLocalData.h"
#include "engine/scene/Component.h"

class ObjectInformationController : public engine::Component {
  public:
    std::string id;

    // The saved entry; level -1 when nothing is saved under the id (or no save holder runs).
    ObjectInformationSaveData GetObjectInformation() const;
    int GetLevel() const { return GetObjectInformation().level; }
};
