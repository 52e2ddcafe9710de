#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"
#include "player/cards/OtherCard.h"
#include "player/cards/UserCard.h"
#include "storage/master/CardMasters.h"
#include "ui/dialogs/UIDialogView.h"
#include "ui/widgets/CardBasePrefab.h"

namespace Engine {
class ImageWidget;
class SliderWidget;
class TextWidget;
class Transform;
}  // namespace Engine

namespace Brevant::UI {
class UIImageRootObject;
}  // namespace Brevant::UI

namespace Brevant::Scenes::Card {

// One card in full: its big face, name, level and cap, score and growth, rarity stars, passive and
// finishing skills, the characters it fits and, under the partner's collaboration cards, the rights
// notice; the face enlarged on demand, and in the collection books the card's lower versions in turn.
class UICardInformationView : public UI::UIDialogView {
public:
    enum class ViewType : std::int32_t { Own = 0, Other = 1, Sample = 2, Collection = 3, TitleCollection = 4 };
    using CardRow = Data::TypeMap::MasterData::CardMst;

    // What the popup shows: an owned card for Own, a card by its master id otherwise.
    struct ClassData {
        UI::CardBasePrefab::ClassData cardData;
        ViewType viewType = ViewType::Own;
        std::shared_ptr<const App::ClientData::UserCard> UserCard;
        std::shared_ptr<const App::ClientData::OtherCard> OtherCard;
    };

    static constexpr const char* LevelKey = "PrefabCardInfo_Level";
    static constexpr const char* ScoreKey = "PrefabCardInfo_Score";
    static constexpr const char* MissingPictureText = "画像データが不足しています";
    static constexpr const char* BulkDownloadText = "ゲーム内のカード図鑑より\n一括DLを行ってください";

    void Init(const ClassData& data);
    void SetUI(const ClassData& data);
    void OnClickBig(bool isShow);
    void OnClickBigAction(bool isShow);
    // The next version, wrapping to the lowest; in the offline book only with its pictures on the device.
    void OnClickSwitchingButton();

    const ClassData& Shown() const { return classData; }
    const std::vector<std::shared_ptr<const CardRow>>& Versions() const { return beforeRareMasterDataList; }
    int ShownPlace() const { return nowShowCardNumber; }

    Engine::Ref<Engine::Transform> transCard;
    Engine::Ref<Engine::TextWidget> textCardName;
    Engine::Ref<Engine::TextWidget> textCardLevel;
    Engine::Ref<Engine::TextWidget> textCardScore;
    Engine::Ref<Engine::SliderWidget> sliderExp;
    std::vector<Engine::Ref<Engine::ImageWidget>> imageStars;
    std::vector<Engine::Ref<Engine::ImageWidget>> imageStarsBg;
    Engine::Ref<Engine::TextWidget> textSkillDescription;
    Engine::Ref<Engine::TextWidget> textSkillRequire;
    Engine::Ref<Engine::TextWidget> textSkillEffect;
    Engine::Ref<Engine::SceneObject> objSpecialSkill;
    Engine::Ref<Engine::TextWidget> textSpecialSkillDescription;
    Engine::Ref<Engine::TextWidget> textSpecialSkillCoolTime;
    Engine::Ref<Engine::TextWidget> textSpecialSkillEffectTitle;
    Engine::Ref<Engine::TextWidget> textSpecialSkillEffect;
    Engine::Ref<Engine::SceneObject> objMember;
    std::vector<Engine::Ref<UI::UIImageRootObject>> imageMember;
    Engine::Ref<Engine::SceneObject> objBtnLove;
    Engine::Ref<Engine::SceneObject> objMaxComment;
    Engine::Ref<Engine::SceneObject> objSwitching;
    Engine::Ref<Engine::TextWidget> textCopyRight;
    Engine::Ref<Engine::SceneObject> objBigCardBlock;
    Engine::Ref<Engine::Transform> transCarBig;

private:
    // The values of the shown card, from the owned card or the catalogue one.
    struct Values;
    Values valuesOf(const ClassData& data) const;
    void showFinishingSkill(const Values& values);
    void showMembers(const Values& values);
    void showStars();
    void showCopyRight();
    void fillVersions();

    Engine::Ref<UI::CardBasePrefab> cardBase;
    Engine::Ref<UI::CardBasePrefab> cardBaseBig;
    ClassData classData;
    std::vector<std::shared_ptr<const CardRow>> beforeRareMasterDataList;
    int nowShowCardNumber = -1;
};

}  // namespace Brevant::Scenes::Card
