/*
 * Creates card faces from a template and fills them from a data record. The record is built from
 * an owned card, a card not owned or a bare card id; SetUI copies it, sets marks and level, draws
 * the big or the normal face and then the stars. The picture may come later: a callback set before
 * the load puts it in a cache and hides the placeholder background. Caches and templates belong to
 * the session and are shared by the faces, with one of each per size, as the same card id has a
 * different picture in each size.
 */
#include "ui/widgets/CardBasePrefab.h"

#include <map>
#include <optional>

#include "assets/DataEntity.h"
#include "engine/core/Random.h"
#include "engine/core/Session.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/ImageWidget.h"
#include "engine/ui/TextWidget.h"
#include "framework/navigation/MCSceneAssets.h"
#include "framework/navigation/SceneSwitch.h"
#include "player/Member.h"
#include "player/cards/OtherCard.h"
#include "player/cards/UserCard.h"
#include "ui/picture/UIImageRootObject.h"

namespace Brevant::UI {

namespace {
namespace CardFaceState {

using Cache = std::map<std::int64_t, std::shared_ptr<Engine::Sprite>>;

struct Shared {
    // The pictures of the faces one scene showed are not kept for the next.
    Shared() {
        // Connected once, when the session first makes this record. The templates are not cleared
        // with the pictures, so later scenes go on using them.
        Core::Scene::SceneSwitch::SceneLoaded().Connect([] { CardBasePrefab::ClearCache(); });
    }

    // Without a value until the first picture arrives, and again after ClearCache.
    std::optional<Cache> small;
    std::optional<Cache> big;
    std::shared_ptr<Engine::Template> normalTemplate;
    std::shared_ptr<Engine::Template> bigTemplate;
};

Shared& shared() {
    return Engine::Session::Current().Get<Shared>();
}

std::optional<Cache>& cacheOf(bool big) {
    return big ? shared().big : shared().small;
}

void show(const Engine::Ref<Engine::ImageWidget>& mark, bool shown) {
    // A template may leave out a mark; its empty reference is passed over.
    if (mark) {
        mark->GetSceneObject()->SetActive(shown);
    }
}

// The sprite at `index`, or none when the index lies outside the array.
std::shared_ptr<Engine::Sprite> at(const Core::Manager::DataEntity::Sprites& sprites, int index) {
    if (index < 0 || index >= static_cast<int>(sprites.size())) {
        return nullptr;
    }
    return sprites[static_cast<std::size_t>(index)];
}

// What an owned card and a card not owned show alike.
template <class Card>
void fill(CardBasePrefab::ClassData& data, const Card& card) {
    // Without a master record the card id stays at its default, while level, score and rarity are
    // still copied.
    if (card.cardMst) {
        data.CardMstId = card.cardMstId;
        data.StarMax = card.cardMst->maxRarity;
        data.CardMst = card.cardMst;
    }
    data.Lv = card.level;
    data.Score = card.score;
    data.StarNow = data.Rare = card.rare;
    data.IsSS = card.cardSpecialSkillMst != nullptr;
}

}  // namespace CardFaceState
}  // namespace

CardBasePrefab::ClassData::ClassData(const App::ClientData::OtherCard& card) {
    CardFaceState::fill(*this, card);
}

CardBasePrefab::ClassData::ClassData(const std::shared_ptr<const App::ClientData::UserCard>& card,
                                     const App::ClientData::Member* member)
    : ClassData(card) {
    if (card) {
        // Replaces the plain score that the delegated constructor has just filled in, so it has to
        // come after it. The cast drops the fraction: 1250.9 becomes 1250.
        Score = static_cast<int>(card->CalcPersonalFitScore(member));
        IsSSUP = member != nullptr && card->IsSSkillAndPersonalFit(member);
    }
}

CardBasePrefab::ClassData::ClassData(const std::shared_ptr<const App::ClientData::UserCard>& card) {
    // No card leaves the defaults of the record, and a face filled from it is still drawn.
    if (!card) {
        return;
    }
    CardFaceState::fill(*this, *card);
    UserCardId = card->userCardId;
    UserCard = card;
}

CardBasePrefab* CardBasePrefab::Make(std::int64_t cardMstId, Engine::Transform* parent) {
    return Make(ClassData(App::ClientData::OtherCard(cardMstId)), parent);
}

CardBasePrefab* CardBasePrefab::MakeOrRefill(Engine::Ref<CardBasePrefab>& face, std::int64_t cardMstId,
                                             Engine::Transform* parent) {
    // A reference whose face was destroyed counts as empty, so a new face is made and stored in
    // it. A face that is still there keeps its parent; `parent` matters only for a new one.
    if (face) {
        face->SetUI(cardMstId);
    } else {
        face = Make(cardMstId, parent);
    }
    return face.Get();
}

void CardBasePrefab::SetUI(std::int64_t cardMstId) {
    SetUI(ClassData(App::ClientData::OtherCard(cardMstId)));
}

CardBasePrefab* CardBasePrefab::Make(const ClassData& data, Engine::Transform* parent) {
    CardFaceState::Shared& state = CardFaceState::shared();
    // A reference into the shared state, so that the load below is stored for the next face of
    // this size. A load that gave nothing leaves it empty and is tried again at the next call.
    std::shared_ptr<Engine::Template>& made = data.isBigCard ? state.bigTemplate : state.normalTemplate;
    if (!made) {
        made = Core::PellamMC::MCSceneAssets::Load<Engine::Template>(data.isBigCard ? BigTemplatePath
                                                                                    : TemplatePath);
    }
    // The face may sit below the root of the template. The result is null when there is no
    // template or no face in it, and callers have to expect that.
    CardBasePrefab* face =
        made ? made->Instantiate(parent)->GetComponentInChildren<CardBasePrefab>() : nullptr;
    if (face) {
        face->SetUI(data);
    }
    return face;
}

void CardBasePrefab::ClearCache() {
    CardFaceState::shared().small.reset();
    CardFaceState::shared().big.reset();
}

bool CardBasePrefab::IsCached(bool big, std::int64_t cardMstId) {
    const std::optional<CardFaceState::Cache>& cache = CardFaceState::cacheOf(big);
    // Also true for a card whose picture did not come, as that is stored as an empty entry.
    return cache && cache->contains(cardMstId);
}

void CardBasePrefab::SetUI(const ClassData& data) {
    isDisplayed = false;
    // Copied before any drawing, because the steps below read the member and not the argument.
    classData = data;
    showMarks();
    showLevel();
    if (imageCard) {
        Engine::Ref<CardBasePrefab> self(this);
        const bool big = data.isBigCard;
        // Set before the faces are drawn, since loadCard can hand over a cached sprite within this
        // same call. The size is captured so that the picture goes into the cache it was loaded
        // for.
        imageCard->SetOnEndLoad([self, big] {
            if (self) {
                self->pictureArrived(big);
            }
        });
    }
    if (data.isBigCard) {
        showBigFace();
    } else {
        showNormalFace();
    }
    showStars();
}

void CardBasePrefab::showMarks() {
    CardFaceState::show(imageTeam, classData.isTeam);
    CardFaceState::show(imageNew, classData.isNew);
    CardFaceState::show(imageLock, classData.isLock);
    CardFaceState::show(imageSS, classData.IsSS);
    CardFaceState::show(imageSSUp, classData.IsSSUP);
    // Shared by both skill marks: it shows when either of them does.
    CardFaceState::show(imageAnim, classData.IsSS || classData.IsSSUP);
    // Stands in for the picture, and is on again at each refill until pictureArrived hides it.
    CardFaceState::show(imageCardBg, true);
}

void CardBasePrefab::showLevel() {
    if (textLv) {
        // With level 12 and score 3400 the text is "3400" in the score view and "Lv.12" in any
        // other.
        textLv->SetText(classData.CardViewType == ViewType::Score ? std::to_string(classData.Score)
                                                                  : "Lv." + std::to_string(classData.Lv));
    }
}

void CardBasePrefab::showBigFace() {
    if (imageFrameBig) {
        imageFrameBig->GetSceneObject()->SetActive(true);
    }
    if (imageFrame) {
        imageFrame->GetSceneObject()->SetActive(false);
    }
    // Id 0 means no card: the frame object stays on, but neither a frame texture nor a picture is
    // asked for.
    if (classData.CardMstId == 0) {
        return;
    }
    // The frame id is the base's digits followed by the rarity's; a rarity that is not one digit would
    // name another frame, so it draws none.
    if (imageFrameBig && classData.Rare >= 0 && classData.Rare <= 9) {
        // A base of "12" and rarity 3 would give the id 123: the digits are joined, not added.
        imageFrameBig->ReplaceTexture(TextureType::CardBig,
                                      std::stoll(imageFrameIdBase + std::to_string(classData.Rare)), nullptr);
    }
    loadCard(true);
}

void CardBasePrefab::showNormalFace() {
    if (imageFrameBig) {
        imageFrameBig->GetSceneObject()->SetActive(false);
    }
    if (imageFrame) {
        imageFrame->GetSceneObject()->SetActive(true);
        const Engine::Ref<Core::Manager::DataEntity> entity = Core::Manager::DataEntity::Instance();
        // A rarity outside the array, or no data entity, clears the frame's sprite, so that a
        // reused face does not keep the frame of its former card.
        imageFrame->SetSprite(entity ? CardFaceState::at(entity->SpriteCardFrame, classData.Rare) : nullptr);
    }
    if (classData.CardMstId != 0) {
        loadCard(false);
    }
    if (imageAnim) {
        Engine::Color tint = imageAnim->GetColor();
        // Red and green are drawn separately between 0.8 and 1 with no blue, so faces side by side
        // get slightly different yellows. The alpha is kept.
        tint.r = Engine::Random::Float(0.8f, 1.0f);
        tint.g = Engine::Random::Float(0.8f, 1.0f);
        tint.b = 0.0f;
        imageAnim->SetColor(tint);
    }
}

void CardBasePrefab::showStars() {
    const Engine::Ref<Core::Manager::DataEntity> entity = Core::Manager::DataEntity::Instance();
    std::shared_ptr<Engine::Sprite> star;
    if (entity) {
        // Chosen by the card's rarity and not by the slot, so the lit stars of a face look alike.
        star = CardFaceState::at(
            classData.isBigCard ? entity->SpriteCardRareBig : entity->SpriteCardRareSmall, classData.Rare);
    }
    // The two lists may differ in length; the loop covers the longer one and checks each index
    // against its own list.
    const std::size_t slots = std::max(imageStars.size(), imageStarsBg.size());
    for (std::size_t i = 0; i < slots; ++i) {
        const int slot = static_cast<int>(i);
        // With StarMax 5 and StarNow 3, slots 0 to 2 are lit, slots 3 and 4 show their background
        // alone, and later slots show nothing.
        const bool reachable = slot < classData.StarMax;
        // Requiring `reachable` caps the lit stars at StarMax, even if StarNow is higher.
        const bool lit = reachable && slot < classData.StarNow;
        if (i < imageStarsBg.size()) {
            CardFaceState::show(imageStarsBg[i], reachable);
        }
        if (i < imageStars.size() && imageStars[i]) {
            CardFaceState::show(imageStars[i], lit);
            if (lit) {
                imageStars[i]->SetSprite(star);
            }
        }
    }
}

void CardBasePrefab::loadCard(bool big) {
    if (!imageCard) {
        return;
    }
    const std::optional<CardFaceState::Cache>& cache = CardFaceState::cacheOf(big);
    if (cache) {
        // Tests for the entry and not for the sprite: an empty entry is handed over as well, which
        // spares another request for a picture that did not come.
        if (const auto found = cache->find(classData.CardMstId); found != cache->end()) {
            imageCard->OnLoadSprite(found->second);
            return;
        }
    }
    imageCard->ReplaceTexture(big ? TextureType::CardBig : TextureType::CardSmall, classData.CardMstId,
                              nullptr);
}

void CardBasePrefab::pictureArrived(bool big) {
    std::optional<CardFaceState::Cache>& cache = CardFaceState::cacheOf(big);
    // ClearCache removes the whole map, so the first picture after a scene load has to make it
    // again.
    if (!cache) {
        cache.emplace();
    }
    Engine::ImageWidget* shown = imageCard ? imageCard->Image() : nullptr;
    // A picture that did not come is kept as none, so that later faces of the card do not ask again.
    cache->try_emplace(classData.CardMstId, shown ? shown->GetSprite() : nullptr);
    // Marks the load as ended, with or without a picture.
    isDisplayed = true;
    // The background stays while the picture's image is missing or disabled, so that the face is
    // not left blank.
    if (shown && shown->Enabled()) {
        CardFaceState::show(imageCardBg, false);
    }
}

void CardBasePrefab::SetActiveLv(bool isActive) {
    if (textLv) {
        textLv->GetSceneObject()->SetActive(isActive);
    }
}

void CardBasePrefab::SetActiveStar(bool isActive) {
    if (objStarBlock) {
        objStarBlock->SetActive(isActive);
    }
}

// Switches both marks regardless of the card's data and leaves imageAnim alone; the next SetUI
// sets them from the data again.
void CardBasePrefab::SeActiveSpecialSkill(bool isActive) {
    CardFaceState::show(imageSS, isActive);
    CardFaceState::show(imageSSUp, isActive);
}

void CardBasePrefab::SetActiveFrame(bool isActive) {
    if (classData.isBigCard) {
        if (imageFrameBig) {
            // Turns off just the drawing of the big frame and leaves its object active, whereas
            // the normal frame is switched off as an object.
            imageFrameBig->Image()->SetEnabled(isActive);
        }
    } else {
        CardFaceState::show(imageFrame, isActive);
    }
}

void CardBasePrefab::SetActiveGray(bool isGray) {
    // The way back from gray is a white tint, not the colour from before, so a tint set elsewhere
    // on these images is lost.
    const Engine::Color tint = isGray ? colorGray : Engine::Color::White();
    if (imageFrame) {
        imageFrame->SetColor(tint);
    }
    // These two hold their image inside and are tinted through Image(), unlike the normal frame.
    // Stars, marks and level text keep their colours.
    for (const Engine::Ref<UIImageRootObject>& picture : {imageFrameBig, imageCard}) {
        if (picture) {
            picture->Image()->SetColor(tint);
        }
    }
}

}  // namespace Brevant::UI
