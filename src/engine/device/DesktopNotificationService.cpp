/*
 * Records notification calls in memory and mirrors each accepted one as a JSON line. A channel
 * must be created before anything is scheduled on it. Scheduled entries stay in the pending list
 * until CancelAll, even after their fire time, since no timer runs here. The file and the clock
 * function are used unchecked, so both must be set.
 */
#include "engine/device/DesktopNotificationService.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/time/Clock.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

std::string IsoTime(double localSeconds) {
    const LocalDateTime t = WallClock::ToDateTime(localSeconds);
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", t.year, t.month, t.day, t.hour, t.minute,
                       t.second);
}

}  // namespace

DesktopNotificationService::DesktopNotificationService(std::shared_ptr<JsonLinesFile> file,
                                                       std::function<double()> localNow)
    : file_(std::move(file)), localNow_(std::move(localNow)) {}

void DesktopNotificationService::CreateChannel(const std::string& id, const std::string& name,
                                               const std::string& description) {
    // Creating a channel again with the same id replaces its name and description, and still
    // writes a line.
    channels_[id] = {name, description};
    // Every inner pair starts with a string, which is why the JSON library builds an object from
    // this list and not an array.
    Json line{{"time", IsoTime(localNow_())},
              {"op", "channel"},
              {"id", id},
              {"name", name},
              {"description", description}};
    file_->Append(line.dump(-1, ' ', false, Json::error_handler_t::replace));
}

int DesktopNotificationService::Schedule(const Notification& notification) {
    if (!channels_.count(notification.channel)) {
        log::Warn("Notification \"{}\" refused: no channel \"{}\" was created", notification.title,
                  notification.channel);
        // Ids count from 1, so 0 can only mean a refusal; nothing is queued or written.
        return 0;
    }
    const int id = nextId_++;
    pending_.push_back({id, notification});
    Json line{{"time", IsoTime(localNow_())},
              {"op", "schedule"},
              {"id", id},
              {"channel", notification.channel},
              {"title", notification.title},
              {"text", notification.text},
              {"fire", IsoTime(notification.fireTime)}};
    // Written only when a badge was given, so a badge of 0 still shows up in the line.
    if (notification.badge) line["badge"] = *notification.badge;
    file_->Append(line.dump(-1, ' ', false, Json::error_handler_t::replace));
    return id;
}

void DesktopNotificationService::CancelAll() {
    // Channels and the id counter are kept: scheduling can go on at once, and an id from before
    // the cancel is not handed out again.
    pending_.clear();
    Json line{{"time", IsoTime(localNow_())}, {"op", "cancel_all"}};
    // This line holds only fixed ASCII text and a formatted time, so it needs no replacement of
    // bad UTF-8.
    file_->Append(line.dump());
}

}  // namespace engine
