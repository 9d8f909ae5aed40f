#pragma once

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcNet)

namespace Net {
// The category "Net"; the developer log writes its network lines in it.
const QLoggingCategory& logCategory();
} // namespace Net
