pragma Singleton
import QtQuick 2.15

// Stands in for the program's deep links: what they ask the window to show.
QtObject {
    signal showAsset(var assetId)
    signal showProject(var projectId)
}
