#pragma once

// The files and folders the program itself put into a project: why (tags), their content hash and
// the OSes they belong to. Later operations replace or delete exactly these and leave the user's
// own files alone.

#include "base/ostype.h"
#include "project/core/enums.h"

#include <QHash>
#include <QJsonArray>
#include <QSet>
#include <QString>
#include <QStringList>

#include <tl/expected.hpp>

#include <functional>

namespace Pr {

class FileList
{
public:
    using Tags = QSet<QString>;
    using Visitor = std::function<void(const QString& path, Tags& tags, Utils::OsSet& os)>;

    // Paths are relative to the project folder, with "/" between their parts.
    void addTag(const QString& path, const QString& tag);
    void addTagWithParents(const QString& path, const QString& tag);
    // Marks a listed path and its listed parents; only Win and Linux are marked.
    void setOs(const QString& path, Utils::OsType os);
    void setOsForAll(Utils::OsType os);
    void setHash(const QString& path, const QString& hash);
    void removeTag(const QString& tag);
    void removeTags(const QStringList& tags);
    void removeFileTag(const QString& path, const QString& tag);
    void clearTags(const QString& path);

    // Whether the path has an entry, with tags or without (exact, case-sensitive).
    bool contains(const QString& path) const;
    // In no particular order.
    QStringList filesWithTag(const QString& tag) const;
    QStringList untaggedFiles() const;
    Tags allTags() const;

    void forEach(const Visitor& visitor);

    static tl::expected<FileList, Error> fromJson(const QJsonArray& files);
    // Tagged entries only, sorted by path.
    QJsonArray toJson() const;
    // Appends toJson() as QJsonDocument::Indented writes it for a value nested `depth` levels
    // deep, without building the JSON values: a large list is written many times faster.
    void writeIndentedJson(QByteArray& out, int depth) const;

private:
    struct Entry
    {
        Tags tags;
        QString hash;
        Utils::OsSet os;
    };

    QHash<QString, Entry> data_;
    // One set per tag that entries with only this tag share.
    QHash<QString, Tags> singleTags_;
};

} // namespace Pr
