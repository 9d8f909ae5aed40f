/*
 * Defines the logging category that Qt's filter rules address as "Config".
 */
#include "config/logging.h"

Q_LOGGING_CATEGORY(lcConfig, "Config")
