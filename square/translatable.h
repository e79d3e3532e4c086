// SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Marks one of the program's texts, written in German, as one that is shown in the user's
// language: Qt's lupdate collects it under its context, as it does QT_TRANSLATE_NOOP, and the
// window looks the translation up when it shows the text. The code without Qt keeps the German.
#define MQ_TEXT(context, text) text
