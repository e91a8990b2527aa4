#include "engine/core/Random.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Random, SameSeedGivesSameSequence) {
    Random::InitState(7);
    const float a = Random::value();
    Random::InitState(7);
    EXPECT_EQ(Random::value(), a);
}

}  // namespace
}  // namespace engine
