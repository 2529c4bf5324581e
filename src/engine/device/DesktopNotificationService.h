#pragma once
// The desktop's local notifications: nothing pops up; channels, schedules and cancels are
// kept in a list of pending notifications and written as JSON lines to a size-capped file
// of the data folder (notifications.jsonl), so that a tester can read what a phone would
// have shown and when.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/device/INotificationService.h"
#include "engine/device/JsonLinesFile.h"

namespace engine {

class DesktopNotificationService : public INotificationService {
  public:
    struct Channel {
        std::string name;
        std::string description;
    };
    struct Pending {
        int id;
        Notification notification;
    };

    DesktopNotificationService(std::shared_ptr<JsonLinesFile> file, std::function<double()> localNow);

    void CreateChannel(const std::string& id, const std::string& name,
                       const std::string& description) override;
    int Schedule(const Notification& notification) override;
    void CancelAll() override;

    const std::vector<Pending>& pending() const { return pending_; }
    const std::map<std::string, Channel>& channels() const { return channels_; }

  private:
    std::shared_ptr<JsonLinesFile> file_;
    std::function<double()> localNow_;
    std::map<std::string, Channel> channels_;
    std::vector<Pending> pending_;
    int nextId_ = 1;
};

}  // namespace engine
