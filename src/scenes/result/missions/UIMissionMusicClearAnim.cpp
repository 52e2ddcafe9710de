#include "scenes/result/missions/UIMissionMusicClearAnim.h"

void UIMissionMusicClearAnim::PlayStarAnim() {
    auto landed = [self = Engine::Ref<UIMissionMusicClearAnim>(this)] {
        if (self && self->OnEnd) {
            // The end is told once: a second flight of the same clear calls nobody.
            auto onEnd = std::move(self->OnEnd);
            self->OnEnd = nullptr;
            onEnd();
        }
    };
    if (!coinPortal) {
        landed();
        return;
    }
    coinPortal->Emit(1, std::move(landed));
}

void UIMissionMusicClearAnim::SkipAnim() {
    if (coinPortal) {
        coinPortal->OnSkip();
    }
}
