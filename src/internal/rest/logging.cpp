/*
 * Defines the lcRest category under which this module's messages are logged and filtered.
 */
#include "rest/logging.h"

Q_LOGGING_CATEGORY(lcRest, "Rest")
