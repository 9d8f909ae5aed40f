/*
 * Defines the network logging category and gives access to it.
 */
#include "network/logging.h"

Q_LOGGING_CATEGORY(lcNet, "Net")

namespace Net {

const QLoggingCategory& logCategory()
{
    return lcNet();
}

} // namespace Net
