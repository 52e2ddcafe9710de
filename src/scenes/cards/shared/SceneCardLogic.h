#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/scene/SceneBase.h"
#include "player/cardsort/CardSortKinds.h"
#include "scenes/cards/shared/info/UICardInformationView.h"
#include "services/FavoriteCardData.h"
#include "storage/master/CardMasters.h"

namespace Engine {
class TextWidget;
}  // namespace Engine

namespace Brevant::App::ClientData {
class SpecialSkill;
}  // namespace Brevant::App::ClientData

namespace Brevant::UI {
class UIButton;
}  // namespace Brevant::UI

namespace Brevant::Scenes::Card {

// What the card screens share, without state of its own: the card information popup's openers, the
// skill labels of a card view, the name of a list's sort key, the partner's rights notice under
// collaboration cards, and the entry of the card box expansion. Every label handed over is written (or
// hidden), none is read.
class SceneCardLogic : public Core::Scene::SceneBase {
public:
    using PassiveSkillRow = Data::TypeMap::MasterData::CardPassiveSkillMst;
    using SortType = Common::Utility::CardSorting::SortType;

    using ViewType = UICardInformationView::ViewType;
    using FavoriteList = std::vector<Data::Record::Profile::FavoriteCardData>;
    using OnFinish = std::function<void()>;

    static constexpr const char* NoSkillText = "---";
    static constexpr const char* CoolTimeKey = "CardSkill_0010";
    static constexpr const char* CopyRightKey = "Copyright_008";
    static constexpr const char* ShortOfJewelKey = "AppClose_0001";
    static constexpr const char* NoBoxConfigurationKey = "CardLimit_0005";

    // The information popup of an owned card; nothing while one is open (and _onFinish never runs),
    // nor for an id the player does not own.
    void OpenCardInfo(std::int32_t _userCard, OnFinish _onFinish) const;
    // The information popup of a card by its master id, as a catalogue card; nothing (logged) for an id
    // the card master does not have.
    void OpenCardInfoOther(std::int64_t _cardMstId, OnFinish _onFinish) const;
    // The same in the view type given, at the card's level cap for a sample and in the collection
    // books, with the caller's favourite slots (which a registration changes in place).
    void OpenCardInfoOther(std::int64_t _cardMstId, ViewType type, OnFinish _onFinish,
                           std::shared_ptr<FavoriteList> favoriteDataList) const;

    // The passive skill's description, trigger condition and bonus; "---" in all three without one. An
    // effect of no kind writes only the description.
    void SetUISkill(Engine::TextWidget* _uiDescription, Engine::TextWidget* _uiTitleRequire,
                    Engine::TextWidget* _uiValueEffect, const std::shared_ptr<const PassiveSkillRow>& passiveSkillMst) const;
    // The finishing skill's description, cool time, and the title and value of its second effect line
    // when it has exactly two; an empty delimitar stands for the default one.
    void SetUISpecialSkill(Engine::TextWidget* _uiDescription, Engine::TextWidget* _textcoolTime,
                           Engine::TextWidget* _uiTitleEffect, Engine::TextWidget* _uiValueEffect,
                           const App::ClientData::SpecialSkill* _skill, const std::string& delimitar) const;
    // The sort key's name on the sort button.
    void SetUIFilter(Engine::TextWidget* _text, SortType _filter) const;
    // Shown with the notice only under the partner's collaboration cards.
    void SetCardColaboCopyRight(Engine::TextWidget* text, std::int32_t categoryBig, std::int32_t categorySmall) const;
    static bool IsColaboCopyRight(std::int32_t categoryBig, std::int32_t categorySmall);

    // The add-slots button of a card list: refused with "AppClose_0001" below one step's price (and with
    // a notice when the box configuration is missing); otherwise the expansion popup, after whose
    // purchase textMaxNum shows "/" and the new capacity and buttonAdd stays usable below the ceiling.
    void CardMaxLimitBreak(Engine::TextWidget* textMaxNum, UI::UIButton* buttonAdd) const;
};

}  // namespace Brevant::Scenes::Card
