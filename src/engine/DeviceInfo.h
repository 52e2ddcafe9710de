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
};

}  // namespace Engine
