// SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tform.h"
#include "translations.h"

#include <QApplication>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

// Whether a session bus runs where D-Bus looks first: the address in the environment, or the
// user's bus in the runtime directory. Elsewhere a connection would first try to start a bus.
bool sessionBusRuns();

// The application object: it owns the Qt application and every form created through it. The
// first form created is the main window; closing it ends Run.
class TApplication {
public:
    // When Qt cannot open windows (no display, no platform plugin, a library missing), prints
    // one line with Qt's reason to standard error and exits with 1.
    TApplication(int& argc, char** argv);
    ~TApplication();
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;

    void Initialize();

    // Installs the program's texts in the user's language, from the translations built in as
    // BASENAME_LANGUAGE.qm, and Qt's own texts in the same language; the texts stay German
    // where the user's first language with a translation is German or there is none. Call
    // before any text is set.
    void loadTranslations(const QString& baseName);

    // The taskbar's text and the caption of error boxes.
    void setTitle(const QString& title);

    // What ties the windows to the program's launcher: the class of their X11 WM_CLASS and the
    // id of the program's desktop entry, which Wayland takes as the app id. The window class is
    // the application's name as well, which names the folder of the program's own settings
    // (QStandardPaths::AppConfigLocation). Set before the first form is created; neither changes
    // a caption or the title.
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
    // The scale factor on top of the desktop's at which the main window fits whole into the
    // screen's free area; nothing where it fits as it is.
    std::optional<double> shrinkingFactor(TForm& mainWindow) const;
    // Makes the Qt application anew at the given scale factor, keeping its names.
    void restartScaled(double factor);

    // The command line as it came, for a restart: Qt takes its own options out of argv.
    std::vector<char*> arguments_;
    int argumentCount_ = 0;
    // Installed in the Qt application, so they outlive it.
    TTranslations translations_;
    std::unique_ptr<QApplication> application_;
    // Connects to the session bus while the first window is built; ends before the Qt
    // application does.
    std::jthread sessionBus_;
    // Reads Qt's list of the fonts while the first window is built; ends before the Qt
    // application does.
    std::jthread fontDatabase_;
    // Faults in the main window's backing store for its first paint.
    std::jthread backingStoreFaulter_;
    // Destroyed before the Qt application.
    std::vector<std::unique_ptr<TForm>> forms_;
};
