// SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "squareaccessible.h"

#include "square.h"
#include "squaredescription.h"
#include "squareview.h"
#include "texts.h"
#include "tform10.h"

#include <QAccessibleWidget>

#include <array>
#include <optional>
#include <utility>

namespace {

constexpr int Side = 4;

class SquareTable;

// One cell of the table. It belongs to Qt's accessibility cache; the table removes it from there.
class SquareCell : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    SquareCell(SquareTable& table, int row, int column)
        : table_(table), row_(row), column_(column) {}

    bool isValid() const override;
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override {}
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
    SquareTable& table_;
    int row_;
    int column_;
};

// What the drawing says: the sixteen cell texts, row by row, the description, and the
// arrangement that it shows.
struct Reading {
    std::array<QString, Side * Side> cells;
    QString description;
    Arrangement square{};
};

// The paint box of the main window as a read-only table; nothing in it can be selected.
class SquareTable : public QAccessibleWidget,
                    public QAccessibleTableInterface,
                    public QAccessible::ActivationObserver {
public:
    explicit SquareTable(TPaintBox* box)
        : QAccessibleWidget(box, QAccessible::Table), listening_(QAccessible::isActive()) {
        for (int index = 0; index < Side * Side; ++index)
            cellIds_[index] = QAccessible::registerAccessibleInterface(
                new SquareCell(*this, index / Side, index % Side));
        QAccessible::installActivationObserver(this);
    }

    ~SquareTable() override {
        QAccessible::removeActivationObserver(this);
        for (const QAccessible::Id id : cellIds_)
            QAccessible::deleteAccessibleInterface(id);
    }

    // A screen reader that starts listening later finds the entries described.
    void accessibilityActiveChanged(bool active) override {
        listening_ = active;
        if (isValid())
            describeEntries();
    }

    SquareTable(const SquareTable&) = delete;
    SquareTable& operator=(const SquareTable&) = delete;

    // The window is gone while its controls are being destroyed.
    bool isValid() const override { return QAccessibleWidget::isValid() && form() != nullptr; }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Description && isValid())
            return reading().description;
        return QAccessibleWidget::text(t);
    }

    int childCount() const override { return Side * Side; }

    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= Side * Side)
            return nullptr;
        return cellAt(index / Side, index % Side);
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        for (int index = 0; index < Side * Side; ++index)
            if (QAccessible::accessibleInterface(cellIds_[index]) == child)
                return index;
        return -1;
    }

    QAccessibleInterface* childAt(int x, int y) const override {
        if (form() == nullptr)
            return nullptr;
        const QPoint local = widget()->mapFromGlobal(QPoint(x, y));
        const std::optional<view::CellPosition> cell =
            view::GridGeometry(widget()->width(), widget()->height(), CellSize)
                .cellAt(local.x(), local.y());
        return cell ? cellAt(cell->row, cell->column) : nullptr;
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessibleInterface* caption() const override { return nullptr; }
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
        return QString::fromStdString(view::cellText(Square, pattern(), column, row));
    }

    // On the screen, where the last drawing put the cell.
    QRect cellRect(int row, int column) const {
        if (form() == nullptr)
            return {};
        const view::CellRect cell =
            view::GridGeometry(widget()->width(), widget()->height(), CellSize).cell(column, row);
        return QRect(QPoint(cell.x1, cell.y1), QPoint(cell.x2 - 1, cell.y2 - 1))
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
        told.arrangement = before && before->square != now.square;
        describeEntries();
        return told;
    }

private:
    // Looked up at every use rather than kept: the table outlives the window's destructor.
    TForm10* form() const { return qobject_cast<TForm10*>(widget()->window()); }

    SumPattern pattern() const { return form()->LB7->ItemIndex(); }

    Reading reading() const {
        Reading now;
        for (int index = 0; index < Side * Side; ++index)
            now.cells[index] = cellText(index / Side, index % Side);
        now.description = QString::fromStdString(view::patternDescription(Square, pattern()));
        now.square = Square;
        return now;
    }

    // An entry that says the same as before is left alone. Qt would send a changed description
    // with the object in place of the text, which Orca cannot speak, so no event is sent: screen
    // readers read an entry's description afresh as it gets the focus. With no screen reader
    // listening the entries stay as they are: a new description repaints the list.
    void describeEntries() const {
        if (!listening_)
            return;
        TListBox& list = *form()->LB7;
        for (int index = 0; index < list.count(); ++index)
            list.item(index)->setData(
                Qt::AccessibleDescriptionRole,
                QString::fromStdString(view::entryDescription(Square, index)));
    }

    // Row by row; Qt's cache owns the cells until the table removes them.
    std::array<QAccessible::Id, Side * Side> cellIds_{};
    std::optional<Reading> announced_;
    // Whether an assistive client, such as a screen reader, listens.
    bool listening_;
};

// Shown to screen readers after each new arrangement: "Neue Anordnung" and the arrangement row by
// row. It belongs to Qt's accessibility cache; the frame removes it from there.
class ArrangementNotification : public QAccessibleInterface {
public:
    explicit ArrangementNotification(QAccessibleWidget& frame) : frame_(frame) {}

    bool isValid() const override { return frame_.isValid(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return frame_.window(); }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return &frame_; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name)
            return QString::fromUtf8(texts::accessible::NewArrangement);
        if (t == QAccessible::Description)
            return QString::fromStdString(view::arrangementText(Square));
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}
    // Nothing on the screen: the drawing shows what it tells.
    QRect rect() const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.readOnly = true;
        return state;
    }

private:
    QAccessibleWidget& frame_;
};

// The main window: a frame whose children are its controls and, last, the notification.
class MainWindowFrame : public QAccessibleWidget {
public:
    explicit MainWindowFrame(TForm10* form)
        : QAccessibleWidget(form, QAccessible::Window),
          notificationId_(
              QAccessible::registerAccessibleInterface(new ArrangementNotification(*this))) {}

    ~MainWindowFrame() override { QAccessible::deleteAccessibleInterface(notificationId_); }

    MainWindowFrame(const MainWindowFrame&) = delete;
    MainWindowFrame& operator=(const MainWindowFrame&) = delete;

    int childCount() const override { return QAccessibleWidget::childCount() + 1; }

    QAccessibleInterface* child(int index) const override {
        if (index == QAccessibleWidget::childCount())
            return notification();
        return QAccessibleWidget::child(index);
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        if (child != nullptr && child == notification())
            return QAccessibleWidget::childCount();
        return QAccessibleWidget::indexOfChild(child);
    }

    QAccessibleInterface* notification() const {
        return QAccessible::accessibleInterface(notificationId_);
    }

private:
    QAccessible::Id notificationId_;
};

bool SquareCell::isValid() const {
    return table_.isValid();
}
QWindow* SquareCell::window() const {
    return table_.window();
}
QAccessibleInterface* SquareCell::parent() const {
    return &table_;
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
    QAccessible::State state;
    state.readOnly = true;
    return state;
}

// Only the main window and its paint box; any other object gets its own interface.
QAccessibleInterface* mainWindowFactory(const QString&, QObject* object) {
    if (auto* form = qobject_cast<TForm10*>(object))
        return new MainWindowFrame(form);
    auto* box = qobject_cast<TPaintBox*>(object);
    if (box == nullptr || qobject_cast<TForm10*>(box->window()) == nullptr)
        return nullptr;
    return new SquareTable(box);
}

} // namespace

void installSquareAccessibility() {
    QAccessible::installFactory(mainWindowFactory);
}

SquareAnnouncement announceSquare(TPaintBox& box) {
    auto* table = dynamic_cast<SquareTable*>(QAccessible::queryAccessibleInterface(&box));
    if (table == nullptr)
        return {};
    const SquareAnnouncement told = table->announceChanges();
    auto* frame =
        dynamic_cast<MainWindowFrame*>(QAccessible::queryAccessibleInterface(box.window()));
    if (told.arrangement && frame != nullptr) {
        QAccessibleEvent shown(frame->notification(), QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&shown);
    }
    return told;
}
