#pragma once

// The parts of an end-to-end package test: a settings file and a data folder of their own, the
// REST client talking to the developer-service stand-in on loopback, and the nine services built
// on them (and torn down again, as a restart does).

#include "../../rest/shared/devservice.h"

#include "base/future.h"
#include "config/configfile.h"
#include "fs/filesystem.h"
#include "network/networkservice.h"
#include "package/providers.h"
#include "package/services.h"
#include "rest/private/hostprovider.h"
#include "rest/restservice.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace TestSupport {

// The REST client of one test run, signed in to the stand-in.
class RestClient
{
public:
    bool start()
    {
        keepLoopbackOffProxies();
        if (!service.start())
            return false;
        token = service.signIn();
        network = std::make_unique<Net::NetworkService>(&manager);
        downloads = std::make_unique<Net::DownloadService>(&manager);
        hosts.addHost(service.url(), 0);
        rest = std::make_unique<Rest::RestService>(network.get(), downloads.get(), &hosts);
        rest->setMirrorId("local");
        rest->setAuthId(token);
        return !token.isEmpty();
    }

    DevService service;
    QByteArray token;
    QNetworkAccessManager manager;
    std::unique_ptr<Net::NetworkService> network;
    std::unique_ptr<Net::DownloadService> downloads;
    // No ban: a test that drops a connection on purpose must not lose its only host.
    Rest::Private::HostProvider hosts { 0 };
    std::unique_ptr<Rest::RestService> rest;
};

// A settings file and a data folder; the services can be destroyed and built again on them.
class Installation
{
public:
    explicit Installation(int number)
    {
        QCoreApplication::setOrganizationName(QStringLiteral("packages-%1").arg(number));
        QCoreApplication::setApplicationName(QStringLiteral("quillane"));
        config = std::make_unique<Cf::ConfigFile>();
        fs = std::make_unique<Fs::FileSystem>(config.get());
        fs->setDataPath(dir.filePath(QStringLiteral("data")));
    }

    QString path(const QString& relative) const { return dir.filePath(relative); }
    QString data(const QString& relative = {}) const
    {
        return relative.isEmpty() ? path(QStringLiteral("data"))
                                  : path(QStringLiteral("data/") + relative);
    }

    QTemporaryDir dir;
    std::unique_ptr<Cf::ConfigFile> config;
    std::unique_ptr<Fs::FileSystem> fs;
};

inline void isolateHome(const QTemporaryDir& home)
{
    qputenv("HOME", QFile::encodeName(home.path()));
    QStandardPaths::setTestModeEnabled(true);
}

template<typename V> V waitFor(std::shared_ptr<Base::Future<V>> future)
{
    return Base::wait(std::move(future), 20000);
}

// The first catalogue entry of a kind, as the presenters get it.
template<typename Provider> auto firstOf(Rest::IRestService* rest)
{
    Provider provider(rest);
    const auto result = waitFor(provider.fetch());
    using Record = typename std::decay_t<decltype(*result)>::value_type;
    return result && !result->isEmpty() ? result->first() : Record();
}

inline Pk::Sdk sdkById(Rest::IRestService* rest, const QByteArray& id)
{
    Pk::SdkProvider provider(rest);
    waitFor(provider.fetch());
    return provider.find(id).value_or(Pk::Sdk());
}

inline QStringList taskStates(const Pk::PackageService& service)
{
    QStringList states;
    for (const Pk::Task* task : service.queue())
        states << QStringLiteral("%1:%2:%3")
                      .arg(QString::fromLatin1(task->id()))
                      .arg(int(task->type()))
                      .arg(int(task->state()));
    return states;
}

} // namespace TestSupport
