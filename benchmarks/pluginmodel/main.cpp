// The SDK metadata's one-time load and the plugin checklist of an installed SDK, which asks the
// disk for each plugin's libraries.
//
//   bench_pluginmodel [--runs <n>]
//
// Writes a fixture SDK holding the libraries of every plugin the newest metadata lists, then
// prints the time of the first metadata query and the median time of PluginModel::create.

#include "fixturesdk.h"
#include "project/models/pluginmodel.h"
#include "project/sdkmeta.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <memory>
#include <vector>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    int runs = 50;
    const QStringList args = app.arguments();
    const int runsAt = args.indexOf(QStringLiteral("--runs"));
    if (runsAt > 0 && runsAt + 1 < args.size())
        runs = qMax(1, args.at(runsAt + 1).toInt());

    QTextStream out(stdout);
    QElapsedTimer timer;
    timer.start();
    const QVector<Pr::SdkMeta::PluginInfo> plugins = Pr::SdkMeta::plugins(59, Pr::Edition::Ostra);
    out << "first metadata query: " << timer.nsecsElapsed() / 1000 << " us\n";

    QTemporaryDir temp;
    if (!temp.isValid())
        return 1;
    FixtureSdk::Options options;
    options.internalVersion = 59;
    options.edition = Pr::Edition::Ostra;
    for (const Pr::SdkMeta::PluginInfo& plugin : plugins)
        options.plugins.append(plugin.name);
    const std::optional<Pr::Sdk> sdk = FixtureSdk::build(temp.path(), options);
    if (!sdk)
        return 1;

    std::vector<qint64> times;
    int rows = 0;
    for (int run = 0; run < runs; ++run) {
        timer.restart();
        std::unique_ptr<Pr::Models::PluginModel> model(
            Pr::Models::PluginModel::create(*sdk, Pr::AppTemplate::Empty, {}));
        times.push_back(timer.nsecsElapsed());
        rows = model->rowCount();
    }
    std::sort(times.begin(), times.end());
    out << "PluginModel::create, " << rows << " rows: median " << times[times.size() / 2] / 1000
        << " us over " << runs << " runs\n";
    return 0;
}
