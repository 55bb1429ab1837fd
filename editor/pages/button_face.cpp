#include "editor/pages/button_face.h"

#include <QPushButton>

namespace pages {

Button_Face::Button_Face(QPushButton* button) : QAccessibleWidget(button, QAccessible::Button) {}

QPushButton* Button_Face::Button() const
{
    return static_cast<QPushButton*>(widget());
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
    return state;
}

QStringList Button_Face::actionNames() const
{
    return {pressAction()};
}

void Button_Face::doAction(const QString& action)
{
    if (action == pressAction() && Button()->isEnabled() && Button()->isVisible())
        Button()->animateClick();
}

QStringList Button_Face::keyBindingsForAction(const QString&) const
{
    return {};
}

} // namespace pages
