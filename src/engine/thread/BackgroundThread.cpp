/*
 * Keeps one flag per thread, false until that thread itself calls MarkCurrent.
 */
#include "engine/thread/BackgroundThread.h"

namespace Engine {
namespace {

thread_local bool isBackground = false;

}  // namespace

bool BackgroundThread::IsCurrent() {
    return isBackground;
}

void BackgroundThread::MarkCurrent() {
    isBackground = true;
}

}  // namespace Engine
