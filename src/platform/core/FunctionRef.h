#pragma once

#include <memory>
#include <type_traits>
#include <utility>

namespace vt {

template <class Signature>
class FunctionRef;

/// Borrows a callable for the length of one call. Unlike std::function it never allocates, and must not be stored.
template <class Result, class... Args>
class FunctionRef<Result(Args...)> {
public:
    template <class F>
        requires(std::is_invocable_r_v<Result, const F&, Args...> && !std::is_same_v<F, FunctionRef>)
    FunctionRef(const F& function)
        : target(std::addressof(function)), call([](const void* erased, Args... args) {
              return static_cast<Result>((*static_cast<const F*>(erased))(std::forward<Args>(args)...));
          }) {}

    Result operator()(Args... args) const { return call(target, std::forward<Args>(args)...); }

private:
    const void* target;
    Result (*call)(const void*, Args...);
};

}  // namespace vt
