#pragma once

#include "engine/services/ServiceSettings.h"

namespace app {

// The services of a run without a settings file, as a development build meets them: the simulated
// network's test ads, and a remote configuration that turns the conveyor variant's review mode off, so
// its bots, offers and weather play. A deployment's settings file decides both for itself.
engine::ServiceSettings DevelopmentServices();

}  // namespace app
