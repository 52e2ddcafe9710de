/*
 * Answers each question from a "device.*" setting and otherwise from the kernel, the C library or
 * a fixed fallback. Nothing is cached here: a call looks its setting up anew, and the helpers ask
 * the system again whenever they are used.
 */
#include "engine/device/DeviceInfo.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <thread>

#include "engine/core/Settings.h"

namespace Engine {
namespace {

struct KernelFacts {
    std::string system;
    std::string machine;
};

// Joins the kernel's name and release with a space, as in "Linux 6.1.0", and keeps the
// architecture apart. If uname fails, fixed texts stand in, so neither field is left empty.
KernelFacts kernelFacts() {
    utsname names{};
    if (uname(&names) != 0) {
        return {"Linux", "unknown"};
    }
    return {std::string(names.sysname) + " " + names.release, names.machine};
}

int installedMemoryMegabytes() {
    long pages = sysconf(_SC_PHYS_PAGES);
    long pageSize = sysconf(_SC_PAGESIZE);
    // sysconf gives -1 for a value it cannot tell; the size is then reported as 0.
    if (pages <= 0 || pageSize <= 0) {
        return 0;
    }
    constexpr int64_t kMegabyte = int64_t{1024} * 1024;
    // Widened before multiplying, since a 32-bit long would overflow: 2097152 pages of 4096 bytes
    // make 8192 megabytes.
    int64_t megabytes = static_cast<int64_t>(pages) * pageSize / kMegabyte;
    return static_cast<int>(std::min<int64_t>(megabytes, INT32_MAX));
}

}  // namespace

std::string DeviceInfo::Model() {
    return Settings::GetOr("device.model", "PC");
}

std::string DeviceInfo::OperatingSystem() {
    // Looked up with Find so that the kernel is asked only when the setting is missing.
    if (auto configured = Settings::Find("device.operating_system")) {
        return *configured;
    }
    return kernelFacts().system;
}

std::string DeviceInfo::UniqueIdentifier() {
    return Settings::GetOr("device.unique_identifier", std::string(40, '0'));
}

std::string DeviceInfo::GraphicsDeviceName() {
    return Settings::GetOr("device.graphics_device_name", "Headless");
}
std::string DeviceInfo::GraphicsDeviceVendor() {
    return Settings::GetOr("device.graphics_device_vendor", "None");
}
int DeviceInfo::GraphicsDeviceId() {
    return Settings::GetInt("device.graphics_device_id", 0);
}
int DeviceInfo::GraphicsDeviceVendorId() {
    return Settings::GetInt("device.graphics_device_vendor_id", 0);
}
int DeviceInfo::GraphicsMemorySize() {
    return Settings::GetInt("device.graphics_memory_size", 0);
}

std::string DeviceInfo::ProcessorType() {
    if (auto configured = Settings::Find("device.processor_type")) {
        return *configured;
    }
    return kernelFacts().machine;
}

int DeviceInfo::ProcessorCount() {
    // hardware_concurrency may return 0 when the count is unknown; the fallback is then one
    // processor.
    int hardware = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    return Settings::GetInt("device.processor_count", hardware);
}

int DeviceInfo::SystemMemorySize() {
    return Settings::GetInt("device.system_memory_size", installedMemoryMegabytes());
}

int DeviceInfo::SupportedRenderTargetCount() {
    return Settings::GetInt("device.supported_render_target_count", 1);
}

int DeviceInfo::SupportsStencil() {
    return Settings::GetInt("device.supports_stencil", 0);
}

bool DeviceInfo::Supports(const std::string& feature) {
    return Settings::GetBool("device.supports_" + feature, false);
}

}  // namespace Engine
