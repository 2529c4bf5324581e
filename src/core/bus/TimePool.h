#pragma once
// Added by the object pool to a wrapper or pooled object: remembers when the object was
// last returned or taken, and destroys it once it has been idle for `timeOut` seconds.
#include "engine/scene/Component.h"

class TimePool : public engine::Component {
  public:
    double timeDeActive = 0;  // local seconds since 1970 when last returned or taken
    float timeOut = 15;       // seconds of scaled game time
    bool isStartTimeDown = false;

    void Active();
    void DeActive(float timeout);
    // The local date and time now, in seconds since 1970-01-01 00:00:00.
    static double TimeSecondsTotalNow();

  private:
    void CountDown();
};
