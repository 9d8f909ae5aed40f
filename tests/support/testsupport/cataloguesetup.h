#pragma once

// One installation with a catalogue kind's registry, service and presenter on it: what the
// catalogue presenter tests build each case on. Header only, for tests that link the program.

#include "testsupport/models.h"
#include "testsupport/packageservices.h"

#include "appenums.h"
#include "notify/messagenotifyservice.h"

#include <QAbstractItemModel>
#include <QList>
#include <QSignalSpy>

namespace TestSupport {

// One installation with a catalogue kind's registry, service and presenter on it, and the
// messages the presenter shows.
template<typename Registry, typename Service, typename Presenter> class CatalogueSetup
{
public:
    CatalogueSetup(int number, Rest::IRestService* rest, const QString& registryGroup)
        : installation(number)
        , rest_(rest)
        , registry(installation.fs.get(), installation.config.get(), registryGroup)
        , service(installation.fs.get(), installation.config.get(), rest)
        , presenter(&service, &registry, &notifier)
        , messages(notifier.attached(), &Utils::Private::MessageNotifyAttached::showMessage)
    {
    }
    virtual ~CatalogueSetup() = default;

    virtual QAbstractItemModel* model() const = 0;
    int rowOf(const QByteArray& id) const { return rowOfKey(*model(), App::IdRole, id); }
    QVariant role(const QByteArray& id, int role) const
    {
        return dataOfKey(*model(), App::IdRole, id, role);
    }
    QList<QByteArray> ids() const { return byteArrayColumn(*model(), App::IdRole); }

    TestSupport::Installation installation;
    Rest::IRestService* rest_;
    Registry registry;
    Service service;
    Utils::MessageNotifyService notifier;
    Presenter presenter;
    QSignalSpy messages;
};

} // namespace TestSupport
