// SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tform.h"
#include "translations.h"

#include <QApplication>
#include <QSize>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

// The application object: it owns the Qt application and every form created through it. The
// first form created is the main window; closing it ends Run.
class TApplication {
public:
    // Keeps the command line for the Qt application, which Initialize makes; both must outlive
    // the application object.
    TApplication(int& argc, char** argv);
    ~TApplication();
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;

    // The fixed client size, in logical pixels, of the main window that CreateForm will make.
    // Set before Initialize, it lets the program start at a smaller scale where the window
    // would not fit whole into the screen's free area at the desktop's scale.
    void setMainClientSize(int width, int height);

    // Makes the Qt application. Where no window can be opened, for want of a display to connect
    // to or of the platform plugin asked for, prints one line with the reason to standard error
    // and exits with 1; every other failure of Qt's start is told by Qt itself.
    void Initialize();

    // Installs the program's texts in the user's language, from the translations built in as
    // BASENAME_LANGUAGE.qm, and Qt's own texts in the same language (see translatedLanguage).
    // Call before any text is set.
    void loadTranslations(const QString& baseName);

    // The taskbar's text and the caption of error boxes.
    void setTitle(const QString& title);

    // What ties the windows to the program's launcher: the class of their X11 WM_CLASS and the
    // id of the program's desktop entry, which Wayland takes as the app id. The window class is
    // the application's name as well, which names the program's own folders for its data and
    // settings (QStandardPaths). Set before the first form is created; neither changes a caption
    // or the title.
    void setDesktopIdentity(const QString& windowClass, const QString& desktopEntryId);

    // Creates a form owned by the application and points the reference at it. A form that
    // cannot be created (a built-in picture missing, say) ends the program: one line with the
    // reason on standard error, exit code 1.
    template <class Form> void CreateForm(Form*& reference) {
        adopt([&reference]() -> std::unique_ptr<TForm> {
            auto form = std::make_unique<Form>();
            reference = form.get();
            return form;
        });
    }

    // Shows the main window and handles events until it is closed; returns the event loop's
    // result, 0 when the window was closed.
    int Run();

private:
    void adopt(const std::function<std::unique_ptr<TForm>()>& create);

    int& argc_;
    char** argv_;
    QSize mainClientSize_;
    // Installed in the Qt application, so they outlive it.
    TTranslations translations_;
    std::unique_ptr<QApplication> application_;
    // Destroyed before the Qt application.
    std::vector<std::unique_ptr<TForm>> forms_;
};
