// SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "squareaccessible.h"
#include "tapplication.h"
#include "texts.h"
#include "tform10.h"

#include <memory>

int main(int argc, char** argv) {
    auto Application = std::make_unique<TApplication>(argc, argv);
    TForm10* Form10 = nullptr;

    // Known before Qt starts, so that the window starts at a scale at which it fits the screen.
    Application->setMainClientSize(TForm10::ClientWidth, TForm10::ClientHeight);
    Application->Initialize();
    Application->loadTranslations(QStringLiteral("magisches-quadrat"));
    Application->setTitle(texts::translated(texts::Title));
    // The names under which the installed desktop entry finds the window; the first also names
    // the folder where the groups found are kept.
    Application->setDesktopIdentity(QStringLiteral("magisches-quadrat"),
                                    QStringLiteral("de.quembel.magischesquadrat"));
    installAccessibility();
    Application->CreateForm(Form10);
    return Application->Run();
}
