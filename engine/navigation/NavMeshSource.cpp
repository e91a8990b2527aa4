#include "engine/navigation/NavMeshSource.h"

#include "engine/core/Runtime.h"
#include "engine/navigation/NavigationWorld.h"

namespace engine {

// The navigation world must exist by the end of the scene build to bake when the scene has loaded.
void NavMeshSource::OnEnable() { Runtime::Current().Service<NavigationWorld>(); }

}  // namespace engine
