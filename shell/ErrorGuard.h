#pragma once
#include <functional>
#include <type_traits>
#include <utility>

namespace lc {

// Runs a handler's work; an exception ends the work and its message is shown
// in a plain message box, and the program goes on.
void guard(const std::function<void()> &work);

// Wraps a slot so that no exception ever leaves it.
template <typename F>
auto guarded(F f)
{
    return [f = std::move(f)](auto &&...args) {
        guard([&] {
            if constexpr (std::is_invocable_v<const F &, decltype(args)...>)
                f(args...);
            else
                f();
        });
    };
}

}  // namespace lc
