// SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <thread>

class QWidget;

// Makes the shown window's backing store at its size now and faults in its memory on another
// core, last line first. The window's first paint fills the store from the top while it is
// exposed, so the two meet in the middle, and the first frame waits for half the fresh pages
// instead of all of them. Nothing happens where the store is not one image in the program's
// memory, and a store made anew meanwhile comes to no harm.
std::jthread faultInBackingStore(QWidget& window);
