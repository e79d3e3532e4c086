// SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "fullscreenview.h"
#include "groupoverview.h"
#include "groups.h"
#include "handlers.h"
#include "helpwindow.h"
#include "progresskeeper.h"
#include "squareaccessible.h"
#include "squarepages.h"
#include "squareview.h"
#include "tform.h"
#include "timage.h"
#include "tlabel.h"
#include "tlistbox.h"
#include "tpaintbox.h"
#include "tpanel.h"
#include "tpopupmenu.h"
#include "tspeedbutton.h"

#include <QAction>
#include <QPointer>

#include <cstdint>
#include <optional>
#include <string>

// The main window: the engraving, the heading, the five symmetry buttons and the list of sum
// patterns on the left, the square on the right. It only wires the controls to the program.
//
// On the square the learner looks for the groups of four numbers that add up to 34: marks them
// with the mouse or the keyboard, reads the verdict under the square, and reviews the groups
// from its context menu. The groups found are kept between starts; the file is first read when
// the learner marks a number or opens the menu, so a window that is only looked at reads none.
//
// Screen readers hear of each change of the square from the action that made it.
class TForm10 : public TForm, public SquareWindow {
    Q_OBJECT
    Q_INTERFACES(SquareWindow)

public:
    // The client area's fixed size, known before the window is made, so that the program can
    // choose the scale at which the window fits before Qt starts.
    static constexpr int ClientWidth = 1008;
    static constexpr int ClientHeight = 695;

    TForm10();
    ~TForm10() override;

    TPanel* P8;
    TPanel* quembel;
    TPanel* P29;
    TImage* I5;
    TLabel* L48;
    TLabel* L32;
    TSpeedButton* S24;
    TSpeedButton* S26;
    TSpeedButton* S8;
    TLabel* L16;
    TListBox* LB7 = nullptr;
    TPaintBox* PB4 = nullptr;
    TSpeedButton* S9;
    TSpeedButton* S10;
    TPopupMenu* PM1;

    void FormShow(TObject* Sender);
    void S24C(TObject* Sender);
    void S26C(TObject* Sender);
    void Sp8C(TObject* Sender);
    void Sp9C(TObject* Sender);
    void S10C(TObject* Sender);
    void PB4P(TObject* Sender);
    void FormFrameChange(TObject* Sender);
    void PB4MouseDown(TObject* Sender, TMouseButton Button, int X, int Y);
    void PB4KeyDown(TObject* Sender, int& Key);
    void PB4Enter(TObject* Sender);
    void PB4ContextPopup(TObject* Sender, int X, int Y);
    void PM1Popup(TObject* Sender);
    void ShowFoundC(TObject* Sender);
    void ShowAllC(TObject* Sender);
    void NextGroupC(TObject* Sender);
    void PreviousGroupC(TObject* Sender);
    void EndReviewC(TObject* Sender);
    void StartingArrangementC(TObject* Sender);
    void RestartC(TObject* Sender);
    void FullScreenC(TObject* Sender);
    void OtherScreenC(TObject* Sender);
    void HelpC(TObject* Sender);
    void CloseC(TObject* Sender);
    void FullScreenP(TObject* Sender);

    void CopyPictureC(TObject* Sender);
    void SavePictureC(TObject* Sender);
    void PrintC(TObject* Sender);
    void SaveWorksheetC(TObject* Sender);

    // The square as the window draws it now, without the focus frame: what a picture or a
    // worksheet shows.
    pages::SquareDrawing currentDrawing() const;
    // Writes the picture in the format its name's ending chooses; a failure is told in an
    // error box. True where the file was written.
    bool savePicture(const QString& path);
    // Writes the worksheet as PDF on pages of the default printer's size; a failure is told in
    // an error box. True where the file was written.
    bool saveWorksheet(const QString& path, const pages::WorksheetOptions& options);
    void OverviewC(TObject* Sender);

    // The numbers the square shows marked: the learner's, or the group under review.
    Marking shownMarking() const;
    // The cell with the keyboard focus, while the square has it.
    std::optional<view::CellPosition> keyboardCell() const;
    // The group under review, if one is shown.
    std::optional<int> reviewedGroup() const;
    // Whether the school lets learners see groups they have not found: read from the system's
    // configuration together with the progress, and kept for the window's life; until then
    // nothing can show a group.
    bool showsUnfoundGroups() const;
    // The square alone on a whole screen; null until first shown.
    FullScreenView* fullScreenView() const { return FullView; }
    bool fullScreenShown() const;
    // Where the full-screen view's last drawing put the cells.
    view::GridGeometry fullScreenGrid() const;
    // Null until first opened.
    HelpWindow* helpWindow() const { return Help; }
    // Shows one group on the square as the review shows it: among the found groups if it is
    // one of them, else among all.
    void showGroup(int group);
    // The overview of the groups, once the learner has opened it.
    GroupOverview* overview() const { return overview_; }

    TListBox* patternList() const override { return LB7; }
    FindingState findingState() const override { return {shownMarking(), keyboardCell()}; }
    view::GridGeometry squareGrid() const override;

private:
    // Stepping through groups in their fixed order: all of them, or the found ones only.
    struct Review {
        bool all = false;
        std::optional<int> group;
    };
    // A fourth mark's verdict and the number of groups found once it was recorded.
    struct Judgement {
        Verdict verdict;
        int foundCount = 0;
    };

    void loadProgress();
    void toggleNumber(std::uint8_t number);
    void recordGroup(int group);
    void moveFocusCell(int columns, int rows);
    void startReview(bool all);
    void stepReview(int step);
    void endReview();
    void enterFullScreen();
    void leaveFullScreen();
    void makeFullScreenView();
    // What the review shows of its group, on the screen or to a screen reader.
    std::string reviewedText(bool spoken) const;
    // Brings the overview up to date with the arrangement and the groups found.
    void tellOverview();
    view::SquareOverlay overlay() const;
    // An item of the square's menu whose key works wherever the square has the focus.
    void addKeyedItem(const char* caption, const QKeySequence& key, TNotifyEvent onClick);
    // The file the save dialog chose, its ending added from the chosen type where it has
    // none of the three; empty when cancelled.
    QString askSavePath(const char* caption, const char* fileName, const QStringList& filters);
    // Draws the square again and tells screen readers what it says now.
    void redrawAndReport();
    // Draws the square again and tells screen readers what it says now, and the text.
    void showAndTell(const std::string& speech);

    Marking marking_;
    std::optional<Judgement> judgement_;
    std::optional<Review> review_;
    view::CellPosition focusCell_;
    // Made at the learner's first mark or menu; until then nothing is known of the progress.
    ProgressKeeper* progress_ = nullptr;
    FoundGroups found_;
    QAction* NextGroupItem = nullptr;
    QAction* PreviousGroupItem = nullptr;
    QAction* EndReviewItem = nullptr;
    QAction* ShowAllItem = nullptr;
    QAction* FullScreenItem = nullptr;
    QAction* OtherScreenItem = nullptr;
    FullScreenView* FullView = nullptr;
    HelpWindow* Help = nullptr;
    // Where the keyboard focus was before the full-screen view took it.
    QPointer<QWidget> focusBeforeFullScreen_;
    bool showsUnfound_ = true;
    QAction* RestartItem = nullptr;
    // The item that follows RestartItem in its own place, read before it first moves to the top
    // for a learner who has found all groups; none where it is the last.
    std::optional<QAction*> restartFollower_;
    GroupOverview* overview_ = nullptr;

    // The outer height that the last finished drawing of the square was made for.
    std::optional<int> drawnHeight_;
    // The same for the full-screen view.
    std::optional<int> fullScreenDrawnHeight_;
};
