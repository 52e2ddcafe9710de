/*
 * Collects the device's facts into one login record and turns that record into JSON. Create asks
 * the native plugin and DeviceInfo again at each call, and ToJson writes what the record holds at
 * that moment, so fields that a caller adds must be set before it.
 */
#include "network/account/LoginReq.h"

#include "engine/device/DeviceInfo.h"
#include "foundation/data/JsonUtilityEx.h"
#include "platform/nativeutil/NativeUtilPlugin.h"

namespace Solvane::GameLib::Login {

using Engine::DeviceInfo;

// Leaves urlParam and uuid empty and xuid 0; whoever needs them sent fills them in afterwards.
LoginReq LoginReq::Create() {
    LoginReq req;
    // The native plugin's own version name, the same one its bridge reports to the game.
    req.appVersion = Platform::NativeUtilPlugin::Get().getVersionName();
    req.deviceModel = DeviceInfo::Model();
    // A fixed answer, Android, not one detected on the device; the same goes for the store type,
    // Google.
    req.osType = GetOsType();
    req.osVersion = DeviceInfo::OperatingSystem();
    req.storeType = GetStoreType();
    req.graphicsDeviceId = DeviceInfo::GraphicsDeviceId();
    req.graphicsDeviceVendorId = DeviceInfo::GraphicsDeviceVendorId();
    req.processorCount = DeviceInfo::ProcessorCount();
    req.processorType = DeviceInfo::ProcessorType();
    req.supportedRenderTargetCount = DeviceInfo::SupportedRenderTargetCount();
    // Features are asked for by text key, so a misspelt key still compiles.
    req.supports3DTextures = DeviceInfo::Supports("3d_textures");
    req.supportsAccelerometer = DeviceInfo::Supports("accelerometer");
    req.supportsComputeShaders = DeviceInfo::Supports("compute_shaders");
    req.supportsGyroscope = DeviceInfo::Supports("gyroscope");
    req.supportsImageEffects = DeviceInfo::Supports("image_effects");
    req.supportsInstancing = DeviceInfo::Supports("instancing");
    req.supportsLocationService = DeviceInfo::Supports("location_service");
    req.supportsRenderTextures = DeviceInfo::Supports("render_textures");
    req.supportsRenderToCubemap = DeviceInfo::Supports("render_to_cubemap");
    req.supportsShadows = DeviceInfo::Supports("shadows");
    req.supportsSparseTextures = DeviceInfo::Supports("sparse_textures");
    // A number, unlike the flags around it, hence its own query.
    req.supportsStencil = DeviceInfo::SupportsStencil();
    req.supportsVibration = DeviceInfo::Supports("vibration");
    return req;
}

std::string LoginReq::ToJson() const {
    return Brevant::Extensions::JsonUtilityEx::ToJson(*this);
}

}  // namespace Solvane::GameLib::Login
