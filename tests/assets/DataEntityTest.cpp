/*
 * Checks that the entity can be created only once its template is registered, and that an icon
 * type outside the array falls back to the first icon.
 */
#include "assets/DataEntity.h"

#include <gtest/gtest.h>

#include <memory>

#include "assets/FolderFixture.h"
#include "engine/assets/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"

namespace AssetsTests {
namespace DataEntityTests {

using Brevant::Core::Manager::DataEntity;

class DataEntityTest : public FolderFixture {};

TEST_F(DataEntityTest, TheSkillIconsAreReadWithinTheirArray) {
    // Must run before RegisterTemplate below, or a template would be found.
    EXPECT_EQ(DataEntity::Create(nullptr), nullptr) << "no template yet";
    auto texture = std::make_shared<Engine::Texture>(4, 4);
    DataEntity::Sprites icons;
    for (int i = 0; i < 3; ++i) {
        icons.push_back(Engine::Sprite::Whole(texture));
    }
    Engine::Resources::RegisterTemplate(DataEntity::TemplatePath, [icons](Engine::SceneObject& root) {
        root.AddComponent<DataEntity>()->SpriteCardSkillIcon = icons;
    });
    DataEntity* entity = DataEntity::Create(nullptr);
    ASSERT_TRUE(entity);
    EXPECT_EQ(DataEntity::Instance().Get(), entity);
    struct Case {
        int type;
        int icon;
    };
    // With three icons, type 3 is one past the end and -1 lies before the start; both give icon 0.
    for (const Case& c : {Case{0, 0}, Case{1, 1}, Case{2, 2}, Case{3, 0}, Case{-1, 0}}) {
        EXPECT_EQ(entity->CardSkillIcon(c.type), icons[static_cast<std::size_t>(c.icon)]) << c.type;
    }
    entity->SpriteCardSkillIcon.clear();
    // The fallback needs a first icon, so an empty array gives null even for type 0.
    EXPECT_EQ(entity->CardSkillIcon(0), nullptr);
}

}  // namespace DataEntityTests
}  // namespace AssetsTests
