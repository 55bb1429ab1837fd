#include "editor/pages/button_face.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QRadioButton>

namespace pages {

namespace {

QAccessible::Role Role_Of(const QAbstractButton* button)
{
    if (qobject_cast<const QRadioButton*>(button))
        return QAccessible::RadioButton;
    if (qobject_cast<const QCheckBox*>(button))
        return QAccessible::CheckBox;
    return QAccessible::Button;
}

} // namespace

Button_Face::Button_Face(QAbstractButton* button) : QAccessibleWidget(button, Role_Of(button)) {}

QAbstractButton* Button_Face::Button() const
{
    return static_cast<QAbstractButton*>(widget());
}

QString Button_Face::text(QAccessible::Text t) const
{
    if (t != QAccessible::Name)
        return QAccessibleWidget::text(t);
    const QString name = Button()->accessibleName();
    // A caption's mnemonic marks are not read out.
    return name.isEmpty() ? QString(Button()->text()).remove(QLatin1Char('&')) : name;
}

QAccessible::State Button_Face::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.pressed = Button()->isDown();
    state.checkable = Button()->isCheckable();
    state.checked = Button()->isChecked();
    return state;
}

QStringList Button_Face::actionNames() const
{
    return {Button()->isCheckable() ? toggleAction() : pressAction()};
}

void Button_Face::doAction(const QString& action)
{
    if ((action != pressAction() && action != toggleAction()) || !Button()->isEnabled() ||
        !Button()->isVisible())
        return;
    // A click, whichever the action: what the dialogs do on a click (take a
    // radio button's choice) follows a screen reader's toggle too.
    if (Button()->isCheckable())
        Button()->click();
    else
        Button()->animateClick();
}

QStringList Button_Face::keyBindingsForAction(const QString&) const
{
    return {};
}

} // namespace pages
