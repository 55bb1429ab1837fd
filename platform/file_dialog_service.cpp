#include "platform/file_dialog_service.h"

#include "platform/message_service.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace platform {

namespace {

// Where a dialog starts: the suggested name in the starting folder.
QString Start_Path(const FileDialogRequest& r)
{
    if (r.file_name.isEmpty())
        return r.directory;
    return r.directory.isEmpty() ? r.file_name : QDir(r.directory).filePath(r.file_name);
}

// A name typed without an extension names the file as typed, not the one
// with the default suffix, where only the file as typed is there (a
// download file may be named without an extension).
bool Takes_Name_As_Typed(const QString& typed, const QString& suffix)
{
    if (suffix.isEmpty() || QFileInfo(typed).fileName().contains(QLatin1Char('.')))
        return false;
    return !QFileInfo::exists(typed + QLatin1Char('.') + suffix) && QFileInfo(typed).isFile();
}

// The Open dialog. It refuses a name whose file does not exist before it
// answers, so the default suffix is added by the dialog: to a name typed
// without an extension, unless that name is taken as typed.
//
// Its Open button takes what Enter takes. The dialog enables it only for a
// name that its list shows, and a name that the filter hides (a download
// file named without an extension among the CMT files) is there all the
// same: Enter takes it, so Open is enabled wherever each name is there.
class Open_Dialog final : public QFileDialog {
public:
    Open_Dialog(QWidget* owner, const FileDialogRequest& r)
        : QFileDialog(owner, r.title, QString(), r.filter), suffix_(r.default_suffix)
    {
        setAcceptMode(QFileDialog::AcceptOpen);
        setFileMode(QFileDialog::ExistingFile);
        setDefaultSuffix(suffix_);
        // After the accept mode, which makes the dialog's buttons.
        if (auto* buttons = findChild<QDialogButtonBox*>())
            open_ = buttons->button(QDialogButtonBox::Open);
        // Runs after the dialog's own judgement of the typed name.
        if (auto* name = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) {
            connect(name, &QLineEdit::textChanged, this, [this] {
                Suffix_For_Typed_Name();
                Open_For_Names_There();
            });
        }
        // The suffix comes before the suggested name, which the dialog
        // judges at once (its Open button stays disabled for a name it
        // cannot find).
        if (!r.directory.isEmpty())
            setDirectory(r.directory);
        if (!r.file_name.isEmpty())
            selectFile(Start_Path(r));
    }

    void accept() override
    {
        Suffix_For_Typed_Name();
        QFileDialog::accept();
    }

private:
    void Suffix_For_Typed_Name()
    {
        const QString before = defaultSuffix();
        setDefaultSuffix(QString());
        const QStringList typed = selectedFiles();
        setDefaultSuffix(typed.size() == 1 && Takes_Name_As_Typed(typed.front(), suffix_) ? QString()
                                                                                          : suffix_);
        if (defaultSuffix() != before)
            setFileMode(QFileDialog::ExistingFile); // judges the name again
    }

    void Open_For_Names_There()
    {
        if (open_ == nullptr || open_->isEnabled())
            return;
        const QStringList names = selectedFiles();
        const auto there = [](const QString& name) { return QFileInfo::exists(name); };
        if (!names.isEmpty() && std::all_of(names.cbegin(), names.cend(), there))
            open_->setEnabled(true);
    }

    const QString suffix_;
    QPushButton* open_ = nullptr;
};

class RealFileDialogService final : public FileDialogService {
public:
    QString Ask(const FileDialogRequest& r) override
    {
        QWidget* owner = QApplication::activeWindow();
        switch (r.kind) {
        case FileDialogRequest::Kind::Open: {
            Open_Dialog dialog(owner, r);
            if (dialog.exec() != QDialog::Accepted)
                return QString();
            return dialog.selectedFiles().value(0);
        }
        case FileDialogRequest::Kind::Save:
            // The question about an existing file is asked on the name
            // that is written, which may differ from the one chosen here.
            return QFileDialog::getSaveFileName(owner, r.title, Start_Path(r), r.filter, nullptr,
                                                QFileDialog::DontConfirmOverwrite);
        case FileDialogRequest::Kind::Folder:
            return QFileDialog::getExistingDirectory(owner, r.title, r.directory);
        }
        return QString();
    }
};

RealFileDialogService g_real;
FileDialogService* g_service = nullptr;

} // namespace

bool May_Replace(const QString& path, const QString& title)
{
    const QString text = QFileInfo(path).fileName() +
                         QStringLiteral(" already exists.\nDo you want to replace it?");
    return Msg_Box(text, MsgButtons::YesNo_Default_No, MsgIcon::Exclamation, title) == MsgAnswer::Yes;
}

FileDialogService& File_Dialogs() { return g_service ? *g_service : g_real; }

void Set_File_Dialog_Service(FileDialogService* service) { g_service = service; }

QString Get_Open_File_Name(const QString& title, const QString& filter, const QString& directory,
                           const QString& file_name, const QString& default_suffix)
{
    return File_Dialogs().Ask(
        {FileDialogRequest::Kind::Open, title, directory, filter, file_name, default_suffix});
}

QString Get_Save_File_Name(const QString& title, const QString& filter, const QString& file_name,
                           const Save_Name_Completion& complete, const QString& directory,
                           const Save_Name_Refusal& refused)
{
    FileDialogRequest request{FileDialogRequest::Kind::Save, title, directory, filter, file_name, QString()};
    for (;;) {
        const QString chosen = File_Dialogs().Ask(request);
        if (chosen.isEmpty())
            return QString();
        const QString name = complete ? complete(chosen) : chosen;
        if (refused && refused(name))
            return QString();
        const QFileInfo info(name);
        if (!info.exists() || info.isDir() || May_Replace(name, title))
            return name;
        // No: the dialog again, at the name the user chose.
        request.directory = QFileInfo(chosen).absolutePath();
        request.file_name = QFileInfo(chosen).fileName();
    }
}

QString Get_Existing_Directory(const QString& title, const QString& directory)
{
    return File_Dialogs().Ask(
        {FileDialogRequest::Kind::Folder, title, directory, QString(), QString(), QString()});
}

} // namespace platform
