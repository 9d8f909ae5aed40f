/*
 * Defines the logging category and returns its one static instance by reference.
 */
#include "package/logging.h"

Q_LOGGING_CATEGORY(lcPk, "Pk")

namespace Pk {

const QLoggingCategory& logCategory()
{
    return lcPk();
}

} // namespace Pk
