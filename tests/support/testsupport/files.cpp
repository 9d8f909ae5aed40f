/*
 * Plain file helpers for setting up a test and for comparing a folder before and after it.
 * Failures to open a file show as false or an empty result, so a caller that must tell an empty
 * file from an unreadable one has to check separately.
 */
#include "testsupport/files.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

namespace TestSupport {

bool writeFile(const QString& path, const QByteArray& bytes)
{
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray fileContents(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

QStringList readLines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    // "a\nb\n" splits into "a", "b" and "", and the last goes. Only one is removed, so a blank
    // line at the end of the text stays.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

QStringList treeEntries(const QString& folder)
{
    QStringList entries;
    // System brings in broken links and special files, which the iterator would otherwise skip.
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        entries.append(QDir(folder).relativeFilePath(it.next()));
    // The iterator's order depends on the file system.
    entries.sort();
    return entries;
}

QMap<QString, QString> treeState(const QString& folder, const QString& except)
{
    QMap<QString, QString> state;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // The added slash keeps siblings: with except "/t/a", "/t/a/x" is left out but "/t/ab"
        // stays. Paths begin with folder as given, so except has to be spelled the same way.
        if (!except.isEmpty() && (path == except || path.startsWith(except + QLatin1Char('/'))))
            continue;
        const QFileInfo info = it.fileInfo();
        QString entry;
        // Links come first because the other queries follow a link and would describe its target.
        if (info.isSymLink()) {
            entry = QStringLiteral("link to ") + info.symLinkTarget();
        } else {
            entry = QStringLiteral("%1 mode %2 time %3")
                        .arg(info.isDir() ? QStringLiteral("folder") : QStringLiteral("file"))
                        .arg(int(info.permissions()), 0, 16)
                        .arg(info.lastModified().toMSecsSinceEpoch());
            if (info.isFile())
                entry += QStringLiteral(" content ")
                    + QString::fromLatin1(fileContents(path).toHex());
        }
        state.insert(path, entry);
    }
    return state;
}

QByteArray randomBytes(int size, quint32 seed)
{
    QRandomGenerator generator(seed);
    QByteArray data(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        data[i] = char(generator.bounded(256));
    return data;
}

} // namespace TestSupport
