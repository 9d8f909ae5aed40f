/*
 * Defines the category object behind lcQuillane, with every severity enabled by default.
 */
#include "logging.h"

Q_LOGGING_CATEGORY(lcQuillane, "Quillane")
