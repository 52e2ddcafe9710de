/*
 * Checks that DeviceInfo answers from the device settings and falls back to facts about the host,
 * or to fixed values, when they are missing. The first test overrides settings one at a time and
 * reads them back through tables that pair a setting with its reader. The second loads an empty
 * settings file and checks the fallbacks.
 */
#include "engine/device/DeviceInfo.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/core/Settings.h"
#include "support/TempDir.h"

namespace {

using Engine::DeviceInfo;
using Engine::Settings;

TEST(DeviceInfoTest, EveryFactFollowsItsSetting) {
    // The readers are plain function pointers, so a new text fact needs just one more row; whole
    // numbers have a table of their own because their readers return int.
    const struct {
        const char* setting;
        std::string value;
        std::string (*read)();
    } texts[] = {
        {"device.model", "Pixel Test", DeviceInfo::Model},
        {"device.operating_system", "Android OS 13 / API-33", DeviceInfo::OperatingSystem},
        {"device.unique_identifier", "abc123", DeviceInfo::UniqueIdentifier},
        {"device.graphics_device_name", "Adreno 730", DeviceInfo::GraphicsDeviceName},
        {"device.graphics_device_vendor", "Qualcomm", DeviceInfo::GraphicsDeviceVendor},
        {"device.processor_type", "ARM64 FP ASIMD AES", DeviceInfo::ProcessorType},
    };
    for (const auto& fact : texts) {
        SCOPED_TRACE(fact.setting);
        Settings::Override(fact.setting, fact.value);
        EXPECT_EQ(fact.read(), fact.value);
    }
    const struct {
        const char* setting;
        int value;
        int (*read)();
    } numbers[] = {
        {"device.graphics_device_id", 1234, DeviceInfo::GraphicsDeviceId},
        {"device.graphics_device_vendor_id", 20803, DeviceInfo::GraphicsDeviceVendorId},
        {"device.graphics_memory_size", 2048, DeviceInfo::GraphicsMemorySize},
        {"device.processor_count", 8, DeviceInfo::ProcessorCount},
        {"device.system_memory_size", 7680, DeviceInfo::SystemMemorySize},
        {"device.supported_render_target_count", 8, DeviceInfo::SupportedRenderTargetCount},
        {"device.supports_stencil", 8, DeviceInfo::SupportsStencil},
    };
    for (const auto& fact : numbers) {
        SCOPED_TRACE(fact.setting);
        // Overrides are given as text, so the number is written out here and parsed again by the
        // reader.
        Settings::Override(fact.setting, std::to_string(fact.value));
        EXPECT_EQ(fact.read(), fact.value);
    }
    Settings::Override("device.supports_gyroscope", "true");
    // The feature name completes the setting's name: "gyroscope" is looked up as
    // device.supports_gyroscope. Nothing sets vibration here, and it reads as false.
    EXPECT_TRUE(DeviceInfo::Supports("gyroscope"));
    EXPECT_FALSE(DeviceInfo::Supports("vibration"));
}

TEST(DeviceInfoTest, MissingSettingsFallBackToThisMachine) {
    TestSupport::TempDir dir;
    // The temporary stream closes at the end of this statement, so the file is complete before it
    // is loaded.
    std::ofstream(dir / "empty.json") << "{}";
    Settings::LoadFile((dir / "empty.json").string());

    EXPECT_FALSE(DeviceInfo::Model().empty());
    // Searching backwards from position 0 can match only at the start, so this is a prefix test;
    // the text is printed if it fails.
    EXPECT_EQ(DeviceInfo::OperatingSystem().rfind("Linux ", 0), 0u) << DeviceInfo::OperatingSystem();
    EXPECT_EQ(DeviceInfo::UniqueIdentifier(), std::string(40, '0'));
    EXPECT_FALSE(DeviceInfo::ProcessorType().empty());
    // Facts about the host differ from machine to machine, so only their bounds are checked; the
    // graphics facts below have exact fallbacks.
    EXPECT_GE(DeviceInfo::ProcessorCount(), 1);
    EXPECT_GT(DeviceInfo::SystemMemorySize(), 0);
    EXPECT_EQ(DeviceInfo::GraphicsMemorySize(), 0);
    EXPECT_EQ(DeviceInfo::SupportedRenderTargetCount(), 1);
    EXPECT_EQ(DeviceInfo::SupportsStencil(), 0);
    EXPECT_FALSE(DeviceInfo::Supports("3d_textures")) << "a headless device draws nothing";
}

}  // namespace
