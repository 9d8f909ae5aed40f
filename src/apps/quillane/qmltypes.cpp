#include "qmltypes.h"

#include "app/dev/logmodel.h"
#include "app/dev/logsortfiltermodel.h"
#include "app/models/videooptionmodels.h"
#include "app/session/SessionPresenter.h"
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

    const char* uri = "com.corvane.quillane";

    // The application object and its enums.
    qmlRegisterType<VersionSortModel>(uri, 1, 0, "VersionSortModel");
    qmlRegisterType<TemplateVersionSortModel>(uri, 1, 0, "TemplateVersionSortModel");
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

    // The options view creates the video option models.
    qmlRegisterType<Private::ResolutionPresetModel>(uri, 1, 0, "ResolutionPresetModel");
    qmlRegisterType<Private::VideoAppModel>(uri, 1, 0, "VideoAppModel");
    qmlRegisterType<Private::VideoAppFilterModel>(uri, 1, 0, "VideoAppFilterModel");

    // The main window and its views.
    initWindowResources();
}

} // namespace App
