/*
 * Defines the logging category lcFs, which filter rules address as "Fs".
 */
#include "fs/logging.h"

Q_LOGGING_CATEGORY(lcFs, "Fs")
