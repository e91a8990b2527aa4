#include "engine/services/ServiceOutput.h"

#include <gtest/gtest.h>

#include "engine/platform/WallClock.h"
#include "support/ServicesTest.h"

namespace {

class ServiceOutputTest : public testsupport::ServicesTest {};

// Runs appended to one file are told apart by their id, and each line says when it was written.
TEST_F(ServiceOutputTest, EveryLineStartsWithTheRunAndItsWallTime) {
    services().runId = "run-1";
    engine::WallClock::UseFixed(engine::WallClock::TicksOf(2026, 6, 15, 12, 0, 7) + 2'500'000);
    engine::ServiceOutput::Append("test.jsonl", {{"type", "a"}, {"value", 1}});
    services().runId = "run-2";
    engine::ServiceOutput::Append("test.jsonl", {{"type", "b"}});
    const auto lines = ReadLines("test.jsonl");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["run"], "run-1");
    EXPECT_EQ(lines[0]["wall"], "2026-06-15T12:00:07.250Z");
    EXPECT_EQ(lines[0]["value"], 1);
    EXPECT_EQ(lines[1]["run"], "run-2");
}

}  // namespace
