#pragma once

// What the catalogue presenter tests start from: catalogue fixtures of the stand-in with changes
// of their own, a client on them, and card pictures.

#include "testsupport/restclient.h"

#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QSize>
#include <QString>
#include <QTemporaryDir>
#include <QUrl>

#include <functional>
#include <memory>

namespace TestSupport {

// The stand-in's own fixture after `edit`, written to path.
bool writeEditedFixture(const QString& path, const std::function<void(QJsonObject&)>& edit);

// A copy of the `kind` entry `from` ("addons", "demos", ...) added under `to`, with `changes` laid
// over it.
void addFixtureEntry(QJsonObject& fixture, const QString& kind, const QByteArray& from,
                     const QByteArray& to, const QJsonObject& changes);

// A PNG of that size; false when it could not be written.
bool writePng(const QString& path, int width, int height);
// The size of the picture at path; an invalid size when there is none.
QSize pictureSize(const QString& path);

// Records the addresses the program hands to the desktop.
class UrlSink : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> opened;

public slots:
    void open(const QUrl& url) { opened << url; }
};

// The stand-in on the catalogue fixture as a test edits it, a REST client signed in to it (never
// leaving its only host out), a home of the test's own, and the "file" addresses the program opens.
class CatalogueClient
{
public:
    CatalogueClient() = default;
    CatalogueClient(const CatalogueClient&) = delete;
    CatalogueClient& operator=(const CatalogueClient&) = delete;
    ~CatalogueClient();

    // False when the home, the fixture or the stand-in could not be set up. Call it only when
    // devServiceAvailable() holds.
    bool start(const std::function<void(QJsonObject&)>& editFixture = {});

    Rest::RestService* rest() const { return client_->rest(); }
    RestClient& client() { return *client_; }
    DevService& service() { return client_->service(); }
    int requests(const QString& path);
    // Before a case: the stand-in's log and answers back to the fixture's, no address opened.
    void reset();
    // Stalls lifted too.
    void liftFaults();

    QTemporaryDir home;
    UrlSink urls;

private:
    std::unique_ptr<RestClient> client_;
};

} // namespace TestSupport
