#pragma once

#include <QLoggingCategory>

// The application shell's category "Quillane".
Q_DECLARE_LOGGING_CATEGORY(lcQuillane)
