#include "scenes/friends/profile/ProfileTemplates.h"

#include <string>

#include "engine/scene/LayoutRect.h"
#include "engine/scene/Template.h"
#include "engine/ui/ImageWidget.h"
#include "engine/ui/TextWidget.h"
#include "engine/widgets/TextField.h"
#include "engine/widgets/ToggleWidget.h"
#include "framework/navigation/MCSceneAssets.h"
#include "scenes/friends/profile/ProfileSelfController.h"
#include "scenes/friends/profile/ProfileUserTitleController.h"
#include "scenes/friends/shared/ProfileGetTitleController.h"
#include "ui/common/LabelledButton.h"
#include "ui/common/PopupTemplateParts.h"
#include "ui/common/NameInputTemplate.h"
#include "ui/list/RecyclingListTemplate.h"
#include "ui/picture/UIImageRootObject.h"
#include "ui/popup/UIPopupInner.h"
#include "ui/touch/UITouchCheck.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UIToggleSound.h"

namespace Brevant::Scenes::Profile {
namespace {

using P = UI::PopupTemplateParts;
using ProfileSelf::ProfileSelfController;
using ProfileSelf::ProfileSelfView;
using ProfileUserTitle::ProfileUserTitleController;
using ProfileUserTitle::ProfileUserTitleIcon;
using ProfileUserTitle::ProfileUserTitleView;
using ProfileUserTitle::ScrollListItemProfileUserTitle;
using Friends::ProfileGetTitleController;
using Friends::ProfileGetTitleIcon;
using Friends::ProfileGetTitleView;
using Friends::ScrollListItemProfileGetTitle;

constexpr float W = ProfileTemplates::Width;
constexpr float ProfileHeight = 900.0f;
constexpr float CellSide = 150.0f;
constexpr float LineHeight = 170.0f;
constexpr float TitleListHeight = 3 * LineHeight;
constexpr float GotListHeight = 2 * LineHeight;
constexpr Engine::Color ProfileButtonColor{0.33f, 0.67f, 0.93f, 1.0f};
constexpr Engine::Color TwitterColor{0.11f, 0.63f, 0.95f, 1.0f};
constexpr Engine::Color FieldColor{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Engine::Color SlotColor{0.88f, 0.85f, 0.80f, 1.0f};
constexpr Engine::Color LockColor{0.55f, 0.55f, 0.60f, 1.0f};
constexpr Engine::Color CursorColor{0.98f, 0.62f, 0.20f, 1.0f};

Engine::Transform* popupRoot(Engine::SceneObject& root, float height) {
    Engine::LayoutRect::Ensure(&root)->SetSizeDelta({W, height});
    root.AddComponent<UI::UIPopupInner>();
    root.AddComponent<UI::UITouchCheck>();
    return root.GetTransform();
}

template <class Controller>
UI::UIButton* button(const char* name, Engine::Transform* at, Engine::Vec2 offset, Engine::Vec2 size,
                     Engine::Color color, const std::string& text, Controller* controller,
                     void (Controller::*onClick)()) {
    UI::UIButton* made = UI::LabelledButton::Add(name, at, offset, size, color, text, 24);
    made->Clicked.Connect([self = Engine::Ref<Controller>(controller), onClick] {
        if (self) {
            (self.Get()->*onClick)();
        }
    });
    return made;
}

// A caption on the left of a row and its value on the right.
Engine::TextWidget* record(const char* name, const char* caption, Engine::Transform* at, Engine::Vec2 offset) {
    P::Label(std::string(name) + "Caption", at, offset, {140, 34}, 20, Engine::TextAlignment::MiddleLeft)
        ->SetText(caption);
    return P::Label(name, at, {offset.x + 140, offset.y}, {120, 34}, 20, Engine::TextAlignment::MiddleRight);
}

void nameBlock(ProfileSelfView& view, Engine::Transform* at, float top) {
    Engine::SceneObject* field = P::Image("UserName", at, {-60, top - 40}, {360, 60}, FieldColor)->GetSceneObject();
    auto* input = field->AddComponent<Engine::TextField>();
    input->SetCharacterLimit(UI::NameInputTemplate::NameLengthMax);
    Engine::TextWidget* shown = P::Text("Text", field->GetTransform(), {}, {340, 54}, 28);
    shown->SetHitTarget(false);
    input->SetTextDisplay(shown);
    view.userName = input;
    view.titleIcon = P::Picture("TitleIcon", at, {200, top - 40}, {60, 60});
    P::Label("StarCaption", at, {-200, top - 100}, {100, 34}, 22, Engine::TextAlignment::MiddleLeft)->SetText("★");
    view.userStar = P::Label("UserStar", at, {-110, top - 100}, {120, 34}, 22, Engine::TextAlignment::MiddleLeft);
}

void recordsBlock(ProfileSelfView& view, Engine::Transform* at, float top) {
    const float left = -W / 2 + 90;
    const float right = 30;
    view.weeklyScore = record("WeeklyScore", "週間スコア", at, {left, top});
    view.Score = record("Score", "ハイスコア", at, {right, top});
    view.chain = record("Chain", "最大チェイン", at, {left, top - 40});
    view.combo = record("Combo", "最大コンボ", at, {right, top - 40});
    view.deleteCount = record("Delete", "最大消去数", at, {left, top - 80});
    view.showTime = record("ShowTime", "ショータイム", at, {right, top - 80});
    view.skill = record("Skill", "スキル発動", at, {left, top - 120});
    view.bomb = record("Bomb", "ボム", at, {right, top - 120});
    view.totalPlay = record("TotalPlay", "プレイ回数", at, {left, top - 160});
    view.textMissionNum = record("MissionNum", "ミッション", at, {right, top - 160});
    view.textMissionSecretNum = record("MissionSecretNum", "シークレット", at, {left, top - 200});
    Engine::SceneObject* extra = P::Rect("Extra", at, {right + 70, top - 200}, {280, 34})->GetSceneObject();
    view.textMissionExNum = record("MissionExNum", "エクストラ", extra->GetTransform(), {-70, 0});
    view.extraObj = extra;
    view.collection = record("Collection", "メンバー", at, {left, top - 240});
    view.collection->SetText("{0}/{1}");
    view.textCollection = record("CardCollection", "カード図鑑", at, {right, top - 240});
}

void twitterBlock(ProfileSelfView& view, ProfileSelfController* controller, Engine::Transform* at, float y) {
    Engine::SceneObject* linked = P::Rect("TwitterRoot", at, {-60, y}, {400, 80})->GetSceneObject();
    view.twitterRoot = linked;
    view.twitterIcon = P::Image("TwitterIcon", linked->GetTransform(), {-160, 0}, {64, 64}, Engine::Color::White());
    view.twitterIcon->SetHitTarget(false);
    view.twitterName = P::Label("TwitterName", linked->GetTransform(), {20, 0}, {260, 40}, 24,
                                Engine::TextAlignment::MiddleLeft);
    view.twitterOpenImage = P::Label("TwitterOpenImage", linked->GetTransform(), {170, 0}, {80, 34}, 20,
                                     Engine::TextAlignment::MiddleCenter)->GetSceneObject();
    view.twitterOpenImage->GetComponent<Engine::TextWidget>()->SetText("公開");
    view.twitterCloseImage = P::Label("TwitterCloseImage", linked->GetTransform(), {170, 0}, {80, 34}, 20,
                                      Engine::TextAlignment::MiddleCenter)->GetSceneObject();
    view.twitterCloseImage->GetComponent<Engine::TextWidget>()->SetText("非公開");
    Engine::SceneObject* link = P::Rect("TwitterLinkButtonRoot", at, {0, y}, {W, 80})->GetSceneObject();
    view.twitterLinkButtonRoot = link;
    button("TwitterLinkButton", link->GetTransform(), {0, 0}, {320, 64}, TwitterColor, "Twitter連携", controller,
           &ProfileSelfController::OnClickTwitterLinkButton);
}

void buildProfile(Engine::SceneObject& root) {
    Engine::Transform* at = popupRoot(root, ProfileHeight);
    auto* view = root.AddComponent<ProfileSelfView>();
    auto* controller = root.AddComponent<ProfileSelfController>();
    controller->view = view;
    const float top = ProfileHeight / 2;
    nameBlock(*view, at, top);
    button("ChangeTitleButton", at, {200, top - 100}, {160, 48}, ProfileButtonColor, "称号変更", controller,
           &ProfileSelfController::OnClickChangeTitleButton);
    P::Label("SearchIdCaption", at, {-200, top - 160}, {120, 34}, 22, Engine::TextAlignment::MiddleLeft)->SetText("ID");
    view->userSearchId = P::Label("UserSearchId", at, {-40, top - 160}, {200, 34}, 22, Engine::TextAlignment::MiddleLeft);
    button("CopyButton", at, {200, top - 160}, {160, 48}, ProfileButtonColor, "コピー", controller,
           &ProfileSelfController::OnClickCopy);
    recordsBlock(*view, at, top - 230);
    P::Label("FavoriteCaption", at, {0, top - 520}, {W - 40, 34}, 22, Engine::TextAlignment::MiddleLeft)
        ->SetText("お気に入りカード");
    for (int slot = 0; slot < ProfileSelfView::FavoriteSlots; ++slot) {
        Engine::ImageWidget* ground = P::Image("CardSlot" + std::to_string(slot + 1), at,
                                               {static_cast<float>(slot - 1) * 170.0f, top - 640}, {150, 190}, SlotColor);
        view->transGridCard[static_cast<std::size_t>(slot)] = ground->GetTransform();
    }
    twitterBlock(*view, controller, at, -ProfileHeight / 2 + 60);
}

Engine::SceneObject* titleCell(const char* name, Engine::Transform* at, float x, Engine::Ref<ProfileUserTitleIcon>& slot) {
    Engine::ImageWidget* ground = P::Image(name, at, {x, 0}, {CellSide, CellSide}, P::RowColor);
    Engine::SceneObject* object = ground->GetSceneObject();
    auto* icon = object->AddComponent<ProfileUserTitleIcon>();
    auto* toggle = object->AddComponent<Engine::ToggleWidget>();
    toggle->SetMark(P::Image("Cursor", ground->GetTransform(), {0, 0}, {CellSide, CellSide}, CursorColor));
    icon->selectToggle = toggle;
    icon->toggleSound = object->AddComponent<UI::UIToggleSound>();
    Engine::SceneObject* owned = P::Rect("IconRoot", ground->GetTransform(), {0, 0}, {CellSide, CellSide})->GetSceneObject();
    icon->iconRoot = owned;
    icon->icon = P::Picture("Icon", owned->GetTransform(), {0, 0}, {CellSide - 30, CellSide - 30});
    icon->icon->templateImage->SetHitTarget(false);
    Engine::ImageWidget* lock = P::Image("LockRoot", ground->GetTransform(), {0, 0}, {CellSide - 30, CellSide - 30}, LockColor);
    lock->SetHitTarget(false);
    P::Centred(P::Text("Lock", lock->GetTransform(), {0, 0}, {CellSide - 30, 40}, 28, Engine::Color::White()))->SetText("?");
    icon->lockRoot = lock->GetSceneObject();
    Engine::TextWidget* mark = P::Text("NewImage", ground->GetTransform(), {-CellSide / 2 + 30, CellSide / 2 - 16},
                                       {60, 28}, 20, P::NowColor);
    mark->SetText("NEW");
    mark->SetHitTarget(false);
    icon->newImage = mark->GetSceneObject();
    const Engine::Ref<ProfileUserTitleIcon> self(icon);
    toggle->ValueChanged.Connect([self](bool on) {
        if (self) {
            self->OnClickIcon(on);
        }
    });
    slot = icon;
    return object;
}

std::shared_ptr<Engine::Template> titleLine() {
    return std::make_shared<Engine::Template>("ScrollListItemProfileUserTitle", [](Engine::SceneObject& root) {
        UI::RecyclingListTemplate::RowRoot(root, {W - 20, LineHeight});
        auto* row = root.AddComponent<ScrollListItemProfileUserTitle>();
        titleCell("LeftIcon", root.GetTransform(), -170, row->leftIcon);
        titleCell("CenterIcon", root.GetTransform(), 0, row->centerIcon);
        titleCell("RightIcon", root.GetTransform(), 170, row->rightIcon);
        const Engine::Ref<ScrollListItemProfileUserTitle> self(row);
        row->AddListener(UI::ScrollListItemBase::Listener::OnChangeNumber, [self](int line) {
            if (self && self->OnUpdateNumber) {
                self->OnUpdateNumber(line, *self);
            }
        });
    });
}

void buildTitleSelect(Engine::SceneObject& root) {
    const float height = TitleListHeight + 220;
    Engine::Transform* at = popupRoot(root, height);
    auto* view = root.AddComponent<ProfileUserTitleView>();
    auto* controller = root.AddComponent<ProfileUserTitleController>();
    controller->view = view;
    controller->popup = root.GetComponent<UI::UIPopupInner>();
    const float top = height / 2;
    Engine::ImageWidget* box = P::Image("GotTitleToggle", at, {-W / 2 + 50, top - 30}, {40, 40}, SlotColor);
    auto* gotOnly = box->GetSceneObject()->AddComponent<Engine::ToggleWidget>();
    gotOnly->SetMark(P::Image("Mark", box->GetTransform(), {0, 0}, {28, 28}, CursorColor));
    view->gotTitleToggle = gotOnly;
    P::Label("GotTitleLabel", at, {-W / 2 + 170, top - 30}, {180, 40}, 22, Engine::TextAlignment::MiddleLeft)
        ->SetText("獲得済みのみ");
    view->commonUIList = UI::RecyclingListTemplate::List(at, {0, top - 60 - TitleListHeight / 2}, {W, TitleListHeight},
                                                         titleLine(), 5);
    view->explanation = P::Label("Explanation", at, {0, -height / 2 + 100}, {W - 40, 60}, 24,
                                 Engine::TextAlignment::MiddleCenter);
    view->progress = P::Label("Progress", at, {0, -height / 2 + 50}, {W - 40, 36}, 22, Engine::TextAlignment::MiddleCenter);
}

Engine::SceneObject* gotCell(const char* name, Engine::Transform* at, float x, Engine::Ref<ProfileGetTitleIcon>& slot) {
    UI::UIImageRootObject* picture = P::Picture(name, at, {x, 0}, {CellSide - 20, CellSide - 20});
    auto* icon = picture->GetSceneObject()->AddComponent<ProfileGetTitleIcon>();
    icon->icon = picture;
    slot = icon;
    return picture->GetSceneObject();
}

std::shared_ptr<Engine::Template> gotLine() {
    return std::make_shared<Engine::Template>("ScrollListItemProfileGetTitle", [](Engine::SceneObject& root) {
        UI::RecyclingListTemplate::RowRoot(root, {W - 20, LineHeight});
        auto* row = root.AddComponent<ScrollListItemProfileGetTitle>();
        gotCell("LeftIcon", root.GetTransform(), -170, row->leftIcon);
        gotCell("CenterIcon", root.GetTransform(), 0, row->centerIcon);
        gotCell("RightIcon", root.GetTransform(), 170, row->rightIcon);
        const Engine::Ref<ScrollListItemProfileGetTitle> self(row);
        row->AddListener(UI::ScrollListItemBase::Listener::OnChangeNumber, [self](int line) {
            if (self && self->OnUpdateNumber) {
                self->OnUpdateNumber(line, *self);
            }
        });
    });
}

void buildAchievementGet(Engine::SceneObject& root) {
    const float height = GotListHeight + 140;
    Engine::Transform* at = popupRoot(root, height);
    auto* view = root.AddComponent<ProfileGetTitleView>();
    auto* controller = root.AddComponent<ProfileGetTitleController>();
    controller->view = view;
    const float top = height / 2;
    view->commonUIList = UI::RecyclingListTemplate::List(at, {0, top - 20 - GotListHeight / 2}, {W, GotListHeight},
                                                         gotLine(), 4);
    button("SetTitleButton", at, {0, -height / 2 + 50}, {320, 64}, ProfileButtonColor, "称号を設定する", controller,
           &ProfileGetTitleController::OnClickSetTitle);
}

}  // namespace

std::vector<std::shared_ptr<Engine::Asset>> ProfileTemplates::Set() {
    return {std::make_shared<Engine::Template>("UIPopupProfile", buildProfile),
            std::make_shared<Engine::Template>("UIPopupTitleSelect", buildTitleSelect),
            std::make_shared<Engine::Template>("UIPopUpAchievementGet", buildAchievementGet)};
}

void ProfileTemplates::AddTo(Engine::SceneObject& sceneRoot) {
    auto* set = Engine::SceneObject::Create("ProfileAssets", sceneRoot.GetTransform())
                    ->AddComponent<Core::PellamMC::MCSceneAssets>();
    set->DirectoryName = Directory;
    set->Assets = Set();
}

}  // namespace Brevant::Scenes::Profile
