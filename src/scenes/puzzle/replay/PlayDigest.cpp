/*
 * Reduces the visible state of a puzzle scene to a short text, so two plays can be compared at the
 * same moment. Scene state, counters, timer, random seed and board pieces are fed into one running
 * hash, whose result depends on their order; changing a field or its place changes the digests.
 */
#include "scenes/puzzle/replay/PlayDigest.h"

#include <bit>
#include <cstdint>
#include <cstdio>

#include "foundation/random/XORShiftRandom.h"
#include "puzzle/stage/board/BlockItem.h"
#include "puzzle/stage/board/BlockManagerWithTap.h"
#include "scenes/puzzle/ScenePuzzle.h"

namespace Brevant::Scenes::Puzzle {

namespace {

// FNV-1a over 64 bits: enough to tell two plays apart, and the same on every machine.
class Fnv {
public:
    // Takes the bytes from the lowest up by shifting, so the machine's byte order has no effect.
    void Add(uint64_t value) {
        for (int i = 0; i < 8; ++i) {
            hash_ ^= (value >> (8 * i)) & 0xFFu;
            hash_ *= 1099511628211ULL;
        }
    }
    // Hashes the exact bits, so even the smallest difference in a float counts.
    void Add(float value) { Add(static_cast<uint64_t>(std::bit_cast<uint32_t>(value))); }
    uint64_t Value() const { return hash_; }

private:
    uint64_t hash_ = 14695981039346656037ULL;
};

}  // namespace

std::string PlayDigest::Of(ScenePuzzle& scene) {
    Fnv fnv;
    ScenePuzzleModel& model = scene.Model();
    fnv.Add(static_cast<uint64_t>(scene.State()));
    fnv.Add(model.GetScore());
    fnv.Add(model.GetFeverScore());
    fnv.Add(static_cast<uint64_t>(model.GetGold()));
    fnv.Add(static_cast<uint64_t>(model.GetComboCount()));
    fnv.Add(static_cast<uint64_t>(model.GetMaxCombo()));
    fnv.Add(static_cast<uint64_t>(model.GetSkillCount()));
    fnv.Add(model.Timer().Rest());
    fnv.Add(model.Timer().Max());
    fnv.Add(static_cast<uint64_t>(XORShiftRandom::seed()));
    // A missing board adds nothing, while an empty one adds its size of 0.
    if (const BlockManagerWithTap* board = scene.Board()) {
        fnv.Add(static_cast<uint64_t>(board->Blocks().size()));
        for (const BlockItem* piece : board->Blocks()) {
            const Engine::Vec3 at = piece->Position();
            fnv.Add(static_cast<uint64_t>(static_cast<uint32_t>(piece->MemberID())));
            // Packs three flags into one value: a bomb that belongs to a group gives 1 + 4 = 5.
            fnv.Add(static_cast<uint64_t>(piece->IsBomb()) | (static_cast<uint64_t>(piece->IsMacaron()) << 1) |
                    (static_cast<uint64_t>(piece->Group() != nullptr) << 2));
            fnv.Add(at.x);
            fnv.Add(at.y);
        }
    }
    // Sixteen hex digits, padded with zeros, and the terminator.
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(fnv.Value()));
    return text;
}

}  // namespace Brevant::Scenes::Puzzle
