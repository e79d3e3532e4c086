// SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "groups.h"
#include "square.h"

#include <QRect>
#include <QWidget>

#include <optional>

class QComboBox;
class QLabel;
class QListView;
class QStandardItemModel;
class GroupFilterModel;
class GroupSketchDelegate;

// All 86 groups at a glance, each as a small square on the current arrangement in the groups'
// fixed order: a found group with its four cells filled and numbered, a group not yet found as an
// empty grid under its place in the order. The count stands at the top, and a switch shows all
// groups, only those that one of the list's patterns holds, or only the others.
//
// A window of its own beside the main window, which owns it and tells it of every change of the
// arrangement and of the groups found. The small squares are the items of a list, so the arrow
// keys move between them and screen readers read each one by its text; Enter, or a double click,
// asks for the group to be shown on the square. Escape closes the window.
class GroupOverview : public QWidget {
    Q_OBJECT

public:
    enum class Filter { All, PatternGroups, OtherGroups };

    // The menu item that opens it and its key on the main window.
    static const char MenuItem[];
    static const char Shortcut[];

    // The edge of a small square's cells: large enough for two digits that a pupil can read.
    static constexpr int SketchCell = 16;
    // Where an item's small square stands in the item's rectangle.
    static QRect sketchRect(const QRect& item);

    explicit GroupOverview(QWidget* owner);
    ~GroupOverview() override;

    // What the small squares show; a call that changes nothing costs nothing.
    void setState(const Arrangement& arrangement, const FoundGroups& found);
    void setFilter(Filter filter);
    Filter filter() const;
    // False leaves the groups not yet found out entirely, for a class that is to see only what
    // it has found; true by default.
    void setShowsUnfound(bool shows);
    bool showsUnfound() const { return showsUnfound_; }
    // The group of the list's current item, if it has one.
    std::optional<int> currentGroup() const;

    // Each item of the list holds its group's index in the fixed order under Qt::UserRole.
    QListView* groupList() const { return list_; }
    QComboBox* filterBox() const { return filterBox_; }
    QLabel* countLabel() const { return count_; }

signals:
    // The learner asks to see this group on the square.
    void groupChosen(int group);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void refresh();
    void keepCurrentItem();

    Arrangement arrangement_{};
    FoundGroups found_;
    bool showsUnfound_ = true;
    QLabel* count_;
    QComboBox* filterBox_;
    QListView* list_;
    QStandardItemModel* groups_;
    GroupFilterModel* filtered_;
    GroupSketchDelegate* delegate_;
};
