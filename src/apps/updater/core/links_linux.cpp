#include "core/links.h"

#include <QByteArray>
#include <QFile>

#include <cstdio>
#include <unistd.h>

namespace Updater {

QString readLink(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    QByteArray target(256, Qt::Uninitialized);
    for (;;) {
        const ssize_t size = ::readlink(name.constData(), target.data(), size_t(target.size()));
        if (size < 0)
            return QString();
        // A full buffer may mean a cut target: read again with more room.
        if (size < target.size())
            return QFile::decodeName(target.left(int(size)));
        target.resize(target.size() * 2);
    }
}

bool replaceEntry(const QString& from, const QString& to)
{
    return ::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

bool syncToDisk(int handle)
{
    return handle >= 0 && ::fsync(handle) == 0;
}

} // namespace Updater
