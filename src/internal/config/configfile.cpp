#include "config/configfile.h"

#include "config/logging.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QMutex>
#include <QSaveFile>
#include <QSet>
#include <QSettings>

namespace Cf {
namespace Private {
namespace {

// Settings files whose last read did not parse. The program goes on without their keys, but what
// the user had must not be lost: the first save moves such a file aside instead of replacing it.
// Shared by every QSettings of the process (the QML window settings write the same file).
struct Unparsable
{
    QMutex mutex;
    QSet<QString> files;
};

Unparsable& unparsable()
{
    static Unparsable instance;
    return instance;
}

QString fileNameOf(const QIODevice& device)
{
    const auto* file = qobject_cast<const QFileDevice*>(&device);
    return file ? file->fileName() : QString();
}

void rememberParse(const QString& fileName, bool parsed)
{
    if (fileName.isEmpty())
        return;
    Unparsable& state = unparsable();
    const QMutexLocker lock(&state.mutex);
    if (parsed)
        state.files.remove(fileName);
    else
        state.files.insert(fileName);
}

bool parsesNow(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    return QJsonDocument::fromJson(file.readAll()).isObject();
}

enum class Save { AsUsual, InPlaceOfLink, Refused };

// Called before anything replaces `fileName`. The name itself moves, so a symbolic link is kept as
// the link (its target untouched) and the save makes a regular file in its place.
Save prepareSave(const QString& fileName)
{
    Unparsable& state = unparsable();
    const QMutexLocker lock(&state.mutex);
    if (!state.files.contains(fileName))
        return Save::AsUsual;
    // Gone or mended by hand since it was read: nothing to keep.
    if (!QFileInfo(fileName).isSymLink() && !QFileInfo::exists(fileName)) {
        state.files.remove(fileName);
        return Save::AsUsual;
    }
    if (parsesNow(fileName)) {
        state.files.remove(fileName);
        return Save::AsUsual;
    }

    const bool link = QFileInfo(fileName).isSymLink();
    const QString copy = fileName + QStringLiteral(".broken-")
        + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss"));
    QFile file(fileName);
    if (!file.rename(copy)) {
        qCWarning(lcConfig).noquote()
            << QStringLiteral("Settings file does not parse and could not be moved aside to %1 "
                              "(%2); it is not replaced")
                   .arg(copy, file.errorString());
        return Save::Refused;
    }
    state.files.remove(fileName);
    qCWarning(lcConfig).noquote()
        << QStringLiteral("Settings file does not parse; moved aside to %1").arg(copy);
    return link ? Save::InPlaceOfLink : Save::AsUsual;
}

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
    // A broken file must not stop the program: it reads as empty, and it is moved aside before the
    // next save replaces it.
    const QJsonDocument document = QJsonDocument::fromJson(device.readAll());
    rememberParse(fileNameOf(device), document.isObject());
    const QJsonObject root = document.object();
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

bool writeWhole(QIODevice& device, const QByteArray& bytes)
{
    auto* file = qobject_cast<QFileDevice*>(&device);
    // The settings name the user's projects and folders: only the user may read them. A file
    // system without permissions keeps the file all the same.
    if (file)
        file->setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    if (device.write(bytes) != bytes.size())
        return false;
    return !file || file->flush();
}

bool writeJson(QIODevice& device, const QSettings::SettingsMap& map)
{
    QJsonObject root;
    for (auto it = map.constBegin(); it != map.constEnd(); ++it)
        insert(root, it.key(), it.value());
    const QByteArray text = QJsonDocument(root).toJson(QJsonDocument::Indented);

    // The program's own changes moved an unparsable file aside already (ConfigFile::setValue);
    // this catches the other QSettings of the process.
    const QString fileName = fileNameOf(device);
    switch (prepareSave(fileName)) {
    case Save::AsUsual:
        // False keeps QSettings from committing its save file: on a full disk the bytes that
        // wait in the buffer fail only at the flush, and the commit would put a cut file in place.
        return writeWhole(device, text);
    case Save::InPlaceOfLink: {
        // QSettings opened its save file on the link's target; that one is dropped (false), and
        // the settings go to a regular file where the link was.
        QSaveFile file(fileName);
        if (file.open(QIODevice::WriteOnly) && writeWhole(file, text))
            file.commit();
        return false;
    }
    case Save::Refused:
        break;
    }
    return false;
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
    // Before the change is saved: QSettings would open the save file through a link.
    Private::prepareSave(settings_->fileName());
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
    Private::prepareSave(settings_->fileName());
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
