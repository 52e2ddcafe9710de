/*
 * Fills a reward slot as it is built, with a random count and the caller's helper flag.
 */
#include "player/result/RewardItem.h"

#include "engine/core/Random.h"

namespace Brevant::App::GameResult {

RewardItem::RewardItem(bool isHelperReward)
    : Count(Engine::Random::Int(MinCount, MaxCount)), IsHelperReward(isHelperReward) {}

}  // namespace Brevant::App::GameResult
