import QtQuick 2.15
import QtQuick.Controls 2.15
import com.corvane.controls 1.0 as Ui
import com.corvane.quillane 1.0 as Quil
import "../addon" as Addon
import "../project" as ProjectDialogs
import "../sdk" as Sdk
import "../Shell.js" as Shell
import "../sdk/Utils.js" as SdkUtils
import "DemoActions.js" as DemoActions

// The demos for the default SDK as cards, and the detail page of one.
Addon.CatalogueStack {
    id: root

    // The copy-as-project dialog asks for the add-on page.
    signal manageInstalledAddons()

    // The copy-as-project form over the page, with the project presenter's record of the demo.
    function copyAsProject(demo) {
        if (!demo || !DemoActions.canCopy())
            return
        const dialog = copyDialogComponent.createObject(root, {
            demo: Quil.Project.getDemoById(demo.id)
        })
        if (dialog)
            dialog.open()
    }

    Component {
        id: copyDialogComponent
        ProjectDialogs.CopyDemoDialog {
            onClosed: destroy()
            onManageInstalledAddons: root.manageInstalledAddons()
        }
    }

    readonly property var defaultSdk: root.sdkPresenter ? root.sdkPresenter.defaultSdk : null
    readonly property var replacementSdk: root.defaultSdk && root.sdkPresenter.isRevoked(root.defaultSdk.id)
                                          ? root.sdkPresenter.getRevokedReplacement(root.defaultSdk.id)
                                          : undefined
    readonly property bool revoked: !!root.replacementSdk
    readonly property bool empty: grid.count === 0

    objectName: "DemoView"
    viewName: "DemoView"
    stackName: "Content"
    stackAccessibleName: "DemoView.Content"
    detailWidthAllowance: 128
    detailComponent: DemoDetailView {}
    initialItem: page

    Quil.VersionFilterModel {
        id: versionFilter
        sourceModel: Quil.Demo.packageModel
        // Without a default SDK the empty version lets nothing through.
        version: root.sdkVersion
    }

    Quil.DemoSortModel {
        id: sortModel
        sourceModel: versionFilter
    }

    Item {
        id: page

        GridView {
            id: grid
            objectName: "Quil::DemoView"
            Accessible.name: "Quil::DemoView"
            anchors.fill: parent
            visible: !root.empty || root.revoked
            // The wide gap on the side of the navigation menu; Qt does not mirror the margins.
            leftMargin: Ui.Layout.isRightToLeft ? 32 : 64
            topMargin: 24
            rightMargin: Ui.Layout.isRightToLeft ? 64 : 32
            cellWidth: 368
            cellHeight: 444
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: sortModel

            ScrollBar.vertical: ScrollBar {
                width: 8
                policy: grid.contentHeight + grid.topMargin > grid.height && !root.detailShown
                        ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
            }

            delegate: Ui.UGridCell {
                // The cards hold required properties, which turn the row's context properties off.
                required property var model

                contentWidth: 336
                contentHeight: 412
                spacing: 32

                DemoDelegate {
                    modelData: model
                    runAvailable: DemoActions.canRun()
                    copyAvailable: DemoActions.canCopy()
                    onCopyAsProjectClicked: root.copyAsProject(model.demo)
                    onInstallClicked: DemoActions.install(model.demo, root)
                    onRunClicked: DemoActions.run(model.demo, root)
                    onUninstallClicked: Quil.Demo.uninstall(model.demo.id)
                    onOpenFolderClicked: Quil.Demo.openFolderById(model.demo.id)
                    onDetailsClicked: root.showDetail(model.demo)
                }
            }

            // The withdrawn SDK's notice: below the last row, or, without cards, about 40 % down.
            footer: Item {
                objectName: "Footer"
                width: grid.width - grid.leftMargin - grid.rightMargin
                height: root.revoked ? notice.y + notice.height + 32 : 0
                visible: root.revoked

                Sdk.RevokedSdkNotice {
                    id: notice
                    // An anchor, not x: it follows right-to-left mirroring.
                    anchors.left: parent.left
                    width: Math.min(parent.width, 640)
                    y: root.empty ? Math.max(32, grid.height * 0.4 - grid.topMargin
                                                 - notice.height / 2)
                                  : 32
                    message: qsTr("Demos are no longer available for this SDK version (<b>%1</b>). Upgrade to <b>%2</b>, or choose another SDK.")
                             .arg(Shell.escapeHtml(SdkUtils.sdkTitle(root.defaultSdk)))
                             .arg(Shell.escapeHtml(SdkUtils.sdkTitle(root.replacementSdk)))
                    onUpgradeRequested: SdkUtils.upgradeSdk(root.defaultSdk, root.replacementSdk,
                                                            root)
                }
            }
        }

        ScrollView {
            id: emptyScroll
            objectName: "EmptyCardScroll"
            anchors.fill: parent
            visible: root.empty && !root.revoked
            clip: true
            contentWidth: emptyContent.width
            contentHeight: emptyContent.height
            ScrollBar.vertical.width: 8
            ScrollBar.vertical.policy: emptyContent.height > emptyScroll.height ? ScrollBar.AlwaysOn
                                                                               : ScrollBar.AlwaysOff
            Component.onCompleted: emptyScroll.contentItem.boundsBehavior = Flickable.StopAtBounds

            Item {
                id: emptyContent
                LayoutMirroring.enabled: Ui.Layout.isRightToLeft
                LayoutMirroring.childrenInherit: true
                objectName: "Content"
                // As wide as the view at least, so that the mirrored card keeps to the right.
                width: Math.max(emptyCard.width + 64 + 32, emptyScroll.availableWidth)
                height: emptyCard.height + 24 + 32

                EmptyCardView {
                    id: emptyCard
                    anchors.left: parent.left
                    anchors.top: parent.top
                    anchors.leftMargin: 64
                    anchors.topMargin: 24
                }
            }
        }
    }
}
