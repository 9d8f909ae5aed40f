#include "base/links.h"

#include <QByteArray>
#include <QFile>

#include <unistd.h>

namespace Base {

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

} // namespace Base
