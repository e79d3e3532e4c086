// SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

#include <functional>

// The object whose event fired.
using TObject = QObject;

// An event handler: it takes the object whose event fired and returns nothing.
using TNotifyEvent = std::function<void(TObject* Sender)>;

// A handler bound to a member function of a form, e.g. handler(this, &TForm10::PB4P).
template <class Form> TNotifyEvent handler(Form* form, void (Form::*method)(TObject* Sender)) {
    return [form, method](TObject* Sender) { (form->*method)(Sender); };
}

// The mouse button of a press.
enum TMouseButton { mbLeft, mbRight, mbMiddle };

// A mouse press on a control: the button and where, in the control's pixels.
using TMouseEvent = std::function<void(TObject* Sender, TMouseButton Button, int X, int Y)>;

template <class Form>
TMouseEvent handler(Form* form, void (Form::*method)(TObject*, TMouseButton, int, int)) {
    return [form, method](TObject* Sender, TMouseButton Button, int X, int Y) {
        (form->*method)(Sender, Button, X, Y);
    };
}

// A control's context menu is asked for, at (X, Y) in its pixels.
using TContextPopupEvent = std::function<void(TObject* Sender, int X, int Y)>;

template <class Form>
TContextPopupEvent handler(Form* form, void (Form::*method)(TObject*, int, int)) {
    return [form, method](TObject* Sender, int X, int Y) { (form->*method)(Sender, X, Y); };
}

// A key pressed on a control that has the keyboard focus: Key is Qt's key code. The handler
// sets it to 0 when it has handled the key; any other key goes on as if the control had none.
using TKeyEvent = std::function<void(TObject* Sender, int& Key)>;

template <class Form> TKeyEvent handler(Form* form, void (Form::*method)(TObject*, int&)) {
    return [form, method](TObject* Sender, int& Key) { (form->*method)(Sender, Key); };
}

// Every call from a control into the program's code goes through here, so no exception ever
// passes through Qt's event loop. An exception that escapes the action ends that action only:
// an error box says in German what failed, with the exception's own message as the technical
// detail, once the current event has been handled (see showErrorBox in messageboxes.h). An
// EExplainedError brings its own sentence.
void runGuarded(const std::function<void()>& action) noexcept;

// Calls the handler, if one is set, through runGuarded.
void fireEvent(const TNotifyEvent& handler, TObject* Sender) noexcept;
