#pragma once

#include "qtextras/modelview/separatorproxymodel.h"

namespace App::Models {

// Separators between the installed SDKs, the others and the extra row of LazySdkModel: the key is
// "isInstalled" or "isMore".
class InstalledSdkSeparatorModel : public QtExtras::SeparatorProxyModel<bool>
{
    Q_OBJECT

public:
    explicit InstalledSdkSeparatorModel(QObject* parent = nullptr);
};

} // namespace App::Models
