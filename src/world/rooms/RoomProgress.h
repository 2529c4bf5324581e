#pragma once
// The saved progress of the object a room stands under, read from the save holder's
// records by the object's id: what rooms and their decorators ask for level and broken flag.
#include "core/save/ObjectInformationLocalData.h"

class ObjectInformationController;

// The saved entry; level -1 when there is no object, no record, or no save holder.
ObjectInformationSaveData ProgressOf(const ObjectInformationController* position);
