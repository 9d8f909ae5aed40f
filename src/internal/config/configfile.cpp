#include "config/configfile.h"

#include "config/logging.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QEvent>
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
#include <QThread>
#include <QWaitCondition>

#include <algorithm>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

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

    // The program's own changes moved an unparsable file aside already (Writer::save);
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

// The same key QSettings makes of it: no leading, trailing or doubled "/".
QString normalizedKey(const QString& key)
{
    QString result;
    result.reserve(key.size());
    for (const QChar c : key) {
        if (c == QLatin1Char('/') && (result.isEmpty() || result.endsWith(QLatin1Char('/'))))
            continue;
        result.append(c);
    }
    if (result.endsWith(QLatin1Char('/')))
        result.chop(1);
    return result;
}

// Keys below `group` (all of them for an empty group), relative to it, in the map's order.
QStringList keysBelow(const QMap<QString, QVariant>& values, const QString& group)
{
    QString prefix = normalizedKey(group);
    if (!prefix.isEmpty())
        prefix.append(QLatin1Char('/'));
    QStringList keys;
    for (auto it = values.lowerBound(prefix);
         it != values.constEnd() && it.key().startsWith(prefix); ++it)
        keys.append(it.key().mid(prefix.size()));
    return keys;
}

} // namespace

// Saves the changes made on the owner's thread, in order, with a QSettings of its own on a thread
// of its own. That QSettings keeps what the file format brings: the lock file against other
// processes, the unparsable file moved aside, the owner-only permissions, the old file kept when a
// save fails. The changes of one event-loop turn are handed over together at the next turn, when
// QSettings would have saved them itself, so that each save holds what it held before.
class Writer
{
public:
    explicit Writer(std::unique_ptr<QSettings> settings)
        : settings_(std::move(settings))
    {
        thread_.reset(QThread::create([this] { run(); }));
        thread_->setObjectName(QStringLiteral("Settings writer"));
        settings_->moveToThread(thread_.get());
        thread_->start();
    }

    ~Writer()
    {
        handOver();
        {
            const QMutexLocker lock(&mutex_);
            stop_ = true;
            work_.wakeOne();
        }
        thread_->wait();
    }

    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;

    void set(const QString& key, const QVariant& value) { add({ false, key, value }); }
    void remove(const QString& key) { add({ true, key, QVariant() }); }

    // Asks for a save (which also tries a failed one again) and waits until it is over.
    void sync()
    {
        handOver();
        QMutexLocker lock(&mutex_);
        const quint64 target = ++asked_;
        work_.wakeOne();
        while (done_ < target)
            saved_.wait(&mutex_);
    }

private:
    struct Change
    {
        bool remove = false;
        QString key;
        QVariant value;
    };

    void add(Change change)
    {
        if (turn_.empty())
            QMetaObject::invokeMethod(
                &owner_, [this] { handOver(); }, Qt::QueuedConnection);
        turn_.push_back(std::move(change));
    }

    void handOver()
    {
        if (turn_.empty())
            return;
        const QMutexLocker lock(&mutex_);
        std::move(turn_.begin(), turn_.end(), std::back_inserter(pending_));
        turn_.clear();
        ++asked_;
        work_.wakeOne();
    }

    void run()
    {
        for (;;) {
            std::vector<Change> changes;
            quint64 upTo = 0;
            {
                QMutexLocker lock(&mutex_);
                while (!stop_ && done_ == asked_)
                    work_.wait(&mutex_);
                if (done_ == asked_)
                    break;
                changes.swap(pending_);
                upTo = asked_;
            }
            save(changes);
            const QMutexLocker lock(&mutex_);
            done_ = upTo;
            saved_.wakeAll();
        }
        settings_.reset();
    }

    // Runs on the writer's thread. What was handed over meanwhile is saved together.
    void save(const std::vector<Change>& changes)
    {
        // Before the changes: QSettings would open the save file through a link.
        if (!changes.empty())
            prepareSave(settings_->fileName());
        for (const Change& change : changes) {
            if (change.remove)
                settings_->remove(change.key);
            else
                settings_->setValue(change.key, change.value);
        }
        settings_->sync();
        // This thread runs no event loop: the save QSettings asked itself for is the one above.
        QCoreApplication::removePostedEvents(settings_.get(), QEvent::UpdateRequest);
    }

    // On the owner's thread: the changes of the current turn, and where the hand-over is posted.
    QObject owner_;
    std::vector<Change> turn_;

    std::unique_ptr<QSettings> settings_;
    std::unique_ptr<QThread> thread_;
    QMutex mutex_;
    // To the writer: changes, a save asked for, or the end.
    QWaitCondition work_;
    // To whoever waits in sync().
    QWaitCondition saved_;
    std::vector<Change> pending_;
    // Saves asked for and saves over, counted alike so that sync() knows what to wait for.
    quint64 asked_ = 0;
    quint64 done_ = 0;
    bool stop_ = false;
};

} // namespace Private

ConfigFile::ConfigFile()
{
    // The QML window settings reach the same file only when "json" is the process default.
    QSettings::setDefaultFormat(Private::jsonFormat());
    auto settings = std::make_unique<QSettings>();
    fileName_ = settings->fileName();
    qCInfo(lcConfig) << "File path:" << fileName_.toLocal8Bit().constData();
    const QStringList keys = settings->allKeys();
    for (const QString& key : keys)
        values_.insert(key, settings->value(key));
    writer_ = std::make_unique<Private::Writer>(std::move(settings));
}

ConfigFile::~ConfigFile() = default;

void ConfigFile::setValue(const QString& key, const QVariant& value)
{
    if (key.isEmpty()) {
        qCWarning(lcConfig) << "Settings key is empty; the value is not kept";
        return;
    }
    values_.insert(Private::normalizedKey(key), value);
    writer_->set(key, value);
}

QVariant ConfigFile::value(const QString& key, const QVariant& defaultValue) const
{
    // As QSettings answers it.
    if (key.isEmpty())
        return QVariant();
    return values_.value(Private::normalizedKey(key), defaultValue);
}

QStringList ConfigFile::allKeys(const QString& group) const
{
    return Private::keysBelow(values_, group);
}

QStringList ConfigFile::childGroups(const QString& group) const
{
    QStringList groups;
    const QStringList keys = Private::keysBelow(values_, group);
    for (const QString& key : keys) {
        const int slash = key.indexOf(QLatin1Char('/'));
        if (slash >= 0)
            groups.append(key.left(slash));
    }
    // "a-b/c" comes before "a/c" among the keys, but after "a" among the groups.
    std::sort(groups.begin(), groups.end());
    groups.erase(std::unique(groups.begin(), groups.end()), groups.end());
    return groups;
}

void ConfigFile::remove(const QString& key)
{
    // The key and everything below it; an empty key is the whole file.
    const QString removed = Private::normalizedKey(key);
    if (removed.isEmpty()) {
        values_.clear();
    } else {
        const QString prefix = removed + QLatin1Char('/');
        values_.remove(removed);
        auto it = values_.lowerBound(prefix);
        while (it != values_.end() && it.key().startsWith(prefix))
            it = values_.erase(it);
    }
    writer_->remove(key);
}

bool ConfigFile::contains(const QString& key) const
{
    return values_.contains(Private::normalizedKey(key));
}

QString ConfigFile::fileName() const
{
    return fileName_;
}

void ConfigFile::sync()
{
    writer_->sync();
}

} // namespace Cf
