#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "ui/picture/HowToPlayScriptableObject.h"

namespace Brevant::UI {

// Turns a named how-to-play page set into its pictures and texts, in page order, loading each picture
// from the downloadable how-to-play pictures. Every load starts from empty lists.
class AssetHowToPlayList : public Engine::Component {
public:
    using HowToPlayType = App::Help::HowToPlayScriptableObject::HowToPlayType;
    using SpriteCallback = std::function<void(const std::shared_ptr<Engine::Sprite>&)>;
    // Asks for one page picture by asset name; the answer may come later, and may be none.
    using PictureRequest = std::function<void(HowToPlayType, const std::string& assetName, SpriteCallback)>;

    const std::vector<std::shared_ptr<Engine::Sprite>>& GetSpriteList() const { return spriteList; }
    const std::vector<std::string>& GetTextList() const { return textList; }
    // finish runs once every page has its answer; a picture that comes as none, a key that names no
    // set and a type that has no pictures count as answered with nothing, so finish always runs.
    void LoadAssetbundle(HowToPlayType type, const std::string& key, std::function<void()> finish);

    std::vector<std::shared_ptr<App::Help::HowToPlayScriptableObject>> howToplayObjList;
    // The asset manager's mission how-to-play pictures unless replaced.
    PictureRequest requestPicture = requestFromAssets;

private:
    static void requestFromAssets(HowToPlayType type, const std::string& assetName, SpriteCallback onLoad);
    static Engine::Routine load(Engine::Ref<AssetHowToPlayList> self, HowToPlayType type,
                                std::vector<App::Help::HowToPlayScriptableObject::HowToPlay> pages,
                                std::function<void()> finish);
    const App::Help::HowToPlayScriptableObject* find(const std::string& key) const;

    std::vector<std::shared_ptr<Engine::Sprite>> spriteList;
    std::vector<std::string> textList;
};

}  // namespace Brevant::UI
