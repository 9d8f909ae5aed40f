#pragma once

// The parts of an end-to-end package test besides its REST client (restclient.h): a settings
// file and a data folder of their own, on which the services can be built, torn down and built
// again as a restart does, and short ways to the catalogue and the queue.

#include "base/future.h"
#include "config/configfile.h"
#include "fs/filesystem.h"
#include "package/providers.h"
#include "package/services.h"
#include "rest/irestservice.h"

#include <QDir>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

namespace TestSupport {

// A settings file and a data folder; the services can be destroyed and built again on them.
class Installation
{
public:
    explicit Installation(int number);
    // On a folder that outlives the installation (a restarted program's, or a killed child's):
    // `folder` instead of a temporary folder of its own.
    Installation(int number, const QString& folder);

    QString path(const QString& relative) const { return QDir(root_).filePath(relative); }
    QString data(const QString& relative = {}) const;

    QTemporaryDir dir;
    std::unique_ptr<Cf::ConfigFile> config;
    std::unique_ptr<Fs::FileSystem> fs;

private:
    QString root_;
};

template<typename V> V waitFor(std::shared_ptr<Base::Future<V>> future)
{
    return Base::wait(std::move(future), 20000);
}

// The catalogue entry of a kind with that id, as the presenters get it; an empty record when the
// catalogue has none.
template<typename Provider> auto recordOf(Rest::IRestService* rest, const QByteArray& id)
{
    Provider provider(rest);
    const auto result = waitFor(provider.fetch());
    using Record = typename std::decay_t<decltype(*result)>::value_type;
    if (result) {
        for (const Record& record : *result) {
            if (record.id == id)
                return record;
        }
    }
    return Record();
}

Pk::Sdk sdkById(Rest::IRestService* rest, const QByteArray& id);

// "id:type:state" of every task in the queue, in queue order.
QStringList taskStates(const Pk::PackageService& service);

} // namespace TestSupport
