#pragma once
// Connects an event of a control to its handler under the window's error rule: a handler whose step fails is
// left, and no exception reaches Qt's event loop. Every controller connects its events through `bei`.
#include "widgets/schritt.h"

#include <QObject>
#include <cstddef>
#include <tuple>
#include <type_traits>
#include <utility>

namespace tintora {

namespace ereignis_detail {

template <class H, class Tupel, class Folge> struct MitErsten;
template <class H, class Tupel, std::size_t... I> struct MitErsten<H, Tupel, std::index_sequence<I...>> {
    static constexpr bool aufrufbar = std::is_invocable_v<H&, std::tuple_element_t<I, Tupel>...>;
    static void rufe(H& h, Tupel& t) { h(std::get<I>(t)...); }
};

// Calls `h` with as many of the leading arguments as it takes, as QObject::connect does.
template <std::size_t N, class H, class Tupel> void rufe(H& h, Tupel& t) {
    using Versuch = MitErsten<H, Tupel, std::make_index_sequence<N>>;
    if constexpr (Versuch::aufrufbar)
        Versuch::rufe(h, t);
    else if constexpr (N > 0)
        rufe<N - 1>(h, t);
    else
        static_assert(N > 0, "the handler takes none of the event's arguments");
}

} // namespace ereignis_detail

// `empfaenger` is the controller: the connection ends when it goes. The handler takes the signal's arguments
// or a leading part of them.
template <class Sender, class Signal, class Handler>
QMetaObject::Connection bei(Sender* sender, Signal signal, QObject* empfaenger, Handler handler) {
    return QObject::connect(sender, signal, empfaenger,
                            [handler = std::move(handler)](auto... argumente) mutable {
                                schritt([&] {
                                    auto tupel = std::make_tuple(argumente...);
                                    ereignis_detail::rufe<sizeof...(argumente)>(handler, tupel);
                                });
                            });
}

} // namespace tintora
