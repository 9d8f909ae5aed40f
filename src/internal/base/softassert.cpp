#include "base/softassert.h"

#include <QDebug>
#include <QMessageLogger>

namespace Base {

void reportSoftAssert(const char* text)
{
    // No file, line or function in the context: the text already names them. The three-argument
    // logger tags the line with the "default" category, as qDebug() does.
    QMessageLogger(nullptr, 0, nullptr).debug().noquote() << text;
}

} // namespace Base
