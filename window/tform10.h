// SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "groupoverview.h"
#include "groups.h"
#include "handlers.h"
#include "progresskeeper.h"
#include "squareaccessible.h"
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
    void RestartC(TObject* Sender);
    void OverviewC(TObject* Sender);

    // The numbers the square shows marked: the learner's, or the group under review.
    Marking shownMarking() const;
    // The cell with the keyboard focus, while the square has it.
    std::optional<view::CellPosition> keyboardCell() const;
    // The group under review, if one is shown.
    std::optional<int> reviewedGroup() const;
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
    // Brings the overview up to date with the arrangement and the groups found.
    void tellOverview();
    view::SquareOverlay overlay() const;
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
    GroupOverview* overview_ = nullptr;

    // The outer height that the last finished drawing of the square was made for.
    std::optional<int> drawnHeight_;
};
