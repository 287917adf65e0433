#pragma once
// The window's error rule: a step that fails is skipped and the next one runs. No exception leaves a step.
#include <exception>

namespace tintora {

template <class F> void schritt(F&& f) noexcept {
    try {
        f();
    } catch (const std::exception&) {
    } catch (...) {
    }
}

} // namespace tintora
