/*
 * Prepares the data and the surroundings of a catalogue test. Fixture edits work on a JSON copy of
 * the checked-in file, so the source tree stays as it is. The client isolates the home first, then
 * writes the edited fixture into it, and only then starts the service, which takes its fixture
 * path at start.
 */
#include "testsupport/catalogue.h"

#include "testsupport/devservice.h"
#include "testsupport/files.h"
#include "testsupport/home.h"
#include "testsupport/requestlog.h"

#include <QBuffer>
#include <QDesktopServices>
#include <QImage>
#include <QImageReader>
#include <QJsonDocument>

namespace TestSupport {

bool writeEditedFixture(const QString& path, const std::function<void(QJsonObject&)>& edit)
{
    QJsonObject fixture
        = QJsonDocument::fromJson(
              fileContents(sourcePath(QStringLiteral("tools/devservice/fixture.json"))))
              .object();
    // A missing or unparsable file gives an empty object too; edit is then not called and nothing
    // is written.
    if (fixture.isEmpty())
        return false;
    edit(fixture);
    return writeFile(path, QJsonDocument(fixture).toJson());
}

void addFixtureEntry(QJsonObject& fixture, const QString& kind, const QByteArray& from,
                     const QByteArray& to, const QJsonObject& changes)
{
    QJsonObject entries = fixture.value(kind).toObject();
    QJsonObject entry = entries.value(QLatin1String(from)).toObject();
    // Top-level keys are replaced whole: a nested object in changes is not merged with the old
    // one. An unknown from leaves just the changes.
    for (auto it = changes.begin(); it != changes.end(); ++it)
        entry[it.key()] = it.value();
    entries.insert(QLatin1String(to), entry);
    fixture[kind] = entries;
}

bool writePng(const QString& path, int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    QByteArray bytes;
    {
        // The buffer writes into bytes and is gone before they are used.
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        if (!image.save(&buffer, "PNG"))
            return false;
    }
    return writeFile(path, bytes);
}

QSize pictureSize(const QString& path)
{
    return QImageReader(path).size();
}

CatalogueClient::~CatalogueClient()
{
    // The handler points at urls, a member, so it has to be unregistered before the members are
    // destroyed.
    if (client_)
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
}

bool CatalogueClient::start(const std::function<void(QJsonObject&)>& editFixture)
{
    if (!isolateHome(home))
        return false;
    keepLoopbackOffProxies();
    client_ = std::make_unique<RestClient>(QUrl(), RestClient::NoBan);
    if (editFixture) {
        const QString fixture = home.filePath(QStringLiteral("fixture.json"));
        if (!writeEditedFixture(fixture, editFixture))
            return false;
        client_->service().setFixture(fixture);
    }
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &urls, "open");
    return client_->start();
}

int CatalogueClient::requests(const QString& path)
{
    return requestsTo(service().log(), path).size();
}

void CatalogueClient::reset()
{
    service().reset();
    urls.opened.clear();
}

void CatalogueClient::liftFaults()
{
    service().liftFaults();
    reset();
}

} // namespace TestSupport
