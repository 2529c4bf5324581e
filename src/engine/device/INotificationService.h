#pragma once
// Local notifications: channels to post on, notifications scheduled for a moment of the
// wall clock, and cancelling every notification of the app.
#include <optional>
#include <string>

namespace engine {

struct Notification {
    std::string title;
    std::string text;
    double fireTime = 0;  // local seconds since 1970 of the wall clock (see WallClock)
    std::string channel;
    std::string smallIcon;
    std::string largeIcon;
    std::optional<int> badge;
};

class INotificationService {
  public:
    virtual ~INotificationService() = default;
    // Registering a channel again updates its name and description.
    virtual void CreateChannel(const std::string& id, const std::string& name,
                               const std::string& description) = 0;
    // The notification's id; 0 when refused, as for a channel that was never created.
    virtual int Schedule(const Notification& notification) = 0;
    // Cancels the scheduled ones and clears those on display.
    virtual void CancelAll() = 0;
};

}  // namespace engine
