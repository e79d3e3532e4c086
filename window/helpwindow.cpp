// SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "helpwindow.h"

#include "texts.h"

#include <QDialogButtonBox>
#include <QStringList>
#include <QVBoxLayout>

#include <vector>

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

// The keys as the menu shows them, in the language of Qt's own texts where it has one.
QString keyNames(const std::vector<QKeySequence>& keys) {
    QStringList names;
    for (const QKeySequence& key : keys)
        names << key.toString(QKeySequence::NativeText);
    return names.join(QStringLiteral(", "));
}

// The keys that the help describes in words of its own, in the order it lists them; the
// operations' and the menu's other keys follow the menu key under their own names.
struct KeyRow {
    std::vector<QKeySequence> keys;
    const char* what;
};

const std::vector<KeyRow>& describedKeys() {
    namespace help = texts::help;
    static const std::vector<KeyRow> rows = {
        {{QKeySequence(Qt::Key_Tab), QKeySequence(Qt::SHIFT | Qt::Key_Tab)}, help::TabAction},
        {{}, help::ArrowAction},
        {{QKeySequence(Qt::Key_Space), QKeySequence(Qt::Key_Return)}, help::MarkAction},
        {{QKeySequence(Qt::Key_Escape)}, help::EscapeAction},
        {{QKeySequence(Qt::Key_PageDown), QKeySequence(Qt::Key_PageUp)}, help::PageAction},
        {{QKeySequence(Qt::Key_Menu), QKeySequence(Qt::SHIFT | Qt::Key_F10)}, help::MenuAction},
        {{QKeySequence(Qt::Key_F11)}, help::FullScreenAction},
        {{QKeySequence(Qt::Key_F1)}, help::HelpAction},
        {{QKeySequence(Qt::CTRL | Qt::Key_Q), QKeySequence(Qt::CTRL | Qt::Key_W)},
         help::CloseAction},
    };
    return rows;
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
    for (const KeyRow& row : describedKeys()) {
        if (row.what == help::MenuAction)
            for (const auto& [key, what] : operations)
                html += keyRow(keyNames({key}), what);
        // The arrow keys are named in words: Qt has no name for the four together.
        const QString keys =
            row.keys.empty() ? texts::translated(help::ArrowKeys) : keyNames(row.keys);
        html += keyRow(keys, texts::translated(row.what));
    }
    html += QStringLiteral("</table>");
    return html;
}

} // namespace

bool HelpWindow::describes(const QKeySequence& key) {
    for (const KeyRow& row : describedKeys())
        for (const QKeySequence& described : row.keys)
            if (described == key)
                return true;
    return false;
}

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
