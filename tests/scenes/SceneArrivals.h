#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/navigation/SceneArgs.h"
#include "framework/scene/SceneBase.h"
#include "framework/scene/SceneBaseController.h"
#include "framework/scene/SceneBaseView.h"

namespace SceneTests {

// The scene a switch arrived at, with the page and the arguments it was handed.
struct Arrival {
    std::string scene;
    int page = -1;
    std::shared_ptr<Brevant::Core::Scene::SceneArgs> args;
};

// The controller of a scene that stands in for another screen: it only notes its arrival.
class ArrivalController
    : public Brevant::Core::Scene::SceneBaseController<Brevant::Core::Scene::SceneBase,
                                                       Brevant::Core::Scene::SceneBaseView> {
public:
    static inline std::vector<Arrival> arrivals;
    explicit ArrivalController(std::string name) : name(std::move(name)) {}

protected:
    void init(int page, std::shared_ptr<Brevant::Core::Scene::SceneArgs> args) override {
        arrivals.push_back({name, page, std::move(args)});
        scene = std::make_shared<Brevant::Core::Scene::SceneBase>();
    }

private:
    std::string name;
};

}  // namespace SceneTests
