#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/text/TextStyle.h"
#include "foundation/defines/GameDefine.h"
#include "puzzle/stage/missions/MissionItemBase.h"
#include "puzzle/view/ChainLevelTiers.h"
#include "puzzle/view/hud/HudPictures.h"

namespace Engine {
class ImageWidget;
class SceneObject;
class SliderWidget;
class Sprite;
class StateAnimator;
class TextWidget;
}  // namespace Engine

namespace Solvane::Localize {
class MessageCatalog;
}

namespace Brevant::Scenes::Puzzle {

class PuzzleParameter;

// The mission panel of the heads-up display: the stage mission's description and progress with its
// unit word, a gauge whose bar changes with the clear level reached, the pictures of what the mission
// asks for, and in the tower mode one marker per clear border. The tutorial and the macaron modes write
// their own texts and pictures into it.
class UIMission : public Engine::Component {
public:
    using EActionType = MissionItemBase::EActionType;
    using GameMode = Define::GameDefine::GameMode;
    using PictureLoader = HudPictures::Loader;
    using CatalogSource = std::function<std::shared_ptr<const Solvane::Localize::MessageCatalog>()>;

    static constexpr const char* MissionParameter = "mission";
    static constexpr const char* UndefinedTypeText = "ERROR: 定義されてない表示タイプ";

    UIMission();

    Engine::Ref<Engine::TextWidget> _missionTitleText;
    Engine::Ref<Engine::TextWidget> _missionProgressText;
    Engine::Ref<Engine::StateAnimator> _missionStateAnim;
    std::vector<Engine::Ref<Engine::ImageWidget>> targetImages =
        std::vector<Engine::Ref<Engine::ImageWidget>>(6);
    std::vector<std::shared_ptr<Engine::Sprite>> bombImages = std::vector<std::shared_ptr<Engine::Sprite>>(4);
    void SetPuzzleParam(std::shared_ptr<const PuzzleParameter> table);
    Engine::Ref<Engine::SceneObject> objTowerGuage;
    Engine::Ref<Engine::SliderWidget> sliderMain;
    Engine::Ref<Engine::ImageWidget> sliderBarImage;
    std::vector<std::shared_ptr<Engine::Sprite>> sliderFillSprites;
    std::vector<Engine::Ref<Engine::SliderWidget>> sliderStep;
    std::vector<Engine::Ref<Engine::ImageWidget>> imageStepIcon;
    Engine::Ref<Engine::TextWidget> textMissionProgressTower;
    // The members' faces and the events' pictures; the asset manager's loaders unless replaced.
    PictureLoader loadFacePicture = &HudPictures::LoadFace;
    PictureLoader loadEventPicture = &HudPictures::LoadEvent;
    // Where `Init` takes the message catalog from; the configured catalog unless replaced.
    CatalogSource catalogSource;

    void Init(const MissionItemBase& item, GameMode mode);
    void UpdateMissionDisp(const MissionItemBase* item);
    void SetBombTargetImages(EActionType type);
    void SetCharTargetImage(EActionType type, const std::vector<int32_t>& memberIds,
                            const std::vector<int32_t>* targetIds);
    void SetMacaronImage(int32_t eventId);
    void SetFreeImage(std::shared_ptr<Engine::Sprite> picture, int32_t slot);
    void SetFreeText(const std::string& text, Engine::TextAlignment anchor, int32_t fontSize, bool isCleared);
    void SetFreeText(const std::string& title, const std::string& progress, int32_t fontSize, bool isCleared);

    std::string getDescription(EActionType type, uint64_t target) const;
    std::string getCounterSuffix(uint64_t current, uint64_t maximum, EActionType type) const;
    void setGuageProgress(uint64_t progress, uint64_t maximum);
    void initTowerStep(const std::vector<uint64_t>& borders, uint64_t maximum);
    void replaceFreeImage(int32_t memberId, int32_t slot);

    bool IsInit() const { return isInit; }

protected:
    void OnStart() override;

private:
    void setText(const Engine::Ref<Engine::TextWidget>& text, const std::string& value,
                 Engine::TextAlignment anchor, int32_t fontSize);
    void setCleared(bool isCleared);
    void showSlot(int32_t slot, const std::shared_ptr<Engine::Sprite>& picture);

    std::shared_ptr<const PuzzleParameter> puzzleParam;
    ChainLevelTiers tiers_;
    std::shared_ptr<const Solvane::Localize::MessageCatalog> catalog;
    bool isInit = false;
    // Something was written before the first frame, which then keeps it.
    bool written_ = false;
    GameMode gameModeType = GameMode::None;
};

}  // namespace Brevant::Scenes::Puzzle
