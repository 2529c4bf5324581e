/*
 * Finds the Customer on its own object before running the base character's Init.
 */
#include "world/guests/CustomerStateController.h"

#include "engine/scene/GameObject.h"
#include "world/guests/Customer.h"

void CustomerStateController::Init(const std::any& data) {
    customer = gameObject().GetComponent<Customer>();
    NPCCharacter::Init(data);
}
