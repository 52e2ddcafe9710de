#pragma once

#include "engine/core/Session.h"
#include "engine/loop/Loop.h"
#include "engine/loop/Screen.h"

namespace BenchSupport {

// A fresh headless engine in a session of its own, on a phone-sized screen, for one benchmark.
class HeadlessRun {
public:
    HeadlessRun() {
        Engine::Loop::BindMainThread();
        Engine::Screen::SetSize(1080, 1920);
    }

private:
    Engine::Session session_;
};

}  // namespace BenchSupport
