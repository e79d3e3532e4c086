// SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tform10.h"

#include "builtinpictures.h"
#include "findtexts.h"
#include "messageboxes.h"
#include "pagetexts.h"
#include "patterns.h"
#include "pictures.h"
#include "schoolsettings.h"
#include "square.h"
#include "squareaccessible.h"
#include "squaredescription.h"
#include "squareview.h"
#include "symmetry.h"
#include "texts.h"
#include "tjpegimage.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QIcon>
#include <QKeySequence>
#include <QPixmap>
#include <QPrintDialog>
#include <QPrinter>

#include <algorithm>
#include <utility>

namespace {

// Builds the window and turns mouse, key, button and menu events into changes of the square and of
// the learner's marks. The symmetry handlers change the shared Square, while marks, verdict,
// review and focus cell live in the form. Handlers change that state first and then call PB4P,
// which rebuilds the overlay from it, so no handler draws a mark itself. Progress passes through
// loadProgress, which must have run before progress_ is used. A fourth mark goes from toggleNumber
// to recordGroup, which updates found_ and the file.
QFont windowFont(bool bold) {
    QFont font(QStringLiteral("Verdana"));
    font.setStyleHint(QFont::SansSerif);
    // A size in pixels keeps the text in step with the fixed pixel positions of the controls; a
    // size in points would change with the screen's resolution.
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
    announceSquare(*form.PB4);
    announce(form, QString::fromStdString(view::operationAnnouncement(
                       texts::translated(operation).toStdString(), Square, form.LB7->ItemIndex(),
                       texts::UserLanguage)));
}

} // namespace

TForm10::TForm10() {
    setCaption(texts::translated(texts::Title));
    setClientSize(ClientWidth, ClientHeight);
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
    // In another language the heading stays centred where the German one is, over the engraving.
    L48->setCaption(QString::fromUtf8(texts::Heading));
    const int headingCentre = L48->x() + L48->width() / 2;
    L48->setCaption(texts::translated(texts::Heading));
    L48->move(headingCentre - L48->width() / 2, L48->y());
    L48->setHeading(true);

    L32 = new TLabel(P29);
    L32->move(22, 350);
    L32->setCaption(texts::translated(texts::Symmetries));

    S24 = speedButton(P29, 190, 332, 23, 23, QStringLiteral(":/pictures/glyph1.bmp"));
    S26 = speedButton(P29, 190, 358, 23, 23, QStringLiteral(":/pictures/glyph2.bmp"));
    S8 = speedButton(P29, 220, 347, 23, 22, QStringLiteral(":/pictures/glyph3.bmp"));

    L16 = new TLabel(P29);
    L16->move(24, 394);
    L16->setCaption(texts::translated(texts::MagicSumIn));

    S9 = speedButton(P29, 250, 332, 23, 23, QStringLiteral(":/pictures/glyph4.bmp"));
    S10 = speedButton(P29, 250, 358, 23, 23, QStringLiteral(":/pictures/glyph5.bmp"));

    LB7 = new TListBox(P29);
    LB7->setGeometry(24, 420, 265, 256);
    for (int i = 0; i < PatternCount; ++i)
        LB7->addItem(texts::patternEntry(i));
    LB7->item(0)->setData(Qt::AccessibleTextRole, texts::translated(texts::accessible::BlankEntry));
    LB7->setItemHeight(14);
    LB7->setIntegralHeight(true);

    // The square takes the keyboard focus by Tab and as its menu opens: a click marks a number
    // and leaves the focus where it was.
    PB4->setFocusPolicy(Qt::TabFocus);
    // The list has the focus when the window becomes active; Tab goes on to the square.
    setTabOrder(LB7, PB4);
    LB7->setFocus();
    PM1 = new TPopupMenu(PB4);
    PM1->addItem(texts::translated(texts::finding::ShowFound), handler(this, &TForm10::ShowFoundC));
    ShowAllItem =
        PM1->addItem(texts::translated(texts::finding::ShowAll), handler(this, &TForm10::ShowAllC));
    QAction* overviewItem =
        PM1->addItem(QCoreApplication::translate("overview", GroupOverview::MenuItem),
                     handler(this, &TForm10::OverviewC));
    // The key works in the whole window, not only while the menu is open.
    PM1->setItemKey(overviewItem, QKeySequence(QString::fromUtf8(GroupOverview::Shortcut)), *this);
    PM1->addSeparator();
    NextGroupItem = PM1->addItem(texts::translated(texts::finding::NextGroup),
                                 handler(this, &TForm10::NextGroupC));
    PreviousGroupItem = PM1->addItem(texts::translated(texts::finding::PreviousGroup),
                                     handler(this, &TForm10::PreviousGroupC));
    EndReviewItem = PM1->addItem(texts::translated(texts::finding::EndReview),
                                 handler(this, &TForm10::EndReviewC));
    // The square's own keys step and end the review (PB4KeyDown); the items show them. Scoped to
    // the menu, in which Qt matches no item's key, they take no key from the list.
    PM1->setItemKey(NextGroupItem, QKeySequence(Qt::Key_PageDown), *PM1);
    PM1->setItemKey(PreviousGroupItem, QKeySequence(Qt::Key_PageUp), *PM1);
    PM1->setItemKey(EndReviewItem, QKeySequence(Qt::Key_Escape), *PM1);
    PM1->addSeparator();
    PM1->addItem(texts::translated(texts::finding::StartingArrangement),
                 handler(this, &TForm10::StartingArrangementC));
    PM1->addSeparator();
    // It moves to the top for a learner who has found all groups. A menu cuts the connections
    // to itself of an item that leaves it, so this one is connected to the window.
    RestartItem = new QAction(texts::translated(texts::finding::Restart), PM1);
    connect(RestartItem, &QAction::triggered, this,
            [this] { fireEvent(handler(this, &TForm10::RestartC), PM1); });
    PM1->addAction(RestartItem);
    PM1->addSeparator();
    addKeyedItem(texts::pages::CopyPicture, QKeySequence::Copy,
                 handler(this, &TForm10::CopyPictureC));
    addKeyedItem(texts::pages::SavePicture, QKeySequence(Qt::CTRL | Qt::Key_S),
                 handler(this, &TForm10::SavePictureC));
    addKeyedItem(texts::pages::Print, QKeySequence(Qt::CTRL | Qt::Key_P),
                 handler(this, &TForm10::PrintC));
    PM1->addItem(texts::translated(texts::pages::SaveWorksheet),
                 handler(this, &TForm10::SaveWorksheetC));
    PM1->addSeparator();
    FullScreenItem = PM1->addItem(texts::translated(texts::classroom::FullScreen),
                                  handler(this, &TForm10::FullScreenC));
    FullScreenItem->setCheckable(true);
    OtherScreenItem = PM1->addItem(texts::translated(texts::classroom::OtherScreen),
                                   handler(this, &TForm10::OtherScreenC));
    OtherScreenItem->setVisible(false);
    QAction* HelpItem =
        PM1->addItem(texts::translated(texts::classroom::Help), handler(this, &TForm10::HelpC));
    // Keys of the whole window, the list's as well.
    PM1->setItemKey(FullScreenItem, QKeySequence(Qt::Key_F11), *this);
    PM1->setItemKey(HelpItem, QKeySequence(Qt::Key_F1), *this);
    // The keys with which desktop programs close their window; no menu item.
    auto* closeKeys = new QAction(this);
    closeKeys->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Q), QKeySequence(Qt::CTRL | Qt::Key_W)});
    connect(closeKeys, &QAction::triggered, this, [this] { CloseC(this); });
    addAction(closeKeys);

    OnShow = handler(this, &TForm10::FormShow);
    OnFrameChange = handler(this, &TForm10::FormFrameChange);
    PB4->OnPaint = handler(this, &TForm10::PB4P);
    PB4->OnMouseDown = handler(this, &TForm10::PB4MouseDown);
    PB4->OnKeyDown = handler(this, &TForm10::PB4KeyDown);
    PB4->OnEnter = handler(this, &TForm10::PB4Enter);
    // Leaving, the square draws its focus frame no more.
    PB4->OnExit = handler(this, &TForm10::PB4P);
    PB4->OnContextPopup = handler(this, &TForm10::PB4ContextPopup);
    PM1->OnPopup = handler(this, &TForm10::PM1Popup);
    LB7->OnClick = handler(this, &TForm10::PB4P);
    // Screen readers hear of the pattern the user chose, once it is drawn.
    connect(LB7, &TListBox::chosen, this, [this] { announceSquare(*PB4); });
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

    LB7->setAccessibleName(texts::patternListName());
    S24->setAccessibleName(texts::translated(texts::accessible::FlipTopBottom));
    S26->setAccessibleName(texts::translated(texts::accessible::FlipLeftRight));
    S8->setAccessibleName(texts::translated(texts::accessible::RotateQuarterTurn));
    S9->setAccessibleName(texts::translated(texts::accessible::MirrorMainDiagonal));
    S10->setAccessibleName(texts::translated(texts::accessible::MirrorAntiDiagonal));
    // The buttons never take the focus, so a screen reader would never speak their keys: the
    // window's description tells them, which Orca speaks as the window becomes active.
    QStringList keys;
    for (const TSpeedButton* button : {S24, S26, S8, S9, S10})
        keys << button->shortcut().toString(QKeySequence::NativeText) + QStringLiteral(": ") +
                    button->accessibleName();
    setAccessibleDescription(keys.join(QStringLiteral(". ")));
    // Pointed at, each button names its operation and its key; a screen reader reads the same as
    // the button's description, which Qt takes from the tool tip.
    for (TSpeedButton* button : {S24, S26, S8, S9, S10})
        button->setToolTip(QStringLiteral("%1 (%2)").arg(
            button->accessibleName(), button->shortcut().toString(QKeySequence::NativeText)));
    PB4->setToolTip(texts::translated(texts::finding::SquareHint));
    I5->setAccessibleName(texts::translated(texts::accessible::Engraving));
    PB4->setAccessibleName(texts::translated(texts::accessible::Drawing));
}

TForm10::~TForm10() {
    // The controls outlive this part of the window, and as they go the focus moves: neither
    // drawing may be drawn for it any more. The view goes first, while the controls that its
    // handlers reach are still there.
    for (TPaintBox* box : {PB4, FullView != nullptr ? FullView->box() : nullptr}) {
        if (box == nullptr)
            continue;
        box->OnPaint = nullptr;
        box->OnEnter = nullptr;
        box->OnExit = nullptr;
    }
    delete std::exchange(FullView, nullptr);
}

void TForm10::FormShow(TObject*) {
    ResetSquare();
    LB7->setItemIndex(0);
    // The square's first arrangement and pattern: the start of what the table reports.
    announceSquare(*PB4);
}

// The square is changed first, then drawn, then announced, since both later steps read the new
// arrangement. Marks are kept as numbers, not cells, so they move with their numbers and the
// verdict stays valid; the focus cell is a position and stays where it is. The other four symmetry
// handlers follow the same order.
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

void TForm10::PB4P(TObject* Sender) {
    // The full-screen view first, so that the shared cell size is the window's afterwards.
    if (fullScreenShown())
        FullScreenP(Sender);
    const int outerHeight = Height();
    // The focus frame shows on the drawing that has the focus only.
    view::SquareOverlay shown = overlay();
    if (!PB4->hasFocus())
        shown.focus.reset();
    paintSquare(*PB4, outerHeight, LB7->ItemIndex(), shown);
    drawnHeight_ = outerHeight;
    // Every change of the arrangement or of the groups found is drawn here.
    tellOverview();
}

// Before the first drawing drawnHeight_ is empty and nothing happens. A change that leaves the
// outer height alone, such as a new width, causes no repaint from here either.
void TForm10::FormFrameChange(TObject*) {
    // The cell size follows the outer height: a square drawn for another height is drawn again.
    if (drawnHeight_ && *drawnHeight_ != Height())
        PB4->repaint();
}

// A click on either drawing, hit-tested against that drawing's own grid.
void TForm10::PB4MouseDown(TObject* Sender, TMouseButton Button, int X, int Y) {
    if (Button != mbLeft)
        return;
    const view::GridGeometry grid =
        FullView != nullptr && Sender == FullView->box() ? fullScreenGrid() : squareGrid();
    const std::optional<view::CellPosition> cell = grid.cellAt(X, Y);
    if (!cell)
        return;
    focusCell_ = *cell;
    toggleNumber(CellValue(cell->column, cell->row));
}

// The square's keys, on the window's drawing and on the full-screen view's alike.
void TForm10::PB4KeyDown(TObject* Sender, int& Key) {
    switch (Key) {
    case Qt::Key_Left:
        moveFocusCell(-1, 0);
        break;
    case Qt::Key_Right:
        moveFocusCell(1, 0);
        break;
    case Qt::Key_Up:
        moveFocusCell(0, -1);
        break;
    case Qt::Key_Down:
        moveFocusCell(0, 1);
        break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        toggleNumber(CellValue(focusCell_.column, focusCell_.row));
        break;
    case Qt::Key_PageDown:
    case Qt::Key_PageUp:
        if (!review_)
            return;
        stepReview(Key == Qt::Key_PageDown ? 1 : -1);
        break;
    case Qt::Key_Escape:
        // First the review ends, then the marks go, and only then the full-screen view: an
        // Escape meant for the square never leaves the view by surprise.
        if (review_) {
            endReview();
        } else if (!marking_.empty()) {
            marking_.clear();
            judgement_.reset();
            showAndTell(view::marksClearedSpeech(texts::UserLanguage));
        } else if (FullView != nullptr && Sender == FullView->box()) {
            leaveFullScreen();
        } else {
            return;
        }
        break;
    default:
        return;
    }
    Key = 0;
}

void TForm10::PB4Enter(TObject*) {
    // Draws again because keyboardCell() now returns a cell, which brings the focus cell into the
    // overlay.
    PB4P(PB4);
    focusSquareCell(*PB4);
}

// The menu of either drawing, over that drawing.
void TForm10::PB4ContextPopup(TObject* Sender, int X, int Y) {
    if (PM1->isVisible())
        return;
    const bool full = FullView != nullptr && Sender == FullView->box();
    if (X < 0 || Y < 0) {
        // From the keyboard: at the centre of the focus cell.
        const view::CellRect cell =
            (full ? fullScreenGrid() : squareGrid()).cell(focusCell_.column, focusCell_.row);
        X = (cell.x1 + cell.x2) / 2;
        Y = (cell.y1 + cell.y2) / 2;
    }
    // The menu's commands work on the square, and so do the keys that go on with them: once the
    // menu closes, the page keys and Escape belong to the drawing, not to the list.
    TPaintBox& box = full ? *FullView->box() : *PB4;
    box.setFocus();
    PM1->Popup(box, X, Y);
}

void TForm10::PM1Popup(TObject*) {
    loadProgress();
    // The count under the square, now that it is known.
    PB4P(PB4);
    // With all groups found, starting again is what is left to do: it comes first.
    const bool allFound = found_.all();
    if (allFound != (PM1->actions().front() == RestartItem)) {
        const QList<QAction*> items = PM1->actions();
        if (!restartFollower_) {
            const qsizetype place = items.indexOf(RestartItem);
            restartFollower_ = place + 1 < items.size() ? items.at(place + 1) : nullptr;
        }
        PM1->removeAction(RestartItem);
        PM1->insertAction(allFound ? items.front() : *restartFollower_, RestartItem);
    }
    NextGroupItem->setEnabled(review_.has_value());
    PreviousGroupItem->setEnabled(review_.has_value());
    EndReviewItem->setEnabled(review_.has_value());
    ShowAllItem->setVisible(showsUnfoundGroups());
    FullScreenItem->setChecked(fullScreenShown());
    OtherScreenItem->setVisible(fullScreenShown() && FullView->otherScreen() != nullptr);
}

void TForm10::ShowFoundC(TObject*) {
    startReview(false);
}

void TForm10::ShowAllC(TObject*) {
    loadProgress();
    if (showsUnfoundGroups())
        startReview(true);
}

void TForm10::NextGroupC(TObject*) {
    // stepReview requires a review, and this check keeps that true whatever the state of the menu
    // item.
    if (review_)
        stepReview(1);
}

void TForm10::PreviousGroupC(TObject*) {
    if (review_)
        stepReview(-1);
}

void TForm10::EndReviewC(TObject*) {
    if (review_)
        endReview();
}

void TForm10::StartingArrangementC(TObject* Sender) {
    // The marks belong to their numbers and follow them back to their cells.
    ResetSquare();
    PB4P(Sender);
    announceOperation(*this, texts::accessible::BackToStart);
}

void TForm10::OverviewC(TObject*) {
    loadProgress();
    if (!overview_) {
        overview_ = new GroupOverview(this);
        connect(overview_, &GroupOverview::groupChosen, this, &TForm10::showGroup);
        overview_->setShowsUnfound(showsUnfoundGroups());
    }
    tellOverview();
    overview_->show();
    overview_->raise();
    overview_->activateWindow();
}

void TForm10::RestartC(TObject*) {
    if (!askYesNo(this, texts::translated(texts::finding::RestartQuestion)))
        return;
    loadProgress();
    if (!progress_->clear())
        return;
    found_.reset();
    marking_.clear();
    judgement_.reset();
    review_.reset();
    showAndTell(view::foundCountText(0, texts::UserLanguage));
}

void TForm10::FullScreenC(TObject*) {
    if (fullScreenShown())
        leaveFullScreen();
    else
        enterFullScreen();
}

void TForm10::OtherScreenC(TObject*) {
    if (fullScreenShown())
        FullView->showOn(FullView->otherScreen());
}

void TForm10::HelpC(TObject*) {
    if (Help == nullptr) {
        HelpWindow::OperationKeys operations;
        for (const TSpeedButton* button : {S24, S26, S8, S9, S10})
            operations.emplace_back(button->shortcut(), button->accessibleName());
        for (const QAction* item : PM1->actions())
            if (!item->shortcut().isEmpty() && !HelpWindow::describes(item->shortcut()))
                operations.emplace_back(item->shortcut(), item->iconText());
        Help = new HelpWindow(this, operations);
    }
    Help->show();
    Help->raise();
    Help->activateWindow();
}

void TForm10::CloseC(TObject*) {
    if (fullScreenShown())
        leaveFullScreen();
    close();
}

void TForm10::FullScreenP(TObject*) {
    view::SquareOverlay large = overlay();
    if (!FullView->box()->hasFocus())
        large.focus.reset();
    large.fontSize = FullView->textSize();
    const int outerHeight = FullView->drawingHeight();
    paintSquare(*FullView->box(), outerHeight, LB7->ItemIndex(), large);
    fullScreenDrawnHeight_ = outerHeight;
}

void TForm10::addKeyedItem(const char* caption, const QKeySequence& key, TNotifyEvent onClick) {
    QAction* item = PM1->addItem(texts::translated(caption), std::move(onClick));
    // On the square, not on the list, whose Ctrl+C copies its entry.
    PM1->setItemKey(item, key, *PB4);
}

void TForm10::CopyPictureC(TObject*) {
    QGuiApplication::clipboard()->setMimeData(pages::pictureMimeData(currentDrawing()).release());
}

QString TForm10::askSavePath(const char* caption, const char* fileName,
                             const QStringList& filters) {
    QString filter = filters.first();
    QString path = QFileDialog::getSaveFileName(
        this, texts::translated(caption), texts::translated(fileName), filters.join(";;"), &filter);
    if (path.isEmpty() || pages::formatOfFile(path))
        return path;
    // The type chosen in the dialog gives the ending: "(*.png)" gives ".png".
    const qsizetype star = filter.lastIndexOf(QLatin1String("*."));
    path += filter.mid(star + 1, filter.size() - star - 2);
    // The dialog asked only about the name as it was typed.
    if (QFileInfo::exists(path) &&
        !askYesNo(this,
                  texts::translated(texts::pages::ReplaceQuestion).arg(QFileInfo(path).fileName())))
        return {};
    return path;
}

void TForm10::SavePictureC(TObject*) {
    QStringList filters{texts::translated(texts::pages::PngFilter)};
    if (pages::canWrite(pages::PictureFormat::Svg))
        filters << texts::translated(texts::pages::SvgFilter);
    filters << texts::translated(texts::pages::PdfFilter);
    const QString path =
        askSavePath(texts::pages::SavePictureCaption, texts::pages::PictureFileName, filters);
    if (!path.isEmpty())
        savePicture(path);
}

bool TForm10::savePicture(const QString& path) {
    const std::optional<pages::PictureFormat> format = pages::formatOfFile(path);
    const QString sentence = texts::translated(texts::pages::PictureNotSaved).arg(path);
    if (!format || !pages::canWrite(*format)) {
        showErrorBox(errorBoxText(sentence));
        return false;
    }
    const QString error =
        pages::writeFileAtomically(path, pages::pictureFile(currentDrawing(), *format));
    if (!error.isEmpty())
        showErrorBox(errorBoxText(sentence, error));
    return error.isEmpty();
}

void TForm10::PrintC(TObject*) {
    // The school's setting decides whether an answer key is offered.
    loadProgress();
    const std::optional<pages::WorksheetOptions> options =
        pages::askWorksheetOptions(this, showsUnfoundGroups());
    if (!options)
        return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(texts::translated(texts::pages::WorksheetCaption));
    // The margins of a saved worksheet, which the print dialog lets the teacher change.
    printer.setPageMargins(pages::WorksheetMargins, QPageLayout::Millimeter);
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (!pages::drawWorksheet(printer, currentDrawing(), *options))
        showErrorBox(errorBoxText(texts::translated(texts::pages::NotPrinted)));
}

void TForm10::SaveWorksheetC(TObject*) {
    // The school's setting decides whether an answer key is offered.
    loadProgress();
    const std::optional<pages::WorksheetOptions> options =
        pages::askWorksheetOptions(this, showsUnfoundGroups());
    if (!options)
        return;
    const QString path =
        askSavePath(texts::pages::SaveWorksheetCaption, texts::pages::WorksheetFileName,
                    {texts::translated(texts::pages::PdfFilter)});
    if (!path.isEmpty())
        saveWorksheet(path, *options);
}

bool TForm10::saveWorksheet(const QString& path, const pages::WorksheetOptions& options) {
    const QByteArray pdf = pages::worksheetPdf(currentDrawing(), options, pages::defaultPageSize());
    // An empty document is a drawing that failed; an empty file is never written for it.
    const QString error = pdf.isEmpty() ? QString() : pages::writeFileAtomically(path, pdf);
    const bool written = !pdf.isEmpty() && error.isEmpty();
    if (!written)
        showErrorBox(
            errorBoxText(texts::translated(texts::pages::WorksheetNotSaved).arg(path), error));
    return written;
}

pages::SquareDrawing TForm10::currentDrawing() const {
    pages::SquareDrawing drawing;
    drawing.outerHeight = drawnHeight_.value_or(Height());
    drawing.pattern = LB7->ItemIndex();
    drawing.overlay = overlay();
    drawing.overlay.focus.reset();
    return drawing;
}

// A group under review hides the learner's marks without changing them. A review that has no group
// to show falls back to those marks.
Marking TForm10::shownMarking() const {
    if (const std::optional<int> group = reviewedGroup())
        return Marking::ofGroup(*group);
    return marking_;
}

std::optional<view::CellPosition> TForm10::keyboardCell() const {
    if (!PB4->hasFocus() && !(fullScreenShown() && FullView->box()->hasFocus()))
        return std::nullopt;
    return focusCell_;
}

// Empty in two cases: no review is running, or one is running with no group to show. Callers that
// must tell them apart look at review_ itself.
std::optional<int> TForm10::reviewedGroup() const {
    return review_ ? review_->group : std::nullopt;
}

bool TForm10::showsUnfoundGroups() const {
    return showsUnfound_;
}

bool TForm10::fullScreenShown() const {
    return FullView != nullptr && FullView->isVisible();
}

void TForm10::loadProgress() {
    if (progress_)
        return;
    // What the school lets learners see is read with what they found, and holds from then on.
    showsUnfound_ = school::solutionsShown();
    progress_ = new ProgressKeeper(
        ProgressFile(ProgressFile::defaultPath(), ProgressFile::oldDefaultPath()), this);
    // Groups another window found count as well.
    connect(progress_, &ProgressKeeper::foundChanged, this, [this] {
        found_ = progress_->found();
        PB4P(PB4);
    });
    connect(progress_, &ProgressKeeper::setAside, this, [this](const QString& path) {
        showNotice(this, texts::translated(texts::finding::DamagedNotice).arg(path));
    });
    connect(progress_, &ProgressKeeper::newerVersion, this,
            [this] { showNotice(this, texts::translated(texts::finding::NewerNotice)); });
    connect(progress_, &ProgressKeeper::failed, this, [this](const EProgressError& error) {
        showNotice(this, errorBoxText(texts::translated(error.what()), error.detail()));
    });
    found_ = progress_->load();
}

void TForm10::toggleNumber(std::uint8_t number) {
    loadProgress();
    // A mark ends a review: the learner goes on with their own marks.
    review_.reset();
    marking_.toggle(number);
    judgement_.reset();
    const std::optional<Verdict> verdict = marking_.verdict(found_);
    if (verdict) {
        if (verdict->kind == VerdictKind::NewGroup)
            recordGroup(*verdict->group);
        judgement_ = Judgement{*verdict, static_cast<int>(found_.count())};
    }
    showAndTell(view::toggleSpeech(number, marking_, verdict, static_cast<int>(found_.count()),
                                   Square, texts::UserLanguage));
}

void TForm10::recordGroup(int group) {
    // The group counts at once, even while the file waits for another window.
    progress_->record(group);
    found_ = progress_->found();
}

// Both indices stay within 0 to 3 and do not wrap: a step right from column 3 gives 4, which is
// clamped back to 3.
void TForm10::moveFocusCell(int columns, int rows) {
    focusCell_.column = std::clamp(focusCell_.column + columns, 0, 3);
    focusCell_.row = std::clamp(focusCell_.row + rows, 0, 3);
    PB4P(PB4);
    focusSquareCell(*PB4);
}

void TForm10::startReview(bool all) {
    loadProgress();
    FoundGroups shown = found_;
    if (all)
        shown.set();
    review_ = Review{all, stepGroup(shown, std::nullopt, 1)};
    if (review_->group)
        showAndTell(reviewedText(true));
    else
        showAndTell(view::foundCountText(0, texts::UserLanguage));
}

void TForm10::stepReview(int step) {
    FoundGroups shown = found_;
    if (review_->all)
        shown.set();
    review_->group = stepGroup(shown, review_->group, step);
    if (review_->group)
        showAndTell(reviewedText(true));
}

std::string TForm10::reviewedText(bool spoken) const {
    const int group = *review_->group;
    if (!review_->all)
        return view::foundReviewText(group, found_, texts::UserLanguage);
    const bool found = found_.test(static_cast<std::size_t>(group));
    return spoken ? view::reviewSpeech(group, found, texts::UserLanguage)
                  : view::reviewText(group, found, texts::UserLanguage);
}

void TForm10::showGroup(int group) {
    loadProgress();
    const bool all = !found_.test(static_cast<std::size_t>(group));
    // A group not found yet is shown only where the school lets learners see all of them.
    if (all && !showsUnfoundGroups())
        return;
    FoundGroups shown = found_;
    if (all)
        shown.set();
    // One step on from the group before it, so the review says it as its own steps do.
    review_ = Review{all, stepGroup(shown, group, -1)};
    stepReview(1);
}

void TForm10::tellOverview() {
    if (overview_)
        overview_->setState(Square, found_);
}

void TForm10::endReview() {
    review_.reset();
    redrawAndReport();
}

void TForm10::enterFullScreen() {
    if (FullView == nullptr)
        makeFullScreenView();
    focusBeforeFullScreen_ = QApplication::focusWidget();
    FullView->showOn(screen());
    FullView->activateWindow();
    FullView->box()->setFocus();
}

void TForm10::leaveFullScreen() {
    FullView->hide();
    activateWindow();
    if (focusBeforeFullScreen_)
        focusBeforeFullScreen_->setFocus();
    // The window's focus frame follows where the focus is now.
    PB4P(this);
}

void TForm10::makeFullScreenView() {
    FullView = new FullScreenView(this);
    FullView->setWindowTitle(windowTitle());
    TPaintBox* box = FullView->box();
    box->setAccessibleName(PB4->accessibleName());
    box->OnPaint = handler(this, &TForm10::FullScreenP);
    box->OnMouseDown = handler(this, &TForm10::PB4MouseDown);
    box->OnKeyDown = handler(this, &TForm10::PB4KeyDown);
    box->OnContextPopup = handler(this, &TForm10::PB4ContextPopup);
    // Gaining or losing the focus changes the focus frame.
    box->OnEnter = handler(this, &TForm10::PB4P);
    box->OnExit = handler(this, &TForm10::PB4P);
    // The keys of the window and of its drawing work on the view as well.
    box->addActions(actions());
    box->addActions(PB4->actions());
    // So do the operations' keys, which the buttons have only in the main window.
    const std::pair<const TSpeedButton*, void (TForm10::*)(TObject*)> operations[] = {
        {S24, &TForm10::S24C}, {S26, &TForm10::S26C}, {S8, &TForm10::Sp8C},
        {S9, &TForm10::Sp9C},  {S10, &TForm10::S10C},
    };
    for (const auto& [button, operation] : operations) {
        auto* key = new QAction(FullView);
        key->setShortcut(button->shortcut());
        connect(key, &QAction::triggered, this, [this, operation] { (this->*operation)(this); });
        FullView->addAction(key);
    }
}

view::GridGeometry TForm10::squareGrid() const {
    // The cell size of this window's last drawing: other drawings of the square, at other sizes,
    // leave the shared one at theirs.
    const int cellSize = drawnHeight_ ? view::cellSizeForOuterHeight(*drawnHeight_) : CellSize;
    return view::GridGeometry(PB4->width(), PB4->height(), cellSize);
}

view::GridGeometry TForm10::fullScreenGrid() const {
    const int outerHeight =
        fullScreenDrawnHeight_ ? *fullScreenDrawnHeight_ : FullView->drawingHeight();
    return view::GridGeometry(FullView->box()->width(), FullView->box()->height(),
                              view::cellSizeForOuterHeight(outerHeight));
}

view::SquareOverlay TForm10::overlay() const {
    view::SquareOverlay overlay;
    overlay.marked = shownMarking().marked();
    overlay.focus = keyboardCell();
    if (review_) {
        overlay.text =
            review_->group ? reviewedText(false) : view::foundCountText(0, texts::UserLanguage);
    } else if (judgement_) {
        overlay.text = view::verdictText(marking_, judgement_->verdict, judgement_->foundCount,
                                         Square, texts::UserLanguage);
        overlay.markColor = view::verdictColor(judgement_->verdict.kind);
    } else {
        overlay.text = view::runningSumText(marking_);
    }
    // The count is known once the progress is read; it stays in sight from then on.
    if (progress_) {
        const int foundCount = static_cast<int>(found_.count());
        const bool justReached = !review_ && judgement_ &&
                                 judgement_->verdict.kind == VerdictKind::NewGroup &&
                                 judgement_->foundCount == foundCount;
        overlay.progress = view::progressText(foundCount, justReached, texts::UserLanguage);
    }
    return overlay;
}

void TForm10::redrawAndReport() {
    PB4P(PB4);
    announceSquare(*PB4);
}

void TForm10::showAndTell(const std::string& speech) {
    redrawAndReport();
    announce(*this, QString::fromStdString(speech));
}
