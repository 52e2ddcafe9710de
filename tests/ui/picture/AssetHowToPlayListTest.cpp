#include "ui/picture/AssetHowToPlayList.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "support/EngineFixture.h"

namespace UITests {
namespace {
namespace HowToPlayListTests {

using Brevant::App::Help::HowToPlayScriptableObject;
using Brevant::UI::AssetHowToPlayList;
using ::testing::ElementsAre;

// A list that knows the "tower" set of three pages and the empty "none" set; each picture request waits
// in `pending` for the test to answer.
class AssetHowToPlayListTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        list = Engine::SceneObject::Create("HowToPlay")->AddComponent<AssetHowToPlayList>();
        auto tower = std::make_shared<HowToPlayScriptableObject>();
        tower->Key = "tower";
        tower->assetList = {{"Text_1", "tower_1"}, {"Text_2", "tower_2"}, {"Text_3", "tower_3"}};
        auto none = std::make_shared<HowToPlayScriptableObject>();
        none->Key = "none";
        list->howToplayObjList = {none, tower};
        list->requestPicture = [this](AssetHowToPlayList::HowToPlayType, const std::string& name,
                                      AssetHowToPlayList::SpriteCallback onLoad) {
            asked.push_back(name);
            pending.push_back(std::move(onLoad));
        };
    }

    void load(const std::string& key,
              AssetHowToPlayList::HowToPlayType type = AssetHowToPlayList::HowToPlayType::Mission) {
        list->LoadAssetbundle(type, key, [this] { ++finished; });
    }
    // Answers the oldest request and lets the list see it.
    std::shared_ptr<Engine::Sprite> answer(bool withPicture = true) {
        auto sprite = withPicture ? Engine::Sprite::Whole(nullptr) : nullptr;
        auto next = std::move(pending.front());
        pending.erase(pending.begin());
        next(sprite);
        Frames(1);
        return sprite;
    }

    AssetHowToPlayList* list = nullptr;
    std::vector<std::string> asked;
    std::vector<AssetHowToPlayList::SpriteCallback> pending;
    int finished = 0;
};

TEST_F(AssetHowToPlayListTest, ThePagesArriveInOrderAndFinishRunsOnceAfterTheLast) {
    load("tower");
    EXPECT_THAT(list->GetTextList(), ElementsAre("Text_1")) << "a page's text comes as its picture is asked";
    std::vector<std::shared_ptr<Engine::Sprite>> sent;
    sent.push_back(answer());
    sent.push_back(answer());
    EXPECT_EQ(finished, 0);
    sent.push_back(answer());
    EXPECT_EQ(finished, 1);
    EXPECT_THAT(asked, ElementsAre("tower_1", "tower_2", "tower_3"));
    EXPECT_THAT(list->GetTextList(), ElementsAre("Text_1", "Text_2", "Text_3"));
    EXPECT_EQ(list->GetSpriteList(), sent);
    Frames(10);
    EXPECT_EQ(finished, 1);
}

TEST_F(AssetHowToPlayListTest, APictureThatComesAsNothingStillCountsAsArrived) {
    load("tower");
    answer();
    answer(false);
    answer();
    EXPECT_EQ(finished, 1);
    ASSERT_EQ(list->GetSpriteList().size(), 3u);
    EXPECT_EQ(list->GetSpriteList()[1], nullptr) << "the pages stay in step with their texts";
}

TEST_F(AssetHowToPlayListTest, WithNothingToLoadFinishRunsAtOnce) {
    const struct {
        const char* key;
        int type;
    } cases[] = {{"none", 0}, {"unknown", 0}, {"tower", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.key << " of type " << c.type);
        finished = 0;
        if (c.type != 0) {
            // A list as its template makes it, asking the asset manager, which has no pictures of the type.
            auto sets = list->howToplayObjList;
            list = Engine::SceneObject::Create("Other")->AddComponent<AssetHowToPlayList>();
            list->howToplayObjList = sets;
        }
        load(c.key, static_cast<AssetHowToPlayList::HowToPlayType>(c.type));
        Frames(3);
        EXPECT_EQ(finished, 1);
        EXPECT_TRUE(pending.empty());
    }
}

TEST_F(AssetHowToPlayListTest, ASecondLoadStartsFromEmptyLists) {
    for (int round = 0; round < 2; ++round) {
        load("tower");
        answer();
        answer();
        answer();
    }
    EXPECT_EQ(finished, 2);
    EXPECT_EQ(list->GetTextList().size(), 3u);
    EXPECT_EQ(list->GetSpriteList().size(), 3u);
}

}  // namespace HowToPlayListTests
}  // namespace
}  // namespace UITests
