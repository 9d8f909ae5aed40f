/*
 * Sets up the settings file and data folder of a package test and reads the catalogue and queue in
 * short forms.
 */
#include "testsupport/packageservices.h"

#include <QCoreApplication>

namespace TestSupport {

Installation::Installation(int number)
    : Installation(number, QString())
{
}

// root_ can use dir.path() because dir is declared, and so built, before it.
Installation::Installation(int number, const QString& folder)
    : root_(folder.isEmpty() ? dir.path() : folder)
{
    // The temporary folder is made in any case, so it is removed at once when `folder` takes its
    // place.
    if (!folder.isEmpty())
        dir.remove();
    QCoreApplication::setOrganizationName(QStringLiteral("packages-%1").arg(number));
    QCoreApplication::setApplicationName(QStringLiteral("quillane"));
    config = std::make_unique<Cf::ConfigFile>();
    fs = std::make_unique<Fs::FileSystem>(config.get());
    fs->setDataPath(path(QStringLiteral("data")));
}

QString Installation::data(const QString& relative) const
{
    // Leaves out the trailing slash that joining an empty name would give.
    return relative.isEmpty() ? path(QStringLiteral("data"))
                              : path(QStringLiteral("data/") + relative);
}

Pk::Sdk sdkById(Rest::IRestService* rest, const QByteArray& id)
{
    Pk::SdkProvider provider(rest);
    waitFor(provider.fetch());
    return provider.find(id).value_or(Pk::Sdk());
}

QStringList taskStates(const Pk::PackageService& service)
{
    QStringList states;
    // Type and state appear as their enum numbers: id "a", type 1 and state 2 give "a:1:2".
    for (const Pk::Task* task : service.queue())
        states << QStringLiteral("%1:%2:%3")
                      .arg(QString::fromLatin1(task->id()))
                      .arg(int(task->type()))
                      .arg(int(task->state()));
    return states;
}

} // namespace TestSupport
