// SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "helpwindow.h"

#include "texts.h"

#include <QDialogButtonBox>
#include <QVBoxLayout>

namespace {

QString paragraph(const char* text) {
    return QStringLiteral("<p>%1</p>").arg(texts::translated(text).toHtmlEscaped());
}

QString heading(const char* text) {
    return QStringLiteral("<h2>%1</h2>").arg(texts::translated(text).toHtmlEscaped());
}

QString keyRow(const QString& keys, const QString& what) {
    return QStringLiteral("<tr><td><b>%1</b></td><td>%2</td></tr>")
        .arg(keys.toHtmlEscaped(), what.toHtmlEscaped());
}

QString keyRow(const char* keys, const char* what) {
    return keyRow(texts::translated(keys), texts::translated(what));
}

QString helpText(const HelpWindow::OperationKeys& operations) {
    namespace help = texts::help;
    QString html =
        QStringLiteral("<h1>%1</h1>").arg(texts::translated(texts::Title).toHtmlEscaped());
    html += heading(help::SquareHeading) + paragraph(help::Square);
    html += heading(help::ListHeading) + paragraph(help::List);
    html += heading(help::ButtonsHeading) + paragraph(help::Buttons);
    html += heading(help::FindingHeading) + paragraph(help::Finding);
    html += heading(help::KeysHeading);
    html += QStringLiteral("<table cellspacing=\"4\">");
    html += keyRow(help::TabKeys, help::TabAction);
    html += keyRow(help::ArrowKeys, help::ArrowAction);
    html += keyRow(help::MarkKeys, help::MarkAction);
    html += keyRow(help::EscapeKey, help::EscapeAction);
    html += keyRow(help::PageKeys, help::PageAction);
    for (const auto& [key, what] : operations)
        html += keyRow(key.toString(QKeySequence::NativeText), what);
    html += keyRow(help::MenuKeys, help::MenuAction);
    html += keyRow(QKeySequence(Qt::Key_F11).toString(QKeySequence::NativeText),
                   texts::translated(help::FullScreenAction));
    html += keyRow(QKeySequence(Qt::Key_F1).toString(QKeySequence::NativeText),
                   texts::translated(help::HelpAction));
    html += keyRow(help::CloseKeys, help::CloseAction);
    html += QStringLiteral("</table>");
    return html;
}

} // namespace

HelpWindow::HelpWindow(QWidget* owner, const OperationKeys& operations) : QDialog(owner) {
    setWindowTitle(texts::translated(texts::help::WindowTitle));
    text_ = new QTextBrowser(this);
    text_->setHtml(helpText(operations));
    // A caret, so that the arrow keys go through the text line by line and a screen reader
    // reads each line it reaches, as in a document.
    text_->setTextInteractionFlags(Qt::TextBrowserInteraction | Qt::TextSelectableByKeyboard);
    text_->setAccessibleName(texts::translated(texts::help::WindowTitle));
    // The program's own button text, in the window's language whatever Qt's own texts are in.
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(texts::translated(texts::help::Close), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text_);
    layout->addWidget(buttons);
    resize(560, 620);
    // The help is read first: the focus starts in the text, whose keys scroll it.
    text_->setFocus();
}
