#pragma once
// The ice-cream stand: every kAssignSeconds (scaled) it sends the first guest of its line,
// once that guest stands at its slot, to the counter's zone, one guest at a time. The
// counter (CustomerLoaderPosition, below the stand) serves the guest and then has the stand
// take the pay: kPrice as bills of kBillValue onto the stand's stack.
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

class Customer;
class CurrencyStackingController;
class NPCLineupController;
class ObjectiveLoaderPosition;

class IceCreamController : public engine::Component {
  public:
    static constexpr float kAssignSeconds = 2;
    static constexpr int kPrice = 20;
    static constexpr int kBillValue = 5;

    engine::Ref<NPCLineupController> lineupController;      // the guest line
    engine::Ref<ObjectiveLoaderPosition> customerPosition;  // the counter's zone
    engine::Ref<Customer> currentCustomer;                  // served, or walking up
    engine::Ref<CurrencyStackingController> currencyStackingController;

    void Start() override;

    void AssignCustomerToTable();
    void PayIceCream();
    // Takes the current guest's pay and forgets the guest.
    void ClearCustomer();
};
