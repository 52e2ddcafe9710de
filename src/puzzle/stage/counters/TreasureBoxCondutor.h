#pragma once

#include <cstdint>
#include <map>

namespace Brevant::Scenes::Puzzle {

// Treasure pieces erased in a play, by treasure id.
class TreasureBoxCondutor {
public:
    void Init() { treasureBoxDic_.clear(); }
    void Dispose() { treasureBoxDic_.clear(); }

    const std::map<int32_t, int32_t>& TotalTreasureBox() const { return treasureBoxDic_; }
    void AddTreasureKibboTotal(int32_t value, int32_t TreasureId) { treasureBoxDic_[TreasureId] += value; }

private:
    std::map<int32_t, int32_t> treasureBoxDic_;
};

}  // namespace Brevant::Scenes::Puzzle
