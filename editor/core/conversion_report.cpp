/*
 * Writes the plain-text conversion report. Init_Report_Path fixes the report's name in the current
 * folder. A Conversion_Report opens that file, writes the header lines and registers itself as the
 * one open report that Current returns. Print adds Latin-1 lines ended with CRLF, and Close or the
 * destructor unregisters the report. Failures to create or write the file throw
 * Conversion_Report_Error; a second open report or printing after close throws std::logic_error.
 */
#include "editor/core/conversion_report.h"

#include "editor/core/text_helpers.h"
#include "platform/files/write_target.h"

#include <QDir>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace core {

namespace {

// Function-local statics hold the folder, the path and the open report, each starting empty on
// first use.
QString& Folder()
{
    static QString folder;
    return folder;
}

QString& Report_Path()
{
    static QString path;
    return path;
}

Conversion_Report*& Open_Report()
{
    static Conversion_Report* report = nullptr;
    return report;
}

} // namespace

// --- paths ------------------------------------------------------------------

void Init_Report_Path()
{
    // The folder keeps a trailing slash, so Working_Folder can be prefixed directly to a file
    // name.
    QString folder = QDir::currentPath();
    if (!folder.endsWith(u'/'))
        folder += u'/';
    Folder() = folder;
    Report_Path() = folder + QLatin1String(REPORT_FILE_NAME);
}

const QString& Working_Folder()
{
    return Folder();
}

const QString& Convert_Report_Path()
{
    return Report_Path();
}

// --- header -----------------------------------------------------------------

QStringList Report_Header_Lines(const QString& date_stamp)
{
    return {
        QStringLiteral("QUENDRALL/MORVIK ORT FILE OPEN/READ/CONVERT REPORT"),
        QStringLiteral("REPORT DATE: ") + date_stamp,
        QString(),
        QStringLiteral("Report shows the following:"),
        QStringLiteral("      Differeces from default values,"),
        QStringLiteral("  *** Values changed due to out of range,"),
        QStringLiteral("  ### Values forced to default value."),
        QString(),
        QString(40, u'='),
    };
}

// --- the report file --------------------------------------------------------

Conversion_Report::Conversion_Report() : path_(Convert_Report_Path())
{
    // Init_Report_Path must run first; before it the path is empty and construction throws.
    if (path_.isEmpty())
        throw Conversion_Report_Error(QStringLiteral("The conversion report path is not set"));
    Open(std::nullopt);
}

Conversion_Report::Conversion_Report(const QString& path, std::optional<QDate> date) : path_(path)
{
    Open(date);
}

void Conversion_Report::Open(std::optional<QDate> date)
{
    // The check comes before any file is touched, so a refused second report leaves the file
    // alone.
    if (Open_Report() != nullptr)
        throw std::logic_error("A conversion report is already open");

    // The report lies in the start-up folder, which may be shared: a link at
    // its name is followed only where the system's protection of links would
    // follow it, and only to a regular file or to nothing; in a shared
    // sticky folder a file there is written only where it is the user's own
    // or the folder owner's.
    platform::Write_Target target;
    const platform::File_Write_Result resolved = platform::Resolve_Target(path_, target);
    const int fd = resolved.Ok() ? platform::Open_In_Place(target, 0666) : -1;
    if (fd < 0) {
        // errno is read only when the open itself failed; a failed resolution reports the
        // resolver's own error number.
        const int error = resolved.Ok() ? errno : resolved.Error;
        throw Conversion_Report_Error(QStringLiteral("Cannot create the conversion report ") + path_ +
                                      QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(error)));
    }
    // AutoCloseHandle gives the descriptor to file_, which closes it from then on; only a failed
    // open leaves it to be closed here.
    if (!file_.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        throw Conversion_Report_Error(QStringLiteral("Cannot create the conversion report ") + path_ +
                                      QStringLiteral(": ") + file_.errorString());
    }

    // A failing header leaves the report closed (the file member closes it).
    for (const QString& line : Report_Header_Lines(Get_Date_Stamp(date)))
        Print(line);
    // Registration happens only after the whole header is written, so a throwing header leaves no
    // report registered.
    Open_Report() = this;
}

// Unlike Close, the destructor never throws; a failed final flush is noticed only through Close.
Conversion_Report::~Conversion_Report()
{
    if (Open_Report() == this)
        Open_Report() = nullptr;
    if (file_.isOpen())
        file_.close();
}

void Conversion_Report::Print(const QString& text)
{
    if (!file_.isOpen())
        throw std::logic_error("The conversion report is closed");
    // toLatin1 replaces characters outside Latin-1 with '?'.
    const QByteArray bytes = text.toLatin1() + QByteArrayLiteral("\r\n");
    if (file_.write(bytes) != bytes.size())
        throw Conversion_Report_Error(QStringLiteral("Cannot write the conversion report ") + path_ +
                                      QStringLiteral(": ") + file_.errorString());
}

void Conversion_Report::Close()
{
    // Unregistering comes first, so a failing flush still leaves no report registered.
    if (Open_Report() == this)
        Open_Report() = nullptr;
    if (!file_.isOpen())
        return;
    const bool flushed = file_.flush();
    // The message is taken before close so that the flush's error is the one reported.
    const QString error = file_.errorString();
    file_.close();
    if (!flushed)
        throw Conversion_Report_Error(QStringLiteral("Cannot write the conversion report ") + path_ +
                                      QStringLiteral(": ") + error);
}

Conversion_Report* Conversion_Report::Current()
{
    return Open_Report();
}

} // namespace core
