#pragma once

// One session's package and project side over the developer-service stand-in, with what a
// project creator needs: the tests of the creator and of its pending-requests file share it.

#include "app/project/ProjectCreator.h"
#include "app/template/Pipeline.h"
#include "app/template/PipelineFactory.h"
#include "config/settings.h"
#include "fixtureregistries.h"
#include "fixturesdk.h"
#include "fs/paths.h"
#include "package/providers.h"
#include "package/registry.h"
#include "package/services.h"
#include "project/projecttaskmanager.h"
#include "testsupport/eventloop.h"
#include "testsupport/packageservices.h"

#include <QObject>
#include <QSize>

namespace CreatorTest {

using App::ProjectCreator;
using Pr::TaskType;

// Registered before each test by a local build; also in the stand-in's catalogue.
inline const QByteArray localSdk = "sdk_caldrin_bin_linux-2.21.0";
// Served by the stand-in from a folder the fixture-SDK builder writes.
inline const QByteArray servedSdk = "sdk_caldrin_bin_linux-2.20.1";
inline const QByteArray emptyTemplate = "template_Empty Project2.21.0linux";
inline const QByteArray pagedTemplate = "template_Paged Project2.30.0linux";

// "<what>|<package id>", as the tests write the package signals down.
inline QString pkg(const char* what, const QByteArray& id)
{
    return QString::fromLatin1(what) + QLatin1Char('|') + QString::fromUtf8(id);
}

inline QString typeName(TaskType type)
{
    switch (type) {
    case TaskType::Create:
        return QStringLiteral("Create");
    case TaskType::Configure:
        return QStringLiteral("Configure");
    case TaskType::Remove:
        return QStringLiteral("Remove");
    case TaskType::Backup:
        return QStringLiteral("Backup");
    case TaskType::CrossOsUpgrade:
        return QStringLiteral("CrossOsUpgrade");
    }
    return QStringLiteral("?");
}

// One session's package and project side over the stand-in, with a creator on top.
struct Session
{
    // On `folder` when one is given (a session a killed child left, taken up again), else on a
    // temporary folder of its own.
    Session(int number, Rest::IRestService* rest, const QString& folder = QString())
        : inst(number, folder)
        , settings(inst.config.get())
        , registries(inst.fs.get(), inst.config.get())
        , sdkProvider(rest)
        , sdkService(inst.fs.get(), inst.config.get(), rest)
        , templateProvider(rest)
        , templateService(inst.fs.get(), inst.config.get(), rest)
        , factory(&templateProvider, &templateService, registries.templates.get(), &sdkProvider,
                  &sdkService, registries.sdks.get())
        , manager(inst.fs.get(), registries.provider.get())
    {
        manager.setSystemScreenSize(QSize(1920, 1080));
        // What the SDK presenter does with an installed SDK folder.
        QObject::connect(
            &sdkService, &Pk::PackageService::installed, registries.sdks.get(),
            [this](const QByteArray&, const QString& path) { registries.sdks->add(path); });
    }

    // A project removal still under way on the job queue works on the session's folders.
    ~Session() { TestSupport::drainJobQueue(); }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    bool fetch()
    {
        return TestSupport::waitFor(sdkProvider.fetch())
            && TestSupport::waitFor(templateProvider.fetch());
    }

    bool addLocalSdk()
    {
        FixtureSdk::Options options;
        options.version = QStringLiteral("2.21.0");
        options.internalVersion = 58;
        options.edition = Pr::Edition::Caldrin;
        options.templates = { Pr::AppTemplate::Empty };
        options.engineLibraries = true;
        // Whatever else a creation copies is there too: its steps all succeed.
        options.lib = true;
        options.copiedContent = true;
        const QString folder = inst.path(QStringLiteral("sdks/caldrin-2.21.0"));
        return FixtureSdk::build(folder, options)
            && registries.sdks->add(folder).value_or(QByteArray()) == localSdk;
    }

    Pr::Config config(const QString& id, const QByteArray& sdk) const
    {
        Pr::Config config;
        config.id = id;
        config.name = QStringLiteral("Car");
        config.path = inst.path(QStringLiteral("projects/Car"));
        config.sdkId = sdk;
        config.appApi = Pr::AppApi::CvScript;
        config.appTemplates = { Pr::AppTemplate::Empty };
        config.defaultWorld = QStringLiteral("Car");
        return config;
    }

    ProjectCreator::CreateRequest createRequest(const QString& id, const QByteArray& sdk) const
    {
        ProjectCreator::CreateRequest request;
        request.config = config(id, sdk);
        request.projectFilePath = Fs::join(request.config.path, QStringLiteral("Car.project"));
        return request;
    }

    TestSupport::Installation inst;
    Cf::Settings settings;
    FixtureSdk::PackageRegistries registries;
    Pk::SdkProvider sdkProvider;
    Pk::SdkService sdkService;
    Pk::TemplateProvider templateProvider;
    Pk::TemplateService templateService;
    App::Private::PipelineFactory factory;
    Pr::ProjectTaskManager manager;
};

} // namespace CreatorTest
