#pragma once

#include <memory>

#include "engine/core/AsyncOperation.h"

namespace engine {

// An asynchronous data-asset load (Resources::LoadAsync): `asset` is set once the request is done, null
// when the asset is missing, of another type or malformed.
template <typename T>
class ResourceRequest : public AsyncOperation {
public:
    std::shared_ptr<T> asset;
};

template <typename T>
using ResourceRequestPtr = std::shared_ptr<ResourceRequest<T>>;

}  // namespace engine
