#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace Engine {

// The 32 layers a scene object can be on: their names, masks made from names, and which layers
// collide with which. Layer 0 is "Default"; the others have no name until the game gives them one.
// Everything is kept in the current session.
class Layers {
public:
    static constexpr int kCount = 32;
    static constexpr int kDefault = 0;
    static constexpr uint32_t kAll = 0xffffffffu;

    static bool IsValid(int layer) { return layer >= 0 && layer < kCount; }
    static constexpr uint32_t Bit(int layer) { return 1u << static_cast<unsigned>(layer); }

    // Names a layer. A number outside 0..31, an empty name or one another layer has is refused with a
    // logged error.
    static bool SetName(int layer, std::string_view name);
    // The layer with this name, or -1.
    static int NameToLayer(std::string_view name);
    // The layer's name; empty for an unnamed layer or a number outside 0..31.
    static std::string LayerToName(int layer);
    // The mask of the named layers; an unknown name adds nothing and is logged.
    static uint32_t GetMask(std::initializer_list<std::string_view> names);

    // Every pair of layers collides until told otherwise; the matrix is symmetric.
    static void SetCollision(int a, int b, bool collide);
    static bool Collide(int a, int b);
    // The layers that `layer` collides with.
    static uint32_t CollisionMask(int layer);
    static std::array<uint32_t, kCount> CollisionMatrix();
    // Goes up with each change of the matrix, so a reader can tell its copy is stale.
    static uint64_t MatrixVersion();
};

}  // namespace Engine
