#pragma once

#include <QMetaType>
#include <QObject>

// Program-wide enums, shown to QML as "Ns".
namespace App {
Q_NAMESPACE

// Item roles shared by the list models; a model's own roles start at 264.
enum Roles {
    IdRole = Qt::UserRole + 1,
    VersionRole,
    PrecisionRole,
    EditionRole,
    SdkTypeRole,
    SeparatorRole,
    UserRole,
};
Q_ENUM_NS(Roles)

enum Os { Win = 0, Linux = 1, Unknown = 2 };
Q_ENUM_NS(Os)

} // namespace App

Q_DECLARE_METATYPE(App::Os)
