/*
 * Loads the pictures and texts of one how-to-play set, a page at a time. LoadAssetbundle clears
 * both lists, finds the set by key and starts the load routine, which requests a picture, waits
 * for its answer and goes on to the next page.
 */
#include "ui/picture/AssetHowToPlayList.h"

#include <optional>
#include <utility>

#include "assets/AssetManager.h"
#include "assets/loaders/catalog/HowToPlayMission.h"
#include "engine/routine/WaitInstructions.h"
#include "foundation/extensions/ActionExtension.h"

namespace Brevant::UI {

// Where no picture can be asked for, it answers with null at once; without an answer the load
// routine would wait forever.
void AssetHowToPlayList::requestFromAssets(HowToPlayType type, const std::string& assetName,
                                           SpriteCallback onLoad) {
    if (type != HowToPlayType::Mission) {
        onLoad(nullptr);
        return;
    }
    const Engine::Ref<Core::Manager::AssetManager> assets = Core::Manager::AssetManager::SharedInstance();
    if (!assets || !assets->HowToPlayMission()) {
        onLoad(nullptr);
        return;
    }
    assets->HowToPlayMission()->LoadSprite(assetName, std::move(onLoad));
}

const App::Help::HowToPlayScriptableObject* AssetHowToPlayList::find(const std::string& key) const {
    for (const auto& set : howToplayObjList) {
        if (set && set->Key == key) {
            return set.get();
        }
    }
    return nullptr;
}

void AssetHowToPlayList::LoadAssetbundle(HowToPlayType type, const std::string& key,
                                         std::function<void()> finish) {
    spriteList.clear();
    textList.clear();
    const App::Help::HowToPlayScriptableObject* set = find(key);
    auto pages = set ? set->GetAssetList() : std::vector<App::Help::HowToPlayScriptableObject::HowToPlay>();
    // The routine owns its copy of the pages, as it runs on after this call returns. An unknown
    // key gives no pages, so it goes straight to finish.
    StartRoutine(load(Engine::Ref<AssetHowToPlayList>(this), type, std::move(pages), std::move(finish)));
}

Engine::Routine AssetHowToPlayList::load(Engine::Ref<AssetHowToPlayList> self, HowToPlayType type,
                                         std::vector<App::Help::HowToPlayScriptableObject::HowToPlay> pages,
                                         std::function<void()> finish) {
    for (const auto& page : pages) {
        // Shared with the request, which may answer after this routine has stopped with its component.
        auto answer = std::make_shared<std::optional<std::shared_ptr<Engine::Sprite>>>();
        // Setting the optional marks the page as answered even when the sprite is null, which a
        // bare pointer could not tell from still waiting.
        self->requestPicture(type, page.AssetName,
                             [answer](const std::shared_ptr<Engine::Sprite>& sprite) { *answer = sprite; });
        // Added before the wait, so textList is one longer than spriteList until the picture
        // arrives.
        self->textList.push_back(page.LocalizeText);
        while (!answer->has_value()) {
            co_yield nullptr;
        }
        // A null picture is stored too, so that index i means the same page in both lists.
        self->spriteList.push_back(**answer);
    }
    Extensions::ActionExtension::SafeCall(finish);
}

}  // namespace Brevant::UI
