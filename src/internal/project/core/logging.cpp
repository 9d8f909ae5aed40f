/*
 * Defines the logging category that the project code's warnings use.
 */
#include "project/core/logging.h"

Q_LOGGING_CATEGORY(lcProject, "Project")
