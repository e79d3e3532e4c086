// SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Screen readers read the program's own controls through the interfaces that this factory
// makes: a label as static text or a heading, named by its caption; a speed button as a button
// that presses at once and names its shortcut; an image as a graphic. Qt keeps the first
// interface made for an object, so the factory is installed once at start, before the first
// control is made; installing it again changes nothing.
void installControlsAccessibility();
