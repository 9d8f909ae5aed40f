// Every state of the program's window, at its default and smallest sizes, left-to-right and
// right-to-left, through the geometry check; the pictures land in <build>/geometry.
//
// A new view gets a test function here with the sizesAndDirections() rows: open() the window,
// bring it into each of the view's states and check() each by name, then finish(); the function's
// name goes into the list of tests in CMakeLists.txt.

#include "app/project/ProjectPresenter.h"
#include "app/queue/ITaskAdapter.h"
#include "app/sample/SamplePresenter.h"
#include "app/sample/SamplesModel.h"
#include "app/sdk/PkSdkModel.h"
#include "app/settings/SettingsPresenter.h"
#include "app/template/TemplatePresenter.h"
#include "cataloguestandins.h"
#include "fixturesdk.h"
#include "notify/bannernotifyservice.h"
#include "notify/headernotifyservice.h"
#include "notify/inotifyservice.h"
#include "notify/messagenotifyservice.h"
#include "package/providers.h"
#include "package/records.h"
#include "package/registry.h"
#include "package/services.h"
#include "package/task.h"
#include "projectbed.h"
#include "qmlengine.h"
#include "samplespackstandin.h"
#include "testsupport/geometrycheck.h"
#include "testsupport/home.h"
#include "testsupport/packageservices.h"
#include "testsupport/windowdriver.h"
#include "windowstandins.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQmlExpression>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QSettings>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// One window size of the test table. The name goes into the row's tag, and addonPage() takes the
// first entry of kSizes for the default size, so that entry has to stay in front.
struct Size
{
    const char* name;
    QSize size;
};

// The window opens at 1072x800 held to its minimum width: 1122x800; the smallest it goes is
// 1122x640.
const Size kSizes[] = { { "default", QSize(1122, 800) }, { "minimum", QSize(1122, 640) } };

// The program's languages: English first, the reference of the mirror check for Arabic.
const char* const kLanguages[] = { "en", "ar", "de", "fr", "ru", "zh_cn" };

// The queue's buttons, one a task category; fillQueue() gives every category a task.
const char* const kQueueButtons[] = { "Downloading",     "Installing",         "Uninstalling",
                                      "CreatingProject", "ConfiguringProject", "RemovingProject" };

// Walks up the meta-object chain and compares class names as text, since the Qt Quick classes
// asked for here have no public header to cast with. A type written in QML has a class name of its
// own, but its C++ base, such as QQuickText, is met further up. The object must not be null.
bool inherits(const QObject* object, const char* className)
{
    for (const QMetaObject* meta = object->metaObject(); meta; meta = meta->superClass()) {
        if (qstrcmp(meta->className(), className) == 0)
            return true;
    }
    return false;
}

// The window of the program, loaded as the program loads it, over the stand-ins.
class Window
{
public:
    // Translation and direction are process-wide and are set before the engine loads the window,
    // so that the first bindings already see them. English needs no translator, as the source
    // texts are used. When loading fails, or the root object is no window, window_ stays null, and
    // callers have to test window() before they use anything else here.
    explicit Window(const QString& language)
    {
        // As switching the language does: its translations, and its direction.
        if (language != QLatin1String("en")
            && translator_.load(QStringLiteral(":/l10n/SdkQuillane_%1.qm").arg(language)))
            QCoreApplication::installTranslator(&translator_);
        // QLocale turns the language code into a direction: ar gives right-to-left, the other
        // languages of the table give left-to-right.
        QGuiApplication::setLayoutDirection(QLocale(language).textDirection());
        WindowStandIns::prepareEngine(engine_);
        engine_.load(App::mainWindowUrl());
        if (!engine_.rootObjects().isEmpty())
            window_ = qobject_cast<QQuickWindow*>(engine_.rootObjects().constFirst());
    }

    // Undoes what the constructor did to the whole process, so that the next window starts
    // left-to-right and without a leftover translator. For English no translator was installed,
    // and removing it then does nothing. The engine goes after this body has run, and takes the
    // root window with it.
    ~Window()
    {
        if (window_)
            window_->close();
        QCoreApplication::removeTranslator(&translator_);
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    }

    QQuickWindow* window() const { return window_; }

    void resize(QSize size)
    {
        // Leaves 31 pixels free above the window, the same allowance that the screen check in
        // initTestCase() and the checks of opensAtDefaultSizeHeldToMinimum() reckon with. At the
        // default size the window therefore reaches down to 831.
        window_->setPosition(0, 31);
        window_->resize(size);
    }

    // Runs `script` with the names of `scope`'s own file in reach (its ids and imports); the
    // window's by default.
    QVariant run(const QString& script, QObject* scope = nullptr)
    {
        if (!scope)
            scope = window_;
        // The context decides which ids the script may name. With the window as scope that is
        // root, for example; an id of another QML file needs an object of that file passed as
        // scope. The value is that of the last statement, so a script that ends in "popup" hands
        // the new popup back.
        QQmlExpression expression(qmlContext(scope), scope, script);
        const QVariant result = expression.evaluate();
        // A script error is recorded as a test failure with its QML message, but does not leave
        // the calling test. The caller goes on with an invalid value until one of its own checks
        // stops it.
        if (expression.hasError())
            QTest::qFail(qPrintable(expression.error().toString()), __FILE__, __LINE__);
        return result;
    }

    // The first object named `name` (of the class `className` when given) anywhere in the
    // window, popups included.
    QObject* find(const QString& name, const char* className = nullptr) const
    {
        // Two searches, as an object may hang under the window or under its content item. An
        // object found by both does no harm, because the first match is returned. Delegates of
        // views and repeaters are no QObject children and are not found here; they need a search
        // through the visual tree.
        QList<QObject*> candidates = window_->findChildren<QObject*>(name);
        candidates << window_->contentItem()->findChildren<QObject*>(name);
        for (QObject* object : qAsConst(candidates)) {
            // Names are not unique in a window, for a popup and the box or button belonging to it
            // may share one. The class name then picks the right object.
            if (!className || inherits(object, className))
                return object;
        }
        return nullptr;
    }

    // What a click does, without the pointer: works where the button is scrolled away too.
    bool click(const QString& name)
    {
        // Emits the clicked signal and nothing more. The button's checked state does not change,
        // and a disabled button answers as well, so a test that depends on either has to set or
        // check it itself. False means that there is no such button.
        QObject* button = find(name, "QQuickAbstractButton");
        return button && QMetaObject::invokeMethod(button, "clicked");
    }

    // Opens or closes the list of the box named `name`.
    bool openPopupOf(const QString& name, const char* className)
    {
        return callPopupOf(name, className, "open");
    }
    bool closePopupOf(const QString& name, const char* className)
    {
        return callPopupOf(name, className, "close");
    }

private:
    bool callPopupOf(const QString& name, const char* className, const char* method)
    {
        // The popup is read from the owner's popup property, so the list of a combo box need not
        // have a name of its own. The result is false when the owner is not found, holds no popup
        // or has no method of that name.
        QObject* owner = find(name, className);
        if (!owner)
            return false;
        QObject* popup = qvariant_cast<QObject*>(owner->property("popup"));
        return popup && QMetaObject::invokeMethod(popup, method);
    }

    // The engine is declared after the translator and so goes before it. The window pointer is
    // borrowed: the root object belongs to the engine and must not be deleted through it.
    QTranslator translator_;
    QQmlApplicationEngine engine_;
    QQuickWindow* window_ = nullptr;
};

// The program's update presenter as far as the support popup reads it: an update on offer.
class UpdateOffer : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool hasUpdate READ hasUpdate CONSTANT)
    Q_PROPERTY(bool isUpdateBlocked READ isUpdateBlocked CONSTANT)

public:
    // Both answers are constant, which makes the Install button of the support popup enabled
    // whenever it is shown.
    bool hasUpdate() const { return true; }
    bool isUpdateBlocked() const { return false; }
    Q_INVOKABLE void installQuillane() { ++installs; }

    // Counts the requests to update. The object lives as long as the test class and the count is
    // never set back, so a test compares it with the value it read before the click.
    int installs = 0;
};

// A package task at a fixed point of its download, for the pictures of a busy SDK card.
class PictureTask : public Pk::Task
{
public:
    using Pk::Task::Task;

    // Reports a download, the task type whose progress the SDK cards of sdkPage() are to show.
    Type type() const override { return Download; }
    // A download fills the first half of a card.
    void show(int percent) { setProgress(percent, 50); }
};

// The detail page on top of the view's stack; the page it replaced goes only later.
QObject* shownDetail(Window& window, const QString& view, const QString& name)
{
    // Goes through the stack's current item instead of searching the window by name. While a
    // replaced page is still waiting to be deleted, a search could return the old page, which has
    // the same name. A null result means that the stack, the page or the detail is not there.
    QObject* stack = window.find(view + QStringLiteral(".Stack"));
    QObject* page = stack ? qvariant_cast<QObject*>(stack->property("currentItem")) : nullptr;
    return page ? page->findChild<QObject*>(name) : nullptr;
}

// The detail page's gallery (of the page shown: the one left goes later) loads its pictures in the
// background: the picture waits for them.
bool galleryShown(QObject* detail)
{
    // Status 1 is Image.Ready. A picture that fails to load never gets there, so the wait runs
    // into its timeout and the result is false, which the callers turn into a failure.
    QObject* current = detail->findChild<QObject*>(QStringLiteral("CurrentImage"));
    return current
        && QTest::qWaitFor([current] { return current->property("status").toInt() == 1; });
}

// Every shown text under `item` has its size: the cards a grid makes ahead of the view come
// asynchronously, and one still being made has none yet.
bool textsLaidOut(QQuickItem* item)
{
    // A hidden item hides its whole subtree, so nothing below it has to be laid out. Without this
    // the wait would hang on texts that no one can see and that may never get a size.
    if (!item->isVisible())
        return true;
    // An empty text may rightly have no height, so only a text with content counts as unfinished.
    // Callers poll this function with QTRY_VERIFY, since a single look says nothing about the next
    // frame.
    if (inherits(item, "QQuickText") && !item->property("text").toString().isEmpty()
        && item->height() <= 0)
        return false;
    for (QQuickItem* child : item->childItems()) {
        if (!textsLaidOut(child))
            return false;
    }
    return true;
}

// The first shown text under `item` whose name ends with "Title" and that is elided.
QQuickItem* elidedTitle(QQuickItem* item)
{
    // Hidden branches are left out, as a title there is not what a person sees on a card.
    if (!item->isVisible())
        return nullptr;
    // Truncated is the Text item's own answer after layout, so the texts must have been laid out
    // before this is asked; addonPage() waits for that first.
    if (inherits(item, "QQuickText") && item->objectName().endsWith(QLatin1String("Title"))
        && item->property("truncated").toBool())
        return item;
    for (QQuickItem* child : item->childItems()) {
        if (QQuickItem* found = elidedTitle(child))
            return found;
    }
    return nullptr;
}

// The first shown item under `item` whose name ends with `suffix`.
QQuickItem* itemNamedWithSuffix(QQuickItem* item, const QString& suffix)
{
    // Searches an item before its children, and the children in their stacking list. The first
    // match is therefore first in the visual tree, which need not be the topmost one on the
    // screen.
    if (!item->isVisible())
        return nullptr;
    if (item->objectName().endsWith(suffix))
        return item;
    for (QQuickItem* child : item->childItems()) {
        if (QQuickItem* found = itemNamedWithSuffix(child, suffix))
            return found;
    }
    return nullptr;
}

// The ids are put together from the arguments. For caldrin, bin and 2.21.0 the internal id is
// sdk_caldrin_bin_linux, the id sdk_caldrin_bin_linux-2.21.0 and the edition id caldrin-bin.
// sdkPage() spells some of these out by hand when it blocks an SDK or marks one upgradable, so a
// change here has to be followed there.
Pk::Sdk pictureSdk(const QByteArray& edition, const QByteArray& type, const QByteArray& version,
                   const QString& name)
{
    Pk::Sdk sdk;
    // An unknown edition or type falls back to Brenna or Bin without a message, while the ids keep
    // the text as it was passed. A misspelt name would give a card whose edition and id disagree.
    sdk.edition = Pr::parseEdition(edition).value_or(Pr::Edition::Brenna);
    sdk.type = Pr::parseSdkType(type).value_or(Pr::SdkType::Bin);
    sdk.internalId = "sdk_" + edition + '_' + type + "_linux";
    sdk.version = version;
    sdk.id = sdk.internalId + '-' + version;
    sdk.editionId = edition + '-' + type;
    sdk.name = name;
    sdk.resource = "sdk";
    return sdk;
}

} // namespace

// The template presenter the window's Templates page talks to: real registries of its own, no
// service (the pictures need no catalogue), filled with template folders of several categories.
class TemplateShelf
{
public:
    TemplateShelf()
    {
        // The organization name is kept and put back around the making of the installation.
        // QSettings without arguments finds its store by that name, and the later tests must go on
        // using the one set in initTestCase().
        const QString organization = QCoreApplication::organizationName();
        installation_ = std::make_unique<TestSupport::Installation>(3);
        QCoreApplication::setOrganizationName(organization);
        // The registries and the service get plain pointers into the installation. It keeps
        // ownership and has to outlive them.
        Fs::FileSystem* fs = installation_->fs.get();
        Cf::ConfigFile* config = installation_->config.get();
        registry_ = std::make_unique<Pk::TemplateRegistry>(fs, config,
                                                           QStringLiteral("templates/installed"));
        service_ = std::make_unique<Pk::TemplateService>(fs, config, nullptr);
        provider_ = std::make_unique<Pk::TemplateProvider>(nullptr);
        sdkRegistry_
            = std::make_unique<Pk::SdkRegistry>(fs, config, QStringLiteral("sdk/installed"));
        sdkProvider_ = std::make_unique<Pk::SdkProvider>(nullptr);
        // The presenter is made last because it takes pointers to the five objects before it, and
        // it is initialized only once they are all in place.
        presenter_ = std::make_unique<App::TemplatePresenter>(provider_.get(), service_.get(),
                                                              registry_.get(), sdkProvider_.get(),
                                                              sdkRegistry_.get());
        presenter_->initialize();
    }

    App::TemplatePresenter* presenter() const { return presenter_.get(); }

    // Templates of three categories with card pictures, long titles and markup, several
    // versions of one, a default one; an installed SDK they support.
    bool fill()
    {
        // The templates below depend on 2.20.0 and on the brenna product, so an SDK with just
        // these values has to be installed for them to be supported. It is added to the registry
        // only after its folder was built.
        FixtureSdk::Options sdk;
        sdk.version = QStringLiteral("2.20.0");
        sdk.products = QStringList { QStringLiteral("brenna") };
        if (!FixtureSdk::build(folder(QStringLiteral("sdk")), sdk)
            || !sdkRegistry_->add(folder(QStringLiteral("sdk"))))
            return false;
        // Three topics occur here, base, vr and aviation, and templatePage() expects three
        // categories. The vr template has nine versions to fill the versions menu and the
        // information popup. One title holds markup and is too long for one line, which the same
        // test relies on.
        const struct
        {
            const char* name;
            const char* topic;
            const char* title;
            int versions;
            bool empty;
        } templates[] = {
            { "empty_cpp", "base", "Empty C++", 1, true },
            { "empty_csharp", "base", "Empty C# <b>project</b> with a title too long for its card",
              1, true },
            { "vr", "vr", "Virtual Reality", 9, false },
            { "aviation_uav", "aviation", "Unmanned Aerial Vehicle", 2, false },
            { "aviation_mro", "aviation", "Maintenance, Repair and Overhaul", 1, false },
        };
        for (const auto& entry : templates) {
            for (int i = 0; i < entry.versions; ++i) {
                FixtureSdk::TemplateOptions options;
                options.name = QString::fromLatin1(entry.name);
                options.version = QStringLiteral("2.20.0.0_%1").arg(i + 1);
                options.os = Utils::Linux;
                options.topic = QString::fromLatin1(entry.topic);
                options.title = QString::fromLatin1(entry.title);
                options.description = QStringLiteral(
                    "<p>A starting point with <b>everything wired</b>: the world, the camera "
                    "rig, input handling and a build set-up for each platform.</p><ul><li>scene "
                    "layout</li><li>controls</li></ul>");
                options.dependencies = QStringList { QStringLiteral("2.20.0") };
                options.apis = QStringList { QStringLiteral("csdnc"), QStringLiteral("cmakecpp"),
                                             QStringLiteral("gnumakecpp") };
                options.precision = QStringLiteral("both");
                options.binaryTypes
                    = QStringList { QStringLiteral("development"), QStringLiteral("release") };
                options.products = QStringList { QStringLiteral("brenna") };
                options.isEmptyTemplate = entry.empty;
                options.cardImage = QStringLiteral("card.png");
                const QString path = folder(options.name + options.version);
                // Gives up at the first folder that cannot be built or added. Those added before
                // stay registered until the next clear(), which showTemplates() calls before it
                // fills the shelf.
                if (!FixtureSdk::buildTemplate(path, options) || !registry_->add(path))
                    return false;
            }
        }
        return true;
    }

    void clear()
    {
        // The ids are copied first and removed in a second loop, because removing an entry while
        // walking the registry's own list would change the list under the loop.
        QList<QByteArray> ids;
        for (const auto& entry : registry_->entries())
            ids << entry.package.second.id;
        for (const QByteArray& id : ids)
            registry_->remove(id);
        // The same two steps for the SDK that fill() installed, so that a shelf shown empty has
        // neither templates nor an SDK.
        QList<QByteArray> sdks;
        for (const auto& entry : sdkRegistry_->entries())
            sdks << entry.package.id;
        for (const QByteArray& id : sdks)
            sdkRegistry_->remove(id);
    }

private:
    QString folder(const QString& name) const { return installation_->dir.filePath(name); }

    // The order of these members matters. They are destroyed from the last to the first, so the
    // presenter goes before the registries and providers it points to, and the installation with
    // its folders goes at the end.
    std::unique_ptr<TestSupport::Installation> installation_;
    std::unique_ptr<Pk::TemplateRegistry> registry_;
    std::unique_ptr<Pk::TemplateService> service_;
    std::unique_ptr<Pk::TemplateProvider> provider_;
    std::unique_ptr<Pk::SdkRegistry> sdkRegistry_;
    std::unique_ptr<Pk::SdkProvider> sdkProvider_;
    std::unique_ptr<App::TemplatePresenter> presenter_;
};

class tst_Geometry : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    // Qt Test pairs a slot with the one whose name adds _data. The tests with such a pair share
    // one table and run for two sizes in six languages, which makes 12 rows. A new test needs its
    // own pair to get them.
    void loading_data() { sizesAndDirections(); }
    void loading();
    void signIn_data() { sizesAndDirections(); }
    void signIn();
    void signUp_data() { sizesAndDirections(); }
    void signUp();
    void mainView_data() { sizesAndDirections(); }
    void mainView();
    void popups_data() { sizesAndDirections(); }
    void popups();
    void messagePopup_data() { sizesAndDirections(); }
    void messagePopup();
    void cannotQuit_data() { sizesAndDirections(); }
    void cannotQuit();
    void bannerAndHeader_data() { sizesAndDirections(); }
    void bannerAndHeader();
    void queueView_data() { sizesAndDirections(); }
    void queueView();
    void queuePopup_data() { sizesAndDirections(); }
    void queuePopup();
    void versionNotSupported_data() { sizesAndDirections(); }
    void versionNotSupported();
    void headerSdkList_data() { sizesAndDirections(); }
    void headerSdkList();
    void addSdkPopup_data() { sizesAndDirections(); }
    void addSdkPopup();
    void newSdkBanner_data() { sizesAndDirections(); }
    void newSdkBanner();
    void newSdkPopup_data() { sizesAndDirections(); }
    void newSdkPopup();
    void updateDialog_data() { sizesAndDirections(); }
    void updateDialog();

    void sdkPage_data() { sizesAndDirections(); }
    void sdkPage();
    void sdkPageEmpty_data() { sizesAndDirections(); }
    void sdkPageEmpty();
    void sdkDialogs_data() { sizesAndDirections(); }
    void sdkDialogs();
    void revokedSdkNotice_data() { sizesAndDirections(); }
    void revokedSdkNotice();

    void addonPage_data() { sizesAndDirections(); }
    void addonPage();
    void assetPage_data() { sizesAndDirections(); }
    void assetPage();
    void assetPageEmpty_data() { sizesAndDirections(); }
    void assetPageEmpty();
    void addOnsStorePage_data() { sizesAndDirections(); }
    void addOnsStorePage();
    void toolsPage_data() { sizesAndDirections(); }
    void toolsPage();
    void demoPage_data() { sizesAndDirections(); }
    void demoPage();
    void demoPageEmpty_data() { sizesAndDirections(); }
    void demoPageEmpty();
    void knowledgePage_data() { sizesAndDirections(); }
    void knowledgePage();
    void projectPage_data() { sizesAndDirections(); }
    void projectPage();
    void projectDialogs_data() { sizesAndDirections(); }
    void projectDialogs();
    void sampleHub_data() { sizesAndDirections(); }
    void sampleHub();
    void sampleCategory_data() { sizesAndDirections(); }
    void sampleCategory();
    void projectForms_data() { sizesAndDirections(); }
    void projectForms();
    void templatePage_data() { sizesAndDirections(); }
    void templatePage();
    void templatePageEmpty_data() { sizesAndDirections(); }
    void templatePageEmpty();
    void templateDialogs_data() { sizesAndDirections(); }
    void templateDialogs();
    void samplesPackGrid_data() { sizesAndDirections(); }
    void samplesPackGrid();
    void samplesPackPage_data() { sizesAndDirections(); }
    void samplesPackPage();
    void samplesPackDialogs_data() { sizesAndDirections(); }
    void samplesPackDialogs();

    // Has no _data slot and runs once: it is about the size the window chooses for itself, and a
    // size from the table would hide that.
    void opensAtDefaultSizeHeldToMinimum();
    // Run with QT_SCALE_FACTOR=2 on a 1920x1200 screen (a 960x600 one to the program).
    void signInScaled();

private:
    void sizesAndDirections();
    // A new window at the row's size and direction.
    std::unique_ptr<Window> open();
    // Checks the state the window is in; the faults are gathered and reported together at the end
    // of the test function, so that one broken state hides no other.
    void check(Window& window, const QString& state);
    // The Tab order of the page or dialog shown: `names` in reading order, both directions.
    void tabOrder(Window& window, const QString& state, const QStringList& names);
    // Closes the window (what it warns while going away counts too) and reports the faults.
    void finish(std::unique_ptr<Window>& window);
    void enterReady(Window& window, bool online = true);
    // An entry in every list of the task queue, the first download failing for lack of space.
    void fillQueue();
    // The SDK page in the content area over `model`.
    QObject* showSdkPage(Window& window, App::Private::PkSdkModel* model);
    // The demo page as its own menu entry shows it.
    QObject* showDemos(Window& window);
    // The page of a menu entry ("Addons", "Assets", "AddOnsStore", "Tools") as the menu shows
    // it, for the default SDK's asset place `assetView`.
    QObject* showEntry(Window& window, const QString& entry, int assetView);
    // The Templates page as its menu entry shows it, filled unless `empty`; the card of
    // `cardName` once it is laid out.
    QObject* showTemplates(Window& window, bool empty, const QString& cardName = {});
    // Samples packs of the default SDK: long titles, markup, one neither installed nor on offer;
    // the pack "terrain" installed with categories of samples.
    void fillSamplesPacks();
    // The Samples page as its menu entry shows it, demos apart from samples.
    QObject* showSamplesPacks(Window& window);
    // A card picture of its own colour, written once into the home folder.
    QUrl picture(const QString& name, QColor color, QSize size = QSize(336, 252));
    // Add-ons or assets of the default SDK's version: long titles and markup, installed,
    // blocked and on offer.
    void fillCatalogue(CatalogueStandIn* catalogue, const QString& kind, int count);

    // Declared first and so destroyed last, after the services that may still have files in it.
    QTemporaryDir home_;
    std::unique_ptr<WindowStandIns> standIns_;
    std::unique_ptr<TestSupport::GeometryCheck> check_;
    std::unique_ptr<Utils::MessageNotifyService> messages_;
    std::unique_ptr<ProjectBed> projects_;
    std::unique_ptr<Utils::BannerNotifyService> banners_;
    std::unique_ptr<Utils::HeaderNotifyService> headers_;
    UpdateOffer updateOffer_;
    std::unique_ptr<TemplateShelf> templates_;
    // Filled by check(), tabOrder(), finish() and addonPage(), emptied by open() and finish(). A
    // fault put here does not stop the test, unlike a failed QVERIFY.
    QStringList faults_;
    // The row's language.
    QString language_;
    // The fixture SDK with samples of every kind, made once.
    QString sampleSdkId_;
};

void tst_Geometry::initTestCase()
{
    // The translations are a resource of the program's library.
    Q_INIT_RESOURCE(l10n);
    // Comes before anything that reads or writes settings or files, so that the test keeps out of
    // the home folder of the person who runs it.
    QVERIFY(TestSupport::isolateHome(home_));
    // QSettings without arguments takes its store from these two names. They are set before the
    // services are made, and TemplateShelf keeps the organization name when its own set-up is
    // done.
    QCoreApplication::setOrganizationName(QStringLiteral("corvane-geometry-test"));
    QCoreApplication::setApplicationName(QStringLiteral("quillane"));
    standIns_ = std::make_unique<WindowStandIns>();
    standIns_->registerTypes();
    UpdateOffer* updateOffer = &updateOffer_;
    // The singleton's name and module are those the QML files import, so the window talks to this
    // object in place of the program's own. The lambda holds a plain pointer, and the object has
    // to live longer than every engine that asks for it.
    qmlRegisterSingletonType<UpdateOffer>(
        "com.corvane.quillane", 1, 0, "Quillane", [updateOffer](QQmlEngine* e, QJSEngine*) {
            // By default an engine takes ownership of a singleton that a callback returns and
            // deletes it in its destructor. With one engine a row, the object would be gone after
            // the first window and the second would get a dangling pointer. The template and
            // project presenters below need the same.
            e->setObjectOwnership(updateOffer, QQmlEngine::CppOwnership);
            return updateOffer;
        });
    standIns_->registerSamplesPack();
    templates_ = std::make_unique<TemplateShelf>();
    // The pointer is taken out of the shelf before registering, so that the callback does not
    // depend on the test object's own members.
    App::TemplatePresenter* templates = templates_->presenter();
    qmlRegisterSingletonType<App::TemplatePresenter>(
        "com.corvane.quillane", 1, 0, "Template", [templates](QQmlEngine* e, QJSEngine*) {
            e->setObjectOwnership(templates, QQmlEngine::CppOwnership);
            return templates;
        });
    messages_ = std::make_unique<Utils::MessageNotifyService>();
    // The real project presenter over fixture SDK and project folders of its own.
    projects_ = std::make_unique<ProjectBed>(standIns_->projectModel(), messages_.get());
    App::ProjectPresenter* projects = projects_->presenter();
    qmlRegisterSingletonType<App::ProjectPresenter>(
        "com.corvane.quillane", 1, 0, "Project", [projects](QQmlEngine* e, QJSEngine*) {
            e->setObjectOwnership(projects, QQmlEngine::CppOwnership);
            return projects;
        });
    banners_ = std::make_unique<Utils::BannerNotifyService>();
    headers_ = std::make_unique<Utils::HeaderNotifyService>();
    check_ = std::make_unique<TestSupport::GeometryCheck>(QStringLiteral(QUILLANE_GEOMETRY_DIR));
    // The language box: its names are what a person chooses by.
    check_->setWholeTexts({ QStringLiteral("Language") });
    // The default size needs 1122 by 831 pixels: 800 for the window and 31 above it. On a smaller
    // screen a window manager could shrink or move the window, and the later faults would say
    // nothing about the layout.
    const QSize screen = QGuiApplication::primaryScreen()->availableSize();
    // A scaled screen is smaller on purpose; its test says what it needs.
    if (qEnvironmentVariableIsEmpty("QT_SCALE_FACTOR"))
        QVERIFY2(screen.width() >= 1122 && screen.height() >= 800 + 31,
                 "the screen is too small for the window's default size");
}

void tst_Geometry::cleanupTestCase()
{
    check_.reset();
    templates_.reset();
    headers_.reset();
    banners_.reset();
    projects_.reset();
    messages_.reset();
    standIns_.reset();
}

void tst_Geometry::sizesAndDirections()
{
    // These two columns are what open() fetches, so a test that calls open() must have them. The
    // language comes as its code, which also ends up in the row's tag.
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("language");
    // One process walks the languages of a view: a window each, the engine's start shared.
    for (const Size& size : kSizes) {
        // The tags read "default en" up to "minimum zh_cn". Within a size English comes before
        // Arabic, because open() has the English places kept for the comparison with the mirrored
        // ones. Changing the order of kLanguages would take that reference away.
        for (const char* language : kLanguages)
            QTest::addRow("%s %s", size.name, language)
                << size.size << QString::fromLatin1(language);
    }
}

std::unique_ptr<Window> tst_Geometry::open()
{
    // Reads the current row, which works from a helper too, as long as the running test has these
    // columns. A test without a table has to set up its window by hand, as signInScaled() does.
    QFETCH(QSize, size);
    QFETCH(QString, language);
    // Drops what an earlier test may have left behind when a failed QVERIFY made it return before
    // finish().
    faults_.clear();
    language_ = language;
    check_->setPictureSuffix(language);
    // English keeps the places that Arabic's mirrored ones are compared with.
    check_->setMirrorReference(language == QLatin1String("en"));
    // The window keeps its geometry; every row starts from none.
    QSettings().remove(QStringLiteral("ui/window"));
    // The language boxes show the row's language, as they do once a person has chosen it.
    standIns_->settings()->setLanguage(language);
    // Made after the language is set, so that the window reads the right language while it loads
    // and does not have to switch afterwards.
    auto window = std::make_unique<Window>(language);
    if (!window->window())
        return nullptr;
    // The singletons behind these names outlive the window and still hold the state of the row
    // before. The welcome popup is turned off because it would lie over every view that is shown
    // in the ready state; popups() turns it on for itself.
    window->run(QStringLiteral("Quil.App.reset(); Quil.Session.reset(); Quil.Sdk.reset();"
                               " Quil.Settings.showWelcomeScreen = false"));
    window->resize(size);
    // A picture of a window that is not yet exposed could be empty. A null result, here or above,
    // makes the QVERIFY after open() end the row.
    if (!QTest::qWaitForWindowExposed(window->window()))
        return nullptr;
    return window;
}

void tst_Geometry::check(Window& window, const QString& state)
{
    // Only collects. A fault is given its state and language in front, as in "signin (ar): ...",
    // since the list is printed when the window is already gone.
    for (const QString& fault : check_->checkWindow(window.window(), state))
        faults_ << QStringLiteral("%1 (%2): %3").arg(state, language_, fault);
}

void tst_Geometry::tabOrder(Window& window, const QString& state, const QStringList& names)
{
    // The order goes by the layout, not by the words: English and Arabic give both directions.
    if (language_ != QLatin1String("en") && language_ != QLatin1String("ar"))
        return;
    // The names are those of the controls Tab should stop at, in reading order. One name may stand
    // several times when a page repeats a control, as the cards in sdkPage() do.
    for (const QString& fault : TestSupport::GeometryCheck::checkTabOrder(window.window(), names))
        faults_ << QStringLiteral("%1 (%2): %3").arg(state, language_, fault);
}

void tst_Geometry::finish(std::unique_ptr<Window>& window)
{
    // The window goes first, then the objects that were only marked for deletion are deleted at
    // once by sending their posted events. What QML warns about while bindings and items go away
    // is thereby on record before takeWarnings() asks for it.
    window.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (const QString& warning : check_->takeWarnings())
        faults_ << QStringLiteral("closing the window: %1").arg(warning);
    // Works on a copy and empties the member first, because QVERIFY2 returns from this function
    // when it fails and nothing after it would run.
    const QStringList faults = faults_;
    faults_.clear();
    // One line each: a failure message would cut a long list short.
    for (const QString& fault : faults)
        qInfo().noquote() << fault;
    // A failure here returns from finish() alone and not from the test that called it, so finish()
    // belongs at the very end of a test. When a QVERIFY ends a test earlier, the faults gathered
    // until then are not printed.
    QVERIFY2(faults.isEmpty(),
             qPrintable(QStringLiteral("%1 faults, listed above").arg(faults.size())));
}

void tst_Geometry::enterReady(Window& window, bool online)
{
    // Sets the session and user, then the SDKs, and the ready state last, so that the main view
    // comes up with its data already there. The second argument of useSdks() is the index of the
    // default SDK: 0 makes it 2.19.1, the version that the catalogue and the samples packs are
    // filled for.
    window.run(
        QStringLiteral("Quil.Session.state = %1;"
                       " Quil.Session.user = { firstName: 'Ada', lastName: 'Lovelace',"
                       "   email: 'ada.lovelace@example.com', avatarUrl: '' };"
                       " Quil.Sdk.useSdks(["
                       "   { id: 'sdk_brenna-2.19.1', name: 'Corvane 2 Brenna', version: '2.19.1',"
                       "     editionId: 'brenna-bin', internalVersion: 21901 },"
                       "   { id: 'sdk_brenna-2.18.0', name: 'Corvane 2 Brenna', version: '2.18.0',"
                       "     editionId: 'brenna-bin' }], 0);"
                       " Quil.App.state = Quil.Application.ReadyState")
            .arg(online ? QStringLiteral("Quil.SessionPresenter.AuthorizedOnline")
                        : QStringLiteral("Quil.SessionPresenter.AuthorizedOffline")));
}

// The smallest form of a test, to copy for a view with a single state: open, set the state, check,
// finish.
void tst_Geometry::loading()
{
    auto window = open();
    QVERIFY(window);
    window->run(QStringLiteral("Quil.App.state = Quil.Application.InitializingState"));
    check(*window, QStringLiteral("loading"));
    finish(window);
}

void tst_Geometry::signIn()
{
    auto window = open();
    QVERIFY(window);
    window->run(QStringLiteral("Quil.App.state = Quil.Application.AuthRequiredState"));
    // Checked before any list is opened, because an open popup would lie over the form and take
    // the keyboard focus that tabOrder() follows.
    check(*window, QStringLiteral("signin"));
    tabOrder(*window, QStringLiteral("signin"),
             { QStringLiteral("Login"), QStringLiteral("Password"), QStringLiteral("Remember"),
               QStringLiteral("RestorePassword"), QStringLiteral("SignIn") });
    QVERIFY(window->openPopupOf(QStringLiteral("Language"), "QQuickComboBox"));
    check(*window, QStringLiteral("signin-languages"));
    QVERIFY(window->closePopupOf(QStringLiteral("Language"), "QQuickComboBox"));
    // Each language's name in the box, as a person who picked it sees it.
    QObject* languages = window->find(QStringLiteral("Language"), "QQuickComboBox");
    QVERIFY(languages);
    const int count = languages->property("count").toInt();
    // Without rows the loop below would check nothing and the test would still pass.
    QVERIFY(count > 0);
    for (int row = 0; row < count; ++row) {
        // As picking it from the list does.
        QVERIFY(languages->setProperty("currentIndex", row));
        // valueAt() gives the language code of the row, which names the state, so the pictures of
        // the rows do not overwrite one another. The shown text would be a poor name, being
        // written in its own script.
        QVariant code;
        QVERIFY(QMetaObject::invokeMethod(languages, "valueAt", Q_RETURN_ARG(QVariant, code),
                                          Q_ARG(int, row)));
        check(*window, QStringLiteral("signin-language-%1").arg(code.toString()));
    }
    // Back to the first row, so that the picture of the region list does not depend on which
    // language the loop ended with.
    QVERIFY(languages->setProperty("currentIndex", 0));
    QVERIFY(window->openPopupOf(QStringLiteral("Server"), "QQuickComboBox"));
    check(*window, QStringLiteral("signin-regions"));
    finish(window);
}

void tst_Geometry::signUp()
{
    auto window = open();
    QVERIFY(window);
    window->run(QStringLiteral("Quil.App.state = Quil.Application.SignUpState"));
    check(*window, QStringLiteral("signup-step1"));
    tabOrder(*window, QStringLiteral("signup-step1"),
             { QStringLiteral("Back"), QStringLiteral("FirstName"), QStringLiteral("LastName"),
               QStringLiteral("Email"), QStringLiteral("Password"), QStringLiteral("Country"),
               QStringLiteral("Newsletter"), QStringLiteral("Eula"), QStringLiteral("Submit"),
               QStringLiteral("SignIn") });

    // This object is needed for its context as much as for itself: the ids step1 and step2 used
    // below belong to its file and are unknown in the window's.
    QObject* step1 = window->find(QStringLiteral("SignUpStep1"));
    QVERIFY(step1);
    // Emits the signal that a finished first step sends, with an address and a code, so the view
    // moves on without a form being filled in or a request being made.
    window->run(QStringLiteral("step1.firstStepFinished('ada.lovelace@example.com', 'code-1')"),
                step1);
    check(*window, QStringLiteral("signup-step2"));

    // Still runs in the scope of the first step: both steps are ids of the same file, and step2
    // can be named from there.
    window->run(QStringLiteral("step2.secondStepFinished()"), step1);
    check(*window, QStringLiteral("signup-success"));
    finish(window);
}

void tst_Geometry::mainView()
{
    auto window = open();
    QVERIFY(window);
    enterReady(*window);
    // A failed request while online shows the connection-lost icon.
    window->run(QStringLiteral("Quil.Rest.requestFinished(false)"));
    // The icon exists while it is hidden as well, so finding it proves nothing. The test waits for
    // its visible property before the picture is taken.
    QObject* lost = window->find(QStringLiteral("ConnectionLostIcon"));
    QVERIFY(lost);
    QTRY_VERIFY(lost->property("visible").toBool());
    check(*window, QStringLiteral("main"));
    tabOrder(*window, QStringLiteral("main"),
             { QStringLiteral("Template"), QStringLiteral("Projects"), QStringLiteral("Sdks"),
               QStringLiteral("Addons"), QStringLiteral("Samples"), QStringLiteral("Knowledge"),
               QStringLiteral("GlobalOptions"), QStringLiteral("Discord"),
               QStringLiteral("YouTube"), QStringLiteral("Forum"), QStringLiteral("Documentation"),
               QStringLiteral("LinkedIn"), QStringLiteral("X") });

    // Opens the list of installed SDKs from the header. It is closed again before the user menu
    // opens, so that each picture holds a single popup.
    QVERIFY(window->click(QStringLiteral("HeaderItem.DefaultSdkButton")));
    check(*window, QStringLiteral("main-sdklist"));
    QObject* sdkPopup = window->find(QStringLiteral("SdkPopup"));
    QVERIFY(sdkPopup);
    QVERIFY(QMetaObject::invokeMethod(sdkPopup, "close"));

    QVERIFY(window->click(QStringLiteral("UserInfoButton")));
    check(*window, QStringLiteral("main-usermenu"));
    QObject* menu = window->find(QStringLiteral("UserMenu"));
    QVERIFY(menu);
    QVERIFY(QMetaObject::invokeMethod(menu, "close"));

    // Comes last, because going offline changes the header that the earlier pictures show in its
    // online form.
    window->run(QStringLiteral("Quil.Session.state = Quil.SessionPresenter.AuthorizedOffline"));
    check(*window, QStringLiteral("main-offline"));
    finish(window);
}

void tst_Geometry::popups()
{
    auto window = open();
    QVERIFY(window);
    // Must come between open(), which turns the welcome screen off, and enterReady(), since the
    // popup appears as the main view is entered.
    window->run(QStringLiteral("Quil.Settings.showWelcomeScreen = true"));
    enterReady(*window);
    QVERIFY(window->find(QStringLiteral("WelcomePopup")));
    check(*window, QStringLiteral("welcome"));
    QVERIFY(window->click(QStringLiteral("OkButton")));
    // Waits until the popup is gone and not just closed, for find() also returns a hidden object.
    // The options that open next would otherwise be pictured with the welcome popup still fading
    // behind them.
    QTRY_VERIFY(!window->find(QStringLiteral("WelcomePopup")));

    QVERIFY(window->click(QStringLiteral("GlobalOptions")));
    // The class is given because the name alone could also match an object that is no popup.
    QVERIFY(window->find(QStringLiteral("Options"), "QQuickPopup"));
    check(*window, QStringLiteral("options"));
    tabOrder(*window, QStringLiteral("options"),
             { QStringLiteral("Close"), QStringLiteral("StoragePath"),
               QStringLiteral("BrowseButton"), QStringLiteral("WelcomeScreen"),
               QStringLiteral("Language"), QStringLiteral("VideoApp"), QStringLiteral("Resolution"),
               QStringLiteral("Fullscreen"), QStringLiteral("VideoDebug"),
               QStringLiteral("Offscreen"), QStringLiteral("MonitorMode"),
               QStringLiteral("StereoMode") });
    // The form scrolls under the buttons' row: the last box and CANCEL share no row.
    tabOrder(*window, QStringLiteral("options"),
             { QStringLiteral("Cancel"), QStringLiteral("Apply"), QStringLiteral("Close") });
    QVERIFY(window->openPopupOf(QStringLiteral("CDN"), "QQuickComboBox"));
    check(*window, QStringLiteral("options-cdn"));
    // Closed before the next box opens, so that the picture of the resolution list holds that list
    // alone.
    QVERIFY(window->closePopupOf(QStringLiteral("CDN"), "QQuickComboBox"));
    QVERIFY(window->openPopupOf(QStringLiteral("Resolution"), "QQuickComboBox"));
    check(*window, QStringLiteral("options-resolution"));
    finish(window);
}

void tst_Geometry::messagePopup()
{
    auto window = open();
    QVERIFY(window);
    enterReady(*window);
    // Goes through the real message service while the window is up. The popup is looked for at
    // once, without a wait, so it has to be made within this call.
    messages_->showError(QStringLiteral("Installation failed"),
                         QStringLiteral("The SDK could not be installed: the disk is full. Free "
                                        "some space and try again."));
    QVERIFY(window->find(QStringLiteral("MessagePopup")));
    check(*window, QStringLiteral("message"));
    finish(window);
}

void tst_Geometry::cannotQuit()
{
    auto window = open();
    QVERIFY(window);
    enterReady(*window);
    // Calling a signal from a script emits it. The window then behaves as if closing had been
    // refused, without a real attempt to close it, which would end the row.
    window->run(QStringLiteral("Quil.App.closeBlocked()"));
    QVERIFY(window->find(QStringLiteral("MessagePopup")));
    check(*window, QStringLiteral("cannotquit"));
    finish(window);
}

void tst_Geometry::bannerAndHeader()
{
    auto window = open();
    QVERIFY(window);
    enterReady(*window);
    // The callbacks given to the banner and the header do nothing. They are there because the
    // services want something to call on a click, and no click happens in this test.
    banners_->show(Utils::WarningLevel,
                   QStringLiteral("A new version of SDK Quillane is available. Restart to update."),
                   [] {});
    // Two entries of different kinds stand side by side in the header: one with the default look,
    // and one with an icon of its own at the error level.
    headers_->show(QStringLiteral("SDK 2.19.1"), QStringLiteral("Update available"), nullptr,
                   [] {});
    headers_->show(
        QStringLiteral("Disk"), QStringLiteral("Low space"), nullptr, [] {},
        QStringLiteral("qrc:/icons/small-warning-icon.svg"), Utils::HeaderNotifyService::Error);
    // The banner grows into place.
    QObject* banner = window->find(QStringLiteral("Banner"));
    QVERIFY(banner);
    QTRY_VERIFY(banner->property("height").toReal() >= 47);
    check(*window, QStringLiteral("banner-header"));
    // The service lives on after the window, so a banner left standing would come up again in the
    // window of the next row.
    banners_->dismiss();
    finish(window);
}

void tst_Geometry::fillQueue()
{
    QueueTest* queue = standIns_->queueTest();
    // Starts from an empty queue, so a row never adds to the tasks of the one before.
    queue->reset();
    // What a task may be asked to do is a set of flags. A running download can be paused and
    // stopped, a halted one resumed and stopped. A task that is given 0 offers neither.
    const int pauseStop = App::ITaskAdapter::Pause | App::ITaskAdapter::Stop;
    const int resumeStop = App::ITaskAdapter::Resume | App::ITaskAdapter::Stop;
    const double gigabyte = 1024.0 * 1024 * 1024;
    // 0.7 of 3.4 GB is done, about a fifth, and the task stands still for lack of space, with 5.1
    // GB as the amount that goes with the error. It is first, so the error shows in the first row
    // of the downloads.
    queue->add(App::ITaskAdapter::Download, QStringLiteral("Corvane SDK 2.19.1 Ostra (Windows)"),
               0.7 * gigabyte, 3.4 * gigabyte, resumeStop, App::ITaskAdapter::NoDiskSpace,
               5.1 * gigabyte);
    queue->add(App::ITaskAdapter::Download, QStringLiteral("Vehicle physics add-on"), 12e6, 48e6,
               pauseStop, App::ITaskAdapter::None, 0);
    // Zero of zero is a download about whose size nothing is known yet, which the row has to show
    // without a share of a total.
    queue->add(App::ITaskAdapter::Download, QStringLiteral("Documentation"), 0, 0, resumeStop,
               App::ITaskAdapter::None, 0);
    // The cast gives access to setErrorText(), which the type returned by add() does not offer
    // here. This entry has no error code but a text of two sentences, to see how the row deals
    // with a long message.
    auto* interrupted = static_cast<QueueTestEntry*>(
        queue->add(App::ITaskAdapter::Download, QStringLiteral("Profiler tool"), 20e6, 50e6,
                   resumeStop, App::ITaskAdapter::None, 0));
    interrupted->setErrorText(
        QStringLiteral("The connection to the service was lost or timed out. The download goes "
                       "on when the service can be reached again."));
    // From here on progress counts small steps, such as 3 of 8, and not bytes.
    queue->add(App::ITaskAdapter::Install, QStringLiteral("Corvane SDK 2.18.0 Velmor (Linux)"), 3,
               8, pauseStop, App::ITaskAdapter::None, 0);
    queue->add(App::ITaskAdapter::Uninstall, QStringLiteral("Terrain samples pack"), 1, 2, 0,
               App::ITaskAdapter::None, 0);
    // The name is too long for a row on purpose. With this and the remaining entries the queue
    // holds four downloads and one task of each other category, nine in all.
    queue->add(App::ITaskAdapter::CreateProject,
               QStringLiteral("A project with a rather long name "
                              "for the queue's narrow rows"),
               40, 100, App::ITaskAdapter::Stop, App::ITaskAdapter::None, 0);
    queue->add(App::ITaskAdapter::ConfigureProject, QStringLiteral("racing_demo"), 2, 3, 0,
               App::ITaskAdapter::None, 0);
    queue->add(App::ITaskAdapter::RemoveProject, QStringLiteral("old_prototype"), 1, 4, 0,
               App::ITaskAdapter::None, 0);
}

void tst_Geometry::queueView()
{
    auto window = open();
    QVERIFY(window);
    enterReady(*window);
    fillQueue();
    // Makes sure that all six category buttons are there before the picture is checked. A button
    // that stays hidden would raise no fault, as there would be nothing of it to measure.
    for (const char* name : kQueueButtons) {
        QObject* button = window->find(QLatin1String(name), "QQuickAbstractButton");
        QVERIFY2(button && button->property("visible").toBool(), name);
    }
    check(*window, QStringLiteral("queue"));
    // The queue is shared by all windows, so it is emptied here and the next view is shown without
    // tasks.
    standIns_->queueTest()->reset();
    finish(window);
}

void tst_Geometry::queuePopup()
{
    auto window = open();
    QVERIFY(window);
    enterReady(*window);
    fillQueue();
    for (const char* name : kQueueButtons) {
        // As a person clicks: once the buttons stand in their places.
        QVERIFY(TestSupport::GeometryCheck::settle(window->window()));
        // One popup is opened for each category, with its own rows. The button's name is given as
        // the message, so that a failure tells which category it was.
        QVERIFY2(window->click(QLatin1String(name)), name);
        QObject* popup = window->find(QStringLiteral("QueuePopup"), "QQuickPopup");
        QVERIFY2(popup, name);
        // The list's rows are made as the popup opens; their texts get a size a frame later.
        auto* content = qvariant_cast<QQuickItem*>(popup->property("contentItem"));
        // The content item is taken from the popup, since textsLaidOut() walks visual items and a
        // popup itself is none.
        QVERIFY2(content, name);
        QTRY_VERIFY2(textsLaidOut(content), name);
        check(*window, QStringLiteral("queue-popup-%1").arg(QString::fromLatin1(name).toLower()));
        QVERIFY(QMetaObject::invokeMethod(popup, "close"));
        // All categories use the same popup name. Without waiting for the old one to go, the next
        // round could find it again and picture the wrong list.
        QTRY_VERIFY(!window->find(QStringLiteral("QueuePopup"), "QQuickPopup"));
    }
    standIns_->queueTest()->reset();
    finish(window);
}

void tst_Geometry::versionNotSupported()
{
    auto window = open();
    QVERIFY(window);
    enterReady(*window);
    // As the SDK support gate opens it.
    window->run(QStringLiteral("Qt.createComponent('qrc:/qml/notify/VersionNotSupportedPopup.qml')"
                               ".createObject(root.contentItem).open()"));
    // The script above returns nothing, so the popup is looked up by its name. It is not closed at
    // the end either: its parent is the window's content, and it goes with the window.
    QObject* popup = window->find(QStringLiteral("VersionNotSupportedPopup"), "QQuickPopup");
    QVERIFY(popup);
    QTRY_VERIFY(popup->property("opened").toBool());
    // An enabled button is checked here because click() would not notice a disabled one. It is
    // enabled since UpdateOffer has an update and does not block it.
    QObject* install = window->find(QStringLiteral("Install"), "QQuickAbstractButton");
    QVERIFY(install && install->property("enabled").toBool());
    check(*window, QStringLiteral("version-not-supported"));
    finish(window);
}

// The header's list of installed SDKs: longer than the popup may grow, one name too long for its
// row, the default SDK in the middle.
void tst_Geometry::headerSdkList()
{
    auto window = open();
    QVERIFY(window);
    enterReady(*window);
    // Makes 24 SDKs from 2.0.0 to 2.23.0 and one with a long name after them. The index 12 makes
    // 2.12.0 the default one, so its mark stands in the middle of the list.
    window->run(QStringLiteral(
        "const rows = [];"
        " for (let i = 0; i < 24; ++i)"
        "   rows.push({ id: 'sdk_brenna-2.' + i + '.0', name: 'Corvane 2 Brenna',"
        "               version: '2.' + i + '.0', editionId: 'brenna-bin' });"
        " rows.push({ id: 'sdk_caldrin-2.21.0', editionId: 'caldrin-bin', version: '2.21.0',"
        "             name: 'Corvane 2 Caldrin with a name far too long for the narrow list' });"
        " Quil.Sdk.useSdks(rows, 12)"));
    QVERIFY(window->click(QStringLiteral("HeaderItem.DefaultSdkButton")));
    QObject* popup = window->find(QStringLiteral("SdkPopup"), "QQuickPopup");
    QVERIFY(popup);
    QTRY_VERIFY(popup->property("opened").toBool());
    QObject* list = window->find(QStringLiteral("SdkList"));
    QVERIFY(list);
    // The 24 of the loop and the long one. Fewer would mean that the list is not the one given
    // above, and it might then be short enough to need no scrolling.
    QCOMPARE(list->property("count").toInt(), 25);
    // Held to three quarters of the window's height.
    QVERIFY(popup->property("height").toReal() <= window->window()->height() * 3 / 4);
    check(*window, QStringLiteral("header-sdklist"));
    // Scrolled to the end: the long name, elided.
    QVERIFY(QMetaObject::invokeMethod(list, "positionViewAtEnd"));
    check(*window, QStringLiteral("header-sdklist-end"));
    finish(window);
}

void tst_Geometry::addSdkPopup()
{
    auto window = open();
    QVERIFY(window);
    enterReady(*window);
    // As the SDK page opens it, once without a samples pack on offer and once with one.
    for (const bool withPack : { false, true }) {
        const QString state = withPack ? QStringLiteral("add-sdk-pack") : QStringLiteral("add-sdk");
        // The second round must start without the packs of the first, and the first without those
        // of an earlier test.
        standIns_->samplesPack()->reset();
        if (withPack)
            standIns_->samplesPack()->addAvailable(
                QStringLiteral("samples_pack_vehicles2.20.0"), QStringLiteral("2.20.0"),
                QStringLiteral("vehicles"), QStringLiteral("Vehicle physics and terrain samples"),
                512.0 * 1024 * 1024, 1400.0 * 1024 * 1024);
        // The script ends in the popup itself, which makes it the result. Its closed signal is
        // tied to destroy(), so a closed popup soon disappears and the wait at the end of the
        // round can succeed.
        QObject* popup = qvariant_cast<QObject*>(window->run(
            QStringLiteral("const popup = Qt.createComponent('qrc:/qml/sdk/AddSdkPopup.qml')"
                           "    .createObject(root.contentItem);"
                           " popup.closed.connect(popup.destroy); popup.open(); popup")));
        QVERIFY(popup);
        QTRY_VERIFY(popup->property("opened").toBool());
        // A repeater's rows are no QObject children of the popup: asked of the popup's file.
        QObject* pack = qvariant_cast<QObject*>(
            window->run(QStringLiteral("packs.count > 0 ? packs.itemAt(0) : null"), popup));
        // The pack row has to be there exactly when a pack is on offer. This catches a popup that
        // shows an empty row as well as one that shows none.
        QCOMPARE(pack != nullptr, withPack);
        check(*window, state);

        QObject* toggle = window->find(QStringLiteral("AddSdkPopup.SettingsToggle"));
        QVERIFY(toggle);
        // Setting checked opens the settings part. click() would not do, since it emits the signal
        // and leaves the state of the toggle as it is.
        QVERIFY(toggle->setProperty("checked", true));
        check(*window, state + QStringLiteral("-settings"));
        // The expected order is put together piece by piece, because the pack brings three more
        // stops: its check box between the version and the toggle, and its folder field and button
        // after those of the SDK.
        QStringList settingsTabs { QStringLiteral("Close"),
                                   QStringLiteral("AddSdkPopup.EditionComboBox"),
                                   QStringLiteral("AddSdkPopup.VersionComboBox") };
        if (withPack)
            settingsTabs << QStringLiteral("AddSdkPopup.SamplesPackCheckBox");
        settingsTabs << QStringLiteral("AddSdkPopup.SettingsToggle")
                     << QStringLiteral("AddSdkPopup.SdkFolderField")
                     << QStringLiteral("AddSdkPopup.SdkFolderButton");
        if (withPack)
            settingsTabs << QStringLiteral("AddSdkPopup.SamplesFolderField")
                         << QStringLiteral("AddSdkPopup.SamplesFolderButton");
        settingsTabs << QStringLiteral("AddSdkPopup.InstallButton");
        tabOrder(*window, state + QStringLiteral("-settings"), settingsTabs);

        if (withPack) {
            // Both folders empty with the pack ticked: both fields marked.
            QVERIFY(pack->setProperty("checked", true));
            for (const char* field :
                 { "AddSdkPopup.SdkFolderField", "AddSdkPopup.SamplesFolderField" }) {
                // The text input itself is asked for, as the text has to be emptied where a person
                // would type it.
                QObject* text = window->find(QLatin1String(field), "QQuickTextInput");
                QVERIFY2(text && text->setProperty("text", QString()), field);
            }
            // With empty folders the click must not install or close anything. The popup stays and
            // marks the fields, and that is the state pictured next.
            QVERIFY(window->click(QStringLiteral("AddSdkPopup.InstallButton")));
            check(*window, state + QStringLiteral("-marked"));
        } else {
            // The list of editions is the same with and without a pack, so it is opened in one of
            // the two rounds only.
            QVERIFY(window->openPopupOf(QStringLiteral("AddSdkPopup.EditionComboBox"),
                                        "QQuickComboBox"));
            check(*window, state + QStringLiteral("-editions"));
            QVERIFY(window->closePopupOf(QStringLiteral("AddSdkPopup.EditionComboBox"),
                                         "QQuickComboBox"));
        }
        QVERIFY(QMetaObject::invokeMethod(popup, "close"));
        // The next round, and the loop further down, create a popup with the same name. The old
        // one has to be gone, or find() could return a control from it.
        QTRY_VERIFY(!window->find(QStringLiteral("AddSdkPopup"), "QQuickPopup"));
    }
    standIns_->samplesPack()->reset();

    // An SDK newer than the program supports while an update is on offer: the support gate asks
    // over the popup. Going on anyway installs and closes; updating the program closes without.
    window->run(QStringLiteral("Quil.Sdk.sdkSupported = false"));
    // Two answers to the same question. Later goes on with the SDK in spite of the warning,
    // Install updates the program and drops the SDK.
    for (const bool proceed : { true, false }) {
        // Emptied for each round, so that the calls counted below are those of this round alone.
        window->run(QStringLiteral("Quil.Sdk.calls = []"));
        const int updates = updateOffer_.installs;
        QObject* popup = qvariant_cast<QObject*>(window->run(
            QStringLiteral("const popup = Qt.createComponent('qrc:/qml/sdk/AddSdkPopup.qml')"
                           "    .createObject(root.contentItem);"
                           " popup.closed.connect(popup.destroy); popup.open(); popup")));
        QVERIFY(popup);
        QTRY_VERIFY(popup->property("opened").toBool());
        QVERIFY(window->click(QStringLiteral("AddSdkPopup.InstallButton")));
        QObject* gate = window->find(QStringLiteral("VersionNotSupportedPopup"), "QQuickPopup");
        QVERIFY(gate);
        QTRY_VERIFY(gate->property("opened").toBool());
        // The gate asks on top of the popup, which must stay open until there is an answer, for a
        // person who says Later still needs the choices made in it.
        QVERIFY(popup->property("opened").toBool());
        // The gate looks the same in both rounds, so one picture is enough.
        if (proceed)
            check(*window, QStringLiteral("add-sdk-gate"));
        QVERIFY(window->click(proceed ? QStringLiteral("Later") : QStringLiteral("Install")));
        QTRY_VERIFY(!window->find(QStringLiteral("AddSdkPopup"), "QQuickPopup"));
        const QStringList calls
            = window->run(QStringLiteral("Quil.Sdk.callTexts()")).toStringList();
        // Counts the recorded calls that contain "install " with its trailing space: one after
        // Later, none after Install.
        QCOMPARE(calls.filter(QStringLiteral("install ")).size(), proceed ? 1 : 0);
        // The update counter goes the other way round: unchanged after Later, one more after
        // Install. Together the two checks rule out that an answer does both or neither.
        QCOMPARE(updateOffer_.installs, updates + (proceed ? 0 : 1));
    }
    finish(window);
}

void tst_Geometry::newSdkBanner()
{
    auto window = open();
    QVERIFY(window);
    enterReady(*window);
    // The main view's own banner, across the top of its content (a second one laid over it
    // would hide its close button from the focus check).
    QObject* banner = window->find(QStringLiteral("NewSdkBanner"));
    QVERIFY(banner);
    // The banner is there from the start and hidden while no new version is known, so it is the
    // visible property that tells, not whether the banner is found.
    QVERIFY(!banner->property("visible").toBool());
    // The version is what brings the banner up. The property is read right after the script,
    // without a wait, as a binding follows its source at once.
    window->run(QStringLiteral("Quil.Sdk.newSdkVersion = '2.20.0'"));
    QVERIFY(banner->property("visible").toBool());
    check(*window, QStringLiteral("new-sdk-banner"));
    // The four-part number makes the longest version text the banner has to hold beside its
    // buttons.
    window->run(QStringLiteral("Quil.Sdk.newSdkVersion = '2.20.0.1'"));
    check(*window, QStringLiteral("new-sdk-banner-hotfix"));
    finish(window);
}

void tst_Geometry::newSdkPopup()
{
    auto window = open();
    QVERIFY(window);
    enterReady(*window);
    for (const bool hotfix : { false, true }) {
        // Version and hotfix flag are two separate properties and are set together. The popup is
        // made afterwards, so it is built with the values of this round.
        window->run(QStringLiteral("Quil.Sdk.newSdkVersion = '%1'; Quil.Sdk.newSdkHotfix = %2")
                        .arg(hotfix ? QStringLiteral("2.20.0.1") : QStringLiteral("2.20.0"),
                             hotfix ? QStringLiteral("true") : QStringLiteral("false")));
        // As the window opens it.
        QObject* popup = qvariant_cast<QObject*>(window->run(QStringLiteral(
            "const popup = Qt.createComponent('qrc:/qml/sdk/NewSdkPopup.qml')"
            "    .createObject(root.contentItem, { modal: true, focus: true,"
            "                                      closePolicy: Popup.NoAutoClose });"
            " popup.closed.connect(popup.destroy); popup.open(); popup")));
        QVERIFY(popup);
        QTRY_VERIFY(popup->property("opened").toBool());
        // A hotfix's longer version text in smaller digits.
        QObject* version = window->find(QStringLiteral("NewSdkPopup.Version"));
        QVERIFY(version);
        QCOMPARE(version->property("font").value<QFont>().pixelSize(), hotfix ? 84 : 144);
        check(*window,
              hotfix ? QStringLiteral("new-sdk-popup-hotfix") : QStringLiteral("new-sdk-popup"));
        QVERIFY(QMetaObject::invokeMethod(popup, "close"));
        // Both rounds use one popup name, so the first popup has to be gone before the second is
        // looked up.
        QTRY_VERIFY(!window->find(QStringLiteral("NewSdkPopup"), "QQuickPopup"));
    }
    finish(window);
}

void tst_Geometry::updateDialog()
{
    auto window = open();
    QVERIFY(window);
    enterReady(*window);
    // As the main view opens it on an offer.
    QObject* dialog = qvariant_cast<QObject*>(window->run(QStringLiteral(
        "const dialog = Qt.createComponent('qrc:/qml/quillane/UpdateQuillaneDialog.qml')"
        "    .createObject(root.contentItem); dialog.open(); dialog")));
    QVERIFY(dialog);
    QTRY_VERIFY(dialog->property("opened").toBool());
    check(*window, QStringLiteral("update-dialog"));
    // Close stands first in reading order, in the dialog's upper row, and the two answers follow
    // below it.
    tabOrder(*window, QStringLiteral("update-dialog"),
             { QStringLiteral("Close"), QStringLiteral("Later"), QStringLiteral("Install") });
    QVERIFY(QMetaObject::invokeMethod(dialog, "close"));
    // No handler was tied to the dialog here that would destroy it, so this also checks that it
    // goes away by itself once it is closed.
    QTRY_VERIFY(!window->find(QStringLiteral("UpdatePopup"), "QQuickPopup"));
    finish(window);
}

QObject* tst_Geometry::showSdkPage(Window& window, App::Private::PkSdkModel* model)
{
    QObject* sdk = qvariant_cast<QObject*>(window.run(QStringLiteral("Quil.Sdk")));
    if (!sdk)
        return nullptr;
    // The model is set before the page is loaded, so the page is built over it and not over the
    // model of an earlier test. The model belongs to the calling test and has to live for as long
    // as the page is shown.
    sdk->setProperty("packageModel", QVariant::fromValue<QObject*>(model));
    // As the window shows the SDK page.
    QObject* content = window.find(QStringLiteral("ContentView"));
    if (!content)
        return nullptr;
    // Puts the page straight into the content area, without the menu. The page is looked up right
    // afterwards, so it must be loaded within this call; a page that fails to load gives null.
    content->setProperty("source", QUrl(QStringLiteral("qrc:/qml/sdk/SdkView.qml")));
    QObject* page = window.find(QStringLiteral("SdkView"));
    return page;
}

void tst_Geometry::sdkPage()
{
    auto window = open();
    QVERIFY(window);
    enterReady(*window);
    App::Private::PkSdkModel model;
    // Every kind of card: the default SDK, a long name, an editor-only SDK, one under a task
    // and one being installed.
    const Pk::Sdk caldrin
        = pictureSdk("caldrin", "bin", "2.21.0", QStringLiteral("Corvane 2 Caldrin"));
    // The ids used further down follow from these arguments, as pictureSdk() builds them. The
    // texts for Ostra have to be spelt in just that way, or the blocked mark and the task would
    // not meet its card.
    model.addSdk(pictureSdk("brenna", "bin", "2.20.0", QStringLiteral("Corvane 2 Brenna")));
    model.addSdk(caldrin);
    model.addSdk(pictureSdk("velmor", "bin_editor", "2.19.1",
                            QStringLiteral("Corvane 2 Velmor Editor with a rather long name")));
    model.addSdk(pictureSdk("ostra", "bin", "2.18.0.1", QStringLiteral("Corvane 2 Ostra")));
    model.setDefault(caldrin.id);
    // An upgrade belongs to an edition and not to one installed version, so this takes the edition
    // id. It gives the Caldrin card its Upgrade button, which the Tab order below expects.
    model.markUpgradable("caldrin-bin");
    PictureTask busy("sdk_ostra_bin_linux-2.18.0.1", QStringLiteral("Ostra"));
    // An SDK under a task is blocked as well, as it would be while the program works on it. Its
    // progress is set after the task was handed over, so that the model is there to hear of it.
    model.block("sdk_ostra_bin_linux-2.18.0.1");
    model.setTask("sdk_ostra_bin_linux-2.18.0.1", &busy);
    busy.show(35);
    PictureTask download("sdk_tamsel_bin_linux-2.22.0.2", QStringLiteral("Tamsel"));
    // This SDK is not installed yet and comes in as an item of its own, with a Cancel button in
    // place of the usual ones.
    model.addInstallItem(
        pictureSdk("tamsel", "bin", "2.22.0.2", QStringLiteral("Corvane 2 Tamsel")), &download);
    download.show(20);
    QObject* page = showSdkPage(*window, &model);
    QVERIFY(page);
    QObject* grid = window->find(QStringLiteral("SdkView.Grid"));
    QVERIFY(grid);
    // Four installed SDKs and the one being installed. The wait is needed because the grid takes
    // over the model's rows in its own time.
    QTRY_COMPARE(grid->property("count").toInt(), 5);
    check(*window, QStringLiteral("sdk-page"));
    // The cards repeat their control names, so the order is told by which buttons follow one
    // another. Between two kebab buttons stand the actions of one card, and the card being
    // installed gives its Cancel button alone.
    tabOrder(
        *window, QStringLiteral("sdk-page"),
        { QStringLiteral("SdkView.AddSdkButton"), QStringLiteral("SdkDelegate.KebabButton"),
          QStringLiteral("InstallSdkDelegate.CancelButton"),
          QStringLiteral("SdkDelegate.KebabButton"), QStringLiteral("SdkDelegate.UpgradeButton"),
          QStringLiteral("SdkDelegate.UninstallButton"), QStringLiteral("SdkDelegate.KebabButton"),
          QStringLiteral("SdkDelegate.MakeDefaultButton"),
          QStringLiteral("SdkDelegate.UninstallButton"), QStringLiteral("SdkDelegate.KebabButton"),
          QStringLiteral("SdkDelegate.UninstallButton") });
    QVERIFY(QMetaObject::invokeMethod(grid, "positionViewAtEnd"));
    check(*window, QStringLiteral("sdk-page-end"));
    // Back to the top, so that the menu opened next belongs to a card at the top of the grid.
    QVERIFY(QMetaObject::invokeMethod(grid, "positionViewAtBeginning"));
    // The card's menu. The cards are the grid's delegates, which no QObject holds: they are
    // found by the items.
    std::function<QQuickItem*(QQuickItem*, const QString&)> findItem
        = [&findItem](QQuickItem* item, const QString& name) -> QQuickItem* {
        // Unlike findItem() further down in the file, this takes visible items only. The function
        // refers to itself through a captured reference and must not be kept beyond this test.
        if (item->objectName() == name && item->isVisible())
            return item;
        for (QQuickItem* child : item->childItems()) {
            if (QQuickItem* found = findItem(child, name))
                return found;
        }
        return nullptr;
    };
    QQuickItem* kebab
        = findItem(window->window()->contentItem(), QStringLiteral("SdkDelegate.KebabButton"));
    QVERIFY(kebab);
    // Emits clicked directly, as Window::click() does, because that helper looks for QObject
    // children and would not find a card's button.
    QVERIFY(QMetaObject::invokeMethod(kebab, "clicked"));
    QObject* item
        = findItem(window->window()->contentItem(), QStringLiteral("SdkDelegate.OpenFolderItem"));
    if (!item) {
        // The menu's items stand in its popup, on the window's overlay.
        for (QQuickItem* child : window->window()->contentItem()->parentItem()->childItems()) {
            if ((item = findItem(child, QStringLiteral("SdkDelegate.OpenFolderItem"))))
                break;
        }
    }
    QVERIFY(item);
    // The menu is opened with a transition, so its entry may be found a moment before it is shown.
    QTRY_VERIFY(item->property("visible").toBool());
    check(*window, QStringLiteral("sdk-page-menu"));
    // Unloads the page while the model and the two tasks are still alive. They are locals of this
    // test, and the cards must not outlast them.
    window->find(QStringLiteral("ContentView"))->setProperty("source", QUrl());
    finish(window);
}

void tst_Geometry::sdkPageEmpty()
{
    auto window = open();
    QVERIFY(window);
    enterReady(*window);
    App::Private::PkSdkModel model;
    // The model is empty although enterReady() gave the window two SDKs: the page goes by the
    // package model and not by that list.
    QVERIFY(showSdkPage(*window, &model));
    QObject* empty = window->find(QStringLiteral("SdkView.EmptyScroll"));
    QVERIFY(empty && empty->property("visible").toBool());
    check(*window, QStringLiteral("sdk-page-empty"));
    // The page leaves before the local model does, as in sdkPage().
    window->find(QStringLiteral("ContentView"))->setProperty("source", QUrl());
    finish(window);
}

void tst_Geometry::sdkDialogs()
{
    auto window = open();
    QVERIFY(window);
    enterReady(*window);
    // As the page's roads open them.
    const char* const dialogs[][2] = {
        { "sdk-uninstall", "qrc:/qml/sdk/UninstallDialog.qml" },
        { "sdk-upgrade", "qrc:/qml/sdk/UpgradeSdkDialog.qml" },
    };
    for (const auto& dialog : dialogs) {
        // Both dialogs get the same properties, and this flag alone tells them which of the two
        // questions is meant.
        const bool upgrade = qstrcmp(dialog[0], "sdk-upgrade") == 0;
        window->run(QStringLiteral("Qt.createComponent('%1').createObject(root.contentItem, {"
                                   " isUpgrade: %2, sdkTitle: 'Corvane 2 Caldrin (2.21.0)',"
                                   " newSdkTitle: 'Corvane 2 Caldrin (2.22.0.2)',"
                                   " defaultRemoveComponents: true }).open()")
                        .arg(QLatin1String(dialog[1]),
                             upgrade ? QStringLiteral("true") : QStringLiteral("false")));
        // The file name and the object name of a dialog differ in the upgrade's case, so the name
        // is chosen here and not cut out of the path.
        const QString name
            = upgrade ? QStringLiteral("UpgradeSdkDialog") : QStringLiteral("UninstallDialog");
        QObject* popup = window->find(name, "QQuickPopup");
        QVERIFY(popup);
        QTRY_VERIFY(popup->property("opened").toBool());
        check(*window, QLatin1String(dialog[0]));
        QVERIFY(QMetaObject::invokeMethod(popup, "close"));
        // The dialog was made by a script that kept no hold on it, so this waits for it to remove
        // itself after closing.
        QTRY_VERIFY(!window->find(name, "QQuickPopup"));
    }
    finish(window);
}

// The project forms and the dialogs they open, over installed SDK folders.
void tst_Geometry::projectForms()
{
    // The folders and records of an earlier test are dropped before new ones are made, and all of
    // this happens before the window opens, so the forms find them from the start.
    projects_->reset();
    // The records carry plain numbers, so the enum values are converted here. Three ways to build
    // and two templates give the combo boxes of the form something to choose from.
    const QVariantList ides { int(Pr::AppApi::CvScript), int(Pr::AppApi::Cpp_CMake),
                              int(Pr::AppApi::Cs_Dnc) };
    const QVariantList templates { int(Pr::AppTemplate::Empty), int(Pr::AppTemplate::Ig) };
    const QString sdkId
        = projects_->addSdk({ { QStringLiteral("version"), QStringLiteral("2.19.1") },
                              { QStringLiteral("internalVersion"), 57 },
                              { QStringLiteral("ideFolders"), ides },
                              { QStringLiteral("templates"), templates } });
    // An empty id means that the folder could not be made or was not accepted. It is checked at
    // once, since the forms below would otherwise just come up with less in them.
    QVERIFY(!sdkId.isEmpty());
    // The second SDK is the newer one. It is what selectLatest picks for the project further down,
    // and a project moved from 2.19.1 to 2.20.0 is what brings up the migrate dialog.
    QVERIFY(!projects_
                 ->addSdk({ { QStringLiteral("version"), QStringLiteral("2.20.0") },
                            { QStringLiteral("internalVersion"), 58 },
                            { QStringLiteral("ideFolders"), ides },
                            { QStringLiteral("templates"), templates } })
                 .isEmpty());
    // The add-on picker needs entries. This one has a description with a link in it, the other a
    // short one of plain text.
    QVERIFY(!projects_
                 ->addAddon({ { QStringLiteral("name"), QStringLiteral("roads") },
                              { QStringLiteral("title"), QStringLiteral("Procedural Roads") },
                              { QStringLiteral("version"), QStringLiteral("1.4.0") },
                              { QStringLiteral("description"),
                                QStringLiteral("Splines that become roads, with junctions and "
                                               "markings. <a href=\"https://example.com/roads\">"
                                               "Read more</a>") } })
                 .isEmpty());
    QVERIFY(!projects_
                 ->addAddon({ { QStringLiteral("name"), QStringLiteral("trees") },
                              { QStringLiteral("title"), QStringLiteral("Forest Pack") },
                              { QStringLiteral("version"), QStringLiteral("2.0.1") },
                              { QStringLiteral("description"),
                                QStringLiteral("Twelve tree species in four seasons.") } })
                 .isEmpty());
    // The demo works with both installed SDKs and in both precisions, so the copy form has real
    // choices to offer.
    const QString demoId = projects_->addDemo(
        { { QStringLiteral("name"), QStringLiteral("city_demo") },
          { QStringLiteral("dependencies"),
            QStringList { QStringLiteral("2.19.1"), QStringLiteral("2.20.0") } },
          { QStringLiteral("precision"), QStringLiteral("both") } });
    QVERIFY(!demoId.isEmpty());
    // Starts on the older SDK and is marked as a project for more than one system. The first leads
    // to the migrate dialog, the second to the choice that follows it.
    const QString racer
        = projects_->addProject({ { QStringLiteral("name"), QStringLiteral("racer") },
                                  { QStringLiteral("displayName"), QStringLiteral("Racer") },
                                  { QStringLiteral("sdk"), sdkId },
                                  { QStringLiteral("crossOs"), QStringLiteral("cross") },
                                  { QStringLiteral("api"), int(Pr::AppApi::Cpp_CMake) } });
    QVERIFY(!racer.isEmpty());

    auto window = open();
    QVERIFY(window);
    enterReady(*window);
    window->run(QStringLiteral("Quil.Sdk.assetView = 0"));
    // As the pages open them: made over the window's content, then opened.
    const auto openDialog
        = [&](const QString& file, const QString& properties, const QString& name) -> QObject* {
        // The properties come as the text of a JavaScript object and are put into the script as
        // they stand. Both values are filled in by one call of arg(), so a percent sign inside the
        // properties is not taken for a place to fill.
        window->run(QStringLiteral("Qt.createComponent('qrc:/qml/project/%1.qml')"
                                   ".createObject(root.contentItem, %2).open()")
                        .arg(file, properties));
        QObject* dialog = window->find(name, "QQuickPopup");
        // Gives null both when the dialog was not made and when it did not finish opening in time.
        // The caller's QVERIFY then stops the test, which a check inside this lambda could not do.
        if (!dialog || !QTest::qWaitFor([&] { return dialog->property("opened").toBool(); }))
            return nullptr;
        return dialog;
    };
    // Deletes the dialog at once instead of leaving that to the event loop. The three forms share
    // control names such as ProjectBaseDialog.AddonsButton, and a form still waiting for its
    // deletion could be found before the new one.
    const auto closeDialog = [&](QObject* dialog) {
        QMetaObject::invokeMethod(dialog, "close");
        // A failure here leaves the lambda and not the test. The test is marked as failed all the
        // same and goes on with the next dialog.
        QTRY_VERIFY(!dialog->property("visible").toBool());
        dialog->deleteLater();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };

    QObject* create = openDialog(QStringLiteral("CreateProjectDialog"), QStringLiteral("{}"),
                                 QStringLiteral("CreateProjectDialog"));
    QVERIFY(create);
    check(*window, QStringLiteral("project-create"));
    tabOrder(*window, QStringLiteral("project-create"),
             { QStringLiteral("Close"), QStringLiteral("ProjectBaseDialog.NameField"),
               QStringLiteral("ProjectBaseDialog.LocationField"),
               QStringLiteral("ProjectBaseDialog.LocationButton"),
               QStringLiteral("ProjectBaseDialog.SdkComboBox"),
               QStringLiteral("ProjectBaseDialog.EngineComboBox"),
               QStringLiteral("ProjectBaseDialog.TemplateComboBox"),
               QStringLiteral("ProjectBaseDialog.ApiComboBox"),
               QStringLiteral("ProjectBaseDialog.PrecisionComboBox"),
               QStringLiteral("ProjectBaseDialog.ComponentSystemCheckBox"),
               QStringLiteral("ProjectBaseDialog.RuntimesGeneratorCheckBox"),
               QStringLiteral("ProjectBaseDialog.PluginsButton"),
               QStringLiteral("ProjectBaseDialog.AddonsButton"),
               QStringLiteral("ProjectBaseDialog.CancelButton"),
               QStringLiteral("ProjectBaseDialog.AcceptButton") });
    closeDialog(create);

    // The demo is looked up by the presenter inside the script, so the dialog gets the same kind
    // of record as it gets from the page.
    QObject* copy
        = openDialog(QStringLiteral("CopyDemoDialog"),
                     QStringLiteral("{ demo: Quil.Project.getDemoById('%1') }").arg(demoId),
                     QStringLiteral("CopyDemoDialog"));
    QVERIFY(copy);
    check(*window, QStringLiteral("project-copydemo"));
    closeDialog(copy);

    // The project's id is filled in at all three places by one call. With selectLatest the form
    // starts on the newest installed SDK and not on the one the project uses.
    QObject* configure = openDialog(
        QStringLiteral("ConfigureProjectDialog"),
        QStringLiteral("{ project: Quil.Project.getProject('%1'), projectId: '%1',"
                       "  projectPath: Quil.Project.getProjectPath('%1'), selectLatest: true,"
                       "  upgradable: true }")
            .arg(racer),
        QStringLiteral("ConfigureProjectDialog"));
    QVERIFY(configure);
    check(*window, QStringLiteral("project-configure"));
    // The picker opens on top of the form, which stays open below it and is needed again
    // afterwards.
    QVERIFY(window->click(QStringLiteral("ProjectBaseDialog.AddonsButton")));
    QObject* picker = window->find(QStringLiteral("AddonDialog"), "QQuickPopup");
    QVERIFY(picker);
    QTRY_VERIFY(picker->property("opened").toBool());
    check(*window, QStringLiteral("project-addonpicker"));
    QMetaObject::invokeMethod(picker, "close");
    // The picker has to be gone before the form is accepted, so that the click answers the form
    // and the next picture shows the migrate dialog over it alone.
    QTRY_VERIFY(!window->find(QStringLiteral("AddonDialog"), "QQuickPopup"));
    // The newest SDK was chosen: accepting asks through the migrate dialog.
    QVERIFY(window->click(QStringLiteral("ProjectBaseDialog.AcceptButton")));
    QObject* migrate = window->find(QStringLiteral("MigrateProjectDialog"), "QQuickPopup");
    QVERIFY(migrate);
    QTRY_VERIFY(migrate->property("opened").toBool());
    check(*window, QStringLiteral("project-migrate"));
    // Agreeing to the upgrade does not start it yet: for this project there is one more question,
    // which system it is for.
    QVERIFY(window->click(QStringLiteral("MigrateProjectDialog.UpgradeButton")));
    QObject* choice = window->find(QStringLiteral("CrossOsChoiceDialog"), "QQuickPopup");
    QVERIFY(choice);
    QTRY_VERIFY(choice->property("opened").toBool());
    check(*window, QStringLiteral("project-crossoschoice"));
    // The choice is closed unanswered. The form below it is still open and is closed and deleted
    // separately.
    QMetaObject::invokeMethod(choice, "close");
    closeDialog(configure);
    finish(window);
}

void tst_Geometry::revokedSdkNotice()
{
    auto window = open();
    QVERIFY(window);
    enterReady(*window);
    // As the demo and samples pages place it: across the top of the content area.
    QObject* area = window->find(QStringLiteral("ContentArea"));
    QVERIFY(area);
    // The id contentArea belongs to the file of that area, which is why the area is passed as the
    // scope. The notice keeps 32 pixels free on either side, so its width is that of the parent
    // less 64. Its message holds markup and runs over more than one sentence.
    window->run(QStringLiteral(
                    "Qt.createQmlObject('import QtQuick 2.15; import \"qrc:/qml/sdk\" as Sdk;"
                    " Sdk.RevokedSdkNotice { x: 32; y: 32; width: parent.width - 64;"
                    " message: \"The default SDK <b>Corvane 2 Caldrin 2.21.0</b> was withdrawn."
                    " Upgrade it to keep working with the demos and samples.\" }', contentArea)"),
                area);
    QVERIFY(window->find(QStringLiteral("RevokedSdkNotice")));
    check(*window, QStringLiteral("sdk-revoked-notice"));
    finish(window);
}

// With no geometry stored, the window shows at its default height and at least its minimum width,
// and lies within the screen's available area below the title bar allowance.
QObject* tst_Geometry::showEntry(Window& window, const QString& entry, int assetView)
{
    // Set before the click, as the asset place is one of the things that decide what the menu
    // shows. The tests pass 0 for Addons, 1 for Assets and 2 for AddOnsStore.
    window.run(QStringLiteral("Quil.Sdk.assetView = %1").arg(assetView));
    // As a click does: the entry's button is checked, then it tells the menu.
    QObject* button = window.find(entry, "QQuickAbstractButton");
    if (!button)
        return nullptr;
    // Window::click() only emits the signal, so the checked state that a real click would bring is
    // set by hand first.
    button->setProperty("checked", true);
    if (!window.click(entry))
        return nullptr;
    QObject* content = window.find(QStringLiteral("ContentView"));
    if (!content)
        return nullptr;
    // The content area holds the loaded page as its item. It is null when the page could not be
    // loaded. The callers also compare the page's object name, since a wrong entry would give a
    // page as well.
    return qvariant_cast<QObject*>(content->property("item"));
}

QObject* tst_Geometry::showDemos(Window& window)
{
    // Demos beside the samples, not nested in them: the entry of its own.
    window.run(QStringLiteral("Quil.Sdk.navigationView = 2"));
    // Returns whatever page the entry brings up; demoPage() checks that it is the demo page.
    return showEntry(window, QStringLiteral("Demos"), 0);
}

QUrl tst_Geometry::picture(const QString& name, QColor color, QSize size)
{
    const QString path = home_.filePath(name + QStringLiteral(".png"));
    // The file is kept by name alone. A second call with the same name but another colour or size
    // gets the first picture back, so a name must stand for one look.
    if (!QFileInfo::exists(path)) {
        QImage image(size, QImage::Format_RGB32);
        image.fill(color);
        QPainter painter(&image);
        painter.setBrush(color.lighter(150));
        painter.setPen(Qt::NoPen);
        // The spot is a circle, a third of the width across: in the default 336 by 252 picture it
        // is 112 pixels wide and begins at 112, 63. A plain area of one colour would not show
        // whether a picture was cut or stretched.
        painter.drawEllipse(QRect(QPoint(size.width() / 3, size.height() / 4),
                                  QSize(size.width() / 3, size.width() / 3)));
        // The painter has to let go of the image before it is saved.
        painter.end();
        image.save(path);
    }
    return QUrl::fromLocalFile(path);
}

// Makes entries that differ by their index. Number 0 has a description four times as long, number
// 1 a title too long for its card, number 2 a title with markup, and number 3 is blocked. With the
// seven entries the tests ask for, 0, 3 and 6 are installed. The tests name entries like addon_1
// by hand and rely on these roles.
void tst_Geometry::fillCatalogue(CatalogueStandIn* catalogue, const QString& kind, int count)
{
    const QColor colors[] = { QColor(0x4a7bb7), QColor(0xb76e4a), QColor(0x5c9e6a),
                              QColor(0x7a5cb0), QColor(0xb0a35c) };
    const QString description = QStringLiteral(
        "<p>A set of <b>ready-made</b> pieces for your scenes:</p><ul><li>terrain layers</li>"
        "<li>vegetation with wind</li><li>water surfaces</li></ul>"
        "<p>See <a href=\"https://docs.example.com/kit\">the manual</a>.</p>");
    for (int i = 0; i < count; ++i) {
        const QString id = QStringLiteral("%1_%2").arg(kind).arg(i);
        QVariantList images;
        // Three pictures for the gallery of the detail page. The colour index wraps around after
        // five: entry 4 with picture 2 takes colour 1.
        for (int j = 0; j < 3; ++j)
            images << picture(QStringLiteral("%1-%2").arg(id).arg(j), colors[(i + j) % 5],
                              QSize(640, 360));
        QString title = QStringLiteral("%1 kit %2").arg(kind).arg(i);
        if (i == 1)
            title = QStringLiteral("A %1 with a very long title that cannot fit on one card line")
                        .arg(kind);
        if (i == 2)
            title = QStringLiteral("<b>Markup</b> stays text");
        // Sizes go in steps of 700 MiB. The factor is made 64 bits wide before multiplying,
        // because the third entry already comes to 2202009600, more than an int can hold.
        catalogue->add(
            { { QStringLiteral("id"), id },
              { QStringLiteral("title"), title },
              { QStringLiteral("version"), QStringLiteral("2.19.1") },
              { QStringLiteral("description"), description.repeated(i == 0 ? 4 : 1) },
              { QStringLiteral("features"), QStringLiteral("<ul><li>one</li><li>two</li></ul>") },
              { QStringLiteral("requirements"), QStringLiteral("<p>SDK 2.19.1</p>") },
              { QStringLiteral("cardImage"), picture(id, colors[i % 5]) },
              { QStringLiteral("images"), images },
              { QStringLiteral("uncompressedSize"), quint64(i + 1) * 734003200 } },
            i % 3 == 0);
        // Blocking refers to an entry by its id, so it can only follow after the entry was added.
        if (i == 3)
            catalogue->setBlocked(id.toUtf8(), true);
    }
}

void tst_Geometry::addonPage()
{
    auto window = open();
    QVERIFY(window);
    enterReady(*window);
    // The catalogue is filled before the page is opened, so the page comes up with its cards and
    // never passes through its empty state.
    fillCatalogue(standIns_->addons(), QStringLiteral("addon"), 7);
    QObject* page = showEntry(*window, QStringLiteral("Addons"), 0);
    QVERIFY(page);
    // An entry that showed another page would still give an object, so the page is identified
    // before anything is looked for in it.
    QCOMPARE(page->objectName(), QStringLiteral("AddonView"));
    QObject* grid = window->find(QStringLiteral("Quil::AddonView"));
    QVERIFY(grid);
    QTRY_COMPARE(grid->property("count").toInt(), 7);
    // Cards made ahead of the view come while the check runs, half made: none are made here.
    grid->setProperty("cacheBuffer", 0);
    auto* gridItem = qobject_cast<QQuickItem*>(grid);
    QTRY_VERIFY(textsLaidOut(gridItem));
    check(*window, QStringLiteral("addon-grid"));
    // At the default size the long title is elided on its card, with a tip that holds it whole;
    // without one the check finds fault.
    QFETCH(QSize, size);
    // Only the first size is used, because the widths of the cards at the default size are what
    // makes the long title elide for certain.
    if (size == kSizes[0].size) {
        QQuickItem* elided = elidedTitle(gridItem);
        // The tip is expected as the first child of the title. The value() call gives null when
        // the title has no child, where an index would be out of range.
        QQuickItem* tip = elided ? elided->childItems().value(0) : nullptr;
        const bool tipped = tip && tip->property("text") == elided->property("text");
        // Takes the tip's text away on purpose, to see whether the geometry check notices. If it
        // did not, the good results of the other pictures would mean little.
        if (tipped)
            tip->setProperty("text", QString());
        // Calls the checker directly and not through check(), since a fault is wanted here and
        // must not land in faults_.
        const QString tipless
            = check_->checkWindow(window->window(), QStringLiteral("addon-grid-tipless"))
                  .join(QLatin1Char('\n'));
        // Gives the tip its text back, so that the checks that follow see the card as it was.
        if (tipped)
            tip->setProperty("text", elided->property("text"));
        // Three ways to fail: no title is elided, the elided one has no tip, or the check let a
        // missing tip pass. They are gathered like other faults, so the detail pages below are
        // still checked.
        if (!elided)
            faults_ << QStringLiteral("no card title is elided: the long one should be");
        else if (!tipped)
            faults_ << QStringLiteral("the elided title holds no tip with its whole text");
        else if (!tipless.contains(QLatin1String("no tip that shows it whole")))
            faults_
                << QStringLiteral("an elided card title without its tip passed: %1").arg(tipless);
    }
    QVERIFY(QMetaObject::invokeMethod(grid, "positionViewAtEnd"));
    QTRY_VERIFY(textsLaidOut(gridItem));
    check(*window, QStringLiteral("addon-grid-end"));
    // The first of these is installed and has the long description, the second is on offer and has
    // the long title. Between them they cover both sets of buttons on the detail page.
    for (const char* id : { "addon_0", "addon_1" }) {
        // A function written in QML takes its arguments as QVariant, so the argument has to be
        // passed as one for the call to match.
        QVERIFY(QMetaObject::invokeMethod(
            page, "showDetail", Q_ARG(QVariant, standIns_->addons()->findById(QByteArray(id)))));
        QObject* detail = shownDetail(*window, QStringLiteral("AddonView"),
                                      QStringLiteral("Quil::AddonDetailView"));
        QVERIFY(detail);
        // The picture is taken after the gallery has its image, or it would show an empty frame on
        // some runs and not on others.
        QVERIFY(galleryShown(detail));
        check(*window, QStringLiteral("addon-detail-%1").arg(QLatin1String(id)));
    }
    // The way back first, as it stands first on the page.
    tabOrder(*window, QStringLiteral("addon-detail-addon_1"),
             { QStringLiteral("AddonView.BackButton"), QStringLiteral("NextButton"),
               QStringLiteral("AddonDetailView.InstallButton"),
               QStringLiteral("AddonDetailView.DescriptionTab"),
               QStringLiteral("AddonDetailView.FeaturesTab"),
               QStringLiteral("AddonDetailView.RequirementsTab") });
    QVERIFY(QMetaObject::invokeMethod(page, "popStackView"));
    standIns_->addons()->reset();
    finish(window);
}

void tst_Geometry::assetPage()
{
    auto window = open();
    QVERIFY(window);
    enterReady(*window);
    fillCatalogue(standIns_->assets(), QStringLiteral("asset"), 7);
    // Goes through the menu like the add-on page, but for the asset place 1.
    QObject* page = showEntry(*window, QStringLiteral("Assets"), 1);
    QVERIFY(page);
    QCOMPARE(page->objectName(), QStringLiteral("AssetView"));
    QObject* heading = window->find(QStringLiteral("AssetView.InstalledHeading"));
    QVERIFY(heading);
    // The heading shows once there are installed assets, of which fillCatalogue() makes three.
    QTRY_VERIFY(heading->property("visible").toBool());
    check(*window, QStringLiteral("asset-page"));
    QObject* scroll = window->find(QStringLiteral("AssetView.Page"));
    QVERIFY(scroll);
    // The furthest scroll position is the height of the content less the height of the view. It is
    // reckoned here, as the page is scrolled as a whole and not by its rows.
    scroll->setProperty("contentY",
                        scroll->property("contentHeight").toReal()
                            - scroll->property("height").toReal());
    check(*window, QStringLiteral("asset-page-end"));
    scroll->setProperty("contentY", 0);
    // Takes an id and not a whole record, unlike showDetail() of the add-on page, so this also
    // covers finding the asset by its id.
    QVERIFY(QMetaObject::invokeMethod(page, "showAsset", Q_ARG(QVariant, QByteArray("asset_1"))));
    QObject* detail = shownDetail(*window, QStringLiteral("AssetView"),
                                  QStringLiteral("Quil::AssetDetailView"));
    QVERIFY(detail);
    QVERIFY(galleryShown(detail));
    check(*window, QStringLiteral("asset-detail"));
    QVERIFY(QMetaObject::invokeMethod(page, "popStackView"));
    standIns_->assets()->reset();
    finish(window);
}

void tst_Geometry::assetPageEmpty()
{
    auto window = open();
    QVERIFY(window);
    enterReady(*window);
    // Nothing is put into the catalogue here. The test counts on assetPage() having emptied it at
    // its end.
    QVERIFY(showEntry(*window, QStringLiteral("Assets"), 1));
    QObject* card = window->find(QStringLiteral("NoAssetsCard"));
    QVERIFY(card && card->property("visible").toBool());
    check(*window, QStringLiteral("asset-page-empty"));
    finish(window);
}

void tst_Geometry::addOnsStorePage()
{
    auto window = open();
    QVERIFY(window);
    enterReady(*window);
    QObject* page = showEntry(*window, QStringLiteral("AddOnsStore"), 2);
    QVERIFY(page);
    // Just one state: the store page needs no entries, so there is nothing to fill or to reset.
    QCOMPARE(page->objectName(), QStringLiteral("AddOnsStoreView"));
    check(*window, QStringLiteral("addons-store"));
    finish(window);
}

void tst_Geometry::toolsPage()
{
    auto window = open();
    QVERIFY(window);
    enterReady(*window);
    // Stands in for the description wherever the table below has none. It holds markup and is long
    // enough to test how a card cuts or scrolls it.
    const QString longText = QStringLiteral(
        "Packs the data of a project for shipping: <b>meshes</b>, textures, materials and sounds "
        "go into one archive per platform, with a table of contents and checksums, so that the "
        "engine streams them at run time.");
    QVariantList rows;
    // The combinations matter more than the names: tools with and without documentation, installed
    // and not, one of them blocked. The Tab order below is derived from these columns.
    const struct
    {
        const char* id;
        const char* title;
        const char* description;
        const char* documentation;
        bool installed;
        bool blocked;
    } tools[] = {
        { "packer", "Data Packer", nullptr, "https://docs.example.com/packer", false, false },
        { "profiler", "Profiler", "Frame timings.", "", true, false },
        { "converter", "Model Converter with a long title for its card", nullptr,
          "https://docs.example.com/converter", true, false },
        { "script", "Script Tool", "Builds scripts.", "", false, true },
        { "viewer", "viewer", nullptr, "", false, false },
    };
    int i = 0;
    for (const auto& tool : tools) {
        // The versions run from 1.0 to 1.4. The hue of a card picture moves on by 60 degrees a
        // tool, so no two cards in the picture look alike.
        rows << QVariantMap {
            { QStringLiteral("id"), QString::fromLatin1(tool.id) },
            { QStringLiteral("version"), QStringLiteral("1.%1").arg(i) },
            { QStringLiteral("title"), QString::fromLatin1(tool.title) },
            { QStringLiteral("description"),
              tool.description ? QString::fromLatin1(tool.description) : longText },
            { QStringLiteral("documentationUrl"), QString::fromLatin1(tool.documentation) },
            { QStringLiteral("cardImage"),
              picture(QStringLiteral("tool-%1").arg(QLatin1String(tool.id)),
                      QColor::fromHsv(i * 60, 120, 180), QSize(152, 152)) },
            { QStringLiteral("isInstalled"), tool.installed },
            { QStringLiteral("isBlocked"), tool.blocked },
        };
        ++i;
    }
    // Replaces the whole list in one go, before the page is opened.
    standIns_->tools()->setTools(rows);
    QObject* page = showEntry(*window, QStringLiteral("Tools"), 0);
    QVERIFY(page);
    QCOMPARE(page->objectName(), QStringLiteral("ToolsView"));
    QObject* grid = window->find(QStringLiteral("ToolsView.Grid"));
    QTRY_COMPARE(grid->property("count").toInt(), 5);
    // Cards made ahead of the view come while the check runs, half made: none are made here.
    grid->setProperty("cacheBuffer", 0);
    auto* gridItem = qobject_cast<QQuickItem*>(grid);
    QTRY_VERIFY(textsLaidOut(gridItem));
    check(*window, QStringLiteral("tools-page"));
    // Follows from the table. An installed tool gives Uninstall and Open, the others give
    // Download, and the documentation link stands in front where there is one. The script tool is
    // blocked and offers no stop at all, so Tab goes from the converter straight to the viewer.
    const QStringList toolTabs { QStringLiteral("Tools.packer.Documentation"),
                                 QStringLiteral("Tools.packer.Download"),
                                 QStringLiteral("Tools.profiler.Uninstall"),
                                 QStringLiteral("Tools.profiler.Open"),
                                 QStringLiteral("Tools.converter.Documentation"),
                                 QStringLiteral("Tools.converter.Uninstall"),
                                 QStringLiteral("Tools.converter.Open"),
                                 QStringLiteral("Tools.viewer.Download") };
    tabOrder(*window, QStringLiteral("tools-page"), toolTabs);
    QVERIFY(QMetaObject::invokeMethod(grid, "positionViewAtEnd"));
    QTRY_VERIFY(textsLaidOut(gridItem));
    check(*window, QStringLiteral("tools-page-end"));
    // Back at the top, the grid has made the first cards again after the others: Tab still
    // takes them by rows.
    QVERIFY(QMetaObject::invokeMethod(grid, "positionViewAtBeginning"));
    // The rows at the top were made anew while scrolling back, so their texts are waited for
    // again.
    QTRY_VERIFY(textsLaidOut(gridItem));
    tabOrder(*window, QStringLiteral("tools-page-back"), toolTabs);
    standIns_->tools()->reset();
    finish(window);
}

void tst_Geometry::sampleHub()
{
    auto window = open();
    QVERIFY(window);
    enterReady(*window);
    // This way of navigating puts the demos and the kinds of samples together on one page.
    // Together with the Samples entry it leads to SampleView; the value 2 leads to the grid of
    // samples packs instead.
    window->run(QStringLiteral("Quil.Sdk.navigationView = 1"));
    QObject* page = showEntry(*window, QStringLiteral("Samples"), 0);
    QVERIFY(page);
    QCOMPARE(page->objectName(), QStringLiteral("SampleView"));
    // Five cards, the same five that the Tab order below goes through.
    QTRY_COMPARE(page->property("count").toInt(), 5);
    auto* hub = qobject_cast<QQuickItem*>(page);
    QTRY_VERIFY(textsLaidOut(hub));
    check(*window, QStringLiteral("sample-hub"));
    tabOrder(*window, QStringLiteral("sample-hub"),
             { QStringLiteral("SampleView.Demos"), QStringLiteral("SampleView.Script"),
               QStringLiteral("SampleView.CppApi"), QStringLiteral("SampleView.CsApi"),
               QStringLiteral("SampleView.ThirdParty") });
    // The value belongs to the shared SDK object and not to this window, so it is put back before
    // the window goes.
    window->run(QStringLiteral("Quil.Sdk.navigationView = 0"));
    finish(window);
}

// The script samples with two categories open.
void tst_Geometry::sampleCategory()
{
    auto window = open();
    QVERIFY(window);
    enterReady(*window);
    window->run(QStringLiteral("Quil.Sdk.navigationView = 1"));
    if (sampleSdkId_.isEmpty())
        sampleSdkId_ = standIns_->samples()->addSdk(QStringLiteral("geometry"), true);
    // An empty id means that the sample folders could not be made. The id stays in the member for
    // the later rows, so the folders are made once and merely selected after that.
    QVERIFY(!sampleSdkId_.isEmpty());
    // Has to be repeated for every row, since the reset at the end of the test drops the
    // selection.
    standIns_->samples()->select(sampleSdkId_);
    // The hub is opened first and the page of the script samples after it, in the order in which a
    // person gets there.
    QVERIFY(showEntry(*window, QStringLiteral("Samples"), 0));
    QObject* page = showEntry(*window, QStringLiteral("CvScript"), 0);
    QVERIFY(page);
    QCOMPARE(page->objectName(), QStringLiteral("SampleCategoryView"));
    QTRY_COMPARE(page->property("count").toInt(), 4);
    QAbstractItemModel* model = standIns_->samples()->presenter()->cvnModel();
    // Opens the first two categories through the model and not by clicks, which works whether or
    // not their cards are made already. The remaining two stay closed, so the picture shows both
    // forms.
    for (int row : { 0, 1 })
        QVERIFY(
            model->setData(model->index(row, 0), true, App::Private::SamplesModel::CheckedRole));
    page->setProperty("cacheBuffer", 0);
    auto* list = qobject_cast<QQuickItem*>(page);
    QTRY_VERIFY(textsLaidOut(list));
    check(*window, QStringLiteral("sample-category"));
    // An opened category is followed by its samples, each with three actions, and then by the next
    // category. The actions are Tab stops even while they are not drawn.
    tabOrder(*window, QStringLiteral("sample-category"),
             { QStringLiteral("CategoryListElement.basics.Card"),
               QStringLiteral("SampleListElement.hello.OpenFolder"),
               QStringLiteral("SampleListElement.hello.Run"),
               QStringLiteral("SampleListElement.hello.Edit"),
               QStringLiteral("CategoryListElement.script0.Card"),
               QStringLiteral("SampleListElement.script0_0.OpenFolder"),
               QStringLiteral("SampleListElement.script0_0.Run"),
               QStringLiteral("SampleListElement.script0_0.Edit"),
               QStringLiteral("SampleListElement.script0_1.OpenFolder"),
               QStringLiteral("SampleListElement.script0_1.Run"),
               QStringLiteral("SampleListElement.script0_1.Edit") });
    // A sample's actions, shown while the keyboard is on one of them.
    QQuickItem* openFolder = itemNamedWithSuffix(list, QStringLiteral(".OpenFolder"));
    QVERIFY(openFolder);
    // The reason for the focus matters: the actions come up for the keyboard, and a focus that was
    // set without a reason might not count as such.
    openFolder->forceActiveFocus(Qt::TabFocusReason);
    // The actions fade in, and the picture waits until they are fully opaque. The opacity is that
    // of the item holding the buttons, not of the button itself.
    QTRY_COMPARE(openFolder->parentItem()->opacity(), 1.0);
    check(*window, QStringLiteral("sample-category-actions"));
    QVERIFY(QMetaObject::invokeMethod(page, "positionViewAtEnd"));
    QTRY_VERIFY(textsLaidOut(list));
    check(*window, QStringLiteral("sample-category-end"));
    // Also gives up the selected SDK, so that the samples pages of other tests start without
    // samples.
    standIns_->samples()->reset();
    window->run(QStringLiteral("Quil.Sdk.navigationView = 0"));
    finish(window);
}

QObject* tst_Geometry::showTemplates(Window& window, bool empty, const QString& cardName)
{
    // Each call starts from nothing, so the number of cards does not depend on what was shown
    // before.
    templates_->clear();
    if (!empty && !templates_->fill()) {
        qWarning("the template folders could not be made");
        return nullptr;
    }
    QObject* page = showEntry(window, QStringLiteral("Template"), 0);
    // The return value has two meanings: the page when no card was asked for, otherwise the card.
    // templatePage() therefore looks for the page separately.
    if (!page || cardName.isEmpty())
        return page;
    // Cards are made by the views: found in the visual tree, not among QObject children.
    const auto card = [&] {
        // A card that is scrolled out or not shown yet counts as well; whether it is laid out is
        // asked in a second step.
        return TestSupport::findNamedItem(window.window()->contentItem(), cardName,
                                          TestSupport::ItemVisibility::Any);
    };
    if (!QTest::qWaitFor([&] { return card() != nullptr; })) {
        qWarning("no card %s", qPrintable(cardName));
        return nullptr;
    }
    auto* item = qobject_cast<QQuickItem*>(page);
    // Waits for the texts of the whole page, because other cards can still push the wanted one
    // about.
    if (!QTest::qWaitFor([&] { return textsLaidOut(item); }))
        return nullptr;
    // Looked up once more and not kept from the first wait, since the view may have made its cards
    // again while the texts were laid out.
    return card();
}

// Categories of cards with pictures; the versions menu and the information popup of a card.
void tst_Geometry::templatePage()
{
    auto window = open();
    QVERIFY(window);
    enterReady(*window);
    QObject* card = showTemplates(*window, false, QStringLiteral("TemplateCard.vr"));
    QVERIFY(card);
    QObject* page = window->find(QStringLiteral("TemplateView"));
    QVERIFY(page);
    // The list is searched from the page and not from the window, which keeps out items of the
    // same name elsewhere.
    QQuickItem* list = TestSupport::findNamedItem(qobject_cast<QQuickItem*>(page),
                                                  QStringLiteral("TemplateView.Categories"),
                                                  TestSupport::ItemVisibility::Any);
    QVERIFY(list);
    // One row for each topic that TemplateShelf::fill() uses, not one for each template.
    QTRY_COMPARE(list->property("count").toInt(), 3);
    check(*window, QStringLiteral("template-page"));
    // The title too long for one line takes two at the heading's size, not smaller letters.
    QQuickItem* longCard = TestSupport::findNamedItem(qobject_cast<QQuickItem*>(page),
                                                      QStringLiteral("TemplateCard.empty_csharp"),
                                                      TestSupport::ItemVisibility::Any);
    QVERIFY(longCard);
    QQuickItem* title = TestSupport::findNamedItem(longCard, QStringLiteral("TemplateCard.Title"),
                                                   TestSupport::ItemVisibility::Any);
    QVERIFY(title);
    // This is the size the heading asks for. A text that shrinks to fit keeps this value and only
    // draws smaller letters, so the size alone would not give it away.
    const int pixelSize = title->property("font").value<QFont>().pixelSize();
    QCOMPARE(title->property("lineCount").toInt(), 2);
    // The drawn height does give it away: with a heading of 20 pixels, two full lines take up at
    // least 40, and shrunken ones could stay below that.
    QVERIFY2(title->property("contentHeight").toReal() >= 2 * pixelSize,
             qPrintable(QStringLiteral("the long title's two lines are %1 px high: letters "
                                       "smaller than the heading's %2 px")
                            .arg(title->property("contentHeight").toReal())
                            .arg(pixelSize)));
    QVERIFY(QMetaObject::invokeMethod(list, "positionViewAtEnd"));
    QTRY_VERIFY(textsLaidOut(qobject_cast<QQuickItem*>(page)));
    check(*window, QStringLiteral("template-page-end"));
    QVERIFY(QMetaObject::invokeMethod(list, "positionViewAtBeginning"));

    QVariant popup;
    // The card's function returns the popup it opened, so there is no need to search for it among
    // the menus of the other cards.
    QVERIFY(QMetaObject::invokeMethod(card, "openVersionsMenu", Q_RETURN_ARG(QVariant, popup)));
    QObject* menu = qvariant_cast<QObject*>(popup);
    QVERIFY(menu);
    QTRY_VERIFY(menu->property("opened").toBool());
    check(*window, QStringLiteral("template-versions-menu"));
    QVERIFY(QMetaObject::invokeMethod(menu, "close"));
    // The card keeps its open menu in a property, which becomes null when the menu is gone. This
    // is a surer sign than its visible state, which changes before the object is deleted.
    QTRY_VERIFY(!card->property("versionsMenu").value<QObject*>());

    QVERIFY(QMetaObject::invokeMethod(card, "openInfoPopup", Q_RETURN_ARG(QVariant, popup)));
    QObject* info = qvariant_cast<QObject*>(popup);
    QVERIFY(info);
    QTRY_VERIFY(info->property("opened").toBool());
    check(*window, QStringLiteral("template-info"));
    // The nine versions are expected from the newest to the oldest, from _9 down to _1, with the
    // buttons after them.
    tabOrder(*window, QStringLiteral("template-info"),
             { QStringLiteral("Close"),
               QStringLiteral("TemplateInfoVersionsTable.Radio.2.20.0.0_9"),
               QStringLiteral("TemplateInfoVersionsTable.Radio.2.20.0.0_8"),
               QStringLiteral("TemplateInfoVersionsTable.Radio.2.20.0.0_7"),
               QStringLiteral("TemplateInfoVersionsTable.Radio.2.20.0.0_6"),
               QStringLiteral("TemplateInfoVersionsTable.Radio.2.20.0.0_5"),
               QStringLiteral("TemplateInfoVersionsTable.Radio.2.20.0.0_4"),
               QStringLiteral("TemplateInfoVersionsTable.Radio.2.20.0.0_3"),
               QStringLiteral("TemplateInfoVersionsTable.Radio.2.20.0.0_2"),
               QStringLiteral("TemplateInfoVersionsTable.Radio.2.20.0.0_1"),
               QStringLiteral("TemplateInfoPopup.InstallButton"),
               QStringLiteral("TemplateInfoPopup.CreateProjectButton") });
    QVERIFY(QMetaObject::invokeMethod(info, "close"));
    // Waits until the card has let go of the popup, before the templates it describes are removed.
    QTRY_VERIFY(!card->property("infoPopup").value<QObject*>());
    templates_->clear();
    finish(window);
}

// No template installed and no catalogue: the empty card.
void tst_Geometry::templatePageEmpty()
{
    auto window = open();
    QVERIFY(window);
    enterReady(*window);
    // With the flag set the shelf is only cleared, and the page itself is returned because no card
    // is named.
    QVERIFY(showTemplates(*window, true));
    QObject* card = window->find(QStringLiteral("TemplateEmptyCard"));
    QVERIFY(card);
    QTRY_VERIFY(card->property("visible").toBool());
    check(*window, QStringLiteral("template-page-empty"));
    finish(window);
}

// The download dialog, with its empty-folder mark, and the create dialog with its advanced part
// and the SDK list open.
void tst_Geometry::templateDialogs()
{
    auto window = open();
    QVERIFY(window);
    enterReady(*window);
    QObject* card = showTemplates(*window, false, QStringLiteral("TemplateCard.vr"));
    QVERIFY(card);

    QVariant popup;
    // The id consists of the template's name, its version and the system, as the fixture builds
    // them. It has to change along with the values in TemplateShelf::fill().
    QVERIFY(
        QMetaObject::invokeMethod(card, "openInstallDialog", Q_RETURN_ARG(QVariant, popup),
                                  Q_ARG(QVariant, QStringLiteral("template_vr2.20.0.0_1linux"))));
    QObject* download = qvariant_cast<QObject*>(popup);
    QVERIFY(download);
    QTRY_VERIFY(download->property("opened").toBool());
    check(*window, QStringLiteral("template-download"));
    // Searches without a window given, which suits the controls of a dialog: they stand in a popup
    // and not below the card.
    const auto popupItem = [](const char* name) {
        return TestSupport::namedItem(QLatin1String(name), TestSupport::ItemVisibility::Any);
    };
    QQuickItem* selector = popupItem("TemplateInstallDialog.PathSelector");
    QVERIFY(selector);
    selector->setProperty("text", QString());
    // Accepting with an empty folder must leave the dialog open and mark the field. The picture
    // after it shows that mark, and the dialog is closed by hand afterwards.
    QVERIFY(QMetaObject::invokeMethod(download, "accept"));
    check(*window, QStringLiteral("template-download-empty"));
    QVERIFY(QMetaObject::invokeMethod(download, "close"));
    // The property on the card empties once the dialog is deleted, and the create dialog is opened
    // only then.
    QTRY_VERIFY(!card->property("installDialog").value<QObject*>());

    QVERIFY(QMetaObject::invokeMethod(card, "openCreateDialog", Q_RETURN_ARG(QVariant, popup)));
    QObject* create = qvariant_cast<QObject*>(popup);
    QVERIFY(create);
    QTRY_VERIFY(create->property("opened").toBool());
    check(*window, QStringLiteral("template-create"));
    tabOrder(*window, QStringLiteral("template-create"),
             { QStringLiteral("Close"), QStringLiteral("TemplateCreateProjectDialog.NameField"),
               QStringLiteral("TemplateCreateProjectDialog.LocationField"),
               QStringLiteral("BrowseButton"),
               QStringLiteral("TemplateCreateProjectDialog.SdkComboBox"),
               QStringLiteral("TemplateCreateProjectDialog.EngineComboBox"),
               QStringLiteral("TemplateCreateProjectDialog.ApiComboBox"),
               QStringLiteral("TemplateCreateProjectDialog.PrecisionComboBox"),
               QStringLiteral("TemplateCreateProjectDialog.AdvancedToggle"),
               QStringLiteral("TemplateCreateProjectDialog.CancelButton"),
               QStringLiteral("TemplateCreateProjectDialog.CreateButton") });
    QQuickItem* advanced = popupItem("TemplateCreateProjectDialog.AdvancedToggle");
    QVERIFY(advanced);
    advanced->setProperty("checked", true);
    check(*window, QStringLiteral("template-create-advanced"));
    // The advanced part is folded up again, so that the picture of the SDK list shows the dialog
    // in its usual form.
    advanced->setProperty("checked", false);
    QQuickItem* sdks = popupItem("TemplateCreateProjectDialog.SdkComboBox");
    QVERIFY(sdks);
    // The combo box is reached in the visual tree, so its list is taken from the popup property by
    // hand, which is what Window::openPopupOf() does for controls it can find.
    QObject* sdkList = qvariant_cast<QObject*>(sdks->property("popup"));
    QVERIFY(sdkList && QMetaObject::invokeMethod(sdkList, "open"));
    check(*window, QStringLiteral("template-create-sdks"));
    // The inner list is closed before the dialog that holds it.
    QVERIFY(QMetaObject::invokeMethod(sdkList, "close"));
    QVERIFY(QMetaObject::invokeMethod(create, "close"));
    QTRY_VERIFY(!card->property("createDialog").value<QObject*>());
    templates_->clear();
    finish(window);
}

void tst_Geometry::opensAtDefaultSizeHeldToMinimum()
{
    QSettings().remove(QStringLiteral("ui/window"));
    // Made directly and not through open(), which would give the window a size and so cover up the
    // one it picks by itself. The stored geometry has to be removed before this line, as the
    // window reads it while it loads.
    Window window(QStringLiteral("en"));
    QVERIFY(window.window());
    QQuickWindow* shown = window.window();
    QVERIFY(QTest::qWaitForWindowExposed(shown));
    QCOMPARE(shown->visibility(), QWindow::Windowed);
    const QRect available = shown->screen()->availableGeometry();
    // A screen too small for the default cuts it down. On one with 960 by 600 available the window
    // would be 960 wide and 569 high, which is 600 less the 31 for the title bar.
    QCOMPARE(shown->width(), qMin(1122, available.width()));
    QCOMPARE(shown->height(), qMin(800, available.height() - 31));
    QVERIFY2(shown->x() >= 0 && shown->x() + shown->width() <= available.width(),
             "the window sticks out of the desktop sideways");
    QVERIFY2(shown->y() >= 31 && shown->y() + shown->height() <= available.height(),
             "the window sticks out of the desktop at the top or bottom");
    // Without finish() nobody else asks for the warnings of this window. Taking them here also
    // keeps them from being charged to the test that runs next.
    const QStringList warnings = check_->takeWarnings();
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
}

void tst_Geometry::demoPage()
{
    auto window = open();
    QVERIFY(window);
    enterReady(*window);
    fillCatalogue(standIns_->demos(), QStringLiteral("demo"), 7);
    // Goes through the menu entry of the demos and not through the samples hub, which leads to
    // them as well.
    QObject* page = showDemos(*window);
    QVERIFY(page);
    QCOMPARE(page->objectName(), QStringLiteral("DemoView"));
    QObject* grid = window->find(QStringLiteral("Quil::DemoView"));
    QVERIFY(grid);
    QTRY_COMPARE(grid->property("count").toInt(), 7);
    // As on the add-on page, cards outside the view are not made in advance, so the check does not
    // come upon half-made ones.
    grid->setProperty("cacheBuffer", 0);
    auto* gridItem = qobject_cast<QQuickItem*>(grid);
    QTRY_VERIFY(textsLaidOut(gridItem));
    check(*window, QStringLiteral("demo-grid"));
    QVERIFY(QMetaObject::invokeMethod(grid, "positionViewAtEnd"));
    QTRY_VERIFY(textsLaidOut(gridItem));
    check(*window, QStringLiteral("demo-grid-end"));
    // The demo page names its stack simply Content, so shownDetail(), which expects the view's
    // name in front, cannot be used here.
    QObject* stack = page->findChild<QObject*>(QStringLiteral("Content"));
    QVERIFY(stack);
    for (const char* id : { "demo_0", "demo_1" }) {
        QVERIFY(QMetaObject::invokeMethod(
            page, "showDetail", Q_ARG(QVariant, standIns_->demos()->findById(QByteArray(id)))));
        // Read anew in each round, because every call of showDetail() puts another page on the
        // stack.
        auto* current = qvariant_cast<QObject*>(stack->property("currentItem"));
        QObject* detail = current
            ? current->findChild<QObject*>(QStringLiteral("Quil::DemoDetailView"))
            : nullptr;
        QVERIFY(detail);
        QVERIFY(galleryShown(detail));
        check(*window, QStringLiteral("demo-detail-%1").arg(QLatin1String(id)));
    }
    QVERIFY(QMetaObject::invokeMethod(page, "popStackView"));
    standIns_->demos()->reset();
    finish(window);
}

// No demos for the default SDK: the empty card; then the SDK withdrawn: the notice instead.
void tst_Geometry::demoPageEmpty()
{
    auto window = open();
    QVERIFY(window);
    enterReady(*window);
    // Relies on an empty demo catalogue, as demoPage() leaves it.
    QVERIFY(showDemos(*window));
    QObject* card = window->find(QStringLiteral("EmptyCard"));
    QVERIFY(card && card->property("visible").toBool());
    check(*window, QStringLiteral("demo-page-empty"));
    // The name of the replacement holds markup, so the picture shows what the notice makes of it.
    // Setting the property is enough to turn the empty page into that of a withdrawn SDK.
    window->run(QStringLiteral(
        "Quil.Sdk.revokedReplacement = { id: 'sdk_brenna_bin_linux-2.20.0', name: 'Corvane 2 "
        "Brenna <b>Next</b>', version: '2.20.0' }"));
    QTRY_VERIFY(window->find(QStringLiteral("RevokedSdkNotice")));
    check(*window, QStringLiteral("demo-page-revoked"));
    // Undefined is the value for no replacement. The SDK object is shared, and without this the
    // notice would stay until the next reset.
    window->run(QStringLiteral("Quil.Sdk.revokedReplacement = undefined"));
    finish(window);
}

void tst_Geometry::knowledgePage()
{
    auto window = open();
    QVERIFY(window);
    enterReady(*window);
    for (const char* version : { "2.18.0", "2.19.1" })
        standIns_->docs()->add(QString::fromLatin1(version));
    // The id is "doc" followed by the version. With one documentation installed and one only on
    // offer, both kinds are in the version box.
    standIns_->docs()->setInstalled("doc2.18.0", true);
    QObject* page = showEntry(*window, QStringLiteral("Knowledge"), 0);
    QVERIFY(page);
    QCOMPARE(page->objectName(), QStringLiteral("KnowledgeView"));
    // The page is a list of five rows, and the end is scrolled to further down because they do not
    // have to fit into the smaller window.
    QTRY_COMPARE(page->property("count").toInt(), 5);
    auto* view = qobject_cast<QQuickItem*>(page);
    QTRY_VERIFY(textsLaidOut(view));
    check(*window, QStringLiteral("knowledge-page"));
    tabOrder(*window, QStringLiteral("knowledge-page"),
             { QStringLiteral("KnowledgeView.OnlineDocs"),
               QStringLiteral("KnowledgeView.VersionComboBox"),
               QStringLiteral("KnowledgeView.UninstallButton"),
               QStringLiteral("KnowledgeView.OpenButton"), QStringLiteral("KnowledgeView.Forum"),
               QStringLiteral("KnowledgeView.DiscordServer"),
               QStringLiteral("KnowledgeView.PrivateSupport") });
    QVERIFY(QMetaObject::invokeMethod(page, "positionViewAtEnd"));
    QTRY_VERIFY(textsLaidOut(view));
    check(*window, QStringLiteral("knowledge-page-end"));
    standIns_->docs()->reset();
    finish(window);
}

// The first item named `name` under `item` in the visual tree: view delegates are not QObject
// children of their view.
QQuickItem* findItem(QQuickItem* item, const QString& name)
{
    // Accepts null, so the result of a failed cast or search can be passed on. Hidden items are
    // found too, which projectPage() needs: the actions of a row exist but stay hidden until the
    // pointer is over it.
    if (!item)
        return nullptr;
    if (item->objectName() == name)
        return item;
    for (QQuickItem* child : item->childItems()) {
        if (QQuickItem* found = findItem(child, name))
            return found;
    }
    return nullptr;
}

// My Projects: empty, as cards with a task and projects in their states, as rows with one hovered.
void tst_Geometry::projectPage()
{
    auto window = open();
    QVERIFY(window);
    // No projects from an earlier test may be left, since the first picture is that of the empty
    // page.
    projects_->reset();
    enterReady(*window);
    QObject* page = showEntry(*window, QStringLiteral("Projects"), 0);
    QVERIFY(page);
    QCOMPARE(page->objectName(), QStringLiteral("ProjectView"));
    // The mode is kept between runs: every row starts with cards.
    // As a click does: the toggle is checked.
    QVERIFY(
        window->find(QStringLiteral("ProjectView.CardModeButton"))->setProperty("checked", true));
    // The empty card is checked first, while there is neither an SDK nor a project. What is added
    // afterwards appears on the same open page.
    QObject* empty = window->find(QStringLiteral("ProjectView.EmptyCard"));
    QVERIFY(empty);
    QTRY_VERIFY(textsLaidOut(qobject_cast<QQuickItem*>(empty)));
    check(*window, QStringLiteral("projects-empty"));

    // Projects of 2.19.0 are upgradable to the installed 2.20.0.
    QVERIFY(
        !projects_->addSdk({ { QStringLiteral("version"), QStringLiteral("2.20.0") } }).isEmpty());
    const QString older = QStringLiteral("2.19.0");
    // One project for each state a card can show: usable, damaged with a long name, made on
    // another system, holding samples, with an old internal version, and in need of an upgrade to
    // run on several systems. The names are used again below to find single rows.
    const QVariantMap rows[] = {
        { { QStringLiteral("name"), QStringLiteral("corvane_project") },
          { QStringLiteral("api"), 64 } },
        { { QStringLiteral("name"), QStringLiteral("broken_project_with_a_rather_long_name") },
          { QStringLiteral("valid"), false },
          { QStringLiteral("sdkVersion"), older } },
        { { QStringLiteral("name"), QStringLiteral("windows_made") },
          { QStringLiteral("crossOs"), QStringLiteral("foreign") },
          { QStringLiteral("api"), 256 } },
        { { QStringLiteral("name"), QStringLiteral("cpp_samples") },
          { QStringLiteral("samples"), true },
          { QStringLiteral("api"), 64 },
          { QStringLiteral("sdkVersion"), older } },
        { { QStringLiteral("name"), QStringLiteral("old_project") },
          { QStringLiteral("internalVersion"), 40 } },
        { { QStringLiteral("name"), QStringLiteral("cross_project") },
          { QStringLiteral("crossOs"), QStringLiteral("upgrade") } },
    };
    for (const QVariantMap& row : rows)
        QVERIFY(!projects_->addProject(row).isEmpty());
    // A project that is still being created has no record yet and comes in as a task. Its progress
    // is set to 37 of 100, so the bar is neither empty nor full.
    const QString task
        = projects_->startTask({ { QStringLiteral("name"), QStringLiteral("new_project") } });
    projects_->setProgress(task, 37, 100);
    QObject* grid = window->find(QStringLiteral("ProjectView.Grid"));
    QVERIFY(grid);
    // Six projects and the one being created.
    QTRY_COMPARE(grid->property("count").toInt(), 7);
    grid->setProperty("cacheBuffer", 0);
    auto* gridItem = qobject_cast<QQuickItem*>(grid);
    QTRY_VERIFY(textsLaidOut(gridItem));
    check(*window, QStringLiteral("projects-grid"));
    QVERIFY(QMetaObject::invokeMethod(grid, "positionViewAtEnd"));
    QTRY_VERIFY(textsLaidOut(gridItem));
    check(*window, QStringLiteral("projects-grid-end"));

    // Checking the toggle changes from cards to rows on the same page, and the projects stay the
    // same, so seven are expected again.
    QVERIFY(
        window->find(QStringLiteral("ProjectView.ListModeButton"))->setProperty("checked", true));
    QObject* list = window->find(QStringLiteral("ProjectView.List"));
    QVERIFY(list);
    QTRY_VERIFY(list->property("visible").toBool());
    auto* listItem = qobject_cast<QQuickItem*>(list);
    QTRY_COMPARE(list->property("count").toInt(), 7);
    QTRY_VERIFY(textsLaidOut(listItem));
    check(*window, QStringLiteral("projects-list"));
    // The pointer over a row: its actions instead of its SDK.
    QQuickItem* row = findItem(listItem, QStringLiteral("ProjectView.corvane_project.Row"));
    QVERIFY(row);
    // Moves the pointer for real, since the row reacts to hovering and there is no signal that
    // could be emitted in its place.
    QVERIFY(TestSupport::hoverItem(row));
    QQuickItem* actions = findItem(row, QStringLiteral("Row.Actions"));
    QVERIFY(actions);
    QTRY_VERIFY(actions->property("visible").toBool());
    // Actions that were hidden until now have only just been laid out, so the texts are waited for
    // a second time.
    QTRY_VERIFY(textsLaidOut(listItem));
    check(*window, QStringLiteral("projects-list-hover"));
    // And over the strip of an upgradable one: its hint.
    QQuickItem* broken = findItem(
        listItem, QStringLiteral("ProjectView.broken_project_with_a_rather_long_name.Row"));
    QVERIFY(broken);
    QQuickItem* strip = findItem(broken, QStringLiteral("Row.Strip"));
    QVERIFY(strip);
    QVERIFY(TestSupport::hoverItem(strip));
    // The hint is a popup and no visual item, so findItem() cannot see it. It is a QObject child
    // of the strip and is found that way.
    QObject* hint = strip->findChild<QObject*>(QStringLiteral("Row.StripPopup"));
    QVERIFY(hint);
    QTRY_VERIFY(hint->property("opened").toBool());
    check(*window, QStringLiteral("projects-list-hint"));
    // Moves the pointer into the corner, away from the rows. Left where it is, it would hold the
    // hint open and could hover over a card in the next window.
    QTest::mouseMove(window->window(), QPoint(2, 2));
    QVERIFY(
        window->find(QStringLiteral("ProjectView.CardModeButton"))->setProperty("checked", true));
    projects_->reset();
    finish(window);
}

// The dialogs of the page and the main view's migration problems, as the page opens them.
void tst_Geometry::projectDialogs()
{
    auto window = open();
    QVERIFY(window);
    projects_->reset();
    // The project below refers to this SDK by its id, so the SDK has to be made first.
    const QString sdkId
        = projects_->addSdk({ { QStringLiteral("version"), QStringLiteral("2.20.0") } });
    QVERIFY(!sdkId.isEmpty());
    const QString id
        = projects_->addProject({ { QStringLiteral("name"), QStringLiteral("corvane_project") },
                                  { QStringLiteral("sdk"), sdkId },
                                  { QStringLiteral("api"), 64 },
                                  { QStringLiteral("binType"), 1 } });
    QVERIFY(!id.isEmpty());
    // A project file the import popup reads; not added.
    const QString projectFile
        = projects_->writeProject({ { QStringLiteral("name"), QStringLiteral("imported_project") },
                                    { QStringLiteral("sdk"), sdkId } });
    QVERIFY(!projectFile.isEmpty());
    enterReady(*window);
    // A script expression and not a finished list: it is evaluated as the dialog is made and gives
    // 50 messages, each with a tag-like <mesh> that must be shown as text.
    const QString errors = QStringLiteral(
        "Array.from({ length: 50 }, function(_, i) { return 'Script patch_' + i + '.py failed on "
        "data/corvane_project/world_' + i + '.world: the node <mesh> has no material' })");
    // The name serves twice, as the file to load and as the object name to find, so both have to
    // agree for a new entry. The properties are the text of a JavaScript object and may use $id
    // for the project.
    const struct
    {
        const char* state;
        const char* name;
        QString properties;
        // The Tab order (reading order), when the dialog has one checked.
        QStringList tabs;
    } dialogs[] = {
        { "project-import",
          "ImportProjectPopup",
          QString(),
          { QStringLiteral("Close"), QStringLiteral("ImportProjectPopup.PathField"),
            QStringLiteral("BrowseButton"), QStringLiteral("ImportProjectPopup.NameField"),
            QStringLiteral("ImportProjectPopup.SdkField"),
            QStringLiteral("ImportProjectPopup.EditionField"),
            QStringLiteral("ImportProjectPopup.TypeField"),
            QStringLiteral("ImportProjectPopup.PrecisionField"),
            QStringLiteral("ImportProjectPopup.CancelButton"),
            QStringLiteral("ImportProjectPopup.OkButton") } },
        // Named and placed as the project's card hands them over.
        { "project-delete",
          "RemoveProjectDialog",
          QStringLiteral("{ projectId: '$id', projectName: 'corvane_project',"
                         " projectPath: Quil.Project.getProjectPath('$id') }"),
          { QStringLiteral("Close"), QStringLiteral("RemoveProjectDialog.DeleteAllButton"),
            QStringLiteral("RemoveProjectDialog.KeepDataButton"),
            QStringLiteral("RemoveProjectDialog.CancelButton") } },
        { "project-foreign-os",
          "ForeignOsDetectedDialog",
          QStringLiteral("{ projectId: '$id', foreignOs: 'Windows' }"),
          {} },
        { "project-cross-os-upgrade",
          "CrossOsNeedsUpgradeDialog",
          QStringLiteral("{ projectId: '$id' }"),
          {} },
        { "project-run-options",
          "RunProjectDialog",
          QStringLiteral("{ projectId: '$id', binType: 1, settings: Quil.Project.getProject('$id')"
                         ".runSettings }"),
          { QStringLiteral("Close"), QStringLiteral("RunProjectDialog.ApplicationComboBox"),
            QStringLiteral("RunProjectDialog.DebugCheckBox"),
            QStringLiteral("RunProjectDialog.MicroprofileCheckBox"),
            QStringLiteral("RunProjectDialog.ArgumentsField"),
            QStringLiteral("RunProjectDialog.RememberCheckBox"),
            QStringLiteral("RunProjectDialog.CancelButton"),
            QStringLiteral("RunProjectDialog.RunButton") } },
        { "project-editor-options",
          "RunEditorDialog",
          QStringLiteral("{ projectId: '$id', binType: 1, settings: Quil.Project.getProject('$id')"
                         ".editSettings }"),
          {} },
        { "project-ide-options",
          "RunIdeDialog",
          QStringLiteral("{ projectId: '$id', settings: Quil.Project.getProject('$id')"
                         ".ideSettings }"),
          {} },
        { "project-migration-problems",
          "MigrationProblemsDialog",
          QStringLiteral("{ failed: true, errors: %1, omittedErrorCount: 7,"
                         " logs: [{ title: 'migration_log.txt', url: 'file:///tmp/m.txt' }],"
                         " backup: { path: '/home/user/Corvane Projects/corvane_project/backup_1',"
                         " url: 'file:///tmp' } }")
              .arg(errors),
          {} },
    };
    for (const auto& dialog : dialogs) {
        const QString name = QLatin1String(dialog.name);
        // "$id": the project's id, which the registry gave it.
        const QString properties = dialog.properties.isEmpty()
            ? QStringLiteral("{}")
            : QString(dialog.properties).replace(QStringLiteral("$id"), id);
        // The function around the script keeps the dialog in a variable of its own, which its
        // closed handler needs in order to destroy it. Both placeholders are filled in by one
        // call, so percent signs in the properties stay as they are.
        window->run(QStringLiteral("(function() { const d = Qt.createComponent("
                                   "'qrc:/qml/project/%1.qml').createObject(root.contentItem, %2);"
                                   " d.closed.connect(function() { d.destroy() }); d.open() })()")
                        .arg(name, properties));
        QObject* popup = window->find(name, "QQuickPopup");
        QVERIFY2(popup, dialog.name);
        QTRY_VERIFY(popup->property("opened").toBool());
        if (name == QLatin1String("ImportProjectPopup")) {
            // A project file that exists, read by the presenter.
            QObject* field = window->find(QStringLiteral("ImportProjectPopup.PathField"));
            QVERIFY(field);
            // The path is entered after the popup has opened, as a person would do it, and the
            // popup then fills its other fields from the file.
            field->setProperty("text", projectFile);
        }
        if (name == QLatin1String("MigrationProblemsDialog")) {
            // Rows made ahead of the list come while the check runs, half made: none are made.
            QObject* list = window->find(QStringLiteral("MigrationProblemsDialog.Errors"));
            QVERIFY(list);
            list->setProperty("cacheBuffer", 0);
            QTRY_VERIFY(textsLaidOut(qobject_cast<QQuickItem*>(list)));
        }
        check(*window, QLatin1String(dialog.state));
        // A dialog whose table entry has no names hands on an empty list.
        tabOrder(*window, QLatin1String(dialog.state), dialog.tabs);
        QVERIFY(QMetaObject::invokeMethod(popup, "close"));
        // Each dialog is gone before the next one opens, so that controls named Close are not
        // mixed up between them.
        QTRY_VERIFY(!window->find(name, "QQuickPopup"));
    }
    projects_->reset();
    finish(window);
}

void tst_Geometry::fillSamplesPacks()
{
    SamplesPackStandIn* packs = standIns_->samplesPack();
    packs->reset();
    // Has to be the id of the default SDK that enterReady() sets, because the packs are shown for
    // that SDK only.
    const QString sdk = QStringLiteral("sdk_brenna-2.19.1");
    const QString longDesc = QStringLiteral(
        "Vehicles of every kind on <b>rough ground</b>: wheels, suspension, tracks and the "
        "physics that hold them together, with a camera that follows the driver over hills "
        "and through valleys for as long as the description goes on.");
    // Two flags give four cases: on offer, installed, both, and neither. The pack called hidden is
    // of the last kind and must not turn up. Terrain is both, which is what allows it to be
    // reinstalled.
    const struct
    {
        const char* name;
        const char* title;
        QColor color;
        bool available;
        bool installed;
    } kPacks[] = {
        { "vehicles", "Vehicles", QColor(0x3a, 0x6e, 0xa5), true, false },
        { "terrain", "Terrain, vegetation and weather with a title far too long for its card",
          QColor(0x4a, 0x8a, 0x3c), true, true },
        { "audio", "Audio", QColor(0xa5, 0x6e, 0x3a), false, true },
        { "hidden", "Hidden", QColor(0x80, 0x80, 0x80), false, false },
        { "network", "Network", QColor(0x6e, 0x3a, 0xa5), true, false },
    };
    for (const auto& pack : kPacks) {
        QVariantList categories;
        // Only the pack whose page is opened needs contents: six categories with four samples
        // each.
        if (QLatin1String(pack.name) == QLatin1String("terrain")) {
            for (int c = 0; c < 6; ++c) {
                QVariantList samples;
                // The samples take turns: number 0 has sources, number 1 a name for several lines,
                // number 2 a description twice as long, and number 3 is an ordinary one.
                for (int n = 0; n < 4; ++n) {
                    const QString id = QStringLiteral("c%1_s%2").arg(c).arg(n);
                    samples << QVariantMap {
                        { QStringLiteral("id"), id },
                        { QStringLiteral("name"),
                          n == 1 ? QStringLiteral("A sample whose name is long enough to need "
                                                  "three lines of its column and then more")
                                 : QStringLiteral("Sample ") + id },
                        { QStringLiteral("desc"), n == 2 ? longDesc + longDesc : longDesc },
                        { QStringLiteral("hasSources"), n == 0 },
                    };
                }
                // Category 1 has the long name. samplesPackPage() opens it together with category
                // 0 and spells both names out, so they have to be changed in both places.
                categories << QVariantMap {
                    { QStringLiteral("id"), QStringLiteral("cat%1").arg(c) },
                    { QStringLiteral("name"),
                      c == 1 ? QStringLiteral("A category whose name is much too long to fit "
                                              "on its card in one line at any window size")
                             : QStringLiteral("Category %1").arg(c) },
                    { QStringLiteral("thumbnail"),
                      picture(QStringLiteral("samples-category-%1").arg(c),
                              QColor::fromHsv(c * 50, 120, 180), QSize(96, 80))
                          .toLocalFile() },
                    { QStringLiteral("samples"), samples },
                };
            }
        }
        // Whether a pack counts as installed is told by its project id: project-terrain for the
        // installed one, an empty string for one that is not.
        packs->addPack(
            sdk, QLatin1String(pack.name),
            { { QStringLiteral("version"), QStringLiteral("2.19.1") },
              { QStringLiteral("title"), QLatin1String(pack.title) },
              { QStringLiteral("desc"), longDesc },
              { QStringLiteral("cardImage"),
                picture(QStringLiteral("samples-pack-") + QLatin1String(pack.name), pack.color,
                        QSize(208, 208))
                    .toLocalFile() },
              { QStringLiteral("available"), pack.available },
              { QStringLiteral("projectId"),
                pack.installed ? QStringLiteral("project-") + QLatin1String(pack.name)
                               : QString() },
              { QStringLiteral("githubUrl"), QStringLiteral("https://code.example.com/samples") },
              { QStringLiteral("categories"), categories } });
    }
}

QObject* tst_Geometry::showSamplesPacks(Window& window)
{
    // With this value the Samples entry leads to the grid of packs. sampleHub() uses the same
    // entry with the value 1 and gets the hub.
    window.run(QStringLiteral("Quil.Sdk.navigationView = 2"));
    return showEntry(window, QStringLiteral("Samples"), 0);
}

// Items made by repeaters and lists: found in the visual tree.
static QQuickItem* shownItem(Window& window, const QString& name)
{
    // Visible items only, because a list can still hold rows that it no longer shows, and a click
    // or a hover on one of those would have no effect to look at.
    return TestSupport::findNamedItem(window.window()->contentItem(), name,
                                      TestSupport::ItemVisibility::VisibleOnly);
}

// The menu's entry of a pack.
static bool clickPackEntry(Window& window, const QString& name)
{
    // The entry's name ends in the pack's name. The result is false when the menu shows no such
    // entry, and the callers check it.
    QQuickItem* entry = shownItem(window, QStringLiteral("NavigationMenu.Samples.") + name);
    return entry && QMetaObject::invokeMethod(entry, "clicked");
}

// The grid of the default SDK's packs with the integration samples' card, then with the
// withdrawn SDK's notice below.
void tst_Geometry::samplesPackGrid()
{
    auto window = open();
    QVERIFY(window);
    // Filled before the main view comes up, so that the menu has its pack entries from the
    // beginning.
    fillSamplesPacks();
    enterReady(*window);
    if (sampleSdkId_.isEmpty())
        sampleSdkId_ = standIns_->samples()->addSdk(QStringLiteral("geometry"), true);
    QVERIFY(!sampleSdkId_.isEmpty());
    // The samples of this SDK are what gives the card of the integration samples its colour; the
    // reset further down takes them away again.
    standIns_->samples()->select(sampleSdkId_);
    QObject* page = showSamplesPacks(*window);
    QVERIFY(page);
    QCOMPARE(page->objectName(), QStringLiteral("SamplesPackGridView"));
    auto* grid = qobject_cast<QQuickItem*>(page);
    QTRY_VERIFY(textsLaidOut(grid));
    check(*window, QStringLiteral("samples-pack-grid"));
    // No integration samples: their card without colour.
    standIns_->samples()->reset();
    QObject* sdk = qvariant_cast<QObject*>(window->run(QStringLiteral("Quil.Sdk")));
    QVERIFY(sdk);
    // The property is set from C++ with a record of the type the program uses, where
    // demoPageEmpty() assigns a plain script object.
    sdk->setProperty("revokedReplacement",
                     standIns_->test()->sdkRecord(
                         { { QStringLiteral("id"), QStringLiteral("sdk_brenna-2.20.0") },
                           { QStringLiteral("name"), QStringLiteral("Corvane 2 Brenna") },
                           { QStringLiteral("version"), QStringLiteral("2.20.0") },
                           { QStringLiteral("editionId"), QStringLiteral("brenna-bin") } }));
    // The notice is part of the page and is found before it shows, so its visible property is
    // waited for.
    QTRY_VERIFY(window->find(QStringLiteral("RevokedSdkNotice"))->property("visible").toBool());
    QTRY_VERIFY(textsLaidOut(grid));
    check(*window, QStringLiteral("samples-pack-grid-revoked"));
    window->run(QStringLiteral("Quil.Sdk.navigationView = 0"));
    standIns_->samplesPack()->reset();
    finish(window);
}

// The page of the installed pack with its first two categories open, at the top and scrolled to
// the end; the page of a pack on offer.
void tst_Geometry::samplesPackPage()
{
    auto window = open();
    QVERIFY(window);
    fillSamplesPacks();
    enterReady(*window);
    QVERIFY(showSamplesPacks(*window));
    QVERIFY(clickPackEntry(*window, QStringLiteral("terrain")));
    // Taken from the content area after the click on the menu entry, which has replaced the grid
    // by the page of the pack.
    QObject* page
        = qvariant_cast<QObject*>(window->find(QStringLiteral("ContentView"))->property("item"));
    QVERIFY(page);
    QCOMPARE(page->objectName(), QStringLiteral("SamplesPackView"));
    // The class is named so that the list itself is found and not something else called
    // Categories.
    QObject* list = window->find(QStringLiteral("Categories"), "QQuickListView");
    QVERIFY(list);
    list->setProperty("cacheBuffer", 0);
    for (const QString& name :
         { QStringLiteral("Category 0"),
           QStringLiteral("A category whose name is much too long to fit on its card in one line "
                          "at any window size") }) {
        QQuickItem* category = nullptr;
        // The assignment stands inside the condition, so every try looks the category up again.
        // The second category moves when the first one opens, and its item may have to be made
        // before it can be found.
        QTRY_VERIFY2(
            (category = shownItem(*window, QStringLiteral("SamplesPackView.Category.") + name))
                != nullptr,
            qPrintable(name));
        category->setProperty("checked", true);
    }
    auto* item = qobject_cast<QQuickItem*>(list);
    QTRY_VERIFY(textsLaidOut(item));
    check(*window, QStringLiteral("samples-pack-page"));
    // The rows hold their categories' long names and their samples' names and descriptions whole.
    QStringList cut;
    int sampleTexts = 0;
    // Goes through the visible tree below the list and notes the text of each name or description
    // that was cut. The lambda calls itself through a std::function, as it has no name of its own.
    const std::function<void(QQuickItem*)> walk = [&](QQuickItem* under) {
        if (!under->isVisible())
            return;
        const QString name = under->objectName();
        if (name == QLatin1String("Sample.Name") || name == QLatin1String("Sample.Desc")
            || name == QLatin1String("Category.Name")) {
            ++sampleTexts;
            if (under->property("truncated").toBool())
                cut << under->property("text").toString();
        }
        for (QQuickItem* child : under->childItems())
            walk(child);
    };
    walk(item);
    // Guards the check after it: if the object names were changed, nothing would be found, nothing
    // would be cut, and the test would pass for no reason.
    QVERIFY(sampleTexts > 0);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1String(" | "))));
    // A sample under the pointer shows its actions.
    QQuickItem* sample = nullptr;
    QTRY_VERIFY((sample = shownItem(*window, QStringLiteral("Sample"))) != nullptr);
    // A point at two thirds of the row's width and 20 pixels below its top edge, turned into
    // window coordinates. Near the top it stays inside the row even when a long description makes
    // the row high.
    const QPointF centre = sample->mapToScene(QPointF(sample->width() * 2 / 3, 20));
    // Two moves: a pointer still resting on the spot from the row before moves nowhere, and no
    // hover would begin.
    QTest::mouseMove(window->window(), centre.toPoint() + QPoint(0, 2));
    QTest::mouseMove(window->window(), centre.toPoint());
    QTRY_VERIFY(sample->property("hovered").toBool());
    check(*window, QStringLiteral("samples-pack-page-hovered"));
    // Scrolled down as a wheel does: a jump to the end would guess the heights of the rows it
    // passes over.
    for (int step = 0; step < 50 && !list->property("atYEnd").toBool(); ++step) {
        list->setProperty("contentY", list->property("contentY").toReal() + 200);
        QVERIFY(TestSupport::GeometryCheck::settle(window->window()));
    }
    // Tells a list that reached its end from a loop that ran out of steps.
    QVERIFY(list->property("atYEnd").toBool());
    QTRY_VERIFY(textsLaidOut(item));
    check(*window, QStringLiteral("samples-pack-page-end"));

    QVERIFY(clickPackEntry(*window, QStringLiteral("vehicles")));
    // The page object stays the same when another pack is chosen and only takes over its data, so
    // the name is waited for and the pointer remains valid.
    QTRY_COMPARE(page->property("name").toString(), QStringLiteral("vehicles"));
    QTRY_VERIFY(textsLaidOut(qobject_cast<QQuickItem*>(page)));
    check(*window, QStringLiteral("samples-pack-page-offered"));
    window->run(QStringLiteral("Quil.Sdk.navigationView = 0"));
    standIns_->samplesPack()->reset();
    finish(window);
}

// The install dialog with SDKs to choose and with none, its blank path marked; the reinstall
// dialog.
void tst_Geometry::samplesPackDialogs()
{
    auto window = open();
    QVERIFY(window);
    fillSamplesPacks();
    enterReady(*window);
    SamplesPackStandIn* packs = standIns_->samplesPack();
    // The install dialog offers this folder at first, so a picture does not depend on the machine
    // it was made on.
    packs->setProperty("defaultInstallationPath", QStringLiteral("/home/ada/Corvane/Samples"));
    QVERIFY(showSamplesPacks(*window));

    QVERIFY(clickPackEntry(*window, QStringLiteral("vehicles")));
    QObject* page
        = qvariant_cast<QObject*>(window->find(QStringLiteral("ContentView"))->property("item"));
    QVERIFY(page);
    // Rows made ahead of the list come while the check runs, half made: none are made.
    QObject* list = window->find(QStringLiteral("Categories"), "QQuickListView");
    QVERIFY(list);
    list->setProperty("cacheBuffer", 0);
    const QString packId = page->property("resourceId").toString();
    for (const bool withSdks : { true, false }) {
        // Both rounds get the same titles, and the list of ids decides whether there is an SDK to
        // choose. It is set before Install is clicked, so the dialog opens with it.
        packs->setSdkChoices(packId,
                             withSdks ? QStringList { QStringLiteral("sdk_brenna-2.19.1"),
                                                      QStringLiteral("sdk_brenna-2.18.0") }
                                      : QStringList(),
                             { QStringLiteral("Corvane 2 Brenna (2.19.1)"),
                               QStringLiteral("Corvane 2 Brenna (2.18.0)") });
        QVERIFY(window->click(QStringLiteral("Install")));
        QObject* dialog = window->find(QStringLiteral("InstallDialog"), "QQuickPopup");
        QVERIFY(dialog);
        QTRY_VERIFY(dialog->property("opened").toBool());
        const QString state = withSdks ? QStringLiteral("samples-pack-install")
                                       : QStringLiteral("samples-pack-install-nosdk");
        check(*window, state);
        // Without an SDK to install into, CREATE is disabled and Tab passes it by.
        QStringList tabs { QStringLiteral("Close"), QStringLiteral("InstallationPathSelector"),
                           QStringLiteral("BrowseButton"), QStringLiteral("SdkComboBox"),
                           QStringLiteral("InstallDialog.CancelButton") };
        if (withSdks)
            tabs << QStringLiteral("InstallDialog.CreateButton");
        tabOrder(*window, state, tabs);
        if (withSdks) {
            QObject* selector
                = window->find(QStringLiteral("InstallationPathSelector"), "QQuickTextInput");
            QVERIFY(selector);
            // Three spaces and not an empty text: a path of nothing but blanks has to be refused
            // just the same.
            selector->setProperty("text", QStringLiteral("   "));
            // The refused click leaves the dialog open. It can therefore be used further to
            // picture the list of SDKs.
            QVERIFY(window->click(QStringLiteral("InstallDialog.CreateButton")));
            check(*window, state + QStringLiteral("-blank"));
            QVERIFY(window->openPopupOf(QStringLiteral("SdkComboBox"), "QQuickComboBox"));
            check(*window, state + QStringLiteral("-sdks"));
            QVERIFY(window->closePopupOf(QStringLiteral("SdkComboBox"), "QQuickComboBox"));
        }
        QVERIFY(QMetaObject::invokeMethod(dialog, "close"));
        // The second round opens a dialog with the same name and must not find the first one.
        QTRY_VERIFY(!window->find(QStringLiteral("InstallDialog"), "QQuickPopup"));
    }

    QVERIFY(clickPackEntry(*window, QStringLiteral("terrain")));
    // The same page now shows the other pack. Without this wait the click could still meet the
    // buttons of the pack before it.
    QTRY_COMPARE(page->property("name").toString(), QStringLiteral("terrain"));
    QTRY_VERIFY(textsLaidOut(qobject_cast<QQuickItem*>(list)));
    // Installed and still on offer: reinstalling is open.
    QVERIFY(window->click(QStringLiteral("Reinstall")));
    QObject* dialog = window->find(QStringLiteral("ReinstallSamplesDialog"), "QQuickPopup");
    QVERIFY(dialog);
    QTRY_VERIFY(dialog->property("opened").toBool());
    check(*window, QStringLiteral("samples-pack-reinstall"));
    QVERIFY(QMetaObject::invokeMethod(dialog, "close"));
    QTRY_VERIFY(!window->find(QStringLiteral("ReinstallSamplesDialog"), "QQuickPopup"));
    window->run(QStringLiteral("Quil.Sdk.navigationView = 0"));
    packs->reset();
    finish(window);
}

void tst_Geometry::signInScaled()
{
    const QSize screen = QGuiApplication::primaryScreen()->availableSize();
    // A screen of 1200 pixels is 600 high to the program when everything is drawn at twice the
    // size, which lies below this bound. On an ordinary screen the test has nothing to show and is
    // skipped.
    if (screen.height() > 700)
        QSKIP("runs with QT_SCALE_FACTOR=2 on a 1920x1200 screen");
    // This test has no data rows, so the steps of open() are taken by hand: no faults, a language,
    // the picture suffix, no stored geometry, and the shared objects reset.
    faults_.clear();
    language_ = QStringLiteral("en");
    check_->setPictureSuffix(language_);
    // The places of this window must not become the reference for the mirrored layout, since they
    // belong to another size.
    check_->setMirrorReference(false);
    QSettings().remove(QStringLiteral("ui/window"));
    auto window = std::make_unique<Window>(language_);
    QVERIFY(window->window());
    window->run(QStringLiteral("Quil.App.reset(); Quil.Session.reset(); Quil.Sdk.reset();"
                               " Quil.Settings.showWelcomeScreen = false;"
                               " Quil.App.state = Quil.Application.AuthRequiredState"));
    // The whole screen below a title bar, as the window manager gives it.
    window->resize(QSize(screen.width(), screen.height() - 31));
    QVERIFY(QTest::qWaitForWindowExposed(window->window()));
    check(*window, QStringLiteral("signin-scaled"));
    auto* signIn = qobject_cast<QQuickItem*>(window->find(QStringLiteral("SignIn")));
    auto* body = qobject_cast<QQuickItem*>(window->find(QStringLiteral("Body")));
    QVERIFY(signIn && body);
    // Button and view are both turned into scene coordinates, because each one's own coordinates
    // start at its own corner and could not be compared.
    const QRectF button = signIn->mapRectToScene(QRectF(0, 0, signIn->width(), signIn->height()));
    const QRectF view = body->mapRectToScene(QRectF(0, 0, body->width(), body->height()));
    // The whole button has to lie inside the view. A button cut off at the lower edge fails as
    // well, with both rectangles in the message.
    QVERIFY2(view.contains(button),
             qPrintable(QStringLiteral("SIGN IN (%1,%2 %3x%4) is scrolled out of the form's view "
                                       "(%5,%6 %7x%8)")
                            .arg(button.x())
                            .arg(button.y())
                            .arg(button.width())
                            .arg(button.height())
                            .arg(view.x())
                            .arg(view.y())
                            .arg(view.width())
                            .arg(view.height())));
    finish(window);
}

// Needs an application with a GUI, unlike a test of plain functions, since windows are shown and
// pictures of them are taken.
QTEST_MAIN(tst_Geometry)

#include "tst_geometry.moc"
