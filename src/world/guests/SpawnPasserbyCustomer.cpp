#include "world/guests/SpawnPasserbyCustomer.h"

#include "world/guests/Customer.h"

void SpawnPasserbyCustomer::PostCreateNPC(engine::GameObject& guest) {
    if (auto* customer = guest.GetComponent<Customer>()) customer->endPosition = exitPoint;
}
