/*
 * Captures two log lines and checks the colour tag around the text: alpha is dropped, and 0.5 ×
 * 255 = 127.5 is rounded up to 80 in hex.
 */
#include "foundation/Scripts/Common/HjLogger.h"

#include "support/EngineTest.h"

namespace {

TEST(HjLogger, WritesAColourTagWithoutAlpha) {
    testsupport::LogCapture log;
    foundation::HjLogger::Log("x", engine::Color(1.f, 0.f, 0.f, 1.f));
    foundation::HjLogger::Log("[Ad Manager] ready", engine::Color(0.f, 0.5f, 1.f, 0.f));
    ASSERT_EQ(log.Lines().size(), 2u);
    EXPECT_EQ(log.Lines()[0], "<color=#FF0000>x</color>");
    EXPECT_EQ(log.Lines()[1], "<color=#0080FF>[Ad Manager] ready</color>");
}

}  // namespace
