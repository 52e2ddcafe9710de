#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Engine {
class ImageWidget;
class SceneObject;
class TextWidget;
class Transform;
}  // namespace Engine

namespace Brevant::App::ClientData {
class Member;
class OtherCard;
class UserCard;
}  // namespace Brevant::App::ClientData

namespace Brevant::Data::TypeMap::MasterData {
struct CardMst;
}

namespace Brevant::UI {

class UIImageRootObject;

// The card face every screen shows a card with: its picture inside a frame of its rarity, the rarity
// stars, the level or score, and the team, new, lock and special-skill marks. Card pictures are kept in
// one cache per face size until the next scene change, so refilled faces show them within the call.
class CardBasePrefab : public Engine::Component {
public:
    enum class ViewType { Rare = 0, Level = 1, Score = 2, GetTime = 3 };

    static constexpr const char* TemplatePath = "Common/CardBasePrefab";
    static constexpr const char* BigTemplatePath = "Common/CardBaseBigPrefab";

    // What a face shows.
    struct ClassData {
        ClassData() = default;
        // A card not owned; without its master row it shows no picture.
        explicit ClassData(const App::ClientData::OtherCard& card);
        // An owned card as the member it is shown with counts it: its score with the member's fit, and
        // whether its special skill is raised for the member. None is shown as empty.
        ClassData(const std::shared_ptr<const App::ClientData::UserCard>& card,
                  const App::ClientData::Member* member);
        explicit ClassData(const std::shared_ptr<const App::ClientData::UserCard>& card);

        int Lv = 0;
        int Score = 0;
        std::int64_t CardMstId = 0;  // 0: no picture
        int UserCardId = 0;
        int StarMax = 0;
        int StarNow = 0;
        int Rare = 0;  // indexes the frame and star sprites
        bool isTeam = false;
        bool isNew = false;
        bool isBigCard = false;
        bool isLock = false;
        bool IsSS = false;
        bool IsSSUP = false;
        ViewType CardViewType = ViewType::Rare;
        std::shared_ptr<const App::ClientData::UserCard> UserCard;
        std::shared_ptr<const Data::TypeMap::MasterData::CardMst> CardMst;
    };

    Engine::Ref<Engine::TextWidget> textLv;
    std::vector<Engine::Ref<Engine::ImageWidget>> imageStars;
    std::vector<Engine::Ref<Engine::ImageWidget>> imageStarsBg;
    Engine::Ref<Engine::SceneObject> objStarBlock;
    Engine::Ref<Engine::ImageWidget> imageTeam;
    Engine::Ref<Engine::ImageWidget> imageNew;
    Engine::Ref<Engine::ImageWidget> imageLock;
    Engine::Ref<Engine::ImageWidget> imageSS;
    Engine::Ref<Engine::ImageWidget> imageSSUp;
    Engine::Ref<Engine::ImageWidget> imageAnim;
    Engine::Ref<Engine::ImageWidget> imageCardBg;
    Engine::Ref<UIImageRootObject> imageCard;
    Engine::Ref<UIImageRootObject> imageFrameBig;
    Engine::Ref<Engine::ImageWidget> imageFrame;
    Engine::Color colorGray{0.5f, 0.5f, 0.5f, 1.0f};
    std::string imageFrameIdBase = "99999999";

    // A copy of the face template of the data's size under `parent`, filled; none without the template.
    static CardBasePrefab* Make(const ClassData& data, Engine::Transform* parent);
    // A normal-size face of the card as a card not owned.
    static CardBasePrefab* Make(std::int64_t cardMstId, Engine::Transform* parent);
    // The holder's face refilled with the card, or made under `parent` the first time.
    static CardBasePrefab* MakeOrRefill(Engine::Ref<CardBasePrefab>& face, std::int64_t cardMstId,
                                        Engine::Transform* parent);
    // Empties both picture caches and drops them; every scene change does.
    static void ClearCache();
    // Whether the picture cache of that face size holds the card (a picture or a failed load).
    static bool IsCached(bool big, std::int64_t cardMstId);

    void SetUI(const ClassData& data);
    void SetUI(std::int64_t cardMstId);
    void SetActiveLv(bool isActive);
    void SetActiveStar(bool isActive);
    void SeActiveSpecialSkill(bool isActive);
    void SetActiveFrame(bool isActive);
    void SetActiveGray(bool isGray);
    bool IsDisplayed() const { return isDisplayed; }
    const ClassData& CardData() const { return classData; }

private:
    void showMarks();
    void showLevel();
    void showBigFace();
    void showNormalFace();
    void showStars();
    void loadCard(bool big);
    void pictureArrived(bool big);

    bool isDisplayed = false;
    ClassData classData;
};

}  // namespace Brevant::UI
