#include "editor/main_window/page_button.h"

#include "editor/pages/button_face.h"

#include <QAccessible>

namespace main_window {

namespace {

// The accessibility cache owns the interface and deletes it with the button.
QAccessibleInterface* Page_Button_Interface(const QString&, QObject* object)
{
    auto* button = qobject_cast<Page_Button*>(object);
    return button ? new pages::Button_Face(button) : nullptr;
}

} // namespace

Page_Button::Page_Button(const QString& caption, QWidget* parent) : QPushButton(caption, parent)
{
    static const bool installed = [] {
        QAccessible::installFactory(&Page_Button_Interface);
        return true;
    }();
    (void)installed;
}

} // namespace main_window
