#pragma once

// The fixed choices of the project dialogs' combo boxes: (enum value, text) rows built once, with
// the texts translated at construction.

#include "project/core/enums.h"
#include "project/core/types.h"
#include "qtextras/modelview/keyvaluemodel.h"

namespace App::Private {

class AppApiModel : public QtExtras::KeyValueModel<Pr::AppApi>
{
    Q_OBJECT

public:
    explicit AppApiModel(QObject* parent = nullptr);
};

class AppTemplateModel : public QtExtras::KeyValueModel<Pr::AppTemplate>
{
    Q_OBJECT

public:
    explicit AppTemplateModel(QObject* parent = nullptr);
};

class BinTypeModel : public QtExtras::KeyValueModel<Pr::BinType>
{
    Q_OBJECT

public:
    explicit BinTypeModel(QObject* parent = nullptr);
};

class IdeToolModel : public QtExtras::KeyValueModel<Pr::IdeSettings::Tool>
{
    Q_OBJECT

public:
    explicit IdeToolModel(QObject* parent = nullptr);
};

class PrecisionModel : public QtExtras::KeyValueModel<Pr::Precision>
{
    Q_OBJECT

public:
    explicit PrecisionModel(QObject* parent = nullptr);
};

class RunAppModel : public QtExtras::KeyValueModel<Pr::RunSettings::AppType>
{
    Q_OBJECT

public:
    explicit RunAppModel(QObject* parent = nullptr);
};

} // namespace App::Private
