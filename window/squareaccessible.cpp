// SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "squareaccessible.h"

#include "controlsaccessible.h"
#include "square.h"
#include "squaredescription.h"
#include "squareview.h"
#include "texts.h"

#include <QAccessibleWidget>
#include <QMetaObject>
#include <QPointer>

#include <array>
#include <deque>
#include <optional>
#include <utility>

namespace {

constexpr int Side = 4;

// How many announcements stay readable after a newer one has taken their place in the frame: a
// screen reader that gets to a shown event late still reads that event's own text.
constexpr std::size_t KeptAnnouncements = 8;

class SquareTable;

// A part of the table with no children of its own: a cell or the caption. It belongs to Qt's
// accessibility cache; the table removes it from there.
class SquarePart : public QAccessibleInterface {
public:
    explicit SquarePart(SquareTable& table) : table_(table) {}

    bool isValid() const override;
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    void setText(QAccessible::Text, const QString&) override {}

protected:
    SquareTable& table_;
};

// One cell of the table.
class SquareCell : public SquarePart, public QAccessibleTableCellInterface {
public:
    SquareCell(SquareTable& table, int row, int column)
        : SquarePart(table), row_(row), column_(column) {}

    QString text(QAccessible::Text t) const override;
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::TableCellInterface
                   ? static_cast<QAccessibleTableCellInterface*>(this)
                   : nullptr;
    }

    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return column_; }
    int rowIndex() const override { return row_; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override;

private:
    int row_;
    int column_;
};

// The table's name as a line of its own, in the drawing's margin above the grid, so that a
// screen reader's review of the window's lines finds the square by its name before its rows.
class SquareCaption : public SquarePart {
public:
    using SquarePart::SquarePart;

    QString text(QAccessible::Text t) const override;
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::StaticText; }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.readOnly = true;
        return state;
    }
};

// What the drawing says: the sixteen cell texts, row by row, and the description.
struct Reading {
    std::array<QString, Side * Side> cells;
    QString description;
};

// The paint box of the main window as a read-only table; nothing in it can be selected. Its
// children are the cells, row by row, and last its caption.
class SquareTable : public QAccessibleWidget,
                    public QAccessibleTableInterface,
                    public QAccessible::ActivationObserver {
public:
    explicit SquareTable(TPaintBox& drawing)
        : QAccessibleWidget(&drawing, QAccessible::Table),
          captionId_(QAccessible::registerAccessibleInterface(new SquareCaption(*this))),
          listening_(QAccessible::isActive()) {
        for (int index = 0; index < Side * Side; ++index)
            cellIds_[index] = QAccessible::registerAccessibleInterface(
                new SquareCell(*this, index / Side, index % Side));
        QAccessible::installActivationObserver(this);
    }

    ~SquareTable() override {
        QAccessible::removeActivationObserver(this);
        for (const QAccessible::Id id : cellIds_)
            QAccessible::deleteAccessibleInterface(id);
        QAccessible::deleteAccessibleInterface(captionId_);
    }

    // A screen reader that starts listening later finds the entries described.
    void accessibilityActiveChanged(bool active) override {
        listening_ = active;
        if (isValid())
            describeEntries();
    }

    SquareTable(const SquareTable&) = delete;
    SquareTable& operator=(const SquareTable&) = delete;

    // Not while the window makes its list, nor once it is being destroyed.
    bool isValid() const override { return QAccessibleWidget::isValid() && patterns() != nullptr; }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Description && isValid())
            return reading().description;
        return QAccessibleWidget::text(t);
    }

    int childCount() const override { return Side * Side + 1; }

    QAccessibleInterface* child(int index) const override {
        if (index == Side * Side)
            return caption();
        if (index < 0 || index > Side * Side)
            return nullptr;
        return cellAt(index / Side, index % Side);
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        if (child != nullptr && child == caption())
            return Side * Side;
        for (int index = 0; index < Side * Side; ++index)
            if (QAccessible::accessibleInterface(cellIds_[index]) == child)
                return index;
        return -1;
    }

    QAccessibleInterface* childAt(int x, int y) const override {
        if (!isValid())
            return nullptr;
        const QPoint local = widget()->mapFromGlobal(QPoint(x, y));
        const std::optional<view::CellPosition> cell =
            squareWindow()->squareGrid().cellAt(local.x(), local.y());
        return cell ? cellAt(cell->row, cell->column) : nullptr;
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessibleInterface* caption() const override {
        return QAccessible::accessibleInterface(captionId_);
    }
    QAccessibleInterface* summary() const override { return nullptr; }

    QAccessibleInterface* cellAt(int row, int column) const override {
        if (row < 0 || row >= Side || column < 0 || column >= Side)
            return nullptr;
        return QAccessible::accessibleInterface(cellIds_[row * Side + column]);
    }

    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    QString columnDescription(int) const override { return {}; }
    QString rowDescription(int) const override { return {}; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override { return Side; }
    int rowCount() const override { return Side; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    // The table always has four rows and four columns; only the texts change.
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

    QString cellText(int row, int column) const {
        if (!isValid())
            return {};
        QString text = QString::fromStdString(
            view::cellText(Square, pattern(), column, row, texts::UserLanguage));
        if (finding().marking.isMarked(Square[cellIndex(column, row)]))
            text += texts::translated(texts::accessible::MarkedCell);
        return text;
    }

    QAccessible::State cellState(int row, int column) const {
        QAccessible::State state;
        state.readOnly = true;
        if (isValid()) {
            state.focusable = true;
            state.focused = finding().focus == view::CellPosition{column, row};
        }
        return state;
    }

    // Only while the table is valid.
    FindingState finding() const { return squareWindow()->findingState(); }

    // On the screen, where the last drawing put the cell.
    QRect cellRect(int row, int column) const {
        if (!isValid())
            return {};
        const view::CellRect cell = squareWindow()->squareGrid().cell(column, row);
        return QRect(QPoint(cell.x1, cell.y1), QPoint(cell.x2 - 1, cell.y2 - 1))
            .translated(widget()->mapToGlobal(QPoint(0, 0)));
    }

    // On the screen, the drawing's whole width above the grid.
    QRect captionRect() const {
        if (!isValid())
            return {};
        const view::CellRect first = squareWindow()->squareGrid().cell(0, 0);
        return QRect(0, 0, widget()->width(), first.y1)
            .translated(widget()->mapToGlobal(QPoint(0, 0)));
    }

    SquareAnnouncement announceChanges() {
        SquareAnnouncement told;
        if (!isValid())
            return told;
        const Reading now = reading();
        const std::optional<Reading> before = std::exchange(announced_, now);
        for (int index = 0; index < Side * Side; ++index) {
            if (before && before->cells[index] == now.cells[index])
                continue;
            told.cells.push_back(index);
            QAccessibleEvent changed(child(index), QAccessible::NameChanged);
            QAccessible::updateAccessibility(&changed);
        }
        if (!told.cells.empty()) {
            told.table = true;
            QAccessibleTableModelChangeEvent changed(widget(),
                                                     QAccessibleTableModelChangeEvent::DataChanged);
            changed.setFirstRow(0);
            changed.setLastRow(Side - 1);
            changed.setFirstColumn(0);
            changed.setLastColumn(Side - 1);
            QAccessible::updateAccessibility(&changed);
        }
        if (!before || before->description != now.description) {
            told.description = true;
            QAccessibleEvent changed(widget(), QAccessible::DescriptionChanged);
            QAccessible::updateAccessibility(&changed);
        }
        describeEntries();
        return told;
    }

private:
    // The window is asked for afresh each time: once its own destructor has run, it is no
    // SquareWindow any more, and the table is no longer valid.
    SquareWindow* squareWindow() const { return qobject_cast<SquareWindow*>(widget()->window()); }

    TListBox* patterns() const {
        const SquareWindow* window = squareWindow();
        return window != nullptr ? window->patternList() : nullptr;
    }

    SumPattern pattern() const { return patterns()->ItemIndex(); }

    Reading reading() const {
        Reading now;
        for (int index = 0; index < Side * Side; ++index)
            now.cells[index] = cellText(index / Side, index % Side);
        now.description = QString::fromStdString(
            view::patternDescription(Square, pattern(), texts::UserLanguage));
        // The table's own description takes the place of the one Qt would take from the tool
        // tip, so the tool tip follows: what the pattern shows first, then what to do.
        if (const QString hint = widget()->toolTip(); !hint.isEmpty())
            now.description += QStringLiteral(". ") + hint;
        return now;
    }

    // The one place where the entries' texts for screen readers are set. An entry that says the
    // same as before is left alone. Qt would send a changed description with the object in place
    // of the text, which Orca cannot speak, so no event is sent: screen readers read an entry's
    // description afresh as it gets the focus. With no screen reader listening the entries stay
    // as they are: a new description repaints the list.
    void describeEntries() const {
        if (!listening_)
            return;
        TListBox* list = patterns();
        for (int index = 0; index < list->count(); ++index)
            list->item(index)->setData(
                Qt::AccessibleDescriptionRole,
                QString::fromStdString(view::entryDescription(Square, index, texts::UserLanguage)));
    }

    QAccessible::Id captionId_;
    // Row by row; Qt's cache owns the cells until the table removes them.
    std::array<QAccessible::Id, Side * Side> cellIds_{};
    std::optional<Reading> announced_;
    // Whether an assistive client, such as a screen reader, listens.
    bool listening_;
};

// The text of an announcement, as the label that screen readers put on the braille display.
class AnnouncementText : public QAccessibleInterface {
public:
    AnnouncementText(QAccessibleInterface& notification, QString text)
        : notification_(notification), text_(std::move(text)) {}

    bool isValid() const override { return notification_.isValid(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return notification_.window(); }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return &notification_; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? text_ : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    // Nothing on the screen: the window shows what it tells.
    QRect rect() const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::StaticText; }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.readOnly = true;
        return state;
    }

private:
    QAccessibleInterface& notification_;
    const QString text_;
};

// One announcement: a notification without a name of its own, so that screen readers speak and
// show only its text. It and its text belong to Qt's accessibility cache; the frame removes the
// announcement from there, and the announcement its text.
class Announcement : public QAccessibleInterface {
public:
    Announcement(QAccessibleWidget& frame, const QString& text)
        : frame_(frame),
          textId_(QAccessible::registerAccessibleInterface(new AnnouncementText(*this, text))) {}

    ~Announcement() override { QAccessible::deleteAccessibleInterface(textId_); }

    Announcement(const Announcement&) = delete;
    Announcement& operator=(const Announcement&) = delete;

    bool isValid() const override { return frame_.isValid(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return frame_.window(); }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return &frame_; }
    QAccessibleInterface* child(int index) const override {
        return index == 0 ? QAccessible::accessibleInterface(textId_) : nullptr;
    }
    int childCount() const override { return 1; }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child != nullptr && child == QAccessible::accessibleInterface(textId_) ? 0 : -1;
    }
    QString text(QAccessible::Text) const override { return {}; }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.readOnly = true;
        return state;
    }

private:
    QAccessibleWidget& frame_;
    QAccessible::Id textId_;
};

// The main window: a frame whose children are its controls and, last, the latest announcement.
class AnnouncingFrame : public QAccessibleWidget {
public:
    explicit AnnouncingFrame(QWidget& window) : QAccessibleWidget(&window, QAccessible::Window) {}

    ~AnnouncingFrame() override {
        for (const QAccessible::Id id : announcements_)
            QAccessible::deleteAccessibleInterface(id);
    }

    AnnouncingFrame(const AnnouncingFrame&) = delete;
    AnnouncingFrame& operator=(const AnnouncingFrame&) = delete;

    int childCount() const override {
        return QAccessibleWidget::childCount() + (announcements_.empty() ? 0 : 1);
    }

    QAccessibleInterface* child(int index) const override {
        if (!announcements_.empty() && index == QAccessibleWidget::childCount())
            return latest();
        return QAccessibleWidget::child(index);
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        if (child != nullptr && child == latest())
            return QAccessibleWidget::childCount();
        return QAccessibleWidget::indexOfChild(child);
    }

    void announce(const QString& text) {
        announcements_.push_back(
            QAccessible::registerAccessibleInterface(new Announcement(*this, text)));
        if (announcements_.size() > KeptAnnouncements) {
            QAccessible::deleteAccessibleInterface(announcements_.front());
            announcements_.pop_front();
        }
        QAccessibleEvent created(latest(), QAccessible::ObjectCreated);
        QAccessible::updateAccessibility(&created);
        QAccessibleEvent shown(latest(), QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&shown);
    }

private:
    QAccessibleInterface* latest() const {
        return announcements_.empty() ? nullptr
                                      : QAccessible::accessibleInterface(announcements_.back());
    }

    // The oldest first; only the last is the frame's child.
    std::deque<QAccessible::Id> announcements_;
};

bool SquarePart::isValid() const {
    return table_.isValid();
}
QWindow* SquarePart::window() const {
    return table_.window();
}
QAccessibleInterface* SquarePart::parent() const {
    return &table_;
}

QString SquareCaption::text(QAccessible::Text t) const {
    return t == QAccessible::Name ? table_.text(QAccessible::Name) : QString();
}
QRect SquareCaption::rect() const {
    return table_.captionRect();
}

QAccessibleInterface* SquareCell::table() const {
    return &table_;
}
QString SquareCell::text(QAccessible::Text t) const {
    return t == QAccessible::Name ? table_.cellText(row_, column_) : QString();
}
QRect SquareCell::rect() const {
    return table_.cellRect(row_, column_);
}
QAccessible::State SquareCell::state() const {
    return table_.cellState(row_, column_);
}

// The object's class, and for a paint box its window, decide, whichever of its class names Qt
// asks with.
QAccessibleInterface* windowAccessible(const QString&, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget == nullptr)
        return nullptr;
    if (qobject_cast<SquareWindow*>(widget) != nullptr)
        return new AnnouncingFrame(*widget);
    if (auto* drawing = qobject_cast<TPaintBox*>(widget);
        drawing != nullptr && qobject_cast<SquareWindow*>(drawing->window()) != nullptr)
        return new SquareTable(*drawing);
    return nullptr;
}

} // namespace

void installAccessibility() {
    installControlsAccessibility();
    QAccessible::installFactory(windowAccessible);
}

void announce(QWidget& window, const QString& text) {
    if (auto* frame =
            dynamic_cast<AnnouncingFrame*>(QAccessible::queryAccessibleInterface(&window)))
        frame->announce(text);
}

SquareAnnouncement announceSquare(TPaintBox& drawing) {
    auto* table = dynamic_cast<SquareTable*>(QAccessible::queryAccessibleInterface(&drawing));
    return table != nullptr ? table->announceChanges() : SquareAnnouncement{};
}

void focusSquareCell(TPaintBox& drawing) {
    const QPointer<TPaintBox> box(&drawing);
    QMetaObject::invokeMethod(
        &drawing,
        [box] {
            auto* table =
                dynamic_cast<SquareTable*>(QAccessible::queryAccessibleInterface(box.data()));
            if (table == nullptr || !table->isValid())
                return;
            const std::optional<view::CellPosition> focus = table->finding().focus;
            if (!focus)
                return;
            QAccessibleEvent focused(table->cellAt(focus->row, focus->column), QAccessible::Focus);
            QAccessible::updateAccessibility(&focused);
        },
        Qt::QueuedConnection);
}
