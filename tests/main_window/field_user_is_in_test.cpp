// The field the user is in when he gives a command from the main window's
// menu: he typed into a page and clicked the menu, which (on a desktop) makes
// the main window the active window. The tests move between the windows as
// a desktop does: the page becomes active, the user clicks into a field and
// types, then the main window becomes active and the command runs.
#include "file_commands_fixture.h"

#include "editor/pages/page_cabin.h"
#include "editor/pages/page_dual.h"
#include "editor/pages/page_general.h"
#include "editor/pages/page_pimbit.h"
#include "editor/pages/page_power.h"
#include "editor/user_partition/user_record_v14_layout.h"

#include "platform/message_service.h"
#include "support/page_test_support.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

const QString CODE_BOX = QStringLiteral("Must be exactly 4 digits");
const QString DEFAULT_BOX = QStringLiteral("Value Out of Range, Setting to Default");

class FieldUserIsInTest : public FileCommandsTest {
protected:
    // The page's button on the main window is clicked; the page that comes
    // up becomes the active window.
    void Open_Page(Page_Frame& page)
    {
        testsupport::Activate(main);
        qobject_cast<QPushButton*>(page.Page_Button())->click();
        testsupport::Activate(&page);
    }

    // The user clicks into field of its (active) page, selects all and types
    // text; then he goes to the main window to give a command.
    void Type_Then_Go_To_Main(QLineEdit* field, const QString& text)
    {
        testsupport::Activate(field->window());
        testsupport::Focus(field);
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(field, Qt::Key_Backspace);
        testsupport::Type(field, text);
        testsupport::Activate(main);
        boxes.Clear();
    }

    // A new user ORT saved as base.cfg, with its Cabin page open.
    Page_Cabin& Saved_ORT_With_Cabin_Open()
    {
        New_14();
        EXPECT_TRUE(Save_As(QStringLiteral("base.cfg")));
        Page_Cabin& cabin = main->Pages().Cabin();
        Open_Page(cabin);
        return cabin;
    }

    // The bytes of the SDU 1 call-barring security code in a saved user ORT
    // of type 14.
    static QByteArray Security_Code_Of(const QByteArray& file)
    {
        const core::Record record(User_Mod::Layout_V14(), User_Mod::RECORD_LENGTH_V14);
        return file.mid(core::HEADER_SIZE + record.Offset_Of(User_Mod::V14_ITEM_25, 0), 4);
    }
};

} // namespace

// The field the user left for the main window is the one he is in: its check
// corrects it with its box and the command goes on, a single Save writing the
// corrected value. Save As goes on to its file dialog the same way, and so do
// the fields of the other pages that let the focus move on after their box.
TEST_F(FieldUserIsInTest, AValueTypedInAPageIsSavedFromTheMainWindowsMenu)
{
    Page_Cabin& cabin = Saved_ORT_With_Cabin_Open();
    Type_Then_Go_To_Main(cabin.Control_25a, QStringLiteral("12ab"));
    ASSERT_EQ(cabin.Control_25a->text(), QStringLiteral("12"));

    EXPECT_TRUE(commands->mnuSave_Click());
    EXPECT_EQ(boxes.Texts(), QStringList{CODE_BOX});
    EXPECT_EQ(cabin.Control_25a->text(), QStringLiteral("0012"));
    EXPECT_EQ(Security_Code_Of(Read_File(Path(QStringLiteral("base.cfg")))), QByteArray("0012"));

    Type_Then_Go_To_Main(cabin.Control_25a, QStringLiteral("7"));
    EXPECT_TRUE(Save_As(QStringLiteral("other.cfg")));
    EXPECT_EQ(boxes.Texts(), QStringList{CODE_BOX});
    EXPECT_EQ(Security_Code_Of(Read_File(Path(QStringLiteral("other.cfg")))), QByteArray("0007"));

    Page_Dual& dual = main->Pages().Dual();
    Open_Page(dual);
    Type_Then_Go_To_Main(dual.Control_49[2], QString());
    EXPECT_TRUE(commands->mnuSave_Click());
    EXPECT_EQ(boxes.Texts(), QStringList{DEFAULT_BOX});
    EXPECT_FALSE(dual.Control_49[2]->text().isEmpty());
    EXPECT_FALSE(Changed_Without_Moving());

    New_14(2);
    ASSERT_TRUE(Save_As(QStringLiteral("composite.cfg")));
    Page_Power& power = main->Pages().Power();
    Open_Page(power);
    Type_Then_Go_To_Main(power.Control_22a, QStringLiteral("40"));
    EXPECT_TRUE(commands->mnuSave_Click());
    EXPECT_EQ(boxes.Texts(), QStringList{QStringLiteral("Value Out of Range, Setting to Maximum")});
    EXPECT_EQ(power.Control_22a->text(), QStringLiteral("31"));
    EXPECT_FALSE(Changed_Without_Moving());
}

// Every other edited field stops the command at its box and nothing is
// written: a field of a page the user left for another page before he went
// to the main window, and one of a page that another page has come up over
// since. The page comes to the front with the user in the field; so it does
// when the field he is in keeps the focus after its box.
TEST_F(FieldUserIsInTest, OtherEditedFieldsStopTheCommandWithNothingWritten)
{
    New_14();
    ASSERT_TRUE(Save_As(QStringLiteral("base.cfg")));
    const QByteArray saved = Read_File(Path(QStringLiteral("base.cfg")));
    Page_Cabin& cabin = main->Pages().Cabin();
    const auto expect_stopped_in = [this, &saved](QLineEdit* field, const QString& box) {
        EXPECT_FALSE(commands->mnuSave_Click());
        EXPECT_EQ(boxes.Texts(), QStringList{box});
        EXPECT_EQ(Read_File(Path(QStringLiteral("base.cfg"))), saved);
        testsupport::Settle();
        EXPECT_TRUE(field->window()->isActiveWindow());
        EXPECT_TRUE(field->hasFocus());
    };

    Open_Page(cabin);
    Type_Then_Go_To_Main(cabin.Control_25a, QStringLiteral("12ab"));
    Open_Page(main->Pages().General());
    testsupport::Activate(main);
    expect_stopped_in(cabin.Control_25a, CODE_BOX);

    Type_Then_Go_To_Main(cabin.Control_25a, QStringLiteral("34"));
    main->Pages().Dual().show();
    expect_stopped_in(cabin.Control_25a, CODE_BOX);

    Page_PIMBIT& pimbit = main->Pages().PIMBIT();
    Open_Page(pimbit);
    Type_Then_Go_To_Main(pimbit.Control_107, QString());
    expect_stopped_in(pimbit.Control_107, DEFAULT_BOX);
}

// A page the user minimized after typing into it is out of his sight: a
// command stops at its field's box, nothing written, and shows the page
// again with the user in the field.
TEST_F(FieldUserIsInTest, ACommandStoppedAtAMinimizedPageShowsItAgain)
{
    New_14();
    Page_Cabin& cabin = main->Pages().Cabin();
    Open_Page(cabin);
    Type_Then_Go_To_Main(cabin.Control_25a, QStringLiteral("12ab"));
    cabin.showMinimized();
    testsupport::Activate(main);

    EXPECT_FALSE(commands->mnuSaveAs_Click());
    EXPECT_TRUE(files.Requests().isEmpty());
    EXPECT_EQ(boxes.Texts(), QStringList{CODE_BOX});
    testsupport::Settle();
    EXPECT_FALSE(cabin.isMinimized());
    EXPECT_TRUE(cabin.isActiveWindow());
    EXPECT_TRUE(cabin.Control_25a->hasFocus());
}

namespace {

// Boxes answered as on a desktop: once a question's box is gone, no window
// is active until the window system gives the last one back.
class Desktop_Boxes final : public platform::MessageService {
public:
    explicit Desktop_Boxes(testsupport::ScriptedMessages& inner) : inner_(inner)
    {
        platform::Set_Message_Service(this);
    }
    ~Desktop_Boxes() override { platform::Set_Message_Service(&inner_); }
    platform::MsgAnswer Show(const QString& text, platform::MsgButtons buttons, platform::MsgIcon icon,
                             const QString& title) override
    {
        const platform::MsgAnswer answer = inner_.Show(text, buttons, icon, title);
        if (buttons != platform::MsgButtons::Ok)
            QApplication::setActiveWindow(nullptr);
        return answer;
    }
    platform::MsgAnswer Show_Unowned(const QString& text, platform::MsgButtons buttons, platform::MsgIcon icon,
                                     const QString& title) override
    {
        return inner_.Show_Unowned(text, buttons, icon, title);
    }

private:
    testsupport::ScriptedMessages& inner_;
};

} // namespace

// Close answered Yes at its question saves the field the user is in with its
// check's correction and closes, also where the question's box leaves no
// window active for a moment, as it does on a desktop.
TEST_F(FieldUserIsInTest, CloseAnsweredYesSavesTheFieldTheUserIsIn)
{
    Page_Cabin& cabin = Saved_ORT_With_Cabin_Open();
    Type_Then_Go_To_Main(cabin.Control_25a, QStringLiteral("56"));
    const Desktop_Boxes desktop(boxes);
    boxes.Answer(platform::MsgAnswer::Yes);
    commands->mnuClose_Click();
    EXPECT_EQ(boxes.Texts(), (QStringList{QStringLiteral("Save before closing?"), CODE_BOX}));
    EXPECT_EQ(Security_Code_Of(Read_File(Path(QStringLiteral("base.cfg")))), QByteArray("0056"));
    EXPECT_FALSE(main->Is_ORT_Loaded());
}
