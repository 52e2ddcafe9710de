/*
 * Serves the card screens with popup openers and label writers. Opening card information follows
 * one path: refuse while a popup is up, find the card, fill a ClassData record, create the popup,
 * then attach the caller's callback to its end. The label methods turn a skill, a sort key or a
 * collaboration category into text and accept null widgets. The box expansion checks the
 * configuration, then the jewels, and hands over to a popup whose callback refreshes the capacity
 * label and the add button.
 */
#include "scenes/cards/shared/SceneCardLogic.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/TextWidget.h"
#include "foundation/defines/GameDefine.h"
#include "foundation/extensions/ActionExtension.h"
#include "foundation/extensions/LongExtension.h"
#include "foundation/log/Debug.h"
#include "foundation/text/CompositeFormat.h"
#include "foundation/text/LocalizeUtil.h"
#include "player/DataManager.h"
#include "player/cards/CardUtil.h"
#include "player/cards/OtherCard.h"
#include "player/skills/SkillEffectText.h"
#include "player/skills/SpecialSkill.h"
#include "puzzle/skills/card/EffectValue.h"
#include "scenes/cards/shared/info/UICardInformationController.h"
#include "scenes/cards/shared/limit/CardLimitSteps.h"
#include "scenes/cards/shared/limit/UIPopupCardMaxLimitterController.h"
#include "ui/dialogs/UIDialogOk.h"
#include "ui/widgets/UIButton.h"

namespace Brevant::Scenes::Card {
namespace {

using Define::GameDefine;
using Localizer::LocalizeUtil;

// Lets the label methods take null for a widget the screen lacks, so callers need no checks of
// their own.
void write(Engine::TextWidget* label, const std::string& text) {
    if (label) {
        label->SetText(text);
    }
}

// The popup's end runs the opener's callback; a refused popup runs nothing.
void whenEnded(UICardInformationController* popup, SceneCardLogic::OnFinish onFinish) {
    if (popup) {
        // The callback is moved into the popup's own handler, so it outlives the call that opened
        // the popup.
        popup->EventOnEnd = [onFinish = std::move(onFinish)] { Extensions::ActionExtension::SafeCall(onFinish); };
    }
}

// Builds the record of a card known from the master data rather than owned: OtherCard is filled
// and UserCard stays unset.
UICardInformationView::ClassData catalogueRecord(std::shared_ptr<App::ClientData::OtherCard> card,
                                                 UICardInformationView::ViewType type) {
    UICardInformationView::ClassData data;
    // Has to come before the move into data.OtherCard, after which card is null and could not be
    // dereferenced.
    data.cardData = UI::CardBasePrefab::ClassData(*card);
    data.cardData.isBigCard = true;
    data.cardData.isTeam = false;
    data.viewType = type;
    data.OtherCard = std::move(card);
    return data;
}

}  // namespace

void SceneCardLogic::OpenCardInfo(std::int32_t _userCard, OnFinish _onFinish) const {
    // Tested before the lookup, so a second tap while a popup is up neither searches nor logs.
    if (UICardInformationController::IsOpened()) {
        return;
    }
    const auto card =
        App::ClientData::UserCard::getUserCardBycardId(Core::Manager::DataManager::Instance().UserCards, _userCard);
    if (!card) {
        Debug::LogWarning("SceneCardLogic: no owned card " + std::to_string(_userCard));
        return;
    }
    UICardInformationView::ClassData data;
    // The explicit shared_ptr to const picks the ClassData constructor for an owned card;
    // catalogueRecord passes an OtherCard object instead.
    data.cardData = UI::CardBasePrefab::ClassData(std::shared_ptr<const App::ClientData::UserCard>(card));
    data.cardData.isBigCard = true;
    data.cardData.isTeam = false;
    data.UserCard = card;
    data.viewType = ViewType::Own;
    whenEnded(UICardInformationController::Create(data, nullptr), std::move(_onFinish));
}

void SceneCardLogic::OpenCardInfoOther(std::int64_t _cardMstId, OnFinish _onFinish) const {
    // Passes no favourite list and the Other type, for which the card is not raised to its cap.
    OpenCardInfoOther(_cardMstId, ViewType::Other, std::move(_onFinish), nullptr);
}

void SceneCardLogic::OpenCardInfoOther(std::int64_t _cardMstId, ViewType type, OnFinish _onFinish,
                                       std::shared_ptr<FavoriteList> favoriteDataList) const {
    if (UICardInformationController::IsOpened()) {
        return;
    }
    // The object is made before the id is known to exist. A missing master row shows only as an
    // empty cardMst, so that is tested before the card is levelled or drawn.
    auto card = std::make_shared<App::ClientData::OtherCard>(_cardMstId);
    if (!card->cardMst) {
        Debug::LogWarning("SceneCardLogic: no card master row for " + std::to_string(_cardMstId));
        return;
    }
    // Has to happen before catalogueRecord, which builds the card's face data from the card as it
    // is at that moment.
    if (type == ViewType::Sample || type == ViewType::Collection || type == ViewType::TitleCollection) {
        card->SetMaxLevel();
    }
    whenEnded(UICardInformationController::Create(catalogueRecord(std::move(card), type), std::move(favoriteDataList)),
              std::move(_onFinish));
}

void SceneCardLogic::SetUISkill(Engine::TextWidget* _uiDescription, Engine::TextWidget* _uiTitleRequire,
                                Engine::TextWidget* _uiValueEffect,
                                const std::shared_ptr<const PassiveSkillRow>& passiveSkillMst) const {
    if (!passiveSkillMst) {
        for (Engine::TextWidget* label : {_uiDescription, _uiTitleRequire, _uiValueEffect}) {
            write(label, NoSkillText);
        }
        return;
    }
    const auto effect = Puzzle::EffectValue::Generate(passiveSkillMst);
    write(_uiDescription, passiveSkillMst->explanation);
    // The description is written before this exit because it comes from the row itself; the bonus
    // and the condition come from the effect and need a kind.
    if (effect->Category() == Puzzle::EffectValue::EffectCategory::Empty) {
        return;
    }
    write(_uiValueEffect, effect->GetValueText());
    write(_uiTitleRequire, effect->GetConditionTitle());
}

void SceneCardLogic::SetUISpecialSkill(Engine::TextWidget* _uiDescription, Engine::TextWidget* _textcoolTime,
                                       Engine::TextWidget* _uiTitleEffect, Engine::TextWidget* _uiValueEffect,
                                       const App::ClientData::SpecialSkill* _skill,
                                       const std::string& delimitar) const {
    if (!_skill) {
        write(_uiDescription, NoSkillText);
        write(_textcoolTime, NoSkillText);
        // The title is blanked rather than dashed, so title and value together read as a single
        // "---".
        write(_uiTitleEffect, "");
        write(_uiValueEffect, NoSkillText);
        return;
    }
    write(_uiDescription, _skill->Description());
    // The localized string is the pattern, and the cool time is its only argument.
    write(_textcoolTime,
          Solvane::CompositeFormat::Format(LocalizeUtil::GetString(CoolTimeKey), _skill->CoolTime()));
    // One line or three leave both effect labels empty, while two give lines[1]. Both branches
    // write, so a view reused for another skill keeps no text of the previous one.
    const std::vector<App::ClientData::SkillEffectText> lines = _skill->EffectTexts();
    // Only a skill of two lines shows its second one here; the first is the description's.
    if (lines.size() == 2) {
        write(_uiTitleEffect, lines[1].TitleText(delimitar));
        write(_uiValueEffect, lines[1].ValueText());
    } else {
        write(_uiTitleEffect, "");
        write(_uiValueEffect, "");
    }
}

void SceneCardLogic::SetUIFilter(Engine::TextWidget* _text, SortType _filter) const {
    // A value outside the four cases leaves key null, and the label is then emptied instead of
    // keeping an old name.
    const char* key = nullptr;
    switch (_filter) {
        case SortType::GetDate:
            key = "Card_0002";
            break;
        case SortType::Level:
            key = "UnitEdit_0006";
            break;
        case SortType::Rare:
            key = "Card_0001";
            break;
        case SortType::Score:
            key = "UnitEdit_0007";
            break;
    }
    write(_text, key ? LocalizeUtil::GetString(key) : std::string());
}

bool SceneCardLogic::IsColaboCopyRight(std::int32_t categoryBig, std::int32_t categorySmall) {
    using Big = GameDefine::CardColaboCategoryBig;
    // Both levels must match: the Pastelia small category under some other big category gives
    // false, and so does either big category with another small one.
    return (categoryBig == static_cast<std::int32_t>(Big::PasteliaOrbetta) ||
            categoryBig == static_cast<std::int32_t>(Big::PasteliaSelvrara)) &&
           categorySmall == static_cast<std::int32_t>(GameDefine::CardColaboCategorySmall::Pastelia);
}

void SceneCardLogic::SetCardColaboCopyRight(Engine::TextWidget* text, std::int32_t categoryBig,
                                            std::int32_t categorySmall) const {
    if (!text) {
        return;
    }
    const bool shown = IsColaboCopyRight(categoryBig, categorySmall);
    if (shown) {
        text->SetText(LocalizeUtil::GetString(CopyRightKey));
    }
    // Runs in both cases, so a label hidden for one card comes back for the next card that needs
    // the notice.
    text->GetSceneObject()->SetActive(shown);
}

void SceneCardLogic::CardMaxLimitBreak(Engine::TextWidget* textMaxNum, UI::UIButton* buttonAdd) const {
    // Both the step price and the current step must exist. The price is dereferenced further down
    // only because this exit has ruled out an empty one.
    const auto price = Cards::CardLimitSteps::UnitPrice();
    if (!price || !Cards::CardLimitSteps::Current()) {
        UI::UIDialogOk::Open(LocalizeUtil::GetString(NoBoxConfigurationKey), nullptr);
        return;
    }
    // Compared in 64 bits: a balance beyond 32 bits is never too little.
    const std::uint64_t held = Core::Manager::DataManager::Instance().User().JewelTotal();
    // The sign is tested first because a negative price cast to unsigned becomes a huge number and
    // would refuse nearly every balance. With a price of 50, 49 jewels are refused and 50 go on; a
    // price of 0 skips the comparison.
    if (*price > 0 && held < static_cast<std::uint64_t>(*price)) {
        UI::UIDialogOk::Open(LocalizeUtil::GetString(ShortOfJewelKey), nullptr);
        return;
    }
    // The callback runs after this method has returned, so the widgets are held through Ref and
    // tested again there; either may have been null from the start.
    Cards::UIPopupCardMaxLimitterController::Create(
        [label = Engine::Ref<Engine::TextWidget>(textMaxNum), button = Engine::Ref<UI::UIButton>(buttonAdd)] {
            if (label) {
                // The limit is read when the callback runs, not when the popup opens, so the label
                // gets the new capacity; 1200 is shown as "/1,200".
                label->SetText("/" + Extensions::LongExtension::ToCammaSeparated(
                                         static_cast<std::int64_t>(App::ClientData::CardUtil::GetUserCardLimit())));
            }
            if (button) {
                button->SetInteractable(!App::ClientData::CardUtil::isCardRefillMax());
            }
        });
}

}  // namespace Brevant::Scenes::Card
