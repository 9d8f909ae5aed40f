#pragma once

#include "statistics/collectors/icollector.h"

#include <QSizeF>

class QScreen;
#include <QVector>

namespace Statistics {

// Sizes and ratios of the screens as the GUI thread last saw them. Job threads must not touch
// QScreen; the one instance follows the application's screens on the GUI thread and hands out
// copies under a lock.
class ScreenSnapshot : public QObject
{
    Q_OBJECT

public:
    struct Screen
    {
        QSizeF size; // device-independent pixels
        qreal ratio = 1.0;
    };

    // Made on the GUI thread on first call (child of the application object); none without a
    // GUI application.
    static ScreenSnapshot* ensure();
    // The screens as last seen; empty without a GUI application. Any thread.
    static QVector<Screen> screens();

private:
    explicit ScreenSnapshot(QObject* parent);
    void refresh();
    void watch(QScreen* screen);
};

// [{"width", "height", "scale"}] per screen, in physical pixels.
class DisplayCollector final : public ICollector
{
public:
    // Call on the GUI thread: makes sure the screen snapshot exists.
    DisplayCollector();

    QVariant collect() override;
    QVariant merge(const QVariant& old_data, const QVariant& new_data) override;
    QVariant finalize(const QVariant& data) override;
    QString name() const override;
};

} // namespace Statistics
