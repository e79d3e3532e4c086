// SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "squareaccessible.h"

#include "square.h"
#include "squaredescription.h"
#include "squareview.h"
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

// What the drawing says: the sixteen cell texts, row by row, and the description.
struct Reading {
    std::array<QString, Side * Side> cells;
    QString description;
};

// The paint box of the main window as a read-only table; nothing in it can be selected.
class SquareTable : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit SquareTable(TPaintBox* box) : QAccessibleWidget(box, QAccessible::Table) {
        for (int index = 0; index < Side * Side; ++index)
            cellIds_[index] = QAccessible::registerAccessibleInterface(
                new SquareCell(*this, index / Side, index % Side));
    }

    ~SquareTable() override {
        for (const QAccessible::Id id : cellIds_)
            QAccessible::deleteAccessibleInterface(id);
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
        for (int index = 0; index < Side * Side; ++index)
            if (cellRect(index / Side, index % Side).contains(x, y))
                return child(index);
        return nullptr;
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

    // On the screen, where the drawing puts the cell for the window's present height.
    QRect cellRect(int row, int column) const {
        const TForm10* window = form();
        if (window == nullptr)
            return {};
        const int cellSize = view::cellSizeForOuterHeight(window->Height());
        const QPoint grid(view::gridOrigin(widget()->width(), cellSize),
                          view::gridOrigin(widget()->height(), cellSize));
        const QRect cell(grid + QPoint(column * cellSize, row * cellSize),
                         QSize(cellSize + 1, cellSize + 1));
        return cell.translated(widget()->mapToGlobal(QPoint(0, 0)));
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
        return now;
    }

    // Row by row; Qt's cache owns the cells until the table removes them.
    std::array<QAccessible::Id, Side * Side> cellIds_{};
    std::optional<Reading> announced_;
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

// Only the main window's paint box is the square; any other object gets Qt's own interface.
QAccessibleInterface* squareTableFactory(const QString&, QObject* object) {
    auto* box = qobject_cast<TPaintBox*>(object);
    if (box == nullptr || qobject_cast<TForm10*>(box->window()) == nullptr)
        return nullptr;
    return new SquareTable(box);
}

} // namespace

void installSquareAccessibility() {
    QAccessible::installFactory(squareTableFactory);
}

SquareAnnouncement announceSquare(TPaintBox& box) {
    if (auto* table = dynamic_cast<SquareTable*>(QAccessible::queryAccessibleInterface(&box)))
        return table->announceChanges();
    return {};
}
