/*
 * Maps Qt key codes to the play loop's keys through a fixed table, and asks the X server for the
 * state of the two lock keys. The two functions share no state and can be called in any order.
 */
#include "frontend/platform/keyboard.hpp"

#include <QGuiApplication>
#include <QKeyEvent>
#include <xcb/xcb.h>

#include <array>
#include <cstdlib>
#include <memory>
#include <utility>

namespace orvel {
namespace {

constexpr std::array namedKeys{
    std::pair{Qt::Key_Return, Key::Enter},  std::pair{Qt::Key_Enter, Key::Enter},
    std::pair{Qt::Key_Escape, Key::Escape}, std::pair{Qt::Key_Backspace, Key::Backspace},
    std::pair{Qt::Key_Delete, Key::Delete}, std::pair{Qt::Key_Left, Key::Left},
    std::pair{Qt::Key_Right, Key::Right},   std::pair{Qt::Key_Home, Key::Home},
    std::pair{Qt::Key_End, Key::End},       std::pair{Qt::Key_Up, Key::Up},
    std::pair{Qt::Key_Down, Key::Down},
};

} // namespace

std::optional<Key> namedKeyOf(const QKeyEvent& event) {
    for (const auto& [code, key] : namedKeys)
        if (event.key() == code)
            return key;
    return std::nullopt;
}

LockKeys lockKeys() {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    // The native interface is null when the application does not run on X11.
    xcb_connection_t* display = x11 == nullptr ? nullptr : x11->connection();
    if (display == nullptr)
        return {};
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(display)).data->root;
    // Waits for the server's answer. The reply is allocated with malloc, so std::free must release
    // it. No error is collected, so a failed query shows only as a null reply.
    const std::unique_ptr<xcb_query_pointer_reply_t, decltype(&std::free)> state(
        xcb_query_pointer_reply(display, xcb_query_pointer(display, root), nullptr), &std::free);
    if (!state)
        return {};
    // The reply carries the modifier mask beside the pointer's position. Num Lock has no mask of
    // its own and is by convention bound to Mod2.
    return {.caps = (state->mask & XCB_MOD_MASK_LOCK) != 0, .num = (state->mask & XCB_MOD_MASK_2) != 0};
}

} // namespace orvel
