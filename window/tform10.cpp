// SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tform10.h"

#include "builtinpictures.h"
#include "findtexts.h"
#include "messageboxes.h"
#include "patterns.h"
#include "pictures.h"
#include "square.h"
#include "squareaccessible.h"
#include "squaredescription.h"
#include "squareview.h"
#include "symmetry.h"
#include "texts.h"
#include "tjpegimage.h"

#include <QCoreApplication>
#include <QFont>
#include <QIcon>
#include <QPixmap>

#include <algorithm>
#include <utility>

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

    // The square takes the keyboard focus by Tab only: a click marks a number and leaves the
    // focus where it was.
    PB4->setFocusPolicy(Qt::TabFocus);
    // The list has the focus when the window becomes active; Tab goes on to the square.
    setTabOrder(LB7, PB4);
    LB7->setFocus();
    PM1 = new TPopupMenu(PB4);
    PM1->addItem(texts::translated(texts::finding::ShowFound), handler(this, &TForm10::ShowFoundC));
    PM1->addItem(texts::translated(texts::finding::ShowAll), handler(this, &TForm10::ShowAllC));
    QAction* overviewItem =
        PM1->addItem(QCoreApplication::translate("overview", GroupOverview::MenuItem),
                     handler(this, &TForm10::OverviewC));
    overviewItem->setShortcut(QKeySequence(QString::fromUtf8(GroupOverview::Shortcut)));
    // The key works in the whole window, not only while the menu is open.
    addAction(overviewItem);
    PM1->addSeparator();
    NextGroupItem = PM1->addItem(texts::translated(texts::finding::NextGroup),
                                 handler(this, &TForm10::NextGroupC));
    PreviousGroupItem = PM1->addItem(texts::translated(texts::finding::PreviousGroup),
                                     handler(this, &TForm10::PreviousGroupC));
    EndReviewItem = PM1->addItem(texts::translated(texts::finding::EndReview),
                                 handler(this, &TForm10::EndReviewC));
    PM1->addSeparator();
    PM1->addItem(texts::translated(texts::finding::Restart), handler(this, &TForm10::RestartC));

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
    I5->setAccessibleName(texts::translated(texts::accessible::Engraving));
    PB4->setAccessibleName(texts::translated(texts::accessible::Drawing));
}

void TForm10::FormShow(TObject*) {
    ResetSquare();
    LB7->setItemIndex(0);
    // The square's first arrangement and pattern: the start of what the table reports.
    announceSquare(*PB4);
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
    paintSquare(*PB4, outerHeight, LB7->ItemIndex(), overlay());
    drawnHeight_ = outerHeight;
    // Every change of the arrangement or of the groups found is drawn here.
    tellOverview();
}

void TForm10::FormFrameChange(TObject*) {
    // The cell size follows the outer height: a square drawn for another height is drawn again.
    if (drawnHeight_ && *drawnHeight_ != Height())
        PB4->repaint();
}

void TForm10::PB4MouseDown(TObject*, TMouseButton Button, int X, int Y) {
    if (Button != mbLeft)
        return;
    const std::optional<view::CellPosition> cell = squareGrid().cellAt(X, Y);
    if (!cell)
        return;
    focusCell_ = *cell;
    toggleNumber(CellValue(cell->column, cell->row));
}

void TForm10::PB4KeyDown(TObject*, int& Key) {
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
        if (review_) {
            endReview();
        } else if (!marking_.empty()) {
            marking_.clear();
            judgement_.reset();
            showAndTell(view::marksClearedSpeech(texts::UserLanguage));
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
    PB4P(PB4);
    focusSquareCell(*PB4);
}

void TForm10::PB4ContextPopup(TObject*, int X, int Y) {
    if (PM1->isVisible())
        return;
    if (X < 0 || Y < 0) {
        // From the keyboard: at the centre of the focus cell.
        const view::CellRect cell = squareGrid().cell(focusCell_.column, focusCell_.row);
        X = (cell.x1 + cell.x2) / 2;
        Y = (cell.y1 + cell.y2) / 2;
    }
    PM1->Popup(*PB4, X, Y);
}

void TForm10::PM1Popup(TObject*) {
    loadProgress();
    NextGroupItem->setEnabled(review_.has_value());
    PreviousGroupItem->setEnabled(review_.has_value());
    EndReviewItem->setEnabled(review_.has_value());
}

void TForm10::ShowFoundC(TObject*) {
    startReview(false);
}

void TForm10::ShowAllC(TObject*) {
    startReview(true);
}

void TForm10::NextGroupC(TObject*) {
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

void TForm10::OverviewC(TObject*) {
    loadProgress();
    if (!overview_) {
        overview_ = new GroupOverview(this);
        connect(overview_, &GroupOverview::groupChosen, this, &TForm10::showGroup);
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

Marking TForm10::shownMarking() const {
    if (const std::optional<int> group = reviewedGroup())
        return Marking::ofGroup(*group);
    return marking_;
}

std::optional<view::CellPosition> TForm10::keyboardCell() const {
    if (!PB4->hasFocus())
        return std::nullopt;
    return focusCell_;
}

std::optional<int> TForm10::reviewedGroup() const {
    return review_ ? review_->group : std::nullopt;
}

void TForm10::loadProgress() {
    if (progress_)
        return;
    progress_ = new ProgressKeeper(
        ProgressFile(ProgressFile::defaultPath(), ProgressFile::oldDefaultPath()), this);
    // Groups another window found count as well.
    connect(progress_, &ProgressKeeper::foundChanged, this, [this] {
        found_ = progress_->found();
        tellOverview();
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
                                   texts::UserLanguage));
}

void TForm10::recordGroup(int group) {
    // The group counts at once, even while the file waits for another window.
    progress_->record(group);
    found_ = progress_->found();
}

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
        showAndTell(
            view::reviewSpeech(*review_->group, found_.test(*review_->group), texts::UserLanguage));
    else
        showAndTell(view::foundCountText(0, texts::UserLanguage));
}

void TForm10::stepReview(int step) {
    FoundGroups shown = found_;
    if (review_->all)
        shown.set();
    review_->group = stepGroup(shown, review_->group, step);
    if (review_->group)
        showAndTell(
            view::reviewSpeech(*review_->group, found_.test(*review_->group), texts::UserLanguage));
}

void TForm10::showGroup(int group) {
    loadProgress();
    const bool all = !found_.test(static_cast<std::size_t>(group));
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

view::GridGeometry TForm10::squareGrid() const {
    // The cell size of this window's last drawing: other drawings of the square, at other sizes,
    // leave the shared one at theirs.
    const int cellSize = drawnHeight_ ? view::cellSizeForOuterHeight(*drawnHeight_) : CellSize;
    return view::GridGeometry(PB4->width(), PB4->height(), cellSize);
}

view::SquareOverlay TForm10::overlay() const {
    view::SquareOverlay overlay;
    overlay.marked = shownMarking().marked();
    overlay.focus = keyboardCell();
    if (review_) {
        overlay.text = review_->group
                           ? view::reviewText(*review_->group, found_.test(*review_->group),
                                              texts::UserLanguage)
                           : view::foundCountText(0, texts::UserLanguage);
    } else if (judgement_) {
        overlay.text = view::verdictText(marking_, judgement_->verdict, judgement_->foundCount,
                                         texts::UserLanguage);
    } else {
        overlay.text = view::runningSumText(marking_);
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
