// SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tlistbox.h"

#include <QAccessible>
#include <QApplication>
#include <QMetaObject>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QScopedValueRollback>
#include <QStyledItemDelegate>

namespace {

// The height that shows whole rows only: the inside cut down to a multiple of the row height.
int integralHeight(int height, int frameWidth, int itemHeight) {
    const int inside = height - 2 * frameWidth;
    if (itemHeight <= 0 || inside <= 0)
        return height;
    return inside / itemHeight * itemHeight + 2 * frameWidth;
}

} // namespace

// Gives every row the list's item height.
class TListBox::RowDelegate : public QStyledItemDelegate {
public:
    explicit RowDelegate(TListBox& list) : QStyledItemDelegate(&list), list_(list) {}

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return {QStyledItemDelegate::sizeHint(option, index).width(), list_.ItemHeight()};
    }

private:
    TListBox& list_;
};

TListBox::TListBox(QWidget* parent) : QListWidget(parent) {
    setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setUniformItemSizes(true);
    setItemDelegate(new RowDelegate(*this));
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &TListBox::followSelection);
}

int TListBox::ItemIndex() const {
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    return selected.isEmpty() ? -1 : selected.first().row();
}

void TListBox::setItemIndex(int index) {
    const QScopedValueRollback fromCode(settingFromCode_, true);
    setCurrentRow(index);
    lastSelected_ = ItemIndex();
}

void TListBox::setItemHeight(int height) {
    itemHeight_ = height;
    doItemsLayout();
    fitHeight();
}

void TListBox::setIntegralHeight(bool integral) {
    integralHeight_ = integral;
    fitHeight();
}

void TListBox::fitHeight() {
    if (!integralHeight_)
        return;
    const int fitted = integralHeight(height(), frameWidth(), itemHeight_);
    if (fitted != height())
        resize(width(), fitted);
}

void TListBox::resizeEvent(QResizeEvent* event) {
    QListWidget::resizeEvent(event);
    fitHeight();
}

QItemSelectionModel::SelectionFlags TListBox::selectionCommand(const QModelIndex& index,
                                                               const QEvent*) const {
    // One entry stays selected: the user moves the selection but cannot clear it.
    return index.isValid() ? QItemSelectionModel::ClearAndSelect : QItemSelectionModel::NoUpdate;
}

void TListBox::keyboardSearch(const QString& search) {
    // Many keyboard and screen-reader users press Space to select: on its own it would jump to
    // the first entry that begins with a blank. Within a search it is part of the text, as in
    // "zwei Q".
    const bool searching =
        searchTime_.isValid() && searchTime_.elapsed() <= QApplication::keyboardInputInterval();
    if (search == QStringLiteral(" ") && !searching)
        return;
    searchTime_.start();
    QListWidget::keyboardSearch(search);
}

void TListBox::focusInEvent(QFocusEvent* event) {
    QListWidget::focusInEvent(event);
    // Qt tells screen readers of the current entry only when it changes, so at start and on
    // coming back to the window they would hear of the list alone. Told once the list's own focus
    // has been told, which would otherwise take the screen reader back to the list.
    QMetaObject::invokeMethod(this, &TListBox::tellCurrentEntry, Qt::QueuedConnection);
}

void TListBox::tellCurrentEntry() {
    if (!QAccessible::isActive() || !hasFocus() || !currentIndex().isValid())
        return;
    QAccessibleEvent focused(this, QAccessible::Focus);
    focused.setChild(currentRow());
    QAccessible::updateAccessibility(&focused);
}

void TListBox::mousePressEvent(QMouseEvent* event) {
    // Only the left button selects.
    if (event->button() != Qt::LeftButton)
        return;
    const int before = selections_;
    QListWidget::mousePressEvent(event);
    // A click on the selected entry changes no selection, yet is a selection of its own.
    if (selections_ == before && indexAt(event->position().toPoint()).isValid())
        choose();
}

void TListBox::followSelection() {
    if (settingFromCode_)
        return;
    const int index = ItemIndex();
    if (index < 0) {
        // A screen reader's select clears the selection first and then selects the entry.
        QMetaObject::invokeMethod(this, &TListBox::keepSelection, Qt::QueuedConnection);
        return;
    }
    lastSelected_ = index;
    ++selections_;
    // The keyboard focus, and with it the screen reader, moves to the selected entry.
    if (currentRow() != index)
        selectionModel()->setCurrentIndex(model()->index(index, 0), QItemSelectionModel::NoUpdate);
    choose();
}

void TListBox::choose() {
    fireEvent(OnClick, this);
    emit chosen();
}

void TListBox::keepSelection() {
    // Nothing selected another entry: the one selected last stays selected, as the drawing shows.
    if (ItemIndex() < 0 && lastSelected_ >= 0)
        setItemIndex(lastSelected_);
}
