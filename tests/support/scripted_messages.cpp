/*
 * Test doubles for the platform message and file-dialog services. Each one registers itself on
 * construction and unregisters on destruction. Each records every call and answers from a
 * first-in, first-out queue that Answer fills. A test must queue its answers in the order in which
 * the code under test will ask.
 */
#include "support/scripted_messages.h"

#include <gtest/gtest.h>

namespace testsupport {

ScriptedMessages::ScriptedMessages() { platform::Set_Message_Service(this); }

ScriptedMessages::~ScriptedMessages()
{
    platform::Set_Message_Service(nullptr);
    // An answer no box took stands for a question that never came.
    EXPECT_TRUE(answers_.empty()) << answers_.size() << " queued answer(s) no box took";
}

platform::MsgAnswer ScriptedMessages::Show(const QString& text, platform::MsgButtons buttons,
                                           platform::MsgIcon icon, const QString& title)
{
    boxes_.append({icon, title, text, buttons});
    // An OK-only box takes no queued answer, so a queued answer goes to the next real question.
    if (buttons == platform::MsgButtons::Ok)
        return platform::MsgAnswer::Ok;
    // An unscripted question fails the test, and the Cancel answer lets the code under test run on
    // to its end.
    if (answers_.empty()) {
        ADD_FAILURE() << "Unexpected question box: " << text.toStdString();
        return platform::MsgAnswer::Cancel;
    }
    const platform::MsgAnswer a = answers_.front();
    answers_.pop_front();
    return a;
}

platform::MsgAnswer ScriptedMessages::Show_Unowned(const QString& text,
                                                   platform::MsgButtons buttons,
                                                   platform::MsgIcon icon, const QString& title)
{
    const platform::MsgAnswer a = Show(text, buttons, icon, title);
    // Show has just appended this box, so the last entry is the one to mark.
    boxes_.last().unowned = true;
    return a;
}

QStringList ScriptedMessages::Texts() const
{
    QStringList out;
    for (const Recorded_Box& b : boxes_)
        out << b.text;
    return out;
}

ScriptedFileDialogs::ScriptedFileDialogs() { platform::Set_File_Dialog_Service(this); }

ScriptedFileDialogs::~ScriptedFileDialogs()
{
    platform::Set_File_Dialog_Service(nullptr);
    EXPECT_TRUE(answers_.empty()) << answers_.size() << " queued path(s) no dialog took";
}

QString ScriptedFileDialogs::Ask(const platform::FileDialogRequest& request)
{
    requests_.append(request);
    // With no queued path, the test fails and an empty path is returned.
    if (answers_.empty()) {
        ADD_FAILURE() << "Unexpected file dialog: " << request.title.toStdString();
        return QString();
    }
    const QString a = answers_.front();
    answers_.pop_front();
    return a;
}

} // namespace testsupport
