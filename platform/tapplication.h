// SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tform.h"

#include <QApplication>
#include <QString>

#include <memory>
#include <vector>

// The application object: it owns the Qt application and every form created through it. The
// first form created is the main window; closing it ends Run.
class TApplication {
public:
    // Without a display to connect to, prints one line to standard error and exits with 1.
    TApplication(int& argc, char** argv);
    ~TApplication();
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;

    void Initialize();

    // The taskbar's text and the caption of error boxes.
    void setTitle(const QString& title);

    // What ties the windows to the program's launcher: the class of their X11 WM_CLASS and the
    // id of the program's desktop entry, which Wayland takes as the app id. Set before the first
    // form is created; neither changes a caption or the title.
    void setDesktopIdentity(const QString& windowClass, const QString& desktopEntryId);

    // Creates a form owned by the application and points the reference at it.
    template <class Form> void CreateForm(Form*& reference) {
        auto form = std::make_unique<Form>();
        reference = form.get();
        adopt(std::move(form));
    }

    // Shows the main window and handles events until it is closed.
    void Run();

private:
    void adopt(std::unique_ptr<TForm> form);

    std::unique_ptr<QApplication> application_;
    // Destroyed before the Qt application.
    std::vector<std::unique_ptr<TForm>> forms_;
};
