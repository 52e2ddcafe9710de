#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "foundation/records/Record.h"

namespace Solvane::GameLib::Login {

enum class OsType : std::int32_t { iOS = 1, Android = 2, PC = 99 };
enum class StoreType : std::int32_t { Apple = 1, Google = 2, KDDI = 3, None = 99 };

// The device's facts, sent to the payment service's authorisation as JSON and to the game server's login
// as its request record, with the account's xuid once the service has given it.
struct LoginReq {
    std::string appVersion;
    std::optional<std::string> urlParam;
    std::string deviceModel;
    OsType osType = OsType::Android;
    std::string osVersion;
    StoreType storeType = StoreType::Google;
    std::int32_t graphicsDeviceId = 0;
    std::int32_t graphicsDeviceVendorId = 0;
    std::int32_t processorCount = 0;
    std::string processorType;
    std::int32_t supportedRenderTargetCount = 0;
    bool supports3DTextures = false;
    bool supportsAccelerometer = false;
    bool supportsComputeShaders = false;
    bool supportsGyroscope = false;
    bool supportsImageEffects = false;
    bool supportsInstancing = false;
    bool supportsLocationService = false;
    bool supportsRenderTextures = false;
    bool supportsRenderToCubemap = false;
    bool supportsShadows = false;
    bool supportsSparseTextures = false;
    std::int32_t supportsStencil = 0;
    bool supportsVibration = false;
    std::optional<std::string> uuid;
    std::int32_t xuid = 0;

    // Filled from the app's version and the device's facts.
    static LoginReq Create();
    static OsType GetOsType() { return OsType::Android; }
    static StoreType GetStoreType() { return StoreType::Google; }

    // One JSON object keyed by member name; enumerations as their numbers.
    std::string ToJson() const;

    SOLVANE_RECORD(LoginReq, appVersion, urlParam, deviceModel, osType, osVersion, storeType,
                   graphicsDeviceId, graphicsDeviceVendorId, processorCount, processorType,
                   supportedRenderTargetCount, supports3DTextures, supportsAccelerometer,
                   supportsComputeShaders, supportsGyroscope, supportsImageEffects, supportsInstancing,
                   supportsLocationService, supportsRenderTextures, supportsRenderToCubemap, supportsShadows,
                   supportsSparseTextures, supportsStencil, supportsVibration, uuid, xuid)
};

}  // namespace Solvane::GameLib::Login
