#pragma once

#include <functional>
#include <utility>

#include "engine/core/Ref.h"

namespace engine {

// A callback on `target` that does nothing once the target is destroyed: for the clicks, ad results,
// tweens and events that can outlive the component that asked for them. `fn` is a member function of T,
// or a callable taking T& first; the callback takes the remaining arguments.
template <typename T, typename Fn>
auto WeakBind(T* target, Fn fn) {
    return [self = Ref<T>(target), fn = std::move(fn)](auto&&... args) {
        if (T* live = self.get()) std::invoke(fn, *live, std::forward<decltype(args)>(args)...);
    };
}

// Binds a button's click to `fn` on `target` through WeakBind; without a button nothing is bound.
template <typename ButtonRef, typename T, typename Fn>
void BindClick(const ButtonRef& button, T* target, Fn fn) {
    if (button) button->onClick.AddListener(WeakBind(target, std::move(fn)));
}

}  // namespace engine
