/*
 * Turns lists of enum values into key and text rows for six small models. Each constructor starts
 * its base without rows, gathers the pairs and hands them to fill(), which puts them under the
 * root in the listed order. Nothing here touches the rows again, so the texts keep the language
 * that was installed at construction. No SDK, demo or platform is looked at.
 */
#include "ChoiceModels.h"

#include <QCoreApplication>

namespace App::Private {

namespace {

// Clearing first makes the result exactly `rows`, whatever the model held before. Duplicate keys
// are not filtered out, so a key must be listed once.
template<typename K>
void fill(QtExtras::KeyValueModel<K>& model, const std::vector<std::pair<K, QString>>& rows)
{
    model.clear();
    for (const auto& [key, text] : rows)
        model.root()->appendChild(new QtExtras::Private::KeyValueItem<K, QString>(key, text));
}

// The context here has to equal the one in the callers' QT_TRANSLATE_NOOP, which merely marks a
// text for extraction. If the two differ, the lookup finds nothing and the English text is shown.
QString treeModelText(const char* text)
{
    return QCoreApplication::translate("QtExtras::TreeModel", text);
}

} // namespace

AppApiModel::AppApiModel(QObject* parent)
    : KeyValueModel({}, parent)
{
    using Pr::AppApi;
    std::vector<std::pair<AppApi, QString>> rows;
    for (AppApi api :
         { AppApi::CvScript, AppApi::Cpp_Vs2015, AppApi::Cpp_Vs2013, AppApi::Cpp_Sdl_Vs,
           AppApi::Cpp_GnuMake, AppApi::Cpp_QMake, AppApi::Cpp_CMake, AppApi::Cpp_CMake_QtBased,
           AppApi::Cs_Dnc, AppApi::Cs_Vs })
        rows.emplace_back(api, Pr::appApiDisplayName(api));
    fill(*this, rows);
}

AppTemplateModel::AppTemplateModel(QObject* parent)
    : KeyValueModel({}, parent)
{
    using Pr::AppTemplate;
    std::vector<std::pair<AppTemplate, QString>> rows;
    // The .NET variants are chosen through the API, not here.
    for (AppTemplate t :
         { AppTemplate::Empty, AppTemplate::Ig, AppTemplate::Vr, AppTemplate::IgVr })
        rows.emplace_back(t, Pr::appTemplateDisplayName(t));
    fill(*this, rows);
}

BinTypeModel::BinTypeModel(QObject* parent)
    : KeyValueModel({}, parent)
{
    fill<Pr::BinType>(*this,
                      { { Pr::BinType::Dev,
                          treeModelText(QT_TRANSLATE_NOOP("QtExtras::TreeModel", "Development")) },
                        { Pr::BinType::Release,
                          treeModelText(QT_TRANSLATE_NOOP("QtExtras::TreeModel", "Release")) } });
}

IdeToolModel::IdeToolModel(QObject* parent)
    : KeyValueModel({}, parent)
{
    qRegisterMetaType<Pr::IdeSettings::Tool>("Pr::IdeSettings::Tool");
    fill<Pr::IdeSettings::Tool>(
        *this,
        { { Pr::IdeSettings::Tool::Default, QCoreApplication::translate("QObject", "Default IDE") },
          { Pr::IdeSettings::Tool::Custom, QCoreApplication::translate("QObject", "Custom") } });
}

// Precision::Both, which a demo can carry, gets no row, so a choice made here is one definite
// precision.
PrecisionModel::PrecisionModel(QObject* parent)
    : KeyValueModel({}, parent)
{
    fill<Pr::Precision>(*this,
                        { { Pr::Precision::Float,
                            treeModelText(QT_TRANSLATE_NOOP("QtExtras::TreeModel", "Float")) },
                          { Pr::Precision::Double,
                            treeModelText(QT_TRANSLATE_NOOP("QtExtras::TreeModel", "Double")) } });
}

RunAppModel::RunAppModel(QObject* parent)
    : KeyValueModel({}, parent)
{
    qRegisterMetaType<Pr::RunSettings::AppType>("Pr::RunSettings::AppType");
    fill<Pr::RunSettings::AppType>(
        *this,
        { { Pr::RunSettings::AppType::Default,
            treeModelText(QT_TRANSLATE_NOOP("QtExtras::TreeModel", "Default")) },
          { Pr::RunSettings::AppType::Custom,
            treeModelText(QT_TRANSLATE_NOOP("QtExtras::TreeModel", "Custom")) } });
}

} // namespace App::Private
