// A locked field, disabled (greyed by the ORT's access bytes) or read-only,
// changes by no way at all: typing, editing keys, paste by keys, the middle
// button, every entry of its context menu, a drop, an input method and a
// screen reader's set, insert, delete, cut and paste.
#include "editor/pages/field_edit.h"

#include "support/page_test_support.h"

#include <QAccessible>
#include <QAccessibleEditableTextInterface>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

using namespace pages;

namespace {

const QString HELD = QStringLiteral("250");

void Press(QWidget* target, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
           const QString& text = QString())
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QCoreApplication::sendEvent(target, &press);
}

// A shown window with one bound field holding HELD, locked by lock.
struct Locked_Form {
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    QLineEdit* field = new QLineEdit(window.get());

    explicit Locked_Form(const std::function<void(QLineEdit*)>& lock)
    {
        (new QHBoxLayout(window.get()))->addWidget(field);
        Bind_Field(field, 1);
        field->setMaxLength(5);
        field->setText(HELD);
        testsupport::Activate(window.get());
        lock(field);
    }
};

// The context menu that a right click at the field's corner brings up (a
// menu run modally is closed at once), or nullptr when none comes up.
QMenu* Open_Context_Menu(QLineEdit* field)
{
    QTimer::singleShot(0, [] {
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
    });
    const QPoint at(2, 2);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, field->mapToGlobal(at));
    QCoreApplication::sendEvent(field, &event);
    return field->findChild<QMenu*>();
}

// Chooses each entry of the field's context menu in turn, each from a menu
// opened afresh (Select All, then Cut, ...).
void Choose_Every_Menu_Entry(QLineEdit* field)
{
    QPointer<QMenu> menu = Open_Context_Menu(field);
    if (!menu)
        return;
    const int count = static_cast<int>(menu->actions().size());
    delete menu;
    for (int i = 0; i < count; ++i) {
        menu = Open_Context_Menu(field);
        ASSERT_NE(menu, nullptr);
        menu->actions().at(i)->trigger();
        delete menu;
    }
}

// Tries every road on field; each must leave HELD in it.
void Expect_Every_Road_Refused(QLineEdit* field)
{
    QApplication::clipboard()->setText(QStringLiteral("77"));
    // Another program's selection, where the window system has one.
    QApplication::clipboard()->setText(QStringLiteral("77"), QClipboard::Selection);
    const auto expect_held = [field](const char* road) {
        EXPECT_EQ(field->text(), HELD) << road;
        field->setText(HELD);
        field->setCursorPosition(1);
    };
    expect_held("");

    testsupport::Type(field, QStringLiteral("b7"));
    expect_held("typing");
    for (const auto& [key, modifiers] : {std::pair{Qt::Key_V, Qt::ControlModifier},
                                         std::pair{Qt::Key_Insert, Qt::ShiftModifier},
                                         std::pair{Qt::Key_X, Qt::ControlModifier},
                                         std::pair{Qt::Key_Backspace, Qt::NoModifier},
                                         std::pair{Qt::Key_Delete, Qt::NoModifier}}) {
        Press(field, key, modifiers);
        expect_held("a key");
    }

    QTest::mouseClick(field, Qt::MiddleButton, Qt::NoModifier, QPoint(4, 4));
    expect_held("middle button");

    Choose_Every_Menu_Entry(field);
    expect_held("context menu");

    testsupport::Drop(field, QStringLiteral("77"));
    expect_held("drop");

    QInputMethodEvent commit(QString(), {});
    commit.setCommitString(QStringLiteral("77"));
    QCoreApplication::sendEvent(field, &commit);
    expect_held("input method");

    // A screen reader's edits; its cut and paste are a delete and an insert
    // with the clipboard's text.
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(field);
    ASSERT_NE(face, nullptr);
    QAccessibleEditableTextInterface* editable = face->editableTextInterface();
    ASSERT_NE(editable, nullptr);
    face->setText(QAccessible::Value, QStringLiteral("77"));
    expect_held("set");
    editable->insertText(3, QStringLiteral("77"));
    expect_held("insert");
    editable->replaceText(0, 3, QStringLiteral("77"));
    expect_held("replace");
    editable->deleteText(0, 3);
    expect_held("delete");
    QApplication::clipboard()->setText(face->textInterface()->text(0, 3));
    editable->deleteText(0, 3);
    expect_held("cut");
    editable->insertText(0, QApplication::clipboard()->text());
    expect_held("paste");
}

} // namespace

TEST(LockedField, ADisabledFieldTakesNothingByAnyRoad)
{
    Locked_Form form([](QLineEdit* field) { field->setEnabled(false); });
    Expect_Every_Road_Refused(form.field);
    // A greyed field has no context menu, as the toolkit's own fields have none.
    EXPECT_EQ(Open_Context_Menu(form.field), nullptr);
}

TEST(LockedField, AReadOnlyFieldTakesNothingByAnyRoad)
{
    Locked_Form form([](QLineEdit* field) { field->setReadOnly(true); });
    Expect_Every_Road_Refused(form.field);
}
