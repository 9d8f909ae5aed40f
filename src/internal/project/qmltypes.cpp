/*
 * Makes the project types known to Qt's meta-type system and its enums to QML, behind a flag that
 * turns repeated calls into no-ops.
 */
#include "project/qmltypes.h"

#include "project/core/enums.h"
#include "project/core/types.h"
#include "project/projecttaskmanager.h"
#include "project/samples.h"
#include "project/tasks.h"

#include <QQmlEngine>

namespace Pr {

void registerProjectQmlTypes()
{
    static bool registered = false;
    if (registered)
        return;
    registered = true;

    registerMetaTypes();
    qRegisterMetaType<Pr::Sample>();
    qRegisterMetaType<Pr::SampleSection>();
    qRegisterMetaType<QVector<Pr::Sample>>();
    // Registered under the qualified name that the task manager's signals spell out, since Qt can
    // look up parameter types by name.
    qRegisterMetaType<Pr::ProjectTaskData>("Pr::ProjectTaskData");
    qRegisterMetaType<Pr::MigrationReport>("Pr::MigrationReport");
    qmlRegisterUncreatableMetaObject(Pr::staticMetaObject, "com.corvane.project", 1, 0, "Enum",
                                     QStringLiteral("Exposes enums only"));
}

} // namespace Pr
