/*
 * Loads the notification views' resources and registers the three services with QML, once per
 * process. QML cannot create the services; their names let it reach the attached objects.
 */
#include "notify/qmltypes.h"

#include "notify/bannernotifyservice.h"
#include "notify/headernotifyservice.h"
#include "notify/messagenotifyservice.h"

#include <QQmlEngine>

// Q_INIT_RESOURCE cannot be used inside a namespace.
static void initNotifyResources()
{
    // Needed where the resources sit in a static library, since the linker may otherwise drop
    // them.
    Q_INIT_RESOURCE(notifyviews);
}

namespace Utils {

void registerNotifyQmlTypes()
{
    static bool registered = false;
    if (registered)
        return;
    registered = true;

    initNotifyResources();
    const char* uri = "com.corvane.quillane";
    qmlRegisterUncreatableType<BannerNotifyService>(uri, 1, 0, "BannerNotifyService", QString());
    qmlRegisterUncreatableType<HeaderNotifyService>(uri, 1, 0, "HeaderNotifyService", QString());
    qmlRegisterUncreatableType<MessageNotifyService>(uri, 1, 0, "MessageNotifyService", QString());
}

} // namespace Utils
