/*
 * Tracks GPU handles whose owners are gone until the device that made them can free them. Release
 * only queues a handle, because deleting it needs that device's context, and drops it when the
 * device is no longer live. SetDeviceLive has to mark a device before its handles can be queued,
 * and TakeReturned empties its share of the queue.
 */
#include "engine/render/GpuSlot.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

struct Pending {
    uint32_t device;
    GpuSlot::Returned returned;
};

// Never destroyed, so that meshes and textures held in statics can still go at exit.
std::vector<uint32_t>& LiveDevices() {
    static auto* devices = new std::vector<uint32_t>;
    return *devices;
}
std::vector<Pending>& PendingReturns() {
    static auto* pending = new std::vector<Pending>;
    return *pending;
}

bool IsLive(uint32_t device) {
    const auto& live = LiveDevices();
    return std::find(live.begin(), live.end(), device) != live.end();
}

}  // namespace

GpuSlot& GpuSlot::operator=(const GpuSlot& other) {
    // The target's data is being replaced, so its GPU copy is stale.
    if (this != &other) Release();
    return *this;
}

GpuSlot::GpuSlot(GpuSlot&& other) noexcept
    : device_(std::exchange(other.device_, 0)),
      handle_(std::exchange(other.handle_, 0)),
      version_(std::exchange(other.version_, 0)),
      kind_(other.kind_) {}

GpuSlot& GpuSlot::operator=(GpuSlot&& other) noexcept {
    // Without this check Release would give away the handle that is about to be moved.
    if (this == &other) return *this;
    Release();
    device_ = std::exchange(other.device_, 0);
    handle_ = std::exchange(other.handle_, 0);
    version_ = std::exchange(other.version_, 0);
    kind_ = other.kind_;
    return *this;
}

void GpuSlot::Set(uint32_t device, Kind kind, uint32_t handle, uint64_t version) {
    // Setting the same handle with a new version must not release it, or the device would free an
    // object still in use.
    if (device != device_ || handle != handle_) Release();
    device_ = device;
    kind_ = kind;
    handle_ = handle;
    version_ = version;
}

void GpuSlot::Release() {
    if (handle_ != 0 && IsLive(device_)) PendingReturns().push_back({device_, {kind_, handle_}});
    device_ = 0;
    handle_ = 0;
    version_ = 0;
}

void GpuSlot::SetDeviceLive(uint32_t device, bool live) {
    auto& devices = LiveDevices();
    // Removing first keeps a device from being listed twice when it is marked live again.
    devices.erase(std::remove(devices.begin(), devices.end(), device), devices.end());
    if (live) devices.push_back(device);
    if (!live) (void)TakeReturned(device);
}

std::vector<GpuSlot::Returned> GpuSlot::TakeReturned(uint32_t device) {
    std::vector<Returned> taken;
    auto& pending = PendingReturns();
    // Closes the gaps in place and keeps the order: with entries for devices 1, 2, 1, taking 1
    // moves the entry for 2 to the front and erases the rest.
    auto keep = pending.begin();
    for (auto& entry : pending) {
        if (entry.device == device)
            taken.push_back(entry.returned);
        else
            *keep++ = entry;
    }
    pending.erase(keep, pending.end());
    return taken;
}

}  // namespace engine
