#pragma once

#include "qtextras/modelview/treemodel.h"

#include <QColor>
#include <QDateTime>

namespace App::Dev {

// The messages of this run, one row each, for the log view.
class LogModel : public QtExtras::TreeModel
{
    Q_OBJECT

public:
    enum Severity {
        Debug = 1,
        Info = 2,
        Warning = 4,
        Error = 8,
    };
    Q_ENUM(Severity)
    Q_DECLARE_FLAGS(SeverityMask, Severity)
    Q_FLAG(SeverityMask)

    enum Roles {
        DateTimeRole = Qt::UserRole + 1,
        SeverityRole,
    };

    // Oldest rows go once there are more; a long session must not grow the model without end.
    static constexpr int maxRows = 5000;

    explicit LogModel(QObject* parent = nullptr);

    void addMessage(const QDateTime& time, Severity severity, const QString& text);
    QHash<int, QByteArray> roleNames() const override;

    static Severity severityOf(QtMsgType type);
};

} // namespace App::Dev

Q_DECLARE_OPERATORS_FOR_FLAGS(App::Dev::LogModel::SeverityMask)
