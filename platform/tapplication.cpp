// SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tapplication.h"

#include <QByteArray>
#include <QMessageLogContext>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace {

// Qt's messages while the Qt application is being created: held back, so that a missing display
// gives one clear line instead of the platform plugin's report and an abort. A plain function
// is all that qInstallMessageHandler takes, hence the unit-level state, used during start only.
struct HeldMessage {
    QtMsgType type;
    const char* category;
    QString text;
};
std::vector<HeldMessage> heldMessages;
std::string programName = "magisches-quadrat";

void holdMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        std::fprintf(stderr,
                     "%s: cannot open a window: no display to connect to (is DISPLAY set?)\n",
                     programName.c_str());
        std::fflush(stderr);
        std::_Exit(1);
    }
    heldMessages.push_back({type, context.category, text});
}

std::string baseName(const char* path) {
    const std::string name = path != nullptr ? path : "";
    const std::size_t slash = name.find_last_of('/');
    return slash == std::string::npos ? name : name.substr(slash + 1);
}

} // namespace

TApplication::TApplication(int& argc, char** argv) {
    if (argc > 0 && argv[0] != nullptr && *argv[0] != '\0')
        programName = baseName(argv[0]);

    const QtMessageHandler previous = qInstallMessageHandler(holdMessage);
    application_ = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previous);
    for (const HeldMessage& message : std::exchange(heldMessages, {})) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category);
        if (previous != nullptr)
            previous(message.type, context, message.text);
        else
            qt_message_output(message.type, context, message.text);
    }
}

TApplication::~TApplication() = default;

// The Qt application is ready once constructed; nothing is left to prepare.
void TApplication::Initialize() {}

void TApplication::setTitle(const QString& title) {
    QGuiApplication::setApplicationDisplayName(title);
}

void TApplication::adopt(std::unique_ptr<TForm> form) {
    forms_.push_back(std::move(form));
}

void TApplication::Run() {
    if (forms_.empty())
        return;
    forms_.front()->show();
    QApplication::exec();
}
