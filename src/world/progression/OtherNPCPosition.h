#pragma once
// Every staff slot other than a room attendant's (receptionist, toilet suppliers, the
// car-park booth and the ice-cream counter). Their staff need no start call: once hired
// they act by themselves.
#include "world/progression/NpcPosition.h"

class OtherNPCPosition : public NpcPosition {};
