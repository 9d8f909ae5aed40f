#pragma once

// What the stand-in programs of the fixture SDK (fixtureprograms.h) write down when the program
// under test starts them. Header only: just the tests that link the fixture SDK include it.

#include "fixtureprograms.h"
#include "testsupport/windowdriver.h"

#include <QDir>
#include <QFile>
#include <QString>

#include <optional>

namespace TestSupport {

// Where the next stand-in program started writes down how it was started: "record-<n>.txt" in
// `folder`, numbered on through the process. The environment names it from now on.
inline QString nextStandInRecord(const QString& folder)
{
    static int count = 0;
    const QString file = QDir(folder).filePath(QStringLiteral("record-%1.txt").arg(++count));
    qputenv(FixtureSdk::recordVariable().constData(), QFile::encodeName(file));
    return file;
}

// The record once the stand-in wrote it; none when it did not in time.
inline std::optional<FixtureSdk::StandInRecord> waitForStandInRecord(const QString& file,
                                                                     int timeoutMs = defaultWaitMs)
{
    std::optional<FixtureSdk::StandInRecord> record;
    waitUntil([&] { return bool(record = FixtureSdk::readStandInRecord(file)); }, timeoutMs);
    return record;
}

} // namespace TestSupport
