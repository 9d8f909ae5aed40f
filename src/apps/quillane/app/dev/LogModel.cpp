/*
 * Stores each log message as a row of time, severity and text, and derives the row's colours from
 * the severity whenever a view asks. Logger maps Qt's message type with severityOf() and then
 * calls addMessage(), which makes room before it appends.
 */
#include "app/dev/LogModel.h"

namespace App::Dev {

namespace {

class LogItem : public QtExtras::TreeItem
{
public:
    LogItem(const QDateTime& time, LogModel::Severity severity, const QString& text)
        : time_(time)
        , severity_(severity)
        , text_(text)
    {
    }

    QVariant data(int column, int role) const override
    {
        if (column != 0)
            return {};
        switch (role) {
        case Qt::DisplayRole:
            return text_;
        case Qt::BackgroundRole:
            return backgroundColor();
        case Qt::ForegroundRole:
            return textColor();
        case LogModel::DateTimeRole:
            return time_;
        case LogModel::SeverityRole:
            // Handed out as a plain int, because LogSortFilterModel reads it with toInt() and
            // tests its bits against the mask.
            return int(severity_);
        default:
            return {};
        }
    }

private:
    QColor backgroundColor() const
    {
        switch (severity_) {
        case LogModel::Warning:
            return QColor(0x4a, 0x3f, 0x1c);
        case LogModel::Error:
            return QColor(0x4d, 0x20, 0x20);
        default:
            return QColor(0x26, 0x28, 0x2c);
        }
    }

    // Debug has a text colour of its own but shares the default background; Info takes the default
    // for both.
    QColor textColor() const
    {
        switch (severity_) {
        case LogModel::Debug:
            return QColor(0x9a, 0x9e, 0xa6);
        case LogModel::Warning:
            return QColor(0xff, 0xd5, 0x80);
        case LogModel::Error:
            return QColor(0xff, 0x9c, 0x9c);
        default:
            return QColor(0xe8, 0xea, 0xed);
        }
    }

    QDateTime time_;
    LogModel::Severity severity_;
    QString text_;
};

} // namespace

LogModel::LogModel(QObject* parent)
    : QtExtras::TreeModel(parent)
{
}

void LogModel::addMessage(const QDateTime& time, Severity severity, const QString& text)
{
    // One row leaves for each that comes, and it leaves first, so the count never passes maxRows:
    // at 5000 rows, removing row 0 leaves 4999 and the append makes 5000 again.
    if (root()->childCount() >= maxRows)
        root()->removeChild(0);
    root()->appendChild(new LogItem(time, severity, text));
}

QHash<int, QByteArray> LogModel::roleNames() const
{
    // Starting from the base's names keeps them; a new hash would hide them from QML.
    QHash<int, QByteArray> names = QtExtras::TreeModel::roleNames();
    names.insert(Qt::BackgroundRole, "backgroundColor");
    names.insert(Qt::ForegroundRole, "textColor");
    names.insert(DateTimeRole, "dateTime");
    names.insert(SeverityRole, "severity");
    return names;
}

LogModel::Severity LogModel::severityOf(QtMsgType type)
{
    switch (type) {
    case QtDebugMsg:
        return Debug;
    case QtInfoMsg:
        return Info;
    case QtWarningMsg:
        return Warning;
    case QtCriticalMsg:
    // A fatal message has no severity above Error to go to.
    case QtFatalMsg:
        return Error;
    }
    // Reached only by a value outside the enum, as the switch covers the named types.
    return Debug;
}

} // namespace App::Dev
