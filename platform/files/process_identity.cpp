#include "platform/files/process_identity.h"

#include <QFile>
#include <QList>

#include <unistd.h>

namespace platform {

namespace {

// The start time of this process, in clock ticks since the system started
// (the 22nd field of /proc/self/stat, the 20th after the command's name).
QByteArray Start_Time()
{
    QFile stat(QStringLiteral("/proc/self/stat"));
    if (!stat.open(QIODevice::ReadOnly))
        return {};
    const QByteArray text = stat.readAll();
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    return fields.size() > 19 ? fields[19] : QByteArray();
}

} // namespace

QByteArray Process_Identity()
{
    const QByteArray start = Start_Time();
    const QByteArray number = QByteArray::number(::getpid());
    return start.isEmpty() ? number : number + ' ' + start;
}

QByteArray Thread_Identity() { return Process_Identity() + ' ' + QByteArray::number(::gettid()); }

} // namespace platform
