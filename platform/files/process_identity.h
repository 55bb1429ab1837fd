#pragma once
// What tells a writer apart from every other, also from an earlier process
// of the same number and from a component loaded into the same process
// with a copy of this code of its own: a nested write finds by it the
// journal and the turn of the write it is nested in.

#include <QByteArray>

namespace platform {

// This process's number and start time, as "<pid> <start>" (the start in
// clock ticks since the system started; the number alone where the system
// does not tell it). Read anew each time: a child made by fork is another
// process.
QByteArray Process_Identity();

// The same, and the number of the calling thread: "<pid> <start> <thread>".
QByteArray Thread_Identity();

} // namespace platform
