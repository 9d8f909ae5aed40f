#include "catalogues.h"
#include "rest/restserviceoffline.h"
#include "testsupport/catalogue.h"
#include "testsupport/devservice.h"
#include "testsupport/home.h"
#include "testsupport/requestlog.h"
#include "testsupport/restclient.h"

#include <QJsonArray>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using App::AddonPresenter;
using Roles = App::Private::PkAddonModel::Roles;

namespace Ids = Catalogues::Ids;

namespace {

const QByteArray giantId("giant_addon1.0linux");
constexpr qulonglong giantBytes = 1099511627776ULL; // 1 TiB, archive and unpacked each

} // namespace

// The add-on page's own behaviour; what every catalogue page does is in tst_cataloguepresenters.
using Setup = Catalogues::AddonSetup;

class tst_AddonPresenter : public Catalogues::Bench<Setup>
{
    Q_OBJECT

private:
    // One add-on no disk can hold.
    std::function<void(QJsonObject&)> fixtureEdit() const override
    {
        return Catalogues::sizedEntry(
            QStringLiteral("addons"), Ids::terrain, giantId,
            QJsonObject { { "name", "giant_addon" }, { "title", "Giant" }, { "version", "1.0" } },
            giantBytes, giantBytes);
    }

    static QString imagesOf(const Setup& s, const QString& name)
    {
        return s.installation.data(QStringLiteral("addons/") + name
                                   + QStringLiteral("/.meta/images"));
    }

private slots:
    // The pure part of the rebuild: the catalogue, then the installed forms, by id bytes, the
    // first of each id kept.
    void cards_data()
    {
        QTest::addColumn<QByteArrayList>("catalogue");
        QTest::addColumn<QByteArrayList>("installed");
        QTest::addColumn<QStringList>("expected"); // id:origin

        QTest::newRow("empty") << QByteArrayList() << QByteArrayList() << QStringList();
        QTest::newRow("catalogue record wins over the installed form")
            << QByteArrayList { "b", "a" } << QByteArrayList { "a" }
            << QStringList { "a:catalogue", "b:catalogue" };
        QTest::newRow("installed only")
            << QByteArrayList { "b" } << QByteArrayList { "c", "a" }
            << QStringList { "a:installed", "b:catalogue", "c:installed" };
        QTest::newRow("duplicate catalogue ids keep the first")
            << QByteArrayList { "a", "b", "a" } << QByteArrayList()
            << QStringList { "a:catalogue", "b:catalogue" };
        QTest::newRow("byte order: capitals and digits before small letters")
            << QByteArrayList { "b", "B", "1", "a_" } << QByteArrayList()
            << QStringList { "1:catalogue", "B:catalogue", "a_:catalogue", "b:catalogue" };
    }

    void cards()
    {
        QFETCH(QByteArrayList, catalogue);
        QFETCH(QByteArrayList, installed);
        QFETCH(QStringList, expected);

        QVector<Pk::Addon> records;
        int position = 0;
        for (const QByteArray& id : catalogue) {
            Pk::Addon addon;
            addon.id = id;
            addon.title = QStringLiteral("catalogue %1").arg(position++);
            addon.cardImage = QUrl(QStringLiteral("http://127.0.0.1:1/images/card.png"));
            records << addon;
        }
        QVector<QPair<QString, Pk::Addon>> entries;
        for (const QByteArray& id : installed) {
            Pk::Addon addon;
            addon.id = id;
            addon.cardImage = QUrl(QStringLiteral("http://127.0.0.1:1/images/card.png"));
            entries.append({ QStringLiteral("/data/addons/") + QString::fromLatin1(id), addon });
        }
        QStringList got;
        QStringList titles;
        for (const Pk::Addon& addon : App::Private::addonCards(records, entries)) {
            const bool local = addon.cardImage.isLocalFile();
            got << QString::fromLatin1(addon.id) + (local ? ":installed" : ":catalogue");
            if (local) {
                QCOMPARE(addon.cardImage.toLocalFile(),
                         QStringLiteral("/data/addons/%1/.meta/images/card.png")
                             .arg(QString::fromLatin1(addon.id)));
            } else {
                titles << addon.title;
            }
        }
        QCOMPARE(got, expected);
        // Of duplicate ids the earlier record stays.
        if (QTest::currentDataTag() == QByteArray("duplicate catalogue ids keep the first"))
            QCOMPARE(titles, (QStringList { "catalogue 0", "catalogue 1" }));
    }

    // Catalogue and installed add-ons together, then uninstalls of both kinds.
    void catalogueAndInstalled()
    {
        auto s = setup();
        QCOMPARE(s->install(Setup::addon("road_builder", "2.14.0", "Road Builder (installed)",
                                         "http://127.0.0.1:1/images/336x252/road%20card.png")),
                 Ids::road);
        QCOMPARE(s->install(Setup::addon("old_addon", "1.0", "Old",
                                         "http://127.0.0.1:1/a/b/old%20card.png",
                                         { "https://example.com/g/one.png" })),
                 QByteArray("old_addon1.0linux"));

        QVERIFY(s->signIn());
        QCOMPARE(s->ids(),
                 (QList<QByteArray> { giantId, "old_addon1.0linux", Ids::river, Ids::road,
                                      Ids::terrain }));

        // The catalogue record, installed.
        QCOMPARE(s->role(Ids::road, Roles::InstalledRole).toBool(), true);
        QCOMPARE(s->role(Ids::road, Roles::TitleRole).toString(), QStringLiteral("Road Builder"));
        QCOMPARE(s->role(Ids::road, Roles::CardImageRole).toUrl(),
                 QUrl(service().url().toString() + "/images/336x252/road_builder_card.png"));
        QCOMPARE(s->role(Ids::river, Roles::InstalledRole).toBool(), false);

        // The installed form: its pictures in the package folder, file names decoded.
        const QString images = imagesOf(*s, QStringLiteral("old_addon"));
        const Pk::Addon old = s->record("old_addon1.0linux");
        QCOMPARE(old.cardImage, QUrl::fromLocalFile(images + QStringLiteral("/old card.png")));
        QCOMPARE(old.images, (QList<QUrl> { QUrl::fromLocalFile(images + "/one.png") }));
        QVERIFY(old.cardImage.toString().startsWith(QLatin1String("file:/")));

        QSignalSpy uninstalled(&s->presenter, &AddonPresenter::uninstalled);
        // A catalogue add-on keeps its card and offers Install again, with the catalogue's size.
        s->presenter.uninstall(Ids::road);
        QVERIFY(uninstalled.wait(20000));
        QCOMPARE(uninstalled.last().first().toByteArray(), Ids::road);
        QCOMPARE(s->role(Ids::road, Roles::InstalledRole).toBool(), false);
        QCOMPARE(s->role(Ids::road, Roles::UncompressedSizeRole).value<quint64>(), quint64(8192));
        QVERIFY(!s->presenter.isInstalled(Ids::road));

        // Any other add-on leaves the list.
        s->presenter.uninstall(QByteArray("old_addon1.0linux"));
        QVERIFY(uninstalled.wait(20000));
        QCOMPARE(s->rowOf("old_addon1.0linux"), -1);
        QCOMPARE(s->messages.count(), 0);
    }

    // An answer that is there at once is handled inside the fetch.
    void answerInsideTheFetch()
    {
        auto s = setup();
        s->install(Setup::addon("road_builder", "2.14.0", "Road Builder"));
        Rest::RestServiceOffline offline(nullptr, catalogue_.client().hosts());
        s->presenter.setProvider(new Pk::AddonProvider(&offline));
        const AddonPresenter::FetchFuture future = s->presenter.fetchAddons();
        QVERIFY(future->isReady());
        QVERIFY(future->value());
        QCOMPARE(s->ids(), QList<QByteArray> { Ids::road });
    }

    void installErrors()
    {
        auto s = setup();
        QVERIFY(s->signIn());
        // Archive and unpacked size, with a tenth to spare: 2.2 TiB.
        s->presenter.install(giantId);
        QCOMPARE(s->messages.count(), 1);
        QCOMPARE(s->messages.last().at(1).toString(), QStringLiteral("Addon install error"));
        QCOMPARE(s->messages.last().at(2).toString(),
                 QStringLiteral("Required at least 2252.8 Gb of free space."));
    }

    // The card picture of an add-on installed through the stand-in: the archive's own is kept,
    // a wrong one is replaced at the next answer.
    void cardPicture()
    {
        auto s = setup();
        QVERIFY(s->signIn());
        QSignalSpy installed(&s->presenter, &AddonPresenter::installed);
        s->presenter.install(Ids::road);
        QVERIFY(installed.wait(20000));
        QTRY_VERIFY_WITH_TIMEOUT(!s->presenter.isBlocked(Ids::road), 20000);

        // The archive brought a card picture of the card's size: nothing was downloaded.
        const QString folder = s->registry.find(Ids::road).path;
        const QString card = folder + QStringLiteral("/.meta/images/road_builder_card.png");
        QCOMPARE(TestSupport::pictureSize(card), QSize(336, 252));
        const QString cardPath = QStringLiteral("/images/336x252/road_builder_card.png");
        QCOMPARE(requests(cardPath), 0);

        // A picture of another size is fetched again at the next answer.
        QVERIFY(TestSupport::writePng(card, 10, 10));
        QVERIFY(TestSupport::waitFor(s->presenter.fetchAddons()));
        QTRY_COMPARE_WITH_TIMEOUT(TestSupport::pictureSize(card), QSize(336, 252), 20000);
        QCOMPARE(requests(cardPath), 1);
    }
};

QTEST_MAIN(tst_AddonPresenter)
#include "tst_addonpresenter.moc"
