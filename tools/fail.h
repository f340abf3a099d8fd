#pragma once

#include "platform/error/error.h"

#include <QByteArray>
#include <QString>

namespace nurivox::tools {

// Every failure of the builder: one message naming what failed, which
// nurivox-builddb prints as its one line on stderr.
[[noreturn]] inline void fail(const QString& message)
{
    throw Error(Error::Kind::File, message);
}

// The whole file, or fail() naming it.
QByteArray readAll(const QString& path);

} // namespace nurivox::tools
