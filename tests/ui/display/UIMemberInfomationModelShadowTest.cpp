/*
 * Feeds character numbers to SetMaterial and checks which of three materials ends up on the mesh.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/render/QuadRenderer.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineFixture.h"
#include "ui/display/UIMemberInfomationModelShadow.h"

namespace {
namespace UIMemberInfomationModelShadowTests {

using Brevant::UI::UIMemberInfomationModelShadow;

class UIMemberInfomationModelShadowTest : public TestSupport::EngineFixture {};

TEST_F(UIMemberInfomationModelShadowTest, ThePartnerCharactersCastTheirSmallShadowsAndEveryOtherThePlainOne) {
    Engine::SceneObject* object = Engine::SceneObject::Create("Shadow");
    auto* shadow = object->AddComponent<UIMemberInfomationModelShadow>();
    shadow->mesh = object->AddComponent<Engine::QuadRenderer>();
    // Three separate objects with equal content: the comparison below is by pointer, so identity
    // alone tells them apart.
    shadow->materialNoraml = std::make_shared<Engine::Material>();
    shadow->materialMini1 = std::make_shared<Engine::Material>();
    shadow->materialMini2 = std::make_shared<Engine::Material>();
    struct Case {
        std::int32_t character;
        const std::shared_ptr<Engine::Material>* expected;
    };
    // The rows sit on the edges of two ranges: 901 and 903 take the first small shadow, 904 and
    // 906 the second, while 900 and 907 just outside get the plain one. As 907 follows 906, it
    // also shows that the plain material is put back after a small one.
    const std::vector<Case> cases{
        {101, &shadow->materialNoraml}, {900, &shadow->materialNoraml}, {901, &shadow->materialMini1},
        {903, &shadow->materialMini1},  {904, &shadow->materialMini2},  {906, &shadow->materialMini2},
        {907, &shadow->materialNoraml}, {0, &shadow->materialNoraml},
    };
    for (const Case& c : cases) {
        shadow->SetMaterial(c.character);
        EXPECT_EQ(shadow->mesh->SharedMaterial(), *c.expected) << c.character;
    }
}

}  // namespace UIMemberInfomationModelShadowTests
}  // namespace
