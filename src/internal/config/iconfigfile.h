/*
 * Separates users of the settings from what stores them: Settings works through a pointer to this
 * interface alone. The virtual destructor lets an implementation be deleted through that pointer.
 */
#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

namespace Cf {

// The user's settings file: "/"-separated, case-sensitive keys.
class IConfigFile
{
public:
    virtual ~IConfigFile() = default;
    virtual void setValue(const QString& key, const QVariant& value) = 0;
    virtual QVariant value(const QString& key, const QVariant& defaultValue = QVariant()) const = 0;
    virtual QStringList allKeys(const QString& group) const = 0;
    virtual QStringList childGroups(const QString& group) const = 0;
    virtual void remove(const QString& key) = 0;
    virtual bool contains(const QString& key) const = 0;
};

} // namespace Cf
