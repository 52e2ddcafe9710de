#include "puzzle/view/hud/UIGameMain.h"

namespace Brevant::Scenes::Puzzle {

void UIGameMain::SetGameModeType(GameMode mode) {
    gameMode_ = mode;
    calls_.Add("GameModeType", mode);
}

void UIGameMain::SetMusicData(const App::ClientData::Music* music) {
    music_ = music;
    calls_.Add("MusicData", music != nullptr);
}

void UIGameMain::SetIsSkillBoot(bool value) {
    isSkillBoot_ = value;
    calls_.Add("IsSkillBoot", value);
}

void UIGameMain::SetIsSpSkillButtonEnable(bool value) {
    isSpSkillButtonEnable_ = value;
    calls_.Add("IsSpSkillButtonEnable", value);
}

}  // namespace Brevant::Scenes::Puzzle
