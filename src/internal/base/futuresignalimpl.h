#pragma once

#include <QObject>

namespace Base::Private {

// The one QObject of every future: the class templates above it cannot carry a meta-object of
// their own, so the signal lives here.
class FutureSignalImpl : public QObject
{
    Q_OBJECT

public:
    FutureSignalImpl();
    ~FutureSignalImpl() override;

signals:
    void ready();
};

} // namespace Base::Private
