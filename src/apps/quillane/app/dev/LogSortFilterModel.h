#pragma once

#include <QSortFilterProxyModel>

namespace App::Dev {

// The log rows of the checked severities whose text contains the search text (any case).
class LogSortFilterModel : public QSortFilterProxyModel
{
    Q_OBJECT
    Q_PROPERTY(int severityMask READ severityMask WRITE setSeverityMask)
    Q_PROPERTY(QString searchString READ searchString WRITE setSearchString)

public:
    explicit LogSortFilterModel(QObject* parent = nullptr);

    int severityMask() const { return severityMask_; }
    void setSeverityMask(int mask);
    QString searchString() const { return searchString_; }
    void setSearchString(const QString& text);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    int severityMask_ = -1;
    QString searchString_;
};

} // namespace App::Dev
