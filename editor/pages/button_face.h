#pragma once
// A push button as screen readers see it: named by its accessible name or
// else its caption, shown down while it is pressed, and pressed by its one
// action as the mouse presses it: only while it is shown and enabled (a
// button that is not shown does nothing).

#include <QAccessibleWidget>
#include <QString>
#include <QStringList>

class QPushButton;

namespace pages {

class Button_Face : public QAccessibleWidget {
public:
    explicit Button_Face(QPushButton* button);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString& action) override;
    QStringList keyBindingsForAction(const QString& action) const override;

protected:
    QPushButton* Button() const;
};

} // namespace pages
