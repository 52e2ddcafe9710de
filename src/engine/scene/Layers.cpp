/*
 * Keeps the layer names and the collision matrix in one table per session and answers lookups from
 * it. Setters check layer numbers first and log what they refuse, while lookups answer a bad
 * number with a neutral value: an empty name, a zero mask or no collision. The matrix has one
 * 32-bit row per layer, written in mirrored pairs, and a version counter tells readers when a copy
 * they hold has gone stale.
 */
#include "engine/scene/Layers.h"

#include "engine/core/Log.h"
#include "engine/core/Session.h"

namespace Engine {
namespace {

// A fresh table names only layer 0, leaves the other names empty and sets every matrix bit, so all
// pairs start out colliding.
struct LayerTable {
    static constexpr SessionStage kSessionStage = SessionStage::Device;
    std::array<std::string, Layers::kCount> names{"Default"};
    std::array<uint32_t, Layers::kCount> matrix = filled();
    uint64_t version = 0;

    static std::array<uint32_t, Layers::kCount> filled() {
        std::array<uint32_t, Layers::kCount> all{};
        all.fill(Layers::kAll);
        return all;
    }
};

LayerTable& layerTable() {
    return Session::Current().Get<LayerTable>();
}

bool acceptLayerNumber(int layer, std::string_view use) {
    if (Layers::IsValid(layer)) {
        return true;
    }
    Log::Error("A layer number runs from 0 to 31; " + std::to_string(layer) + " refused for " +
               std::string(use));
    return false;
}

}  // namespace

bool Layers::SetName(int layer, std::string_view name) {
    if (!acceptLayerNumber(layer, "a layer name")) {
        return false;
    }
    if (name.empty()) {
        Log::Error("A layer name cannot be empty (layer " + std::to_string(layer) + ")");
        return false;
    }
    // The name's present holder is looked up first, so giving a layer the name it already has
    // succeeds, while taking another layer's name is refused.
    int holder = NameToLayer(name);
    if (holder >= 0 && holder != layer) {
        Log::Error("Layer " + std::to_string(holder) + " is already called " + std::string(name));
        return false;
    }
    layerTable().names[static_cast<size_t>(layer)] = std::string(name);
    return true;
}

int Layers::NameToLayer(std::string_view name) {
    const LayerTable& table = layerTable();
    for (int layer = 0; layer < kCount; ++layer) {
        // Unnamed layers hold empty strings, so without the empty check a search for an empty name
        // would return the first unnamed layer.
        if (!name.empty() && table.names[static_cast<size_t>(layer)] == name) {
            return layer;
        }
    }
    return -1;
}

std::string Layers::LayerToName(int layer) {
    return IsValid(layer) ? layerTable().names[static_cast<size_t>(layer)] : std::string();
}

// With "Default" on 0 and a second name on layer 3 the result is 1 | 8 = 9. Unknown names are
// skipped, so a list of nothing but unknown names gives 0.
uint32_t Layers::GetMask(std::initializer_list<std::string_view> names) {
    uint32_t mask = 0;
    for (std::string_view name : names) {
        int layer = NameToLayer(name);
        if (layer < 0) {
            Log::Error("No layer is called " + std::string(name));
            continue;
        }
        mask |= Bit(layer);
    }
    return mask;
}

void Layers::SetCollision(int a, int b, bool collide) {
    if (!acceptLayerNumber(a, "the collision matrix") || !acceptLayerNumber(b, "the collision matrix")) {
        return;
    }
    LayerTable& table = layerTable();
    // Both rows are written to keep the matrix symmetric: switching off 2 and 5 clears bit 5 in
    // row 2 and bit 2 in row 5. When both numbers are equal, the second write repeats the first.
    auto set = [&table, collide](int row, int column) {
        uint32_t& bits = table.matrix[static_cast<size_t>(row)];
        bits = collide ? (bits | Bit(column)) : (bits & ~Bit(column));
    };
    set(a, b);
    set(b, a);
    ++table.version;
}

bool Layers::Collide(int a, int b) {
    // The range checks come first because Bit() shifts by the layer number, and a shift by 32 or
    // more, or by a negative number, is undefined.
    return IsValid(a) && IsValid(b) && (CollisionMask(a) & Bit(b)) != 0;
}

uint32_t Layers::CollisionMask(int layer) {
    return IsValid(layer) ? layerTable().matrix[static_cast<size_t>(layer)] : 0;
}

std::array<uint32_t, Layers::kCount> Layers::CollisionMatrix() {
    return layerTable().matrix;
}

uint64_t Layers::MatrixVersion() {
    return layerTable().version;
}

}  // namespace Engine
