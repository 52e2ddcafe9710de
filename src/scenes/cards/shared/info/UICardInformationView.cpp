/*
 * Fills the card popup from one ClassData and keeps that data as the state later taps work on.
 * Init makes the face and hands over to SetUI, which stores the data and then writes texts,
 * skills, members and stars, with valuesOf first bringing the two card types to one form. In the
 * book views SetUI may also rebuild the version list; OnClickSwitchingButton walks that list and
 * comes back through SetUI with a new ClassData. The enlarged face is made on first demand and
 * refilled from the stored data. Init has to come first, since a switch only refills an existing
 * face.
 */
#include "scenes/cards/shared/info/UICardInformationView.h"

#include <algorithm>
#include <optional>
#include <string>

#include "assets/DataEntity.h"
#include "engine/ui/ImageWidget.h"
#include "engine/ui/TextWidget.h"
#include "engine/widgets/SliderWidget.h"
#include "foundation/text/CompositeFormat.h"
#include "foundation/text/LocalizeUtil.h"
#include "player/prefs/AppliStatusCache.h"
#include "scenes/cards/shared/SceneCardLogic.h"
#include "scenes/cards/shared/PageOffLineCollectionBookController.h"
#include "storage/kvs/KvsManager.h"
#include "storage/master/CardMasterTables.h"
#include "ui/dialogs/UIDialogOk.h"
#include "ui/picture/TextureType.h"
#include "ui/picture/UIImageRootObject.h"

namespace Brevant::Scenes::Card {
namespace {

using Localizer::LocalizeUtil;
using CardRow = UICardInformationView::CardRow;

// An unset reference is skipped, so a layout may leave the part out.
void showObject(const Engine::Ref<Engine::SceneObject>& object, bool isActive) {
    if (object) {
        object->SetActive(isActive);
    }
}

void showText(const Engine::Ref<Engine::TextWidget>& label, const std::string& text) {
    if (label) {
        label->SetText(text);
    }
}

// The views in which SetUI shows objMaxComment; Own and Other fall outside.
bool atLevelCap(UICardInformationView::ViewType type) {
    using V = UICardInformationView::ViewType;
    return type == V::Sample || type == V::Collection || type == V::TitleCollection;
}

// The views in which SetUI calls fillVersions, and so the only ones where the switch can appear.
bool isBook(UICardInformationView::ViewType type) {
    using V = UICardInformationView::ViewType;
    return type == V::Collection || type == V::TitleCollection;
}

}  // namespace

// One form for an owned and a catalogue card, so the filling code need not know which it got. With
// no card at all the defaults stand: empty name, level 0 of 0, no skills, no members.
struct UICardInformationView::Values {
    std::shared_ptr<const SceneCardLogic::PassiveSkillRow> passive;
    std::optional<App::ClientData::SpecialSkill> finishing;
    std::vector<std::int32_t> personals;
    std::string name;
    std::int32_t level = 0;
    std::int32_t levelMax = 0;
    std::int32_t score = 0;
    float progress = 0;
};

UICardInformationView::Values UICardInformationView::valuesOf(const ClassData& data) const {
    Values values;
    // A generic lambda, because UserCard and OtherCard are read through the same member names.
    const auto take = [&values](const auto& card) {
        values.passive = card.cardPassiveSkillMst;
        values.finishing = card.GetSpecialSkill();
        for (const auto* fit : card.cardPersonalList) {
            values.personals.push_back(fit->personalMstId);
        }
        values.name = card.cardMst ? card.cardMst->cardName : std::string();
        values.level = card.level;
        values.levelMax = card.levelMax;
        values.score = card.score;
        values.progress = card.expProgress;
    };
    // An Own view without a UserCard falls through to OtherCard, and every other view ignores
    // UserCard even when it is set.
    if (data.viewType == ViewType::Own && data.UserCard) {
        take(*data.UserCard);
    } else if (data.OtherCard) {
        take(*data.OtherCard);
    }
    return values;
}

void UICardInformationView::Init(const ClassData& data) {
    cardBase = UI::CardBasePrefab::Make(data.cardData, transCard.Get());
    if (cardBase) {
        // The popup has its own level text and star row, so the face goes without them.
        cardBase->SetActiveLv(false);
        cardBase->SetActiveStar(false);
    }
    // Hidden before SetUI, which shows the switch only for a book view with more than one version
    // and leaves objBigCardBlock alone.
    showObject(objSwitching, false);
    showObject(objBigCardBlock, false);
    SetUI(data);
}

void UICardInformationView::SetUI(const ClassData& data) {
    // Stored before anything else: showStars, showCopyRight and fillVersions take no argument and
    // read classData.
    classData = data;
    const Values values = valuesOf(data);
    showFinishingSkill(values);
    showMembers(values);
    showText(textCardName, values.name);
    showText(textCardLevel, Solvane::CompositeFormat::Format(LocalizeUtil::GetString(LevelKey), values.level,
                                                          values.levelMax));
    showText(textCardScore, Solvane::CompositeFormat::Format(LocalizeUtil::GetString(ScoreKey), values.score));
    if (sliderExp) {
        sliderExp->SetValue(values.progress);
    }
    if (data.viewType != ViewType::Own) {
        showObject(objBtnLove, false);
    }
    if (isBook(data.viewType)) {
        fillVersions();
        // A size of 1 means there is no lower version, and 0 that the list was not built because
        // the card is below its top rarity; neither leaves anything to switch to.
        showObject(objSwitching, beforeRareMasterDataList.size() > 1);
        if (data.viewType == ViewType::TitleCollection) {
            // Has to follow showMembers, which would show the block again for a card with fitting
            // characters.
            showObject(objMember, false);
        } else {
            // Collection alone among the views other than Own gets the button back, so this must
            // come after the general hiding above.
            showObject(objBtnLove, true);
        }
    }
    SceneCardLogic().SetUISkill(textSkillDescription.Get(), textSkillRequire.Get(), textSkillEffect.Get(), values.passive);
    showObject(objMaxComment, atLevelCap(data.viewType));
    showStars();
    showCopyRight();
}

// Without a finishing skill the whole block is hidden and its texts keep their old content. The
// pointer handed on reaches into values, which lives only as long as the SetUI call.
void UICardInformationView::showFinishingSkill(const Values& values) {
    showObject(objSpecialSkill, values.finishing.has_value());
    if (values.finishing) {
        SceneCardLogic().SetUISpecialSkill(textSpecialSkillDescription.Get(), textSpecialSkillCoolTime.Get(),
                                textSpecialSkillEffectTitle.Get(), textSpecialSkillEffect.Get(), &*values.finishing, "");
    }
}

// Slots fill from the front and the rest are hidden: with 6 slots and 2 characters, slots 0 and 1
// show and 2 to 5 go dark. Characters beyond the last slot are dropped.
void UICardInformationView::showMembers(const Values& values) {
    showObject(objMember, !values.personals.empty());
    for (std::size_t i = 0; i < imageMember.size(); ++i) {
        if (!imageMember[i]) {
            continue;
        }
        const bool shown = i < values.personals.size();
        imageMember[i]->GetSceneObject()->SetActive(shown);
        if (shown) {
            imageMember[i]->ReplaceTexture(UI::TextureType::Personal, values.personals[i]);
        }
    }
}

// The backs show how many stars the card can have and the lit ones how many it has now: StarMax 5
// and StarNow 3 over 7 slots give five backs and three lit stars.
void UICardInformationView::showStars() {
    const UI::CardBasePrefab::ClassData& face = classData.cardData;
    const Engine::Ref<Core::Manager::DataEntity> entity = Core::Manager::DataEntity::Instance();
    std::shared_ptr<Engine::Sprite> star;
    if (entity) {
        const auto& sprites = face.isBigCard ? entity->SpriteCardRareBig : entity->SpriteCardRareSmall;
        // Rare indexes the sprite list directly, so it is checked at both ends; outside it star
        // stays null and the lit slots get a null sprite.
        if (face.Rare >= 0 && static_cast<std::size_t>(face.Rare) < sprites.size()) {
            star = sprites[face.Rare];
        }
    }
    // Runs to the longer of the two lists, so that leftover slots in either one are switched off
    // too.
    for (std::size_t i = 0; i < std::max(imageStars.size(), imageStarsBg.size()); ++i) {
        const int place = static_cast<int>(i);
        if (i < imageStarsBg.size() && imageStarsBg[i]) {
            imageStarsBg[i]->GetSceneObject()->SetActive(place < face.StarMax);
        }
        if (i < imageStars.size() && imageStars[i]) {
            // StarNow is capped by StarMax: with 6 now and 5 at most, five light up.
            const bool lit = place < face.StarMax && place < face.StarNow;
            imageStars[i]->GetSceneObject()->SetActive(lit);
            if (lit) {
                imageStars[i]->SetSprite(star);
            }
        }
    }
}

// Without a master row the notice stays as it last was.
void UICardInformationView::showCopyRight() {
    const auto& row = classData.cardData.CardMst;
    if (!textCopyRight || !row) {
        return;
    }
    if (SceneCardLogic::IsColaboCopyRight(row->categoryBig, row->categorySmall)) {
        textCopyRight->SetText(LocalizeUtil::GetString(SceneCardLogic::CopyRightKey));
        textCopyRight->GetSceneObject()->SetActive(true);
    } else if (!SceneCardLogic::IsColaboCopyRight(row->categoryBig, 10)) {
        // A partner's category with another small category keeps what the template shows.
        textCopyRight->GetSceneObject()->SetActive(false);
    }
}

// Collects the rows sharing the card's cardBaseId, lower rarities as the query returns them and
// the card itself last. A card at rarity 5 with versions at 3 and 4 gives three entries and place
// 3.
void UICardInformationView::fillVersions() {
    const auto& row = classData.cardData.CardMst;
    // A lower version leaves the list as it was built for the top card. Rebuilding it from the
    // rarity 3 row would drop 4 and 5, and the cycle could not get back to them.
    if (!row || row->rarity != row->maxRarity) {
        return;
    }
    beforeRareMasterDataList.clear();
    const auto lower = Data::TypeMap::MasterData::CardMasterTables::Current().cards.GetData(
        [base = row->cardBaseId, rarity = row->rarity](const CardRow& each) {
            return each.cardBaseId == base && each.rarity < rarity;
        });
    for (const CardRow* each : lower) {
        // The shared_ptr aliasing form: the entry points at the row but shares ownership with
        // lower.Owner(), so the row outlives this query.
        beforeRareMasterDataList.emplace_back(lower.Owner(), each);
    }
    beforeRareMasterDataList.push_back(row);
    // Places count from 1, so the card just added last has the place equal to the size.
    nowShowCardNumber = static_cast<int>(beforeRareMasterDataList.size());
}

void UICardInformationView::OnClickSwitchingButton() {
    if (beforeRareMasterDataList.empty()) {
        return;
    }
    // With three versions the place runs 3, 1, 2, 3; the index below is one less.
    nowShowCardNumber = nowShowCardNumber >= static_cast<int>(beforeRareMasterDataList.size()) ? 1
                                                                                              : nowShowCardNumber + 1;
    const auto& row = beforeRareMasterDataList[static_cast<std::size_t>(nowShowCardNumber - 1)];
    auto card = std::make_shared<App::ClientData::OtherCard>(row->cardMstId);
    if (classData.viewType == ViewType::TitleCollection &&
        !BrightwingShop::PageOffLineCollectionBookController::CheckDownloadedFile(*row)) {
        // The place has already moved on, so the next press tries the version after the missing
        // one. The bulk download hint is added only while isAppliStatusEnd is false.
        const bool ended = Core::Manager::KvsManager::Instance()
                               .SafeGetDataSync<App::ClientData::Prefs::AppliStatusCache>()
                               .isAppliStatusEnd;
        UI::UIDialogOk::Open(ended ? std::string(MissingPictureText)
                                   : std::string(MissingPictureText) + "\n" + BulkDownloadText,
                             nullptr);
        return;
    }
    // Comes before cardData is built from the card, so face and texts both start from the raised
    // level.
    card->SetMaxLevel();
    ClassData next;
    next.viewType = classData.viewType;
    next.cardData = UI::CardBasePrefab::ClassData(*card);
    next.cardData.isBigCard = true;
    next.cardData.isTeam = false;
    // UserCard stays empty, which valuesOf accepts because a filled version list implies a book
    // view.
    next.OtherCard = card;
    if (cardBase) {
        cardBase->SetUI(next.cardData);
        cardBase->SetActiveLv(false);
        cardBase->SetActiveStar(false);
    }
    SetUI(next);
}

// The enlarged face is made once and refilled on each later opening, which is how it catches up
// with a version switched to while it was closed.
void UICardInformationView::OnClickBig(bool isShow) {
    showObject(objBigCardBlock, isShow);
    if (!isShow) {
        return;
    }
    if (cardBaseBig) {
        cardBaseBig->SetUI(classData.cardData);
    } else {
        cardBaseBig = UI::CardBasePrefab::Make(classData.cardData, transCarBig.Get());
    }
    if (cardBaseBig) {
        cardBaseBig->SetActiveLv(false);
        cardBaseBig->SeActiveSpecialSkill(false);
    }
}

// Does nothing until OnClickBig has made the enlarged face.
void UICardInformationView::OnClickBigAction(bool isShow) {
    if (cardBaseBig) {
        cardBaseBig->SetActiveStar(isShow);
        cardBaseBig->SetActiveFrame(isShow);
    }
}

}  // namespace Brevant::Scenes::Card
