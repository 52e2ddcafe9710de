#pragma once

#include <iterator>
#include <string>

namespace BenchSupport {

// What the text benchmarks' labels say: Latin and Japanese, some with rich text tags, each numbered.
inline std::string LabelText(int label) {
    static constexpr const char* kTexts[] = {
        "Stage 12 cleared!",
        "<color=yellow>New record</color> <size=28>98,765</size> points",
        "ステージをクリアしました。報酬を受け取ってください。",
        "「イベント」開催中！期間限定のキャラクターが登場します。",
        "Tap to continue",
        "<b>スコア</b>：<color=#ff8800>12,345</color>",
    };
    return std::string(kTexts[static_cast<size_t>(label) % std::size(kTexts)]) + " " + std::to_string(label);
}

}  // namespace BenchSupport
