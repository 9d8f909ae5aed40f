/*
 * Trims a C# project and its solution to the configurations whose assemblies are present, then has
 * those built. updateCsproj drives the work: it parses the project, derives the list of valid
 * configurations from the hint paths, and hands that same list to the XML filters, the solution
 * filter and the build. The hint paths are read before any item group is removed. The apostrophe
 * escape works on the raw bytes and needs no parse. The two add functions queue these jobs on a
 * task and do nothing for an API other than Cs_Dnc.
 */
#include "project/private/generators/csproj.h"

#include "fs/paths.h"
#include "fs/savefile.h"
#include "project/core/types.h"
#include "project/private/processes/dotnet.h"
#include "project/private/sdklayout.h"
#include "project/private/steps/iprojectprocessingtask.h"

#include <QBuffer>
#include <QFile>
#include <QRegularExpression>

namespace Pr::Private {

namespace {

// Capture 1 is the configuration name. "'$(Configuration)' == 'Release' And ..." gives Release,
// because a space may follow the closing quote. "'$(Configuration)|$(Platform)'=='Release|x64'"
// does not match, because the quote has to come right after $(Configuration).
const QRegularExpression& conditionPattern()
{
    static const QRegularExpression pattern = [] {
        QRegularExpression expression(
            QStringLiteral("^'\\$\\(Configuration\\)'\\s*==\\s*'([^']+)'(?:\\s|$)"));
        // Compiled here, once, so that the threads of several operations only read it.
        expression.optimize();
        return expression;
    }();
    return pattern;
}

QString csprojPath(const QString& projectFolder, const QString& name)
{
    return Fs::join(projectFolder, Fs::fileNameWithExtension(name, QStringLiteral("csproj")));
}

QString solutionPath(const QString& projectFolder, const QString& name)
{
    return Fs::join(projectFolder, Fs::fileNameWithExtension(name, QStringLiteral("sln")));
}

QString text(const pugi::xml_text& node)
{
    return QString::fromUtf8(node.get());
}

// A node with no condition, or with one the pattern does not recognise, counts as shared by all
// configurations and gives false, so the filter keeps it.
bool namesOtherConfiguration(const pugi::xml_node& node, const QStringList& valid)
{
    const std::optional<QString> configuration
        = conditionConfiguration(node.attribute("Condition"));
    return configuration && !valid.contains(*configuration);
}

// Expects a trimmed line, since solution files indent their sections.
bool startsSection(const QByteArray& line)
{
    return line.startsWith("GlobalSection(SolutionConfigurationPlatforms)")
        || line.startsWith("GlobalSection(ProjectConfigurationPlatforms)");
}

// "{GUID}.Release|x64.ActiveCfg = ..." and "Release|x64 = ..." both name Release.
QString solutionLineConfiguration(const QByteArray& line)
{
    // In "{AB}.Release|x64.ActiveCfg" the bar is at 12 and the last brace before it at 3. Start is
    // therefore 5, past the brace and the dot, and the 7 characters up to the bar are Release. A
    // line without a brace is read from its first character.
    const int bar = line.indexOf('|');
    const int brace = bar > 0 ? line.lastIndexOf('}', bar - 1) : -1;
    const int start = brace >= 0 ? brace + 2 : 0;
    // Without a bar, bar is -1 and start 0; with a brace right before the bar, start is one past
    // it. Both would ask mid for a length of -1, which means the rest of the line.
    if (start > bar)
        return {};
    return QString::fromUtf8(line.mid(start, bar - start));
}

} // namespace

CsprojXmlWriter::CsprojXmlWriter(QIODevice* device)
    : device_(device)
{
}

CsprojXmlWriter::~CsprojXmlWriter() = default;

void CsprojXmlWriter::write(const void* data, size_t size)
{
    QByteArray bytes(static_cast<const char*>(data), static_cast<int>(size));
    // Done on the serialized bytes, not in the tree: pugixml would escape the ampersand of an
    // "&apos;" placed there and write "&amp;apos;".
    bytes.replace('\'', QByteArrayLiteral("&apos;"));
    device_->write(bytes);
}

void addCsprojUpdateAction(IProjectProcessingTask& task, const Config& config)
{
    if (config.appApi != AppApi::Cs_Dnc)
        return;
    // The lambda holds copies of the folder and the name, so it needs neither task nor config when
    // it runs.
    task.addAction(
        [folder = task.projectPath(), name = config.name]() { updateCsproj(folder, name); });
}

void addCsprojEscapeAction(IProjectProcessingTask& task, const Config& config)
{
    if (config.appApi != AppApi::Cs_Dnc)
        return;
    task.addAction([folder = task.projectPath(), name = config.name]() {
        escapeCsprojApostrophes(folder, name);
    });
}

void escapeCsprojApostrophes(const QString& projectFolder, const QString& name)
{
    const QString path = csprojPath(projectFolder, name);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    QByteArray content = file.readAll();
    file.close();
    // The replacement holds no apostrophe itself, which is why a repeated run finds nothing left
    // to change.
    content.replace('\'', QByteArrayLiteral("&apos;"));
    // A failed write keeps the old file; like a failed open it is not reported.
    Fs::saveFile(path, content);
}

void updateCsproj(const QString& projectFolder, const QString& name)
{
    const QString path = csprojPath(projectFolder, name);
    pugi::xml_document document;
    bool loaded = false;
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
        const QByteArray bytes = file.readAll();
        file.close();
        // load_buffer works on its own copy of the bytes, so the tree stays usable after this
        // block's array is gone.
        loaded = document.load_buffer(bytes.constData(), size_t(bytes.size()), pugi::parse_default,
                                      pugi::encoding_auto);
    }
    // A document pugixml gave up on may still hold a partial tree; it is not looked at.
    pugi::xml_node root = loaded ? document.child("Project") : pugi::xml_node();
    // When the file could not be read or parsed, root is a null node. The map and the valid list
    // are then empty, the filters find nothing, neither file is rewritten, and the build gets an
    // empty list.
    const QStringList valid = validConfigurations(projectFolder, configurationHintPaths(root));
    removeOtherConfigurations(root, valid);
    filterConfigurationsProperty(root, valid);
    if (loaded) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        CsprojXmlWriter writer(&buffer);
        document.save(writer, "\t", pugi::format_indent, pugi::encoding_auto);
        // Saved whole or not at all, so a full disk cannot leave the project file cut short.
        Fs::saveFile(path, buffer.data());
    }
    const QString solution = solutionPath(projectFolder, name);
    if (QFile::exists(solution))
        filterSolutionConfigurations(solution, valid);
    // Comes last, after the project and the solution have been trimmed.
    buildConfigurations(projectFolder, Fs::fileNameWithExtension(name, QStringLiteral("csproj")),
                        valid);
}

std::optional<QString> conditionConfiguration(const pugi::xml_attribute& attribute)
{
    // A missing attribute is a null handle whose value is an empty string, so it ends up as no
    // match.
    const QRegularExpressionMatch match
        = conditionPattern().match(QString::fromUtf8(attribute.value()));
    if (!match.hasMatch())
        return std::nullopt;
    return match.captured(1);
}

HintPathMap configurationHintPaths(const pugi::xml_node& root)
{
    HintPathMap map;
    for (const pugi::xml_node& group : root.children("ItemGroup")) {
        // Groups without a recognised condition are left out. A matching group without hint paths
        // still gets an entry, with an empty list.
        if (const auto configuration = conditionConfiguration(group.attribute("Condition")))
            map.insert(*configuration, referenceHintPaths(group));
    }
    return map;
}

QStringList referenceHintPaths(const pugi::xml_node& group)
{
    QStringList paths;
    for (const pugi::xml_node& reference : group.children("Reference")) {
        const pugi::xml_node hint = reference.child("HintPath");
        if (!hint)
            continue;
        QString path = text(hint.text());
        // A hint path of "$(CorvaneBin)\A.dll" becomes "bin/A.dll", which validConfigurations can
        // look up below the project folder on any host.
        path.replace(QLatin1Char('\\'), QLatin1Char('/'));
        path.replace(QLatin1String("$(CorvaneBin)"), QLatin1String("bin"));
        paths.append(path);
    }
    return paths;
}

QStringList validConfigurations(const QString& projectFolder, const HintPathMap& hintPaths)
{
    QStringList valid;
    // QHash has no defined order, so the result need not follow the order of the groups in the
    // file.
    for (auto it = hintPaths.cbegin(); it != hintPaths.cend(); ++it) {
        const QStringList& paths = it.value();
        // all_of is true for an empty list, so a configuration that references no hint paths
        // counts as valid.
        const bool present = std::all_of(paths.cbegin(), paths.cend(), [&](const QString& path) {
            return pathExists(Fs::join(projectFolder, path));
        });
        if (present)
            valid.append(it.key());
    }
    return valid;
}

// The node is a handle, so removals reach the caller's document although it is passed by value.
void removeOtherConfigurations(pugi::xml_node root, const QStringList& valid)
{
    // Collected first: removing a child while walking the children would skip its sibling.
    std::vector<pugi::xml_node> doomed;
    for (const pugi::xml_node& child : root.children()) {
        if (child.type() == pugi::node_element && namesOtherConfiguration(child, valid))
            doomed.push_back(child);
    }
    for (const pugi::xml_node& child : doomed)
        root.remove_child(child);
}

void filterConfigurationsProperty(pugi::xml_node root, const QStringList& valid)
{
    pugi::xml_node property = root.child("PropertyGroup").child("Configurations");
    if (!property)
        return;
    // The text keeps its own order, whatever the order of `valid`: "Debug;Profile;Release" with
    // Release and Debug valid becomes "Debug;Release". Parts are compared exactly, without
    // trimming.
    QStringList kept;
    const QStringList parts = text(property.text()).split(QLatin1Char(';'));
    for (const QString& part : parts) {
        if (valid.contains(part))
            kept.append(part);
    }
    property.text().set(kept.join(QLatin1Char(';')).toUtf8().constData());
}

void filterSolutionConfigurations(const QString& solutionPath, const QStringList& valid)
{
    // With nothing valid, the loop below would strip all the configuration lines from the two
    // sections.
    if (valid.isEmpty())
        return;
    const std::optional<QByteArray> content = readForRewrite(solutionPath);
    if (!content)
        return;
    QByteArray kept;
    kept.reserve(content->size());
    bool inSection = false;
    bool dropped = false;
    int start = 0;
    while (start < content->size()) {
        const int newline = content->indexOf('\n', start);
        // A last line without a line feed runs to the end of the content.
        const int end = newline < 0 ? content->size() : newline + 1;
        // The line with its own end-of-line bytes.
        const QByteArray line = content->mid(start, end - start);
        start = end;
        // The trimmed copy serves the tests alone; what is kept is the line with its indentation
        // and line ending.
        const QByteArray trimmed = line.trimmed();
        if (startsSection(trimmed)) {
            inSection = true;
        } else if (trimmed.startsWith("EndGlobalSection")) {
            inSection = false;
        } else if (inSection && trimmed.contains('|')
                   && !valid.contains(solutionLineConfiguration(trimmed))) {
            dropped = true;
            continue;
        }
        kept += line;
    }
    // If no line was dropped, `kept` equals the content and the file need not be written.
    if (dropped)
        writeRewritten(solutionPath, kept);
}

} // namespace Pr::Private
