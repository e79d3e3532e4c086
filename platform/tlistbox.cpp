// SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tlistbox.h"

#include <QMouseEvent>
#include <QResizeEvent>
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
}

int TListBox::ItemIndex() const {
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    return selected.isEmpty() ? -1 : selected.first().row();
}

void TListBox::setItemIndex(int index) {
    setCurrentRow(index);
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

void TListBox::mousePressEvent(QMouseEvent* event) {
    // Only the left button selects.
    if (event->button() != Qt::LeftButton)
        return;
    QListWidget::mousePressEvent(event);
    // A click on an entry is a selection even when it was selected already.
    if (indexAt(event->position().toPoint()).isValid())
        fireEvent(OnClick, this);
}

void TListBox::mouseMoveEvent(QMouseEvent* event) {
    const int before = ItemIndex();
    QListWidget::mouseMoveEvent(event);
    if (ItemIndex() != before)
        fireEvent(OnClick, this);
}

void TListBox::keyPressEvent(QKeyEvent* event) {
    const int before = ItemIndex();
    QListWidget::keyPressEvent(event);
    if (ItemIndex() != before)
        fireEvent(OnClick, this);
}
