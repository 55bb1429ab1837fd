#include "editor/pages/field_edit.h"

#include "editor/core/char_sets.h"
#include "editor/core/item_facts.h"
#include "editor/core/validation.h"
#include "editor/core/value_helpers.h"
#include "editor/pages/feature_level_shown.h"
#include "editor/pages/labelled_fields.h"
#include "editor/pages/window_trail.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace pages {

namespace {

// A check is running somewhere (its box may be up): focus changes meanwhile
// are the box's doing and run no other check.
int g_checks_running = 0;

// The field that a cancelled check is giving the focus back to. Until it has
// it, no other field checks on losing the focus, so two bad fields can never
// pull the focus back and forth.
QPointer<QLineEdit> g_returning;

struct Running_Guard {
    bool& flag;
    explicit Running_Guard(bool& f) : flag(f)
    {
        flag = true;
        ++g_checks_running;
    }
    ~Running_Guard()
    {
        flag = false;
        --g_checks_running;
    }
    Running_Guard(const Running_Guard&) = delete;
    Running_Guard& operator=(const Running_Guard&) = delete;
};

void Return_Focus(QLineEdit* edit)
{
    g_returning = edit;
    QTimer::singleShot(0, edit, [edit] {
        // A button pressed to leave the field must not stay down (its
        // release went to the warning box) nor act: the value was refused.
        auto* button = qobject_cast<QAbstractButton*>(QApplication::focusWidget());
        if (button && button->isDown())
            button->setDown(false);
        if (edit->isVisible() && edit->isEnabled())
            edit->setFocus(Qt::OtherFocusReason);
        g_returning = nullptr;
    });
}

// The corrected value of a field that lets the focus move on stands, and the
// button clicked to leave the field acts: it got the press, but its release
// went to the warning box. Once the press has arrived the click is finished.
void Finish_Click(QAbstractButton* button)
{
    if (!button)
        return;
    QTimer::singleShot(0, button, [button] {
        if (!button->isDown())
            return;
        button->setDown(false);
        button->click();
    });
}

// Whether own is the window the user was in when he went from it to the
// main window (active) to give a command there (clicking the main window's
// menu makes it the active window). Its focus field is then still the field
// he is in, as long as he sees it: own is shown and not minimized, and no
// other window has come up over it since (Window_Left_For).
bool Left_For_The_Main_Window(const QWidget* own, const QWidget* active)
{
    return qobject_cast<const QMainWindow*>(active) && Window_Left_For(active) == own && own->isVisible() &&
           !own->isMinimized();
}

bool Focus_Change_Checks(const QFocusEvent* event)
{
    switch (event->reason()) {
    case Qt::ActiveWindowFocusReason: // another window (or a box) took the focus
    case Qt::PopupFocusReason:        // a menu or a list popped up
        return false;
    default:
        return true;
    }
}

class Status_Hint final : public QObject {
public:
    Status_Hint(QWidget* control, QLabel* status, std::function<QString()> hint)
        : QObject(control), status_(status), hint_(std::move(hint))
    {
        control->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (!status_)
            return false;
        if (event->type() == QEvent::FocusIn)
            status_->setText(hint_());
        else if (event->type() == QEvent::FocusOut)
            status_->setText(QString());
        return false;
    }

private:
    QPointer<QLabel> status_;
    std::function<QString()> hint_;
};

// The text of edit with its characters from start to end replaced by piece,
// as QLineEdit::insert replaces a selection: piece is cut to the room the
// field's maximum length leaves beside what stays.
QString Text_After_Replace(const QLineEdit* edit, qsizetype start, qsizetype end, const QString& piece)
{
    QString text = edit->text();
    start = std::clamp<qsizetype>(start, 0, text.size());
    end = std::clamp<qsizetype>(end, start, text.size());
    text.remove(start, end - start);
    const qsizetype room = std::max<qsizetype>(0, edit->maxLength() - text.size());
    return text.insert(start, piece.left(room));
}

// The text edit would hold after inserting piece where its cursor stands
// (over its selection), as QLineEdit::insert does.
QString Text_After_Insert(const QLineEdit* edit, const QString& piece)
{
    if (!edit->hasSelectedText())
        return Text_After_Replace(edit, edit->cursorPosition(), edit->cursorPosition(), piece);
    return Text_After_Replace(edit, edit->selectionStart(), edit->selectionEnd(), piece);
}

// Whether edit takes text that does not come through the keyboard (a
// screen reader's): not when it is locked, nor when the ORT's feature level
// hides it, since it then never shows and is not the user's to write.
bool Takes_Text(const QLineEdit* edit)
{
    return !edit->isReadOnly() && edit->isEnabled() && !Hidden_By_Feature_Level(edit);
}

// Whether action is the Paste of edit's standard context menu; it then no
// longer runs QLineEdit::paste. (Qt has connected it in either form.)
bool Take_Paste_From(QAction* action, QLineEdit* edit)
{
    return QObject::disconnect(action, &QAction::triggered, edit, &QLineEdit::paste) ||
           QObject::disconnect(action, SIGNAL(triggered()), edit, SLOT(paste()));
}

} // namespace

QString Filter_Text(const QString& text, int char_set)
{
    const core::Char_Set& set = core::Char_Sets(char_set);
    QString result;
    result.reserve(text.size());
    for (QChar c : text) {
        if (set.To_Upper)
            c = core::Upper_Char(c);
        if (set.Admits(c))
            result += c;
    }
    return result;
}

Title_Source Caption_Of(const QLabel* label)
{
    QPointer<const QLabel> guarded(label);
    return [guarded] { return guarded ? guarded->text() : QString(); };
}

Title_Source Fixed_Title(const QString& title)
{
    return [title] { return title; };
}

// --- Field_Edit ---------------------------------------------------------------

Field_Edit::Field_Edit(QLineEdit* edit, int char_set)
    : QObject(edit), edit_(edit), char_set_(char_set), shown_(edit->text()), held_{edit->text()}
{
    core::Char_Sets(char_set); // refuses a bad set number at once
    Install_Field_Answers();
    edit->installEventFilter(this);
    edit->setAcceptDrops(false);

    // A user edit signals textEdited before textChanged, so shown_ still
    // holds the text as it was before the edit when On_Text_Edited runs.
    connect(edit, &QLineEdit::textEdited, this, &Field_Edit::On_Text_Edited);
    connect(edit, &QLineEdit::textChanged, this, [this] {
        shown_ = edit_->text();
        if (stale_change_) {
            stale_change_ = false;
            return;
        }
        if (!user_edit_) {
            held_ = QStringList{shown_};
            edited_ = false;
        }
        else if (!held_.contains(shown_))
            held_ << shown_;
        user_edit_ = false;
    });
}

// Whatever reached the text by a user edit that the event filter did not see
// (context-menu paste, undo, input method) is filtered here: only the
// characters the edit put in, not what the field held before (a name put in
// by code may hold characters that cannot be typed).
void Field_Edit::On_Text_Edited(const QString& text)
{
    const bool was_edited = edited_;
    user_edit_ = true;
    edited_ = true;
    // Undo and redo bring back a text the field has held since code last set
    // it: that text stays exactly as it was. (Any other edit that happens to
    // give such a text again gives nothing the field did not hold.)
    if (held_.contains(text))
        return;
    qsizetype cursor = edit_->cursorPosition();
    const QString filtered = Filtered_Edit(shown_, text, &cursor);
    if (!Judged_Good(filtered)) {
        // Refused: the field shows what it held, as if nothing had happened.
        Replace_Edit(shown_, was_edited);
        return;
    }
    if (filtered == text)
        return;
    Replace_Edit(filtered, true);
    edit_->setCursorPosition(static_cast<int>(cursor));
}

void Field_Edit::Replace_Edit(const QString& text, bool edited)
{
    // Setting the text clears the field's undo history, and so the texts it
    // held; the edit's own change signal that follows tells nothing new.
    user_edit_ = false;
    edit_->setText(text);
    edited_ = edited;
    stale_change_ = true;
}

QString Field_Edit::Filtered_Edit(const QString& before, const QString& text, qsizetype* cursor) const
{
    // The edit kept the text's first `head` and last `tail` characters and
    // put in what lies between them.
    const qsizetype shorter = std::min(before.size(), text.size());
    qsizetype head = 0;
    while (head < shorter && before[head] == text[head])
        ++head;
    qsizetype tail = 0;
    while (tail < shorter - head && before[before.size() - 1 - tail] == text[text.size() - 1 - tail])
        ++tail;
    const qsizetype end = text.size() - tail;
    // What the edit put in is filtered first and then cut to the room the
    // field's length leaves beside what it kept.
    const qsizetype room = std::max<qsizetype>(0, edit_->maxLength() - head - tail);
    const QString filtered = Filter_Text(text.mid(head, end - head), char_set_).left(room);
    if (cursor && *cursor > head) {
        const qsizetype put_before =
            Filter_Text(text.mid(head, std::min(*cursor, end) - head), char_set_).size();
        *cursor = head + std::min(put_before, room) + std::max<qsizetype>(0, *cursor - end);
    }
    return text.left(head) + filtered + text.right(tail);
}

void Field_Edit::Put_Text(const QString& text)
{
    // The text takes the place of the whole, as typing it over the whole
    // text does: filtered, then cut at its end (so a text that ends with
    // the field's own is not cut in the middle).
    if (!Takes_Text(edit_))
        return;
    Put_Result(Filter_Text(text, char_set_).left(edit_->maxLength()));
}

void Field_Edit::Put_Text(qsizetype start, qsizetype end, const QString& text)
{
    // What is put in is filtered, then cut to the room the rest leaves, as
    // typing it over those characters cuts it.
    if (Takes_Text(edit_))
        Put_Result(Text_After_Replace(edit_, start, end, Filter_Text(text, char_set_)));
}

void Field_Edit::Put_Result(const QString& text)
{
    if (!Judged_Good(text))
        return;
    edit_->setText(text);
    edited_ = true;
}

void Field_Edit::Paste(QClipboard::Mode mode)
{
    const QClipboard* clipboard = QApplication::clipboard();
    if (!clipboard || Locked())
        return;
    const QString pasted = Filter_Text(clipboard->text(mode), char_set_);
    if (Judged_Good(Text_After_Insert(edit_, pasted)))
        edit_->insert(pasted);
}

void Field_Edit::Show_Context_Menu(const QPoint& at)
{
    QMenu* menu = edit_->createStandardContextMenu();
    // The menu's own Paste would cut the clipboard's text to the field's
    // length before the filter sees it: it pastes as the keys do instead.
    for (QAction* action : menu->actions()) {
        if (Take_Paste_From(action, edit_))
            connect(action, &QAction::triggered, this, [this] { Paste(QClipboard::Clipboard); });
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(at);
}

void Field_Edit::Clear_For_User()
{
    edit_->clear();
    edited_ = true;
}

void Field_Edit::Set_Char_Set(int char_set)
{
    core::Char_Sets(char_set);
    char_set_ = char_set;
}

void Field_Edit::Set_Check(Field_Check check, Focus_Rule rule)
{
    check_ = std::move(check);
    rule_ = rule;
}

bool Field_Edit::Run_Check()
{
    if (!check_ || running_)
        return false;
    bool cancel = false;
    Running_Guard guard(running_);
    const QString text = edit_->text();
    const QString result = check_(text, cancel);
    if (result != text)
        edit_->setText(result);
    return cancel;
}

bool Field_Edit::Validate()
{
    return Run_Check() && rule_ == Focus_Rule::Keep_Focus;
}

bool Field_Edit::Correct()
{
    return Run_Check();
}

void Field_Edit::On_Focus_Out(Qt::FocusReason reason)
{
    if (!check_ || running_ || g_checks_running > 0 || g_returning)
        return;
    // A field that is being hidden or disabled loses the focus without
    // being left by the user.
    if (!edit_->isEnabled() || !edit_->isVisible())
        return;
    // The control the focus goes to (the box of the check takes it away).
    const QPointer<QWidget> next = QApplication::focusWidget();
    if (!Run_Check())
        return;
    if (rule_ == Focus_Rule::Keep_Focus)
        Return_Focus(edit_);
    else if (reason == Qt::MouseFocusReason)
        Finish_Click(qobject_cast<QAbstractButton*>(next.data()));
}

bool Field_Edit::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != edit_)
        return false;

    switch (event->type()) {
    case QEvent::KeyPress: {
        // A locked field refuses keys itself: a greyed one drops them, a
        // read-only one edits nothing.
        auto* key = static_cast<QKeyEvent*>(event);
        if (Locked())
            return false;
        if (key->matches(QKeySequence::Paste)) {
            Paste(QClipboard::Clipboard);
            return true;
        }
        const QString typed = key->text();
        if (typed.isEmpty())
            return false;
        // Control characters (backspace, Enter, Tab, control-key
        // combinations) are editing commands, not text: the field handles them.
        const bool control = std::any_of(typed.begin(), typed.end(),
                                         [](QChar c) { return c.unicode() < 32 || c.unicode() == 127; });
        if (control)
            return false;
        const QString filtered = Filter_Text(typed, char_set_);
        if (filtered == typed)
            return false;
        if (!filtered.isEmpty())
            edit_->insert(filtered);
        return true; // swallowed, or inserted in its filtered form
    }
    case QEvent::ContextMenu:
        // A filter sees the mouse of a greyed field before the field drops
        // it: a greyed field has no menu. A read-only one has the menu
        // without its editing entries.
        if (!edit_->isEnabled())
            return false;
        Show_Context_Menu(static_cast<QContextMenuEvent*>(event)->globalPos());
        return true;
    case QEvent::MouseButtonRelease: {
        // The middle button pastes the selection where the window system
        // has one, into a field that is not locked.
        const QClipboard* clipboard = QApplication::clipboard();
        if (Locked() || static_cast<QMouseEvent*>(event)->button() != Qt::MiddleButton || !clipboard ||
            !clipboard->supportsSelection())
            return false;
        edit_->deselect();
        Paste(QClipboard::Selection);
        return true;
    }
    case QEvent::InputMethod: {
        // A locked field takes no input method's text (the toolkit would
        // put it into a greyed or read-only field all the same). Into any
        // other, the committed text is filtered before the field cuts it to
        // its length.
        auto* input = static_cast<QInputMethodEvent*>(event);
        if (Locked()) {
            input->ignore();
            return true;
        }
        const QString filtered = Filter_Text(input->commitString(), char_set_);
        if (filtered != input->commitString())
            input->setCommitString(filtered, input->replacementStart(), input->replacementLength());
        return false;
    }
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        // Refused: dropped text would reach the field without its check.
        event->ignore();
        return true;
    case QEvent::FocusIn:
        // The focus coming back from a menu (the field's own context menu)
        // is no entry into the field: the cursor the user placed stays, and
        // the menu's Paste goes in there.
        if (static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
            Select_Text(edit_);
        return false;
    case QEvent::FocusOut: {
        const auto* focus = static_cast<QFocusEvent*>(event);
        if (Focus_Change_Checks(focus))
            On_Focus_Out(focus->reason());
        return false;
    }
    default:
        return false;
    }
}

// --- free functions -------------------------------------------------------------

Field_Edit* Find_Field(const QLineEdit* edit)
{
    if (!edit)
        return nullptr;
    return edit->findChild<Field_Edit*>(QString(), Qt::FindDirectChildrenOnly);
}

Field_Edit* Bind_Field(QLineEdit* edit, int char_set, Field_Check check, Focus_Rule rule)
{
    // Which field the user is in depends on the window he came from.
    Follow_Windows();
    Field_Edit* field = Find_Field(edit);
    if (field)
        field->Set_Char_Set(char_set);
    else
        field = new Field_Edit(edit, char_set); // owned by edit
    field->Set_Check(std::move(check), rule);
    return field;
}

bool Validate_Field(QLineEdit* edit)
{
    Field_Edit* field = Find_Field(edit);
    return field ? field->Validate() : false;
}

QLineEdit* Field_The_User_Is_In(const QWidget* window)
{
    if (!window)
        return nullptr;
    const QWidget* const own = window->window();
    // Right after a box the command asked its question with, no window is
    // active until the window system gives the last one back: the user is
    // still where he was.
    const bool between = QApplication::activeWindow() == nullptr;
    QWidget* const active = between ? Last_Window_Gone_To() : QApplication::activeWindow();
    QWidget* in = nullptr;
    if (own == active)
        in = between ? own->focusWidget() : QApplication::focusWidget();
    else if (Left_For_The_Main_Window(own, active))
        in = own->focusWidget();
    // A window keeps its focus field while it is hidden, and while the
    // single view hides the field: that field is not the one he is in.
    auto* edit = qobject_cast<QLineEdit*>(in);
    if (!edit || !window->isAncestorOf(edit) || !edit->isVisible())
        return nullptr;
    return edit;
}

bool Validate_Controls(QWidget* window)
{
    if (!window)
        return false;
    if (g_returning && (g_returning == window || window->isAncestorOf(g_returning)))
        return true;
    QLineEdit* const edit = Field_The_User_Is_In(window);
    if (!edit)
        return false;
    Field_Edit* field = Find_Field(edit);
    if (!field || !field->Validate())
        return false;
    edit->setFocus(Qt::OtherFocusReason);
    return true;
}

QLineEdit* Check_Edited_Fields(QWidget* window)
{
    if (!window)
        return nullptr;
    const QList<QLineEdit*> edits = window->findChildren<QLineEdit*>();
    for (QLineEdit* edit : edits) {
        // Hidden fields too (an SDU 2 column the single view hides, a closed
        // page): their values are written all the same.
        if (edit->window() != window->window() || edit->isReadOnly())
            continue;
        Field_Edit* field = Find_Field(edit);
        if (field && field->Edited() && field->Correct())
            return edit;
    }
    return nullptr;
}

bool Validate_Window(QWidget* window, const Field_Shower& show)
{
    if (Validate_Controls(window))
        return true;
    QLineEdit* const corrected = Check_Edited_Fields(window);
    if (!corrected)
        return false;
    if (show)
        show(corrected);
    else
        corrected->setFocus(Qt::OtherFocusReason);
    return true;
}

void Clear_For_User(QLineEdit* edit)
{
    if (Field_Edit* field = Find_Field(edit))
        field->Clear_For_User();
    else if (edit)
        edit->clear();
}

void Put_Field_Text(QLineEdit* edit, const QString& text)
{
    if (Field_Edit* field = Find_Field(edit))
        field->Put_Text(text);
    else if (edit && Takes_Text(edit))
        edit->setText(text);
}

void Put_Field_Text(QLineEdit* edit, qsizetype start, qsizetype end, const QString& text)
{
    if (Field_Edit* field = Find_Field(edit))
        field->Put_Text(start, end, text);
    else if (edit && Takes_Text(edit))
        edit->setText(edit->text().replace(start, end - start, text));
}

void Select_Text(QLineEdit* edit)
{
    if (edit)
        edit->setSelection(0, static_cast<int>(edit->text().size()));
}

void Select_Text_Item(const QList<QLineEdit*>& array, int index)
{
    if (index >= 0 && index < array.size())
        Select_Text(array[index]);
}

void Bind_Status_Hint(QWidget* control, QLabel* status, const QString& hint)
{
    Bind_Status_Hint(control, status, [hint] { return hint; });
}

void Bind_Status_Hint(QWidget* control, QLabel* status, std::function<QString()> hint)
{
    if (control && status && hint)
        new Status_Hint(control, status, std::move(hint)); // owned by control
}

// --- checks ----------------------------------------------------------------------

namespace {

QString Title_Text(const Title_Source& title)
{
    return title ? title() : QString();
}

} // namespace

Field_Check String_Check(int char_set, Title_Source title)
{
    return [char_set, title = std::move(title)](const QString& text, bool& cancel) {
        return core::Validate_String(text, char_set, Title_Text(title), cancel);
    };
}

Field_Check Real_Check(int mode, const QString& default_text, double minimum, double maximum,
                       Title_Source title)
{
    return [=, title = std::move(title)](const QString& text, bool& cancel) {
        return core::Validate_Real(mode, text, default_text, minimum, maximum, Title_Text(title), cancel);
    };
}

Field_Check Octal_Check(std::int32_t default_value, std::int32_t minimum, std::int32_t maximum,
                        int width, Title_Source title)
{
    return [=, title = std::move(title)](const QString& text, bool& cancel) {
        return core::Validate_Octal(text, default_value, minimum, maximum, Title_Text(title), width, cancel);
    };
}

Field_Check Hex_Check(std::int32_t default_value, std::int32_t minimum, std::int32_t maximum,
                      Title_Source title)
{
    return [=, title = std::move(title)](const QString& text, bool& cancel) {
        return core::Validate_Hex(text, default_value, minimum, maximum, Title_Text(title), cancel);
    };
}

Field_Check Hex_Except_Check(std::int32_t default_value, std::int32_t minimum,
                             std::int32_t maximum, std::int32_t extra, Title_Source title)
{
    return [=, title = std::move(title)](const QString& text, bool& cancel) {
        return core::Validate_Hex_Except(text, default_value, minimum, maximum, Title_Text(title), extra,
                                         cancel);
    };
}

Field_Check Fact_Check(const core::Item_Fact& fact, Title_Source title)
{
    const auto whole = [](double value) { return static_cast<std::int32_t>(value); };
    switch (fact.Radix) {
    case 8: {
        const int width = static_cast<int>(core::To_Octal(whole(fact.Maximum)).size());
        return Octal_Check(whole(fact.Default), whole(fact.Minimum), whole(fact.Maximum), width, std::move(title));
    }
    case 16:
        if (fact.Also_Accepted)
            return Hex_Except_Check(whole(fact.Default), whole(fact.Minimum), whole(fact.Maximum),
                                    whole(*fact.Also_Accepted), std::move(title));
        return Hex_Check(whole(fact.Default), whole(fact.Minimum), whole(fact.Maximum), std::move(title));
    default:
        return Real_Check(core::Decimals(fact), core::Default_Text(fact), fact.Minimum, fact.Maximum,
                          std::move(title));
    }
}

// --- Up_Down ---------------------------------------------------------------------

Up_Down::Up_Down(QWidget* parent)
    : QWidget(parent), up_(new QToolButton(this)), down_(new QToolButton(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    const struct {
        QToolButton* button;
        Qt::ArrowType arrow;
        const char* name;
        bool up;
    } buttons[] = {{up_, Qt::UpArrow, "Up", true}, {down_, Qt::DownArrow, "Down", false}};
    // The pair is as tall as the text field beside it.
    const int half = QLineEdit().sizeHint().height() / 2;
    for (const auto& b : buttons) {
        b.button->setObjectName(QString::fromLatin1(b.name));
        b.button->setArrowType(b.arrow);
        b.button->setFocusPolicy(Qt::NoFocus);
        b.button->setAutoRepeat(true);
        b.button->setFixedSize(2 * half, half);
        b.button->setIconSize(QSize(half, half / 2));
        const bool up = b.up;
        connect(b.button, &QToolButton::clicked, this, [this, up] { Step(up); });
        layout->addWidget(b.button);
    }
    setFocusPolicy(Qt::NoFocus);
}

void Up_Down::Set_Step(QLineEdit* field, std::function<void(bool up)> step)
{
    field_ = field;
    step_ = std::move(step);
}

void Up_Down::Step(bool up)
{
    // What the field shows is checked before it is stepped: a corrected
    // value stays as the box said.
    if (Field_Edit* field = Find_Field(field_); field && field->Correct())
        return;
    if (step_)
        step_(up);
    emit Stepped(up);
}

bool Up_Down::event(QEvent* event)
{
    // The release of a held button goes to the box that blocks the window:
    // the press ends here, so the button neither keeps repeating nor acts
    // on a later release.
    if (event->type() == QEvent::WindowBlocked) {
        for (QToolButton* button : {up_, down_}) {
            if (button->isDown())
                button->setDown(false);
        }
    }
    return QWidget::event(event);
}

void Bind_Whole_Step(Up_Down* spin, QLineEdit* edit, std::int32_t minimum, std::int32_t maximum,
                     std::int32_t default_value)
{
    QPointer<QLineEdit> guarded(edit);
    spin->Set_Step(edit, [guarded, minimum, maximum, default_value](bool up) {
        if (!guarded)
            return;
        const std::optional<double> number = core::Parse_Number(guarded->text());
        double value = number ? std::round(*number) : default_value;
        value += up ? 1 : -1;
        value = std::clamp(value, static_cast<double>(minimum), static_cast<double>(maximum));
        guarded->setText(QString::number(static_cast<std::int64_t>(value)));
    });
}

void Bind_Real_Step(Up_Down* spin, QLineEdit* edit, const QString& default_text, double minimum,
                    double maximum, Title_Source title)
{
    QPointer<QLineEdit> guarded(edit);
    spin->Set_Step(edit, [=](bool up) {
        if (!guarded)
            return;
        guarded->setText(core::Step_Real(up, guarded->text(), default_text, minimum, maximum,
                                         Title_Text(title)));
        // The field's own check formats the result; its cancel is its own, so
        // the focus is not held.
        if (Field_Edit* field = Find_Field(guarded))
            field->Validate();
    });
}

void Bind_Fact_Step(Up_Down* spin, QLineEdit* edit, const core::Item_Fact& fact, Title_Source title)
{
    if (core::Decimals(fact) == 0)
        Bind_Whole_Step(spin, edit, static_cast<std::int32_t>(fact.Minimum), static_cast<std::int32_t>(fact.Maximum),
                        static_cast<std::int32_t>(fact.Default));
    else
        Bind_Real_Step(spin, edit, core::Default_Text(fact), fact.Minimum, fact.Maximum, std::move(title));
}

} // namespace pages
