#pragma once

#include "config/iconfigfile.h"

#include <QMap>

#include <memory>

namespace Cf {

namespace Private {
class Writer;
} // namespace Private

// The settings file as one JSON document (QSettings format "json", made the process default).
// Reads are served from a copy in memory. A change updates the copy at once and is saved, in the
// order of the changes, by a thread of the object's own: the calls never wait for the disk, which
// after a large extraction can take hundreds of ms to take a small file. Used from one thread.
class ConfigFile final : public IConfigFile
{
public:
    ConfigFile();
    // Saves what is still pending.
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
    // Waits until every change made so far has been saved (or its save failed).
    void sync();

private:
    QString fileName_;
    // By normalised key, with the values as they were set or read.
    QMap<QString, QVariant> values_;
    std::unique_ptr<Private::Writer> writer_;
};

} // namespace Cf
