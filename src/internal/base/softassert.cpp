#include "base/softassert.h"

#include <QDebug>
#include <QMessageLogger>

namespace Base {

void reportSoftAssert(const char* text)
{
    // No file, line or function in the context: the text already names them.
    QMessageLogger().debug().noquote() << text;
}

} // namespace Base
