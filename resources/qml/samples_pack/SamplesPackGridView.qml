import QtQuick 2.15
import QtQuick.Controls 2.15
import com.corvane.controls 1.0 as Ui
import com.corvane.quillane 1.0 as Quil
import "../sdk" as Sdk
import "../Shell.js" as Shell
import "../sdk/Utils.js" as SdkUtils

// The samples packs of the default SDK as cards, then the integration samples' card.
Item {
    id: root

    readonly property var sdkPresenter: typeof Quil.Sdk !== "undefined" ? Quil.Sdk : null
    readonly property var samplesPackPresenter: Quil.SamplesPack
    readonly property var samplePresenter: Quil.Sample
    readonly property var defaultSdk: root.sdkPresenter ? root.sdkPresenter.defaultSdk : null
    // Ids are byte strings: an empty one is still a truthy object, so they are read as text.
    readonly property string defaultSdkId: root.defaultSdk ? String(root.defaultSdk.id) : ""
    readonly property var replacementSdk: root.defaultSdkId.length > 0
                                          ? root.sdkPresenter.getRevokedReplacement(root.defaultSdk.id)
                                          : undefined
    readonly property bool isSdkRevoked: root.defaultSdkId.length > 0
                                         && root.sdkPresenter.isRevoked(root.defaultSdk.id)
                                         && !!root.replacementSdk
    readonly property var thirdpartyModel: root.samplePresenter
                                           ? root.samplePresenter.thirdpartyModel : null

    signal elementActivated(string internalId)
    signal thirdPartyActivated()

    objectName: "SamplesPackGridView"
    Accessible.name: "SamplesPackGridView"

    ScrollView {
        id: scroll
        objectName: "Content"
        Accessible.name: "SamplesPackGridView.Content"
        anchors.fill: parent
        anchors.topMargin: 24
        clip: true
        contentWidth: scroll.availableWidth
        contentHeight: column.height
        ScrollBar.horizontal.policy: ScrollBar.AlwaysOff
        ScrollBar.vertical: ScrollBar {
            parent: scroll
            x: scroll.mirrored ? 0 : scroll.width - width
            y: 0
            width: 8
            height: scroll.height
            policy: scroll.contentHeight > scroll.height ? ScrollBar.AlwaysOn
                                                         : ScrollBar.AlwaysOff
        }
        Component.onCompleted: scroll.contentItem.boundsBehavior = Flickable.StopAtBounds

        Column {
            id: column
            x: 64
            width: scroll.availableWidth - 128
            LayoutMirroring.enabled: Ui.Layout.isRightToLeft
            LayoutMirroring.childrenInherit: true

            // A positioner: hidden cards take no cell.
            Grid {
                id: grid
                objectName: "SamplesPackGridView.Grid"
                // On the leading side: mirrored layouts put it at the right.
                anchors.left: parent.left
                columns: Math.max(1, Math.floor(column.width / 240))
                spacing: 240 - 208
                bottomPadding: 24
                clip: true

                Repeater {
                    id: packs
                    objectName: "SamplesPackGridView.Packs"
                    model: Quil.SamplesPackSortModel {
                        sourceModel: Quil.SdkIdFilterModel {
                            // An empty id lets no pack through.
                            sdkId: root.defaultSdkId
                            sourceModel: root.samplesPackPresenter
                                         ? root.samplesPackPresenter.model : null
                        }
                    }

                    delegate: SamplesPackCard {
                        required property var model
                        title: model.title
                        name: model.name
                        desc: model.desc
                        cardImage: model.cardImage
                        visible: model.isInstalled === true
                                 || model.isAvailableForDownload === true
                        onElementActivated: root.elementActivated(String(model.internalId))
                    }
                }

                SamplesPackCard {
                    title: qsTr("3RD PARTY")
                    name: "thirdParty"
                    desc: qsTr("Integration samples illustrating how to get Corvane to work with various third-party platforms and systems.")
                    cardImage: "qrc:/icons/3rdparty-samples.svg"
                    enabled: !!root.thirdpartyModel && root.thirdpartyModel.empty === false
                    onElementActivated: root.thirdPartyActivated()
                }
            }

            Sdk.RevokedSdkNotice {
                width: column.width
                visible: root.isSdkRevoked
                // The SDK titles come from the service: escaped into the notice's own markup.
                message: qsTr("Samples are no longer available for this SDK version (<b>%1</b>). Upgrade to <b>%2</b>, or choose another SDK.")
                         .arg(Shell.escapeHtml(SdkUtils.sdkTitle(root.defaultSdk)))
                         .arg(Shell.escapeHtml(SdkUtils.sdkTitle(root.replacementSdk)))
                onUpgradeRequested: SdkUtils.upgradeSdk(root.defaultSdk, root.replacementSdk, root)
            }
        }
    }
}
