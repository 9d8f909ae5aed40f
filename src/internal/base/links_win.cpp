#include "base/links.h"

#include <QFileInfo>

namespace Base {

QString readLink(const QString& path)
{
    // Qt gives the target made absolute, which leads to the same place.
    return QFileInfo(path).symLinkTarget();
}

} // namespace Base
