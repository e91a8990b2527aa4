#include "app/Tally/RunTally.h"

#include "engine/core/Runtime.h"
#include "engine/services/Analytics.h"

namespace app {

size_t RunTally::SentEvents() {
    if (!engine::Runtime::HasCurrent()) return 0;
    const auto* analytics = engine::Runtime::Current().FindService<engine::Analytics>();
    return analytics ? analytics->SentEvents().size() : 0;
}

}  // namespace app
