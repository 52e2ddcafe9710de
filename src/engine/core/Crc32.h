#pragma once

#include <cstdint>
#include <span>

namespace Engine {

// The CRC-32 of zip and PNG (reflected polynomial 0xEDB88320), fed piece by piece.
class Crc32 {
public:
    void Update(std::span<const std::uint8_t> bytes);
    std::uint32_t Value() const { return ~state_; }

    static std::uint32_t Of(std::span<const std::uint8_t> bytes);

private:
    std::uint32_t state_ = 0xFFFFFFFFu;
};

}  // namespace Engine
