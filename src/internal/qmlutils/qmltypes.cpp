#include "qmlutils/qmltypes.h"

#include "qmlutils/delegateorder.h"
#include "qmlutils/filedialogwrapper.h"
#include "qtextras/qmltypes.h"

#include <QQmlEngine>

// Q_INIT_RESOURCE cannot be used inside a namespace.
static void initKitResources()
{
    Q_INIT_RESOURCE(qmlkit);
}

namespace QmlUtils {

void registerQmlTypes()
{
    static bool registered = false;
    if (registered)
        return;
    registered = true;

    initKitResources();
    // The kit's SearchableComboBox builds on the search proxy.
    QtExtras::registerQmlTypes();
    qmlRegisterType<FileDialogWrapper>("com.corvane.quillane", 1, 0, "FileDialogWrapper");
    qmlRegisterType<DelegateOrder>("com.corvane.quillane", 1, 0, "DelegateOrder");
}

} // namespace QmlUtils
