/*
 * Checks the stand-alone service that answers queries without a network. Its futures are ready
 * when the call returns and hold empty records, so the tests read value() directly and never wait
 * for the event loop. Downloads give null, and a token that is set is not kept.
 */
#include "rest/private/hostprovider.h"
#include "rest/restserviceoffline.h"

#include <QSignalSpy>
#include <QtTest>

class tst_Offline : public QObject
{
    Q_OBJECT

private slots:
    void answersAreReadyAndEmpty()
    {
        Rest::Private::HostProvider hosts(30000);
        Rest::RestServiceOffline service(nullptr, &hosts);
        QSignalSpy errors(&service, &Rest::IRestService::error);

        bool ran = false;
        // On a future that is already ready, then() runs its callback before returning, so the
        // flag can be checked on the next statement.
        service.sdks()->then(this, [&](const Rest::Result<Rest::SdkDict>& r) {
            ran = r.has_value() && r->isEmpty();
        });
        QVERIFY2(ran, "the continuation did not run inside then()");

        const auto login = service.login(QStringLiteral("anyone"), QStringLiteral("anything"));
        QVERIFY(login->isReady() && login->value());
        QVERIFY(login->value()->authId.isEmpty());
        QVERIFY(!login->value()->isGetStatisticOnline);
        QVERIFY(!service.latestSdk()->value()->available);
        // The offline user counts as a guest, whereas an UpdateCDNResponse read from an empty JSON
        // object does not.
        QVERIFY(service.updateUserCdn(QStringLiteral("eu"))->value()->isGuest);
        QVERIFY(service.templateVersions(QStringLiteral("x"), 0, 5)->value()->isEmpty());
        QVERIFY(service.countries()->value()->countryByIp.code.isEmpty());
        QVERIFY(service.healthCheck()->value().has_value());
        QVERIFY(service.sendStatistics("{}")->value().has_value());
        QCOMPARE(service.latestQuillane()->value()->timestamp, qint64(0));
        QCOMPARE(errors.size(), 0);
    }

    void noDownloadsAndNoToken()
    {
        // Neither a network service nor a host list is needed to construct the service.
        Rest::RestServiceOffline service;
        service.setAuthId("token");
        service.setMirrorId("local");
        QVERIFY(service.authId().isNull());
        QVERIFY(!service.downloadSdk("id", QStringLiteral("/tmp/x"), 0));
        QVERIFY(!service.download(QUrl(QStringLiteral("http://127.0.0.1/x")),
                                  QStringLiteral("/tmp/x")));
        service.cancelAll();
    }
};

QTEST_GUILESS_MAIN(tst_Offline)
#include "tst_offline.moc"
