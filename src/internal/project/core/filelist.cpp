/*
 * Keeps a hash table from path to entry, each entry holding tags, a content hash and OS marks, and
 * converts it to and from JSON. On a list in memory only addTag() creates entries; setOs() and
 * setHash() work on existing ones, so a path has to be tagged before it is marked or hashed.
 * Removing tags leaves the entry in place: the writers then skip it and untaggedFiles() reports
 * it. toJson() and writeIndentedJson() are two routes to the same output, so a change to one has
 * to be made in the other.
 */
#include "project/core/filelist.h"

#include "base/softassert.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace Pr {

namespace {

// Four spaces per level is the step of Qt's indented JSON, which this output has to match byte for
// byte.
QByteArray spaces(int depth)
{
    return QByteArray(4 * depth, ' ');
}

// A JSON string as QJsonDocument writes it. Printable ASCII other than '"' and '\\' stands for
// itself; anything else is left to Qt's writer itself.
void appendJsonString(QByteArray& out, const QString& text)
{
    // In this range each character is one Latin-1 byte, so toLatin1() below loses nothing. An
    // empty text passes too and gives just the two quotes.
    const bool plain = std::all_of(text.cbegin(), text.cend(), [](QChar c) {
        return c.unicode() >= 0x20 && c.unicode() < 0x7f && c != QLatin1Char('"')
            && c != QLatin1Char('\\');
    });
    if (plain) {
        out += '"';
        out += text.toLatin1();
        out += '"';
        return;
    }
    // The text is wrapped in an array because a JSON document holds an array or an object. For a"b
    // Qt writes the 8 bytes ["a\"b"], and taking 6 bytes from index 1 leaves the quoted string.
    const QByteArray written = QJsonDocument(QJsonArray { text }).toJson(QJsonDocument::Compact);
    // ["<string>"]
    out += written.mid(1, written.size() - 2);
}

// An array of strings nested `depth` levels deep, as QJsonDocument::Indented writes it.
void appendJsonStrings(QByteArray& out, const QStringList& texts, int depth)
{
    // The opening bracket has no indent because the caller has already written the key on this
    // line. At depth 4 the texts are indented by 20 spaces and the closing bracket by 16.
    out += "[\n";
    for (int i = 0; i < texts.size(); ++i) {
        out += spaces(depth + 1);
        appendJsonString(out, texts.at(i));
        out += i + 1 < texts.size() ? ",\n" : "\n";
    }
    out += spaces(depth);
    out += ']';
}

// The setters and fromJson() filter by this, and both writers look for exactly these two values.
bool isMarkable(Utils::OsType os)
{
    return os == Utils::Win || os == Utils::Linux;
}

// The parent of a path, or nothing at the top (no "/", or only a leading one).
std::optional<QString> parentOf(const QString& path)
{
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    // "a/b" has its slash at 1 and gives "a"; "a" (-1) and "/a" (0) give nothing, which ends the
    // loop in addTagWithParents().
    if (slash <= 0)
        return std::nullopt;
    return path.left(slash);
}

} // namespace

void FileList::addTag(const QString& path, const QString& tag)
{
    // operator[] creates the entry when the path has none.
    Tags& tags = data_[path].tags;
    if (!tags.isEmpty()) {
        tags.insert(tag);
        return;
    }
    // Most entries carry one tag: those with the same one share a single set until one changes.
    auto shared = singleTags_.constFind(tag);
    // Qt sets are copy-on-write: the assignment below shares the data, and a later insert or
    // remove on one entry detaches that entry alone. The sets kept in singleTags_ therefore still
    // hold their one tag.
    if (shared == singleTags_.cend())
        shared = singleTags_.insert(tag, Tags { tag });
    tags = *shared;
}

void FileList::addTagWithParents(const QString& path, const QString& tag)
{
    addTag(path, tag);
    // "a/b/c" also tags "a/b" and "a", so the levels above a file have entries and setOs() can
    // climb through them.
    for (auto parent = parentOf(path); parent; parent = parentOf(*parent))
        addTag(*parent, tag);
}

void FileList::setOs(const QString& path, Utils::OsType os)
{
    if (!isMarkable(os))
        return;
    // The path and its parents are looked up as views of `path`, without a copy per level.
    int length = path.size();
    for (;;) {
        // fromRawData() does not copy, so this key is good for a lookup while `path` lives but
        // must not be stored. The climb ends at the first level without an entry, even if a higher
        // level has one.
        const auto it = data_.find(QString::fromRawData(path.constData(), length));
        if (it == data_.end())
            return;
        if (it->os.isEmpty()) {
            // As with tags: entries of one OS share one set.
            static const Utils::OsSet onlyWin { Utils::Win };
            static const Utils::OsSet onlyLinux { Utils::Linux };
            it->os = os == Utils::Win ? onlyWin : onlyLinux;
        } else {
            // The insert detaches this entry's set first, so entries sharing onlyWin or onlyLinux
            // keep their single mark.
            it->os.insert(os);
        }
        // The parent as parentOf() takes it: up to the last "/", none at the top.
        const int slash = length > 0 ? path.lastIndexOf(QLatin1Char('/'), length - 1) : -1;
        // For "a/b/c" the length goes from 5 to 3 to 1, which looks up "a/b/c", "a/b" and "a";
        // then no slash is left.
        if (slash <= 0)
            return;
        length = slash;
    }
}

void FileList::setOsForAll(Utils::OsType os)
{
    if (!isMarkable(os))
        return;
    // Entries without tags are marked too.
    for (Entry& entry : data_)
        entry.os.insert(os);
}

void FileList::setHash(const QString& path, const QString& hash)
{
    const auto it = data_.find(path);
    // The iterator is dereferenced below, so a path without an entry has to leave here.
    SOFT_ASSERT(it != data_.end(), return );
    it->hash = hash;
}

void FileList::removeTag(const QString& tag)
{
    // An entry that loses its last tag stays, with its hash and OS marks, until the list is
    // written.
    for (Entry& entry : data_)
        entry.tags.remove(tag);
}

void FileList::removeTags(const QStringList& tags)
{
    for (const QString& tag : tags)
        removeTag(tag);
}

void FileList::removeFileTag(const QString& path, const QString& tag)
{
    const auto it = data_.find(path);
    // An unknown path is ignored, and find() does not create an entry for it as operator[] would.
    if (it != data_.end())
        it->tags.remove(tag);
}

void FileList::clearTags(const QString& path)
{
    const auto it = data_.find(path);
    if (it != data_.end())
        it->tags.clear();
}

bool FileList::contains(const QString& path) const
{
    return data_.contains(path);
}

QStringList FileList::filesWithTag(const QString& tag) const
{
    QStringList result;
    for (auto it = data_.cbegin(); it != data_.cend(); ++it) {
        if (it->tags.contains(tag))
            result.append(it.key());
    }
    return result;
}

QStringList FileList::untaggedFiles() const
{
    QStringList result;
    for (auto it = data_.cbegin(); it != data_.cend(); ++it) {
        if (it->tags.isEmpty())
            result.append(it.key());
    }
    return result;
}

FileList::Tags FileList::allTags() const
{
    Tags result;
    for (const Entry& entry : data_)
        result.unite(entry.tags);
    return result;
}

void FileList::forEach(const Visitor& visitor)
{
    // The visitor may change tags and OS marks in place. It must not add paths to this list
    // meanwhile, since an insert can invalidate the iterator.
    for (auto it = data_.begin(); it != data_.end(); ++it)
        visitor(it.key(), it->tags, it->os);
}

tl::expected<FileList, Error> FileList::fromJson(const QJsonArray& files)
{
    FileList result;
    for (const QJsonValue& value : files) {
        // One bad element fails the whole list, so a caller never gets part of it.
        if (!value.isObject())
            return tl::make_unexpected(Error::InvalidFormat);
        const QJsonObject object = value.toObject();
        const QString path = object.value(QLatin1String("file")).toString();
        if (path.isEmpty())
            return tl::make_unexpected(Error::InvalidFormat);

        // A repeated path replaces the earlier entry.
        Entry entry;
        entry.hash = object.value(QLatin1String("hash")).toString();
        for (const QJsonValue& tag : object.value(QLatin1String("tags")).toArray())
            entry.tags.insert(tag.toString());
        for (const QJsonValue& os : object.value(QLatin1String("os")).toArray()) {
            const Utils::OsType type = Utils::osTypeFromString(os.toString().toUtf8());
            // Unknown OS names are dropped without failing the entry.
            if (isMarkable(type))
                entry.os.insert(type);
        }
        result.data_.insert(path, entry);
    }
    return result;
}

void FileList::writeIndentedJson(QByteArray& out, int depth) const
{
    // The order, the keys and the values are those of toJson().
    QStringList paths;
    qsizetype size = 0;
    for (auto it = data_.cbegin(); it != data_.cend(); ++it) {
        if (!it->tags.isEmpty()) {
            paths.append(it.key());
            // This is only an estimate for reserve(), to avoid repeated growth; a wrong guess
            // costs time, not correctness.
            size += it.key().size() + it->hash.size() + 32 * it->tags.size() + 32 * depth + 160;
        }
    }
    std::sort(paths.begin(), paths.end());
    out.reserve(out.size() + size);

    const QByteArray entryIndent = spaces(depth + 1);
    const QByteArray keyIndent = spaces(depth + 2);
    out += "[\n";
    for (int i = 0; i < paths.size(); ++i) {
        const QString& path = paths.at(i);
        // The path was taken from data_ above, so the lookup finds it.
        const Entry& entry = *data_.constFind(path);
        QStringList tags = entry.tags.values();
        std::sort(tags.begin(), tags.end());

        out += entryIndent;
        out += "{\n";
        out += keyIndent;
        out += "\"file\": ";
        appendJsonString(out, path);
        out += ",\n";
        out += keyIndent;
        out += "\"hash\": ";
        appendJsonString(out, entry.hash);
        out += ",\n";
        // Keys go out as file, hash, os, tags because QJsonObject keeps its keys sorted. A new key
        // has to go in its alphabetical place.
        if (!entry.os.isEmpty()) {
            QStringList os;
            // A set has no fixed order, so this list sets it: Win, then Linux.
            for (Utils::OsType type : { Utils::Win, Utils::Linux }) {
                if (entry.os.contains(type))
                    os.append(QString::fromLatin1(Utils::osTypeToString(type)));
            }
            out += keyIndent;
            out += "\"os\": ";
            appendJsonStrings(out, os, depth + 2);
            out += ",\n";
        }
        out += keyIndent;
        out += "\"tags\": ";
        appendJsonStrings(out, tags, depth + 2);
        out += '\n';
        out += entryIndent;
        out += '}';
        out += i + 1 < paths.size() ? ",\n" : "\n";
    }
    out += spaces(depth);
    out += ']';
}

QJsonArray FileList::toJson() const
{
    QStringList paths;
    for (auto it = data_.cbegin(); it != data_.cend(); ++it) {
        if (!it->tags.isEmpty())
            paths.append(it.key());
    }
    // QString compares UTF-16 code units, so "B" sorts before "a".
    std::sort(paths.begin(), paths.end());

    QJsonArray result;
    for (const QString& path : paths) {
        // In a const method this is the const operator[], which does not insert.
        const Entry& entry = data_[path];
        QStringList tags = entry.tags.values();
        std::sort(tags.begin(), tags.end()); // stable output keeps diffs of the file small

        QJsonObject object;
        object.insert(QLatin1String("file"), path);
        object.insert(QLatin1String("hash"), entry.hash);
        object.insert(QLatin1String("tags"), QJsonArray::fromStringList(tags));
        if (!entry.os.isEmpty()) {
            QJsonArray os;
            for (Utils::OsType type : { Utils::Win, Utils::Linux }) {
                if (entry.os.contains(type))
                    os.append(QString::fromLatin1(Utils::osTypeToString(type)));
            }
            object.insert(QLatin1String("os"), os);
        }
        result.append(object);
    }
    return result;
}

} // namespace Pr
