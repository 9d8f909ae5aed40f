#include "config/configfile.h"

#include "config/logging.h"

#include <QIODevice>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QSettings>

namespace Cf {
namespace Private {
namespace {

// Nested objects become "/"-separated keys; everything that is not an object is a leaf.
void flatten(QStringList path, const QString& name, const QJsonValue& value,
             QSettings::SettingsMap& map)
{
    path.append(name);
    if (value.isObject()) {
        const QJsonObject object = value.toObject();
        for (auto it = object.constBegin(); it != object.constEnd(); ++it)
            flatten(path, it.key(), it.value(), map);
        return;
    }

    const QString key = path.join(QLatin1Char('/'));
    switch (value.type()) {
    case QJsonValue::Bool:
        map.insert(key, value.toBool());
        break;
    case QJsonValue::Double:
        map.insert(key, value.toDouble());
        break;
    case QJsonValue::String:
        map.insert(key, value.toString());
        break;
    default:
        // Arrays and null are kept as JSON so that they are written back unchanged.
        map.insert(key, QVariant::fromValue(value));
        break;
    }
}

bool readJson(QIODevice& device, QSettings::SettingsMap& map)
{
    // A broken file must not stop the program: it reads as empty and the next save replaces it.
    const QJsonObject root = QJsonDocument::fromJson(device.readAll()).object();
    for (auto it = root.constBegin(); it != root.constEnd(); ++it)
        flatten({}, it.key(), it.value(), map);
    return true;
}

QJsonValue listElementToJson(const QVariant& element)
{
    switch (element.userType()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::Double:
    case QMetaType::QString:
    case QMetaType::QByteArray:
        return QJsonValue::fromVariant(element);
    case QMetaType::QJsonValue:
        return element.value<QJsonValue>();
    default:
        break;
    }

    // Custom records (e.g. the projects list entries) come with a converter registered elsewhere.
    QVariant converted = element;
    if (converted.convert(QMetaType::QJsonValue))
        return converted.value<QJsonValue>();
    return QJsonValue(QJsonValue::Null);
}

void insert(QJsonObject& object, const QString& key, const QVariant& value)
{
    if (!key.section(QLatin1Char('/'), 0, -2).isEmpty()) {
        const QString head = key.section(QLatin1Char('/'), 0, 0);
        const QString rest = key.section(QLatin1Char('/'), 1, -1);
        QJsonObject child = object.value(head).toObject();
        insert(child, rest, value);
        object.insert(head, child);
        return;
    }

    if (value.userType() == QMetaType::QVariantList) {
        QJsonArray array;
        const QVariantList elements = value.toList();
        for (const QVariant& element : elements)
            array.append(listElementToJson(element));
        object.insert(key, array);
        return;
    }

    object.insert(key, QJsonValue::fromVariant(value));
}

bool writeJson(QIODevice& device, const QSettings::SettingsMap& map)
{
    QJsonObject root;
    for (auto it = map.constBegin(); it != map.constEnd(); ++it)
        insert(root, it.key(), it.value());
    device.write(QJsonDocument(root).toJson(QJsonDocument::Indented));
    return true;
}

// QSettings keeps registered formats for the whole process and has room for a few only, so the
// format is registered once however many times a ConfigFile is created.
QSettings::Format jsonFormat()
{
    static const QSettings::Format format
        = QSettings::registerFormat(QStringLiteral("json"), readJson, writeJson, Qt::CaseSensitive);
    return format;
}

} // namespace
} // namespace Private

ConfigFile::ConfigFile()
{
    // The QML window settings reach the same file only when "json" is the process default.
    QSettings::setDefaultFormat(Private::jsonFormat());
    settings_ = new QSettings();
    qCInfo(lcConfig) << "File path:" << settings_->fileName().toLocal8Bit().constData();
}

ConfigFile::~ConfigFile()
{
    delete settings_;
}

void ConfigFile::setValue(const QString& key, const QVariant& value)
{
    settings_->setValue(key, value);
}

QVariant ConfigFile::value(const QString& key, const QVariant& defaultValue) const
{
    return settings_->value(key, defaultValue);
}

QStringList ConfigFile::allKeys(const QString& group) const
{
    settings_->beginGroup(group);
    const QStringList keys = settings_->allKeys();
    settings_->endGroup();
    return keys;
}

QStringList ConfigFile::childGroups(const QString& group) const
{
    settings_->beginGroup(group);
    const QStringList groups = settings_->childGroups();
    settings_->endGroup();
    return groups;
}

void ConfigFile::remove(const QString& key)
{
    settings_->remove(key);
}

bool ConfigFile::contains(const QString& key) const
{
    return settings_->contains(key);
}

QString ConfigFile::fileName() const
{
    return settings_->fileName();
}

void ConfigFile::sync()
{
    settings_->sync();
}

} // namespace Cf
