// SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "handlers.h"

#include "explainederror.h"
#include "messageboxes.h"

#include <QCoreApplication>

#include <exception>
#include <new>

namespace {

// Turns an exception that escapes an event handler into an error box: fireEvent wraps the handler
// for runGuarded, whose catch clauses choose a German sentence that reportError translates and
// joins with the detail.
void reportError(const char* sentence, const QString& detail = {}) {
    showErrorBox(errorBoxText(QCoreApplication::translate("errors", sentence), detail));
}

} // namespace

// Clauses run from specific to general: EExplainedError and std::bad_alloc both derive from
// std::exception, so that clause placed earlier would swallow their own sentences.
void runGuarded(const std::function<void()>& action) noexcept {
    // The box speaks the user's language; what the error itself says, often a library's English,
    // follows.
    try {
        action();
    } catch (const EExplainedError& error) {
        reportError(error.sentence(), QString::fromUtf8(error.what()));
    } catch (const std::bad_alloc&) {
        // The macro only marks the literal for translation; its context must match the one
        // reportError looks up.
        reportError(QT_TRANSLATE_NOOP("errors", "Der Arbeitsspeicher reicht nicht aus."));
    } catch (const std::exception& error) {
        reportError(QT_TRANSLATE_NOOP("errors", "Ein unerwarteter Fehler ist aufgetreten."),
                    QString::fromUtf8(error.what()));
    } catch (...) {
        reportError(QT_TRANSLATE_NOOP("errors", "Ein unbekannter Fehler ist aufgetreten."));
    }
}

void fireEvent(const TNotifyEvent& handler, TObject* Sender) noexcept {
    // Calling an empty std::function would throw std::bad_function_call and raise an error box for
    // an unset event.
    if (handler)
        runGuarded([&] { handler(Sender); });
}
