#include "core/links.h"

#include <QFileInfo>

namespace Updater {

QString readLink(const QString& path)
{
    return QFileInfo(path).symLinkTarget();
}

} // namespace Updater
