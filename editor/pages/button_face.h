#pragma once
// A button as screen readers see it (a push button, a radio button, a check
// box, a tool button): named by its accessible name or else its caption,
// shown down while it is pressed and checked while it is, and pressed or
// toggled by its action as the mouse clicks it, so that what a click sets
// off follows: only while it is shown and enabled (a button that is not
// shown does nothing).

#include <QAccessibleWidget>
#include <QString>
#include <QStringList>

class QAbstractButton;

namespace pages {

class Button_Face : public QAccessibleWidget {
public:
    explicit Button_Face(QAbstractButton* button);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString& action) override;
    QStringList keyBindingsForAction(const QString& action) const override;

protected:
    QAbstractButton* Button() const;
};

} // namespace pages
