// SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "groupoverview.h"

#include "grouppatterns.h"
#include "groupsketch.h"
#include "tbitmap.h"

#include <QAccessible>
#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QKeySequence>
#include <QLabel>
#include <QListView>
#include <QPainter>
#include <QShortcut>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace {

constexpr char Context[] = "overview";

constexpr char Caption[] = QT_TRANSLATE_NOOP("overview", "Übersicht der Gruppen");
constexpr char Count[] = QT_TRANSLATE_NOOP("overview", "Gefunden: %1 von %2");
constexpr char ShowLabel[] = QT_TRANSLATE_NOOP("overview", "&Zeigen:");
constexpr char AllGroups[] = QT_TRANSLATE_NOOP("overview", "Alle Gruppen");
constexpr char PatternGroups[] = QT_TRANSLATE_NOOP("overview", "Nur Gruppen der Muster der Liste");
constexpr char OtherGroups[] =
    QT_TRANSLATE_NOOP("overview", "Nur Gruppen in keinem Muster der Liste");
// The list's name carries the count, which a screen reader says as the list gets the focus.
constexpr char ListName[] = QT_TRANSLATE_NOOP("overview", "Die Gruppen. Gefunden: %1 von %2");
// A group not yet found is read as the screen shows it, by its place only, so that a screen
// reader gives away no more than the empty grid does.
constexpr char FoundItem[] = QT_TRANSLATE_NOOP("overview", "Gruppe %1: %2, gefunden");
constexpr char UnfoundItem[] = QT_TRANSLATE_NOOP("overview", "Gruppe %1, noch nicht gefunden");

QString translated(const char* text) {
    return QCoreApplication::translate(Context, text);
}

enum Role { GroupRole = Qt::UserRole, FoundRole, InPatternRole };

constexpr int SketchSide = 4 * GroupOverview::SketchCell + 1;
constexpr int Margin = 5;

QString itemText(int group, bool found) {
    if (!found)
        return translated(UnfoundItem).arg(group + 1);
    QStringList terms;
    for (const std::uint8_t number : SumGroups()[static_cast<std::size_t>(group)])
        terms << QString::number(number);
    return translated(FoundItem).arg(group + 1).arg(terms.join(QStringLiteral(" + ")));
}

} // namespace

const char GroupOverview::MenuItem[] = QT_TRANSLATE_NOOP("overview", "&Übersicht der Gruppen");
const char GroupOverview::Shortcut[] = "Ctrl+G";

// Which groups the list shows: the filter's choice, and the groups not yet found only where
// they may be seen.
class GroupFilterModel : public QSortFilterProxyModel {
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

    void setChoice(GroupOverview::Filter filter, bool showsUnfound) {
        filter_ = filter;
        showsUnfound_ = showsUnfound;
        invalidateFilter();
    }
    GroupOverview::Filter filter() const { return filter_; }

protected:
    bool filterAcceptsRow(int row, const QModelIndex& parent) const override {
        const QModelIndex index = sourceModel()->index(row, 0, parent);
        if (!showsUnfound_ && !index.data(FoundRole).toBool())
            return false;
        const bool inPattern = index.data(InPatternRole).toBool();
        switch (filter_) {
        case GroupOverview::Filter::PatternGroups:
            return inPattern;
        case GroupOverview::Filter::OtherGroups:
            return !inPattern;
        case GroupOverview::Filter::All:
            break;
        }
        return true;
    }

private:
    GroupOverview::Filter filter_ = GroupOverview::Filter::All;
    bool showsUnfound_ = true;
};

// Draws an item as its small square over its place in the order, with the view's selection
// and focus around them.
class GroupSketchDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void setArrangement(const Arrangement& arrangement) { arrangement_ = arrangement; }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override {
        return {SketchSide + 2 * Margin, SketchSide + 3 * Margin + option.fontMetrics.height()};
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyleOptionViewItem item = option;
        initStyleOption(&item, index);
        const QWidget* widget = option.widget;
        QStyle* style = widget != nullptr ? widget->style() : nullptr;
        // The selection in the active colours also while the window is inactive: beside the
        // main window it still shows which group Enter would show.
        const bool selected = (item.state & QStyle::State_Selected) != 0;
        if (selected)
            painter->fillRect(option.rect,
                              item.palette.color(QPalette::Active, QPalette::Highlight));

        // Drawn at the screen's device pixels, so the lines stay sharp at every scale.
        TBitmap sketch(SketchSide, SketchSide, painter->device()->devicePixelRatioF());
        view::drawGroupSketch(sketch.canvas(), 0, 0, GroupOverview::SketchCell, arrangement_,
                              index.data(GroupRole).toInt(), index.data(FoundRole).toBool());
        sketch.finish();
        const QRect sketchRect = GroupOverview::sketchRect(option.rect);
        painter->drawImage(sketchRect, sketch.image());

        const QRect textRect(option.rect.x(), sketchRect.bottom() + Margin, option.rect.width(),
                             option.fontMetrics.height());
        painter->save();
        painter->setPen(item.palette.color(QPalette::Active,
                                           selected ? QPalette::HighlightedText : QPalette::Text));
        painter->drawText(textRect, Qt::AlignCenter, item.text);
        painter->restore();

        if ((item.state & QStyle::State_HasFocus) && style != nullptr) {
            QStyleOptionFocusRect focus;
            focus.QStyleOption::operator=(item);
            focus.rect = option.rect.adjusted(1, 1, -1, -1);
            style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, widget);
        }
    }

private:
    Arrangement arrangement_{};
};

QRect GroupOverview::sketchRect(const QRect& item) {
    return {item.x() + (item.width() - SketchSide) / 2, item.y() + Margin, SketchSide, SketchSide};
}

GroupOverview::GroupOverview(QWidget* owner) : QWidget(owner, Qt::Window) {
    setWindowTitle(translated(Caption));

    count_ = new QLabel(this);
    auto* showLabel = new QLabel(translated(ShowLabel), this);
    filterBox_ = new QComboBox(this);
    filterBox_->addItem(translated(AllGroups));
    filterBox_->addItem(translated(PatternGroups));
    filterBox_->addItem(translated(OtherGroups));
    showLabel->setBuddy(filterBox_);

    groups_ = new QStandardItemModel(this);
    for (int group = 0; group < GroupCount; ++group) {
        auto* item = new QStandardItem(QString::number(group + 1));
        item->setData(group, GroupRole);
        item->setEditable(false);
        groups_->appendRow(item);
    }
    filtered_ = new GroupFilterModel(this);
    filtered_->setSourceModel(groups_);

    list_ = new QListView(this);
    list_->setViewMode(QListView::IconMode);
    list_->setMovement(QListView::Static);
    list_->setResizeMode(QListView::Adjust);
    list_->setUniformItemSizes(true);
    list_->setSpacing(2);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    delegate_ = new GroupSketchDelegate(list_);
    list_->setItemDelegate(delegate_);
    list_->setModel(filtered_);
    // Room for eight small squares a row and five rows; the window can be made larger.
    const QSize itemSize = delegate_->sizeHint(QStyleOptionViewItem(), {}) + QSize(4, 4);
    list_->setMinimumSize(8 * itemSize.width() + 24, 5 * itemSize.height() + 8);

    auto* filterRow = new QHBoxLayout;
    filterRow->addWidget(count_, 1);
    filterRow->addWidget(showLabel);
    filterRow->addWidget(filterBox_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(filterRow);
    layout->addWidget(list_, 1);
    setTabOrder(filterBox_, list_);

    connect(filterBox_, &QComboBox::currentIndexChanged, this,
            [this](int choice) { setFilter(static_cast<Filter>(choice)); });
    connect(list_, &QListView::activated, this,
            [this](const QModelIndex& index) { emit groupChosen(index.data(GroupRole).toInt()); });
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
    auto* closeKey = new QShortcut(QKeySequence::Close, this);
    connect(closeKey, &QShortcut::activated, this, &QWidget::close);

    list_->installEventFilter(this);
    refresh();
    list_->setFocus();
}

bool GroupOverview::eventFilter(QObject* watched, QEvent* event) {
    // The list tells screen readers of its current item only when the item changes; as the
    // window becomes active, or Tab brings the focus back after the filter changed the items,
    // it names only itself. So the current item is told as well, once the list's own report is
    // out. A click makes its item current, which the list tells itself.
    if (watched == list_ && event->type() == QEvent::FocusIn &&
        static_cast<QFocusEvent*>(event)->reason() != Qt::MouseFocusReason)
        QMetaObject::invokeMethod(
            this,
            [this] {
                const QModelIndex current = list_->currentIndex();
                if (!list_->hasFocus() || !current.isValid())
                    return;
                QAccessibleEvent focused(list_, QAccessible::Focus);
                focused.setChild(current.row());
                QAccessible::updateAccessibility(&focused);
            },
            Qt::QueuedConnection);
    return QWidget::eventFilter(watched, event);
}

GroupOverview::~GroupOverview() = default;

void GroupOverview::setState(const Arrangement& arrangement, const FoundGroups& found) {
    if (arrangement == arrangement_ && found == found_)
        return;
    arrangement_ = arrangement;
    found_ = found;
    refresh();
}

void GroupOverview::setFilter(Filter filter) {
    if (filter == filtered_->filter())
        return;
    filtered_->setChoice(filter, showsUnfound_);
    filterBox_->setCurrentIndex(static_cast<int>(filter));
    keepCurrentItem();
}

GroupOverview::Filter GroupOverview::filter() const {
    return filtered_->filter();
}

void GroupOverview::setShowsUnfound(bool shows) {
    if (shows == showsUnfound_)
        return;
    showsUnfound_ = shows;
    filtered_->setChoice(filtered_->filter(), showsUnfound_);
    keepCurrentItem();
}

std::optional<int> GroupOverview::currentGroup() const {
    const QModelIndex current = list_->currentIndex();
    if (!current.isValid())
        return std::nullopt;
    return current.data(GroupRole).toInt();
}

void GroupOverview::refresh() {
    for (int group = 0; group < GroupCount; ++group) {
        QStandardItem* item = groups_->item(group);
        const bool found = found_.test(static_cast<std::size_t>(group));
        item->setData(found, FoundRole);
        item->setData(patternPlace(group, arrangement_).has_value(), InPatternRole);
        item->setData(itemText(group, found), Qt::AccessibleTextRole);
    }
    // The items' data changed in place: the filter looks at them again.
    filtered_->setChoice(filtered_->filter(), showsUnfound_);
    delegate_->setArrangement(arrangement_);
    list_->viewport()->update();

    count_->setText(translated(Count).arg(found_.count()).arg(GroupCount));
    list_->setAccessibleName(translated(ListName).arg(found_.count()).arg(GroupCount));
    keepCurrentItem();
}

void GroupOverview::keepCurrentItem() {
    // Where the filter took the current item away, the keys start again from the first one. It
    // is selected too, as the keys select it, so a screen reader names it as the list gets
    // the focus.
    if (!list_->currentIndex().isValid() && filtered_->rowCount() > 0)
        list_->selectionModel()->setCurrentIndex(filtered_->index(0, 0),
                                                 QItemSelectionModel::ClearAndSelect);
}
