// SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QApplication>
#include <QTest>

#include <chrono>
#include <limits>
#include <thread>

// A list's keyboard search adds a typed letter to the letters before it when it comes within
// QApplication::keyboardInputInterval() of the previous one, and starts a new search
// otherwise: the wall clock decides. While a KeyboardSearch lives, the test decides instead:
// letters join the search so far unless typed with startWith.
class KeyboardSearch {
public:
    KeyboardSearch() : saved_(QApplication::keyboardInputInterval()) { joinAlways(); }
    ~KeyboardSearch() { QApplication::setKeyboardInputInterval(saved_); }
    KeyboardSearch(const KeyboardSearch&) = delete;
    KeyboardSearch& operator=(const KeyboardSearch&) = delete;

    // Types the letter as the first of a new search.
    void startWith(QWidget* list, char letter) {
        // With no interval at all, the search is new once one whole millisecond has passed
        // since the previous letter.
        QApplication::setKeyboardInputInterval(0);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        QTest::keyClick(list, letter);
        joinAlways();
    }

    // Types the letter onto the search so far.
    void add(QWidget* list, char letter) { QTest::keyClick(list, letter); }

private:
    static void joinAlways() {
        QApplication::setKeyboardInputInterval(std::numeric_limits<int>::max());
    }

    int saved_;
};
