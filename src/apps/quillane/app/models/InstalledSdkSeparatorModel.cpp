/*
 * Keys SDK rows true when installed or when they are the extra row, whose InstalledRole reads
 * false, so uninstalled ones differ from both.
 */
#include "InstalledSdkSeparatorModel.h"

#include "app/models/LazySdkModel.h"
#include "app/models/SdkModel.h"
#include "appenums.h"

namespace App::Models {

InstalledSdkSeparatorModel::InstalledSdkSeparatorModel(QObject* parent)
    : QtExtras::SeparatorProxyModel<bool>(parent, SeparatorRole)
{
    setKeyFunction([](const QModelIndex& index) {
        return index.data(SdkModel::InstalledRole).toBool()
            || index.data(LazySdkModel::MoreRole).toBool();
    });
}

} // namespace App::Models
