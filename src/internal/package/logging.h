#pragma once

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcPk)

namespace Pk {
// The package library's category "Pk", made on first use.
const QLoggingCategory& logCategory();
} // namespace Pk
