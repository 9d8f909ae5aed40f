// Runs the whole program against the developer-service stand-in and switches the interface
// language the way a user does, through the language boxes of the sign-in page and of the
// options popup. After each switch no visible text of the sign-in page, the main view or the
// options popup may still read as it did in English, the tray menu follows, Arabic lays the
// window out right to left, and Chinese texts have glyphs (no empty boxes). Exit code 0 when
// every check passed.
#include "application.h"
#include "launcher.h"
#include "systemtray.h"
#include "testsupport/devservice.h"
#include "testsupport/program.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextLayout>
#include <QTimer>
#include <QXmlStreamReader>

#include <cstdio>
#include <functional>

namespace {

const QStringList languages = { QStringLiteral("de"), QStringLiteral("fr"), QStringLiteral("ru"),
                                QStringLiteral("zh_cn"), QStringLiteral("ar") };
const QString mirrorName = QStringLiteral("Local stand-in");

TestSupport::DevService* service = nullptr;
int failures = 0;

void fail(const QString& what)
{
    std::fprintf(stderr, "FAIL: %s\n", qPrintable(what));
    ++failures;
}

App::Application* application()
{
    return static_cast<App::Application*>(QCoreApplication::instance());
}

QQuickWindow* mainWindow()
{
    return TestSupport::shownQuickWindow();
}

// Only visible items count.
QQuickItem* named(const QString& name, QQuickItem* within = nullptr)
{
    return TestSupport::namedItem(name, TestSupport::ItemVisibility::VisibleOnly, within);
}

bool waitForNamed(const QStringList& names)
{
    return TestSupport::waitForNamedItems(names, TestSupport::ItemVisibility::VisibleOnly);
}

// The offscreen screen is smaller than the window: a button may lie below the fold, so it is
// pressed through its signal rather than by a click at its place.
void press(QQuickItem* item)
{
    if (!item || !QMetaObject::invokeMethod(item, "clicked"))
        fail(
            QStringLiteral("cannot press %1").arg(item ? item->objectName() : QStringLiteral("?")));
}

// A few frames, so that bindings, layouts and fades have settled.
void settle()
{
    QTest::qWait(200);
}

struct Shown
{
    QString text;
    QQuickItem* item;
};

QString plain(const QString& text)
{
    const QString flat
        = Qt::mightBeRichText(text) ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
    return flat.simplified();
}

// Every text item a user sees: visible, with room, not transparent.
void collectShown(QQuickItem* item, QVector<Shown>& shown)
{
    if (!item || !item->isVisible() || item->opacity() <= 0.0)
        return;
    if ((item->inherits("QQuickText") || item->inherits("QQuickTextEdit")) && item->width() > 0
        && item->height() > 0) {
        const QString text = plain(item->property("text").toString());
        if (!text.isEmpty())
            shown.append({ text, item });
    }
    for (QQuickItem* child : item->childItems())
        collectShown(child, shown);
}

QVector<Shown> shownTexts()
{
    QVector<Shown> shown;
    if (QQuickWindow* window = mainWindow())
        collectShown(window->contentItem(), shown);
    return shown;
}

QSet<QString> textsOf(const QVector<Shown>& shown)
{
    QSet<QString> texts;
    for (const Shown& s : shown)
        texts.insert(s.text);
    return texts;
}

// The texts a translation file keeps as they are in English (product and brand names, "API").
QSet<QString> keptInEnglish(const QString& language)
{
    QSet<QString> kept;
    QFile file(
        TestSupport::sourcePath(QStringLiteral("resources/l10n/SdkQuillane_%1.ts").arg(language)));
    if (!file.open(QIODevice::ReadOnly)) {
        fail(QStringLiteral("cannot read the %1 translation file").arg(language));
        return kept;
    }
    QXmlStreamReader xml(&file);
    QString source;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("source"))
            source = xml.readElementText();
        else if (xml.name() == QLatin1String("translation") && xml.readElementText() == source)
            kept.insert(plain(source));
    }
    return kept;
}

// Names and numbers stay as they are: the mirror list's names, the names the service gives (the
// user, the download servers) and the engine's own names of the video modes.
bool isNameOrNumber(const QString& text, const QSet<QString>& names)
{
    static const QRegularExpression letter(QStringLiteral("\\p{L}"));
    return !text.contains(letter) || names.contains(text);
}

QString describe(QQuickItem* item)
{
    QStringList path;
    for (QQuickItem* it = item; it; it = it->parentItem()) {
        if (!it->objectName().isEmpty())
            path.prepend(it->objectName());
    }
    return path.join(QLatin1Char('/'));
}

void checkTranslated(const QString& where, const QString& language, const QSet<QString>& english,
                     const QSet<QString>& names)
{
    const QSet<QString> kept = keptInEnglish(language);
    const QVector<Shown> shown = shownTexts();
    if (qEnvironmentVariableIsSet("QUILLANE_TEST_VERBOSE")) {
        for (const Shown& s : shown)
            std::fprintf(stdout, "%s %s: %s\n", qPrintable(where), qPrintable(language),
                         qPrintable(s.text));
    }
    if (shown.isEmpty())
        fail(QStringLiteral("%1 in %2: no text shown").arg(where, language));
    for (const Shown& s : shown) {
        if (english.contains(s.text) && !kept.contains(s.text) && !isNameOrNumber(s.text, names))
            fail(QStringLiteral("%1 in %2: \"%3\" is still in English (%4)")
                     .arg(where, language, s.text, describe(s.item)));
    }
}

// Chinese shown in empty boxes means the glyphs came from no font: glyph 0 is the missing glyph.
void checkGlyphs(const QString& where)
{
    static const QRegularExpression han(QStringLiteral("\\p{Han}"));
    int checked = 0;
    for (const Shown& s : shownTexts()) {
        if (!s.text.contains(han))
            continue;
        ++checked;
        const QFont font = s.item->property("font").value<QFont>();
        QTextLayout layout(s.text, font);
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        for (const QGlyphRun& run : layout.glyphRuns()) {
            if (run.glyphIndexes().contains(0)) {
                fail(QStringLiteral("%1: \"%2\" has characters no font draws (%3)")
                         .arg(where, s.text, run.rawFont().familyName()));
                break;
            }
        }
    }
    if (checked == 0)
        fail(QStringLiteral("%1: no Chinese text shown").arg(where));
}

void checkTray(const QString& language)
{
    SystemTray* tray = application()->tray();
    const QList<QPair<QAction*, QString>> entries
        = { { tray->openAction(), QStringLiteral("Open SDK Quillane") },
            { tray->minimizeAction(), QStringLiteral("Minimize to tray") },
            { tray->quitAction(), QStringLiteral("Quit SDK Quillane") } };
    for (const auto& [action, english] : entries) {
        const bool isEnglish = action->text() == english;
        if (isEnglish != (language == QLatin1String("en")))
            fail(QStringLiteral("tray in %1: \"%2\"").arg(language, action->text()));
    }
}

void checkDirection(const QString& language)
{
    const Qt::LayoutDirection expected
        = language == QLatin1String("ar") ? Qt::RightToLeft : Qt::LeftToRight;
    if (QGuiApplication::layoutDirection() != expected)
        fail(QStringLiteral("layout direction in %1 is not %2")
                 .arg(language,
                      expected == Qt::RightToLeft ? QStringLiteral("right to left")
                                                  : QStringLiteral("left to right")));
}

// The main view mirrors for Arabic: its navigation column moves to the right-hand side.
void checkMirrored(const QString& language)
{
    QQuickItem* menu = named(QStringLiteral("NavigationMenu"));
    QQuickWindow* window = mainWindow();
    if (!menu || !window)
        return;
    const qreal centre = menu->mapToScene(QPointF(menu->width() / 2, 0)).x();
    const bool onRight = centre > window->width() / 2.0;
    if (onRight != (language == QLatin1String("ar")))
        fail(QStringLiteral("the navigation column in %1 is on the %2")
                 .arg(language, onRight ? QStringLiteral("right") : QStringLiteral("left")));
}

// Chooses a language in a language box as a user does; the box switches the interface.
bool chooseLanguage(QQuickItem* box, const QString& language)
{
    auto* model = qvariant_cast<QAbstractItemModel*>(box->property("model"));
    if (!model) {
        fail(QStringLiteral("the language box has no list"));
        return false;
    }
    for (int row = 0; row < model->rowCount(); ++row) {
        if (model->index(row, 0).data(Qt::UserRole + 1).toString() == language) {
            box->setProperty("currentIndex", row);
            settle();
            return true;
        }
    }
    fail(QStringLiteral("the language box lacks %1").arg(language));
    return false;
}

// Switches through every language with the box `findBox` finds, checking the window each time.
void walkLanguages(const QString& where, const std::function<QQuickItem*()>& findBox,
                   const QSet<QString>& names)
{
    const QSet<QString> english = textsOf(shownTexts());
    checkTray(QStringLiteral("en"));
    for (const QString& language : languages) {
        QQuickItem* box = findBox();
        if (!box) {
            fail(QStringLiteral("%1: no language box before switching to %2").arg(where, language));
            return;
        }
        if (!chooseLanguage(box, language))
            return;
        checkTranslated(where, language, english, names);
        checkTray(language);
        checkDirection(language);
        checkMirrored(language);
        if (language == QLatin1String("zh_cn"))
            checkGlyphs(where);
    }
    QQuickItem* box = findBox();
    if (box && chooseLanguage(box, QStringLiteral("en"))) {
        const QSet<QString> back = textsOf(shownTexts());
        if (back != english)
            fail(QStringLiteral("%1: back in English the texts differ: %2")
                     .arg(where,
                          QStringList((back - english).values()).join(QStringLiteral(" | "))));
        checkTray(QStringLiteral("en"));
        checkDirection(QStringLiteral("en"));
        checkMirrored(QStringLiteral("en"));
    }
}

void runScript()
{
    // The video modes are the engine's own names; the project model keeps them in English.
    QSet<QString> names = { mirrorName, QStringLiteral("System"), QStringLiteral("Auto"),
                            QStringLiteral("Single"), QStringLiteral("Disabled") };

    // The application font (the tray menu's) is the bundled family, not a stand-in for it.
    const QString family = QFontInfo(QGuiApplication::font()).family();
    if (family != QLatin1String("Roboto"))
        fail(QStringLiteral("the application font is %1, not Roboto").arg(family));

    if (!waitForNamed({ QStringLiteral("LoginView"), QStringLiteral("SignIn"),
                        QStringLiteral("LoginViewHeader") })) {
        fail(QStringLiteral("the sign-in view did not show"));
    } else {
        walkLanguages(
            QStringLiteral("sign-in page"),
            [] {
                return named(QStringLiteral("Language"), named(QStringLiteral("LoginViewHeader")));
            },
            names);
    }

    if (QQuickItem* login = named(QStringLiteral("Login")))
        login->setProperty("text", QStringLiteral("demo"));
    if (QQuickItem* password = named(QStringLiteral("Password")))
        password->setProperty("text", QStringLiteral("demo-password"));
    if (QQuickItem* signIn = named(QStringLiteral("SignIn")))
        press(signIn);
    if (!waitForNamed({ QStringLiteral("MainView") })) {
        fail(QStringLiteral("the main view did not show after sign-in"));
        QCoreApplication::exit(1);
        return;
    }
    if (!waitForNamed({ QStringLiteral("OkButton") })) {
        fail(QStringLiteral("the welcome popup did not show"));
        QCoreApplication::exit(1);
        return;
    }
    press(named(QStringLiteral("OkButton")));
    if (!QTest::qWaitFor([] { return !named(QStringLiteral("OkButton")); }, 30000))
        fail(QStringLiteral("the welcome popup did not close"));
    // The signed-in user's name is the service's.
    if (QQuickItem* user = named(QStringLiteral("UserInfoButton"))) {
        QVector<Shown> shown;
        collectShown(user, shown);
        for (const Shown& s : shown)
            names.insert(s.text);
    }

    // The templates page (the first page with no projects) shows the catalogue's categories and
    // titles and the engine's API names: the service's and the engine's own.
    if (QQuickItem* templates = named(QStringLiteral("TemplateView"))) {
        for (const char* part :
             { "TemplateCategory.Title", "TemplateCard.Title", "TemplateCard.Api" }) {
            for (QQuickItem* item : TestSupport::findNamedItems(
                     templates, QLatin1String(part), TestSupport::ItemVisibility::VisibleOnly)) {
                QVector<Shown> shown;
                collectShown(item, shown);
                for (const Shown& s : shown)
                    names.insert(s.text);
            }
        }
    }

    if (QQuickItem* options = named(QStringLiteral("GlobalOptions")))
        press(options);
    if (!waitForNamed({ QStringLiteral("MainOptions"), QStringLiteral("Apply") })) {
        fail(QStringLiteral("the options popup did not open"));
    } else {
        settle();
        // The download servers' names are the service's.
        if (QQuickItem* cdn = named(QStringLiteral("CDN"))) {
            QVector<Shown> shown;
            collectShown(cdn, shown);
            for (const Shown& s : shown)
                names.insert(s.text);
            names.remove(QStringLiteral("Download Server"));
        }
        walkLanguages(
            QStringLiteral("main view with the options popup"),
            [] { return named(QStringLiteral("Language"), named(QStringLiteral("MainOptions"))); },
            names);
        if (!named(QStringLiteral("MainOptions")))
            fail(QStringLiteral("the options popup closed while the language changed"));
    }
    QCoreApplication::exit(failures == 0 ? 0 : 1);
}

// Runs while the program's application object is being made.
void startScript()
{
    if (service)
        QTimer::singleShot(0, qApp, runScript);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(startScript)

int main(int, char** argv)
{
    TestSupport::StandInProgram program;
    if (!program.setUp(mirrorName))
        return 2;
    service = &program.service();
    const int result = program.run<Launcher>(argv[0]);
    std::fprintf(stdout, "%s\n", result == 0 && failures == 0 ? "PASS" : "FAIL");
    return result == 0 && failures == 0 ? 0 : 1;
}
