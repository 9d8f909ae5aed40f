#pragma once

#include "config/iconfigfile.h"

class QSettings;

namespace Cf {

// The settings file as one JSON document (QSettings format "json", made the process default).
class ConfigFile final : public IConfigFile
{
public:
    ConfigFile();
    ~ConfigFile() override;
    ConfigFile(const ConfigFile&) = delete;
    ConfigFile& operator=(const ConfigFile&) = delete;

    void setValue(const QString& key, const QVariant& value) override;
    QVariant value(const QString& key, const QVariant& defaultValue = QVariant()) const override;
    QStringList allKeys(const QString& group) const override;
    QStringList childGroups(const QString& group) const override;
    void remove(const QString& key) override;
    bool contains(const QString& key) const override;

    // Path of the file behind the settings.
    QString fileName() const;
    // Writes pending changes now.
    void sync();

private:
    QSettings* settings_ = nullptr;
};

} // namespace Cf
