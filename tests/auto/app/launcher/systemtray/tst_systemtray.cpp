/*
 * Checks a tray object through its public parts: the menu, the icon, the three actions and the
 * signals show, minimize and quit. Each test builds its own SystemTray on the stack, so enabled
 * states and texts do not leak between tests. The menu order is the shared key: the expected text
 * lists follow it, and the signal test picks its action by index.
 */
#include "systemtray.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QSignalSpy>
#include <QSystemTrayIcon>
#include <QTranslator>
#include <QtTest>

class tst_SystemTray : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void menuEntries();
    void entriesEmitSignals_data();
    void entriesEmitSignals();
    void plainClickShows_data();
    void plainClickShows();
    void enableEntries();
    void retranslate_data();
    void retranslate();
    void iconFromResources();
};

// Texts come in menu order. A separator is an action too and would add an empty text, so comparing
// the whole list also proves that there is none.
static QStringList entryTexts(const SystemTray& tray)
{
    QStringList texts;
    for (QAction* action : tray.menu()->actions())
        texts << action->text();
    return texts;
}

void tst_SystemTray::initTestCase()
{
    // Resources linked in from a static library register themselves only when asked. Without this,
    // paths such as ":/l10n/..." may not resolve, and the translation test would fail at load.
    Q_INIT_RESOURCE(l10n);
    Q_INIT_RESOURCE(qmlkit);
}

void tst_SystemTray::menuEntries()
{
    SystemTray tray;
    QCOMPARE(entryTexts(tray),
             QStringList({ QStringLiteral("Open SDK Quillane"), QStringLiteral("Minimize to tray"),
                           QStringLiteral("Quit SDK Quillane") }));
    QCOMPARE(tray.icon()->contextMenu(), tray.menu());
    QVERIFY(tray.icon()->isVisible());
    for (QAction* action : tray.menu()->actions()) {
        QVERIFY2(action->isEnabled(), qPrintable(action->text()));
        QVERIFY(action->shortcut().isEmpty());
    }
}

void tst_SystemTray::entriesEmitSignals_data()
{
    // The number is an index into the menu's actions, so these rows must change whenever the menu
    // order does.
    QTest::addColumn<int>("entry");
    // SIGNAL() yields the signature string that the string-based QSignalSpy constructor expects,
    // which lets one test body serve all three signals.
    QTest::addColumn<QByteArray>("signal");

    QTest::newRow("open shows the window") << 0 << QByteArray(SIGNAL(show()));
    QTest::newRow("minimize hides it") << 1 << QByteArray(SIGNAL(minimize()));
    QTest::newRow("quit asks to quit") << 2 << QByteArray(SIGNAL(quit()));
}

void tst_SystemTray::entriesEmitSignals()
{
    QFETCH(int, entry);
    QFETCH(QByteArray, signal);

    SystemTray tray;
    QSignalSpy wanted(&tray, signal.constData());
    QSignalSpy show(&tray, &SystemTray::show);
    QSignalSpy minimize(&tray, &SystemTray::minimize);
    QSignalSpy quit(&tray, &SystemTray::quit);
    tray.menu()->actions().at(entry)->trigger();
    QCOMPARE(wanted.count(), 1);
    // Rules out side signals. For entry 1 the sum is 0 + 1 + 0; an entry that also emitted show
    // would make it 2.
    QCOMPARE(show.count() + minimize.count() + quit.count(), 1);
}

void tst_SystemTray::plainClickShows_data()
{
    // The reason travels as int and is cast back in the test, so the enum needs no metatype
    // registration for the data table.
    QTest::addColumn<int>("reason");
    QTest::addColumn<int>("shows");

    QTest::newRow("plain click") << int(QSystemTrayIcon::Trigger) << 1;
    QTest::newRow("context click") << int(QSystemTrayIcon::Context) << 0;
    QTest::newRow("double click") << int(QSystemTrayIcon::DoubleClick) << 0;
    QTest::newRow("middle click") << int(QSystemTrayIcon::MiddleClick) << 0;
}

void tst_SystemTray::plainClickShows()
{
    QFETCH(int, reason);
    QFETCH(int, shows);

    SystemTray tray;
    QSignalSpy show(&tray, &SystemTray::show);
    // Emitting the icon's own signal stands in for a real click, so the test needs no desktop tray
    // to deliver one.
    emit tray.icon()->activated(QSystemTrayIcon::ActivationReason(reason));
    QCOMPARE(show.count(), shows);
}

void tst_SystemTray::enableEntries()
{
    SystemTray tray;
    // The window went to the tray.
    tray.setOpenEnabled(true);
    tray.setMinimizeEnabled(false);
    QVERIFY(tray.openAction()->isEnabled());
    QVERIFY(!tray.minimizeAction()->isEnabled());
    // Quit has to stay usable while the other two entries swap states.
    QVERIFY(tray.quitAction()->isEnabled());
    // And came back.
    tray.setOpenEnabled(false);
    tray.setMinimizeEnabled(true);
    QVERIFY(!tray.openAction()->isEnabled());
    QVERIFY(tray.minimizeAction()->isEnabled());
}

void tst_SystemTray::retranslate_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("texts");

    QTest::newRow("german") << "de"
                            << QStringList({ QStringLiteral("SDK Quillane öffnen"),
                                             QStringLiteral("In den Infobereich minimieren"),
                                             QStringLiteral("SDK Quillane beenden") });
    QTest::newRow("russian") << "ru"
                             << QStringList({ QStringLiteral("Открыть SDK Quillane"),
                                              QStringLiteral("Свернуть в трей"),
                                              QStringLiteral("Выйти из SDK Quillane") });
    // English goes through a catalogue as well, so this row fails if the "en" file cannot be
    // loaded, even though its texts equal those of the untranslated menu.
    QTest::newRow("english") << "en"
                             << QStringList({ QStringLiteral("Open SDK Quillane"),
                                              QStringLiteral("Minimize to tray"),
                                              QStringLiteral("Quit SDK Quillane") });
}

void tst_SystemTray::retranslate()
{
    QFETCH(QString, language);
    QFETCH(QStringList, texts);

    // Built before the translator is installed, so the first comparison covers renewing existing
    // entries, while `later` covers texts set at construction.
    SystemTray tray;
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(":/l10n/SdkQuillane_%1.qm").arg(language)));
    QVERIFY(QCoreApplication::installTranslator(&translator));
    tray.retranslate();
    QCOMPARE(entryTexts(tray), texts);

    // Without a restart, and a tray made now speaks the language from the start.
    SystemTray later;
    QCOMPARE(entryTexts(later), texts);
    // The translator is application-wide. Leaving it installed past this row would change the
    // texts that other tests see.
    QCoreApplication::removeTranslator(&translator);
}

void tst_SystemTray::iconFromResources()
{
    SystemTray tray;
    QVERIFY2(!tray.icon()->icon().isNull(), "the tray icon resource did not load");
    // An icon made from a file name is not null even when the file is missing, so the null check
    // alone would not prove that an image was loaded.
    QVERIFY(!tray.icon()->icon().availableSizes().isEmpty());
}

// The menu is a widget, so a full QApplication is needed here.
QTEST_MAIN(tst_SystemTray)

#include "tst_systemtray.moc"
