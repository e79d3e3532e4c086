// SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tform10.h"

#include "builtinpictures.h"
#include "patterns.h"
#include "pictures.h"
#include "square.h"
#include "squareaccessible.h"
#include "squaredescription.h"
#include "squareview.h"
#include "symmetry.h"
#include "texts.h"
#include "tjpegimage.h"

#include <QFont>
#include <QIcon>
#include <QPixmap>

namespace {

QFont windowFont(bool bold) {
    QFont font(QStringLiteral("Verdana"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(12);
    font.setBold(bold);
    return font;
}

TSpeedButton* speedButton(QWidget* parent, int left, int top, int width, int height,
                          const QString& glyph) {
    auto* button = new TSpeedButton(parent);
    button->setGeometry(left, top, width, height);
    button->setGlyph(builtInPicture(glyph, loadGlyph));
    return button;
}

// Tells screen readers what the operation just did, and how the square stands now.
void announceOperation(TForm10& form, const char* operation) {
    announce(form, QString::fromStdString(
                       view::operationAnnouncement(operation, Square, form.LB7->ItemIndex())));
}

} // namespace

TForm10::TForm10() {
    // First: setting the caption already asks for the window's accessible interface.
    describeWindow(*this);

    setCaption(QString::fromUtf8(texts::Title));
    setClientSize(1008, 695);
    setColor(clBtnFace);
    setFont(windowFont(false));
    setFontColor(*this, clBlack);
    // The PNG: Qt reads it itself, where the .ico would need an image-format plugin.
    setWindowIcon(QIcon(QPixmap::fromImage(
        builtInPicture(QStringLiteral(":/pictures/magisches-quadrat.png"),
                       [](const QByteArray& bytes) { return readPicture(bytes, "PNG"); }))));

    P8 = new TPanel(this);
    P8->setGeometry(0, 0, 1008, 695);
    P8->setAlign(alClient);
    P8->setColor(clWhite);

    quembel = new TPanel(P8);
    quembel->setGeometry(0, 0, 1008, 695);
    quembel->setAlign(alClient);
    quembel->setColor(clWhite);

    PB4 = new TPaintBox(quembel);
    PB4->setGeometry(313, 0, 695, 695);
    PB4->setAlign(alClient);

    P29 = new TPanel(quembel);
    P29->setGeometry(0, 0, 313, 695);
    P29->setAlign(alLeft);
    P29->setColor(0xF0F0F0);

    I5 = new TImage(P29);
    I5->setGeometry(32, 24, 240, 248);
    I5->setAutoSize(true);
    I5->setPicture(builtInPicture(QStringLiteral(":/pictures/engraving.jpg"),
                                  [](const QByteArray& bytes) { return TJPEGImage(bytes); }));

    L48 = new TLabel(P29);
    L48->move(40, 292);
    L48->setFont(windowFont(true));
    L48->setFontColor(clNavy);
    L48->setAlignment(taCenter);
    L48->setCaption(QString::fromUtf8(texts::Heading));
    L48->setHeading(true);

    L32 = new TLabel(P29);
    L32->move(22, 350);
    L32->setCaption(QString::fromUtf8(texts::Symmetries));

    S24 = speedButton(P29, 190, 332, 23, 23, QStringLiteral(":/pictures/glyph1.bmp"));
    S26 = speedButton(P29, 190, 358, 23, 23, QStringLiteral(":/pictures/glyph2.bmp"));
    S8 = speedButton(P29, 220, 347, 23, 22, QStringLiteral(":/pictures/glyph3.bmp"));

    L16 = new TLabel(P29);
    L16->move(24, 394);
    L16->setCaption(QString::fromUtf8(texts::MagicSumIn));

    S9 = speedButton(P29, 250, 332, 23, 23, QStringLiteral(":/pictures/glyph4.bmp"));
    S10 = speedButton(P29, 250, 358, 23, 23, QStringLiteral(":/pictures/glyph5.bmp"));

    LB7 = new TListBox(P29);
    LB7->setGeometry(24, 420, 265, 256);
    for (int i = 0; i < PatternCount; ++i)
        LB7->addItem(QString::fromUtf8(patternText(i)));
    LB7->item(0)->setData(Qt::AccessibleTextRole, QString::fromUtf8(texts::accessible::BlankEntry));
    LB7->setItemHeight(14);
    LB7->setIntegralHeight(true);
    describeSquare(*PB4, *LB7);

    OnShow = handler(this, &TForm10::FormShow);
    OnFrameChange = handler(this, &TForm10::FormFrameChange);
    PB4->OnPaint = handler(this, &TForm10::PB4P);
    LB7->OnClick = handler(this, &TForm10::PB4P);
    S24->OnClick = handler(this, &TForm10::S24C);
    S26->OnClick = handler(this, &TForm10::S26C);
    S8->OnClick = handler(this, &TForm10::Sp8C);
    S9->OnClick = handler(this, &TForm10::Sp9C);
    S10->OnClick = handler(this, &TForm10::S10C);
    S24->setShortcut(QKeySequence(QString::fromUtf8(texts::shortcuts::FlipTopBottom)));
    S26->setShortcut(QKeySequence(QString::fromUtf8(texts::shortcuts::FlipLeftRight)));
    S8->setShortcut(QKeySequence(QString::fromUtf8(texts::shortcuts::RotateQuarterTurn)));
    S9->setShortcut(QKeySequence(QString::fromUtf8(texts::shortcuts::MirrorMainDiagonal)));
    S10->setShortcut(QKeySequence(QString::fromUtf8(texts::shortcuts::MirrorAntiDiagonal)));
    // Screen readers hear of each new drawing of the square.
    connect(PB4, &TPaintBox::pictureDrawn, this, [this] { announceSquare(*PB4); });

    // Last, once every control exists: naming one already asks for its accessible interface.
    LB7->setAccessibleName(QString::fromUtf8(texts::accessible::PatternList.data(),
                                             texts::accessible::PatternList.size()));
    S24->setAccessibleName(QString::fromUtf8(texts::accessible::FlipTopBottom));
    S26->setAccessibleName(QString::fromUtf8(texts::accessible::FlipLeftRight));
    S8->setAccessibleName(QString::fromUtf8(texts::accessible::RotateQuarterTurn));
    S9->setAccessibleName(QString::fromUtf8(texts::accessible::MirrorMainDiagonal));
    S10->setAccessibleName(QString::fromUtf8(texts::accessible::MirrorAntiDiagonal));
    // The buttons never take the focus, so a screen reader would never speak their keys: the
    // window's description tells them, which Orca speaks as the window becomes active.
    QStringList keys;
    for (const TSpeedButton* button : {S24, S26, S8, S9, S10})
        keys << button->shortcut().toString(QKeySequence::NativeText) + QStringLiteral(": ") +
                    button->accessibleName();
    setAccessibleDescription(keys.join(QStringLiteral(". ")));
    I5->setAccessibleName(QString::fromUtf8(texts::accessible::Engraving));
    PB4->setAccessibleName(QString::fromUtf8(texts::accessible::Drawing));
}

void TForm10::FormShow(TObject*) {
    ResetSquare();
    LB7->setItemIndex(0);
}

void TForm10::S24C(TObject* Sender) {
    FlipTopBottom();
    PB4P(Sender);
    announceOperation(*this, texts::accessible::FlippedTopBottom);
}

void TForm10::S26C(TObject* Sender) {
    FlipLeftRight();
    PB4P(Sender);
    announceOperation(*this, texts::accessible::FlippedLeftRight);
}

void TForm10::Sp8C(TObject* Sender) {
    RotateQuarterTurn();
    PB4P(Sender);
    announceOperation(*this, texts::accessible::TurnedQuarter);
}

void TForm10::Sp9C(TObject* Sender) {
    MirrorMainDiagonal();
    PB4P(Sender);
    announceOperation(*this, texts::accessible::MirroredMainDiagonal);
}

void TForm10::S10C(TObject* Sender) {
    MirrorAntiDiagonal();
    PB4P(Sender);
    announceOperation(*this, texts::accessible::MirroredAntiDiagonal);
}

void TForm10::PB4P(TObject*) {
    const int outerHeight = Height();
    paintSquare(*PB4, outerHeight, LB7->ItemIndex());
    drawnHeight_ = outerHeight;
}

void TForm10::FormFrameChange(TObject*) {
    // The cell size follows the outer height: a square drawn for another height is drawn again.
    if (drawnHeight_ && *drawnHeight_ != Height())
        PB4->repaint();
}
