// SPDX-FileCopyrightText: 2026 The magisches-quadrat authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controlsaccessible.h"

#include "timage.h"
#include "tlabel.h"
#include "tspeedbutton.h"

#include <QAccessibleWidget>

namespace {

// Gives Qt an accessible interface for a control, chosen by testing the object's class in
// controlAccessible. The interfaces keep no copy of the control's data: each query goes through
// object() back to the live control, so a changed caption, heading flag or shortcut shows in the
// next answer. What they don't answer themselves falls to QAccessibleWidget.
class LabelAccessible : public QAccessibleWidget {
public:
    explicit LabelAccessible(TLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    QAccessible::Role role() const override {
        return label().isHeading() ? QAccessible::Heading : QAccessible::StaticText;
    }

    QString text(QAccessible::Text t) const override {
        // An accessible name set on the label wins over its caption. Line breaks become spaces, so
        // "One\r\nTwo" is read as "One Two".
        if (t == QAccessible::Name && label().accessibleName().isEmpty())
            return label().Caption().split(QStringLiteral("\r\n")).join(u' ');
        return QAccessibleWidget::text(t);
    }

private:
    const TLabel& label() const { return *static_cast<const TLabel*>(object()); }
};

// Qt's own button interface presses through animateClick, which clicks 100 ms later and drops
// any press that comes in between.
class SpeedButtonAccessible : public QAccessibleWidget {
public:
    explicit SpeedButtonAccessible(TSpeedButton* button)
        : QAccessibleWidget(button, QAccessible::Button) {}

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.pressed = button().isDown();
        return state;
    }

    // Replaces the base class's list, so press is the one action offered, matching what doAction
    // carries out.
    QStringList actionNames() const override { return {pressAction()}; }

    void doAction(const QString& action) override {
        if (action == pressAction())
            button().click();
    }

    QStringList keyBindingsForAction(const QString& action) const override {
        if (action != pressAction() || button().shortcut().isEmpty())
            return {};
        return {button().shortcut().toString(QKeySequence::NativeText)};
    }

private:
    // The cast holds because the constructor accepts nothing but a TSpeedButton.
    TSpeedButton& button() const { return *static_cast<TSpeedButton*>(object()); }
};

// The object's class decides, whichever of its class names Qt asks with.
QAccessibleInterface* controlAccessible(const QString&, QObject* object) {
    if (auto* label = qobject_cast<TLabel*>(object))
        return new LabelAccessible(label);
    if (auto* button = qobject_cast<TSpeedButton*>(object))
        return new SpeedButtonAccessible(button);
    if (auto* image = qobject_cast<TImage*>(object))
        return new QAccessibleWidget(image, QAccessible::Graphic);
    // Null tells Qt that this factory has no interface for the object, and Qt goes on to its other
    // factories.
    return nullptr;
}

} // namespace

void installControlsAccessibility() {
    QAccessible::installFactory(controlAccessible);
}
