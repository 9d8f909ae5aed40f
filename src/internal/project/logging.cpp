/*
 * Defines the category that project code logs its messages under.
 */
#include "project/logging.h"

Q_LOGGING_CATEGORY(lcProject, "Project")
