#pragma once

#include <string>

namespace Engine {

// Facts about the device, as the login and the crash reports describe it. Each comes from a "device.*"
// setting so that a test or a build can pose as a given phone; where the setting is missing, the value
// is taken from this machine or is a neutral stand-in. Memory sizes are in megabytes. Safe on any thread.
class DeviceInfo {
public:
    static std::string Model();               // "device.model"
    static std::string OperatingSystem();     // "device.operating_system", else the kernel's name and release
    static std::string UniqueIdentifier();    // "device.unique_identifier"
    static std::string GraphicsDeviceName();  // "device.graphics_device_name"
    static std::string GraphicsDeviceVendor();  // "device.graphics_device_vendor"
    static int GraphicsDeviceId();              // "device.graphics_device_id"
    static int GraphicsDeviceVendorId();        // "device.graphics_device_vendor_id"
    static int GraphicsMemorySize();            // "device.graphics_memory_size"
    static std::string ProcessorType();         // "device.processor_type", else the machine's architecture
    static int ProcessorCount();                // "device.processor_count", else the hardware threads
    static int SystemMemorySize();              // "device.system_memory_size", else the installed memory
    static int SupportedRenderTargetCount();    // "device.supported_render_target_count", else 1
    static int SupportsStencil();               // "device.supports_stencil" (stencil bits), else 0
    // A feature of the device such as "3d_textures", "gyroscope" or "vibration": the setting
    // "device.supports_<feature>", else not supported.
    static bool Supports(const std::string& feature);
};

}  // namespace Engine
