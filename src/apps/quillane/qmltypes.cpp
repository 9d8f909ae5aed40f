#include "qmltypes.h"

#include "app/addon/AddonPresenter.h"
#include "app/addon/PkAddonModel.h"
#include "app/asset/AssetPresenter.h"
#include "app/asset/PkAssetModel.h"
#include "app/demo/PkDemoModel.h"
#include "app/dev/LogModel.h"
#include "app/dev/LogSortFilterModel.h"
#include "app/models/InstalledSdkSeparatorModel.h"
#include "app/models/LazySdkModel.h"
#include "app/models/SdkModel.h"
#include "app/models/VersionFilterModel.h"
#include "app/models/videooptionmodels.h"
#include "app/project/qmltypes.h"
#include "app/queue/ITaskAdapter.h"
#include "app/queue/TaskModel.h"
#include "app/sample/SamplePresenter.h"
#include "app/samplespack/SamplesPackSortModel.h"
#include "app/samplespack/SdkIdFilterModel.h"
#include "app/sdk/PkSdkModel.h"
#include "app/sdk/SdkPresenter.h"
#include "app/session/SessionPresenter.h"
#include "app/template/TemplateModels.h"
#include "app/tools/ToolsPresenter.h"
#include "application.h"
#include "network/qmltypes.h"
#include "notify/qmltypes.h"
#include "project/qmltypes.h"
#include "qmlutils/qmltypes.h"
#include "qtextras/qmltypes.h"
#include "rest/qmltypes.h"
#include "session/qmltypes.h"
#include "versionsortmodel.h"

#include <QQmlEngine>

// Q_INIT_RESOURCE cannot be used inside a namespace.
static void initWindowResources()
{
    Q_INIT_RESOURCE(window);
}

namespace App {

namespace {
const char* const uri = "com.corvane.quillane";
} // namespace

void registerCatalogueQmlTypes()
{
    static bool registered = false;
    if (registered)
        return;
    registered = true;

    qmlRegisterType<Private::AddonSortModel>(uri, 1, 0, "AddonSortModel");
    qmlRegisterType<Private::AssetFilterModel>(uri, 1, 0, "AssetFilterModel");
    qmlRegisterType<Private::DemoSortModel>(uri, 1, 0, "DemoSortModel");
    // The records the cards hand back to their presenters.
    qRegisterMetaType<Pk::Addon>("Pk::Addon");
    qRegisterMetaType<Pk::Asset>("Pk::Asset");
    qRegisterMetaType<Pk::Demo>("Pk::Demo");
    qRegisterMetaType<Pk::Tool>("Pk::Tool");
}

void registerTemplateDialogQmlTypes()
{
    static bool registered = false;
    if (registered)
        return;
    registered = true;

    qmlRegisterType<Models::SdkSortModel>(uri, 1, 0, "TemplateSdkSortModel");
    qmlRegisterType<Models::InstalledSdkSeparatorModel>(uri, 1, 0, "InstalledSdkSeparateModel");
    qmlRegisterType<Models::LazySdkModel>(uri, 1, 0, "LazySdkModel");
}

void registerSampleQmlTypes()
{
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    qRegisterMetaType<Pr::Sample>("Pr::Sample");
    qmlRegisterUncreatableMetaObject(Pr::Sample::staticMetaObject, "com.corvane.project", 1, 0,
                                     "Sample", QStringLiteral("Exposes enums only."));
}

void registerQmlTypes()
{
    static bool registered = false;
    if (registered)
        return;
    registered = true;

    // The libraries' names. The kit also brings its resources (fonts, icons) that the start-up
    // loads before any view.
    QtExtras::registerQmlTypes();
    QmlUtils::registerQmlTypes();
    Utils::registerNotifyQmlTypes();
    Net::registerNetworkQmlTypes();
    Rest::registerRestQmlTypes();
    Cr::registerSessionQmlTypes();
    Pr::registerProjectQmlTypes();

    // The application object and its enums.
    qmlRegisterType<VersionSortModel>(uri, 1, 0, "VersionSortModel");
    qmlRegisterType<TemplateVersionSortModel>(uri, 1, 0, "TemplateVersionSortModel");
    qmlRegisterType<VersionFilterModel>(uri, 1, 0, "VersionFilterModel");
    qmlRegisterUncreatableType<Application>(
        uri, 1, 0, "Application",
        QStringLiteral("Application represents the general Quillane state."));
    qmlRegisterUncreatableMetaObject(App::staticMetaObject, uri, 1, 0, "Ns",
                                     QStringLiteral("Application-wide enums and constants."));
    qRegisterMetaType<App::Os>("App::Os");

    // The developer log's view.
    qmlRegisterType<Dev::LogSortFilterModel>("com.corvane.dev", 1, 0, "LogSortFilterModel");
    qmlRegisterUncreatableType<Dev::LogModel>("com.corvane.dev", 1, 0, "LogModel",
                                              QStringLiteral("Exposes enums and flags only."));

    // The session presenter's enums.
    qmlRegisterUncreatableType<SessionPresenter>(uri, 1, 0, "SessionPresenter",
                                                 QStringLiteral("Exposes enums and constants."));

    // The SDK presenter's enums and the proxies of the SDK views.
    qmlRegisterUncreatableType<SdkPresenter>(uri, 1, 0, "SdkPresenter",
                                             QStringLiteral("Exposes enums and constants."));
    qmlRegisterType<Private::PkSdkSortModel>(uri, 1, 0, "PkSdkSortModel");
    qmlRegisterType<Private::SdkShortNameIdentityModel>(uri, 1, 0, "SdkShortNameIdentityModel");
    qmlRegisterType<Private::SdkVirtualFilterModel>(uri, 1, 0, "SdkVirtualFilterModel");
    qmlRegisterType<Private::SdkInstalledFilterModel>(uri, 1, 0, "SdkInstalledFilterModel");
    qRegisterMetaType<Pk::Sdk>("Pk::Sdk");
    qRegisterMetaType<App::SdkPresenter::Components>("App::SdkPresenter::Components");

    // The template page's proxies: categories "Base" first, a category's templates in the
    // page's order.
    qmlRegisterType<Models::CategorySortModel>(uri, 1, 0, "CategorySortModel");
    qmlRegisterType<Models::TemplateFilterSortModel>(uri, 1, 0, "TemplateFilterSortModel");

    // The samples packs' list, sorted by name (the add-SDK popup offers one box per pack), and
    // the packs of one SDK.
    qmlRegisterType<SamplesPack::SamplesPackSortModel>(uri, 1, 0, "SamplesPackSortModel");
    qmlRegisterType<SamplesPack::SdkIdFilterModel>(uri, 1, 0, "SdkIdFilterModel");

    // The task queue's enums: categories, errors and actions of an entry, and the list's roles.
    qmlRegisterUncreatableType<ITaskAdapter>(uri, 1, 0, "TaskAdapter",
                                             QStringLiteral("Exposes enums and constants."));
    qmlRegisterUncreatableType<Private::TaskModel>(uri, 1, 0, "TaskModel",
                                                   QStringLiteral("Exposes enums and constants."));

    // The options view creates the video option models.
    qmlRegisterType<Private::ResolutionPresetModel>(uri, 1, 0, "ResolutionPresetModel");
    qmlRegisterType<Private::VideoAppModel>(uri, 1, 0, "VideoAppModel");
    qmlRegisterType<Private::VideoAppFilterModel>(uri, 1, 0, "VideoAppFilterModel");

    registerCatalogueQmlTypes();
    registerTemplateDialogQmlTypes();
    registerProjectQmlTypes();
    registerSampleQmlTypes();

    // The main window and its views.
    initWindowResources();
}

} // namespace App
