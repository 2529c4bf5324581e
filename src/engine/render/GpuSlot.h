#pragma once
// Where a mesh or texture keeps track of its copy on the GPU: which graphics device made
// it, the device's handle for it and the version of the data it holds. A copied mesh or
// texture starts with an empty slot, so two never share one GPU object; a slot that goes
// away hands its handle back to its device, which frees it at the start of its next frame.
#include <cstdint>
#include <vector>

namespace engine {

class GpuSlot {
  public:
    enum class Kind : uint8_t { Mesh, Texture };

    GpuSlot() = default;
    GpuSlot(const GpuSlot&) {}
    GpuSlot& operator=(const GpuSlot& other);
    GpuSlot(GpuSlot&& other) noexcept;
    GpuSlot& operator=(GpuSlot&& other) noexcept;
    ~GpuSlot() { Release(); }

    // The handle when it was made by `device`, else 0 (never uploaded there, or the
    // device that made it is gone).
    uint32_t HandleOn(uint32_t device) const { return device == device_ ? handle_ : 0; }
    uint64_t version() const { return version_; }
    void Set(uint32_t device, Kind kind, uint32_t handle, uint64_t version);
    void SetVersion(uint64_t version) { version_ = version; }
    // Hands the handle back to its device, if that device still exists.
    void Release();

    struct Returned {
        Kind kind;
        uint32_t handle;
    };
    // For graphics devices: mark one as live or gone, and take what was handed back to it.
    static void SetDeviceLive(uint32_t device, bool live);
    static std::vector<Returned> TakeReturned(uint32_t device);

  private:
    uint32_t device_ = 0;
    uint32_t handle_ = 0;
    uint64_t version_ = 0;
    Kind kind_ = Kind::Mesh;
};

}  // namespace engine
