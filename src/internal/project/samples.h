#pragma once

// The samples an SDK ships, grouped into sections, as its samples metadata files describe them.

#include "project/core/enums.h"

#include <QMetaType>
#include <QString>
#include <QVector>

#include <optional>

#include <tl/expected.hpp>

namespace pugi {
class xml_node;
}

namespace Pr {

struct Sample
{
    Q_GADGET
    Q_PROPERTY(QString name MEMBER name CONSTANT)
    Q_PROPERTY(Pr::Sample::Type type MEMBER type CONSTANT)
    Q_PROPERTY(QString path MEMBER path CONSTANT)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QString description MEMBER description CONSTANT)
    Q_PROPERTY(QString project MEMBER project CONSTANT)
    Q_PROPERTY(QString args MEMBER args CONSTANT)
    Q_PROPERTY(QString command MEMBER command CONSTANT)
    Q_PROPERTY(QString dataPath MEMBER dataPath CONSTANT)

public:
    enum class Type { Cpp = 0, CSharp = 1, Script = 2 };
    Q_ENUM(Type)

    QString name;
    Type type = Type::Cpp;
    QString path;
    QString title;
    QString description;
    QString project;
    QString args;
    QString command;
    QString dataPath;
};

struct SampleSection
{
    Q_GADGET
    Q_PROPERTY(QString name MEMBER name CONSTANT)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QString imagePath MEMBER imagePath CONSTANT)
    Q_PROPERTY(QString description MEMBER description CONSTANT)
    Q_PROPERTY(QVector<Pr::Sample> samples MEMBER samples CONSTANT)

public:
    QString name;
    QString title;
    QString imagePath;
    QString description;
    QVector<Sample> samples;
};

// "cpp", "csharp" or "script", exactly.
std::optional<Sample::Type> parseSampleType(const QString& text);

// The "samples" element of the document: its sections that could be read; InvalidFormat without
// it.
tl::expected<QVector<SampleSection>, Error> readSampleSections(const pugi::xml_node& document);
tl::expected<SampleSection, Error> readSampleSection(const pugi::xml_node& node);
// Unsupported for a sample of an unknown type.
tl::expected<Sample, Error> readSample(const pugi::xml_node& node);

} // namespace Pr

Q_DECLARE_METATYPE(Pr::Sample)
Q_DECLARE_METATYPE(Pr::SampleSection)
