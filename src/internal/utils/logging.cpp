/*
 * Defines the logging category lcUtils, which reports under the name "Utils".
 */
#include "utils/logging.h"

Q_LOGGING_CATEGORY(lcUtils, "Utils")
