#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "player/stages/Music.h"

namespace Brevant::App::ClientData {

// The stages that have missions, in stage-table order, built once at loading; the home screen and the
// mission popups look stages up in it.
class Musics {
public:
    using List = std::vector<std::shared_ptr<Music>>;

    // Every stage row some stage mission names, with high score 0.
    Musics();

    const List& GetList() const { return list_; }
    void SetList(List list) { list_ = std::move(list); }

    // None when no stage of the list has the id.
    std::shared_ptr<Music> GetMusic(std::int32_t id) const;
    // Of every stage, the missions the server counts cleared plus its complete secret and extra missions.
    std::int32_t GetAllClearCnt() const;

private:
    List list_;
};

}  // namespace Brevant::App::ClientData
