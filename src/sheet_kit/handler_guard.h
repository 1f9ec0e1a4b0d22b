#pragma once

// The handlers of a window's controls that no failure leaves. Qt cannot carry
// an exception out of a handler it called: one that got out would end the
// program. A window connects each handler that calculates, reads reference
// data or writes into a sheet through ConnectHandler:
//
//     ConnectHandler(cmdRoughness, &QPushButton::clicked, this, &frmRoughness::cmdRoughness_Click);
//     ConnectHandler(Command1[i], &QToolButton::clicked, this, [this, i] { Command1_Click(i); });

#include <QObject>

#include <functional>
#include <utility>

// Runs a handler. A failure it lets out is shown as the calculate buttons
// show one: a calculation's text, a line break and "データを見直してください。",
// any other failure's text (ExceptionText), with the warning icon. The
// handler's remaining steps do not run; its window stays open as it was.
// False when the handler failed.
bool RunHandler(const std::function<void()> &handler);

// Connects signal of sender to handler (taking none of the signal's
// arguments) through RunHandler; the connection ends with context.
template <typename Sender, typename Signal, typename Handler>
QMetaObject::Connection ConnectHandler(const Sender *sender, Signal signal, const QObject *context, Handler handler)
{
    return QObject::connect(sender, signal, context, [handler = std::move(handler)] { RunHandler(handler); });
}

// The same for a handler of window without arguments.
template <typename Sender, typename Signal, typename Window>
QMetaObject::Connection ConnectHandler(const Sender *sender, Signal signal, Window *window, void (Window::*handler)())
{
    return ConnectHandler(sender, signal, window, [window, handler] { (window->*handler)(); });
}
