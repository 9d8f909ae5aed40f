// Cost of the template presenter over 500 templates of 20 versions each and 50 installed SDKs.
// Aim: the catalogue answer under 100 ms, each query under one frame (16 ms).
//
//   bench_templates [QtTest options, e.g. -iterations 20 or a function name]
//
// Measured: the catalogue answer taken into the three models; the SDK list of one template; the
// merged record of a template when the last lookup was of another one (so nothing is cached);
// a version looked up by id near the end of the catalogue.

#include "app/template/TemplatePresenter.h"
#include "fixturesdk.h"
#include "package/providers.h"
#include "package/registry.h"
#include "package/services.h"
#include "testsupport/packageservices.h"

#include <QtTest>

#include <memory>

namespace {

constexpr int Templates = 500;
constexpr int Versions = 20;
constexpr int Sdks = 50;

QString sdkVersion(int i)
{
    return QStringLiteral("2.%1.%2").arg(i % Versions).arg(i / Versions);
}

QVector<Pk::Template> catalogue()
{
    QVector<Pk::Template> list;
    for (int i = 0; i < Templates; ++i) {
        Pk::Template t;
        t.name = QStringLiteral("template_%1").arg(i);
        t.topic = QStringLiteral("topic_%1").arg(i % 9);
        t.title = t.name;
        t.description = QStringLiteral("A <b>template</b> of the benchmark.");
        t.products = { "caldrin" };
        for (int j = 0; j < Versions; ++j) {
            Pk::TemplateVersion v;
            v.name = t.name;
            v.version = QStringLiteral("2.%1.0.0_%2").arg(j).arg(i % 7);
            v.id = "template_" + t.name.toUtf8() + v.version.toUtf8() + "linux";
            v.dependencies = QStringList { sdkVersion(j), sdkVersion(j + Versions), sdkVersion(j + 2 * Versions) };
            v.api = QStringList { QStringLiteral("cmakecpp"), QStringLiteral("vs2015cpp") };
            v.features = QStringLiteral("<i>features</i>");
            t.versions << v;
        }
        t.versionsCount = Versions;
        list << t;
    }
    return list;
}

} // namespace

class BenchTemplates : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestSupport::Installation> inst_;
    std::unique_ptr<Pk::SdkProvider> sdkProvider_;
    std::unique_ptr<Pk::SdkRegistry> sdkRegistry_;
    std::unique_ptr<Pk::TemplateProvider> provider_;
    std::unique_ptr<Pk::TemplateService> service_;
    std::unique_ptr<Pk::TemplateRegistry> registry_;
    QVector<Pk::Template> catalogue_;

    std::unique_ptr<App::TemplatePresenter> presenter()
    {
        return std::make_unique<App::TemplatePresenter>(provider_.get(), service_.get(),
                                                        registry_.get(), sdkProvider_.get(),
                                                        sdkRegistry_.get());
    }

private slots:
    void initTestCase()
    {
        inst_ = std::make_unique<TestSupport::Installation>(1);
        sdkProvider_ = std::make_unique<Pk::SdkProvider>(nullptr);
        sdkRegistry_ = std::make_unique<Pk::SdkRegistry>(inst_->fs.get(), inst_->config.get(),
                                                         QStringLiteral("sdk/installed"));
        provider_ = std::make_unique<Pk::TemplateProvider>(nullptr);
        service_ = std::make_unique<Pk::TemplateService>(inst_->fs.get(), inst_->config.get(),
                                                         nullptr);
        registry_ = std::make_unique<Pk::TemplateRegistry>(inst_->fs.get(), inst_->config.get(),
                                                           QStringLiteral("template/installed"));
        for (int i = 0; i < Sdks; ++i) {
            FixtureSdk::Options options;
            options.version = sdkVersion(i);
            options.internalVersion = 58;
            options.edition = Pr::Edition::Caldrin;
            options.products = QStringList { QStringLiteral("caldrin") };
            const QString folder = inst_->path(QStringLiteral("sdk%1").arg(i));
            QVERIFY(FixtureSdk::build(folder, options));
            QVERIFY(sdkRegistry_->add(folder));
        }
        catalogue_ = catalogue();
    }

    void catalogueAnswer()
    {
        QBENCHMARK
        {
            auto p = presenter();
            p->onTemplatesResponseReceived(catalogue_);
        }
    }

    void sdkModel()
    {
        auto p = presenter();
        p->onTemplatesResponseReceived(catalogue_);
        int rows = 0;
        QBENCHMARK
        {
            std::unique_ptr<QAbstractItemModel> model(p->getSdkModel("template_250"));
            rows = model->rowCount();
        }
        QCOMPARE(rows, Sdks);
    }

    void findTemplateUncached()
    {
        auto p = presenter();
        p->onTemplatesResponseReceived(catalogue_);
        int i = 0;
        QBENCHMARK
        {
            // Each lookup is of another name than the last, so the cache never answers.
            const Pk::Template t = p->findTemplate(QStringLiteral("template_%1").arg(400 + i % 2));
            QCOMPARE(t.versions.size(), Versions);
            ++i;
        }
    }

    void findVersion()
    {
        auto p = presenter();
        p->onTemplatesResponseReceived(catalogue_);
        const QByteArray id = catalogue_.at(Templates - 2).versions.last().id;
        QBENCHMARK
        {
            QCOMPARE(p->findVersion(id).id, id);
        }
    }
};

QTEST_MAIN(BenchTemplates)
#include "main.moc"
