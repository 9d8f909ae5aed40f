#pragma once

#include "statistics/collectors/icollector.h"

#include <QObject>
#include <QVector>

#include <mutex>

namespace Statistics {

// The demos copied into new projects: one {"name": demo id} per copy, every copy counted.
class CopyDemoAsProjectCollector : public QObject, public ICollector
{
    Q_OBJECT
    Q_INTERFACES(Statistics::ICollector)

public:
    explicit CopyDemoAsProjectCollector(QObject* parent = nullptr);

    // GUI thread.
    void addEvent(const QString& demo_id);

    QVariant collect() override;
    QVariant merge(const QVariant& old_data, const QVariant& new_data) override;
    QVariant finalize(const QVariant& data) override;
    QString name() const override;

private:
    std::mutex mutex_;
    QVector<QString> events_;
};

} // namespace Statistics
