/*
 * Describes each package kind as a struct of compile-time constants and static functions, so a
 * template takes the kind as a parameter and needs no instance. The shared member names are the
 * contract: a template compiles for a kind only if that kind has the members it uses. Some kinds
 * lack catalogue, and one lacks displayName(), so code using these cannot serve them all.
 */
#pragma once

#include "package/records.h"
#include "rest/irestservice.h"

#include <QString>

// What sets one package kind apart: its record, the word of its settings group, the word of its
// folder under an install root, the call that downloads its archive, and how a record names its
// installed folder and its entries in the queue. The services, the download tasks and the
// catalogue providers are templates over these; the kinds with a plain catalogue also name its
// call and answer.
//
// The size an install reserves is always the archive and what it unpacks to.

namespace Pk {

// <edition>_<os>_<version>_<type>; an editor-only SDK has no version in it.
QString sdkFolderName(const Sdk& sdk);

struct AddonKind
{
    using Record = Addon;
    using Catalogue = Rest::AddonDict;
    // The settings word is singular and the folder word plural, so neither can stand in for the
    // other.
    static constexpr char group[] = "addon";
    static constexpr char folder[] = "addons";
    // auto can deduce the pointer's type only while the method has no overloads; adding one in
    // IRestService would break this line.
    static constexpr auto download = &Rest::IRestService::downloadAddon;
    static constexpr auto catalogue = &Rest::IRestService::addons;

    static QString folderName(const Addon& addon)
    {
        // Name grid with version 1.2 gives grid_addon_1.2, so two versions of one addon get
        // separate folders.
        return addon.name + QStringLiteral("_addon_") + QString::fromUtf8(addon.version);
    }
    static QString displayName(const Addon& addon) { return addon.title; }
    // The record's name, where displayName() gives the title: the two texts can differ for the
    // same addon.
    static QString uninstallName(const Addon& addon) { return addon.name; }
    static qulonglong installSize(const Addon& addon)
    {
        // An archive of 100 bytes that unpacks to 300 reserves 400.
        return addon.size + addon.uncompressedSize;
    }
};

struct AssetKind
{
    using Record = Asset;
    using Catalogue = Rest::AssetDict;
    // Settings and folder words are equal here, unlike those of addons, but templates should still
    // use each for its own purpose.
    static constexpr char group[] = "assets";
    static constexpr char folder[] = "assets";
    static constexpr auto download = &Rest::IRestService::downloadAsset;
    static constexpr auto catalogue = &Rest::IRestService::assets;

    static QString folderName(const Asset& asset)
    {
        // Name oak with version 2.0 gives oak_asset_2.0; the infix is singular although the folder
        // word is plural.
        return asset.name + QStringLiteral("_asset_") + QString::fromUtf8(asset.version);
    }
    static QString displayName(const Asset& asset) { return asset.title; }
    static QString uninstallName(const Asset& asset) { return asset.name; }
    static qulonglong installSize(const Asset& asset)
    {
        return asset.size + asset.uncompressedSize;
    }
};

struct DemoKind
{
    using Record = Demo;
    using Catalogue = Rest::DemoDict;
    // Singular for the settings and plural for the folder, as with addons.
    static constexpr char group[] = "demo";
    static constexpr char folder[] = "demos";
    static constexpr auto download = &Rest::IRestService::downloadDemo;
    static constexpr auto catalogue = &Rest::IRestService::demos;

    static QString folderName(const Demo& demo)
    {
        return demo.name + QStringLiteral("_demo_") + QString::fromUtf8(demo.version);
    }
    static QString displayName(const Demo& demo) { return demo.title; }
    static QString uninstallName(const Demo& demo) { return demo.name; }
    static qulonglong installSize(const Demo& demo) { return demo.size + demo.uncompressedSize; }
};

struct DocKind
{
    using Record = Doc;
    using Catalogue = Rest::DocDict;
    static constexpr char group[] = "doc";
    static constexpr char folder[] = "docs";
    static constexpr auto download = &Rest::IRestService::downloadDoc;
    static constexpr auto catalogue = &Rest::IRestService::docs;

    static QString folderName(const Doc& doc)
    {
        // The version alone tells documentation folders apart, so the fixed word comes first:
        // version 2.1 gives docs_2.1. Two records of equal version share a folder.
        return QStringLiteral("docs_") + QString::fromUtf8(doc.version);
    }
    static QString displayName(const Doc& doc)
    {
        // The label is built from the version rather than taken from a title: 2.1 gives Offline
        // Documentation (2.1).
        return QStringLiteral("Offline Documentation (%1)").arg(QString::fromUtf8(doc.version));
    }
    // Reuses the built label, so both entries read the same, unlike those of addons.
    static QString uninstallName(const Doc& doc) { return displayName(doc); }
    static qulonglong installSize(const Doc& doc) { return doc.size + doc.uncompressedSize; }
};

struct SamplesPackKind
{
    using Record = SamplesPack;
    using Catalogue = Rest::SamplesPackDict;
    static constexpr char group[] = "samples_packs";
    static constexpr char folder[] = "samples_packs";
    static constexpr auto download = &Rest::IRestService::downloadSamplesPack;
    static constexpr auto catalogue = &Rest::IRestService::samplesPacks;

    static QString folderName(const SamplesPack& pack)
    {
        // The infix is _sample_, not the samples_packs of the group and folder: name basic with
        // version 3.0 gives basic_sample_3.0.
        return pack.name + QStringLiteral("_sample_") + QString::fromUtf8(pack.version);
    }
    static QString displayName(const SamplesPack& pack) { return pack.title; }
    static QString uninstallName(const SamplesPack& pack) { return pack.name; }
    static qulonglong installSize(const SamplesPack& pack)
    {
        return pack.size + pack.uncompressedSize;
    }
};

// A version installs under its template's title, which the version itself does not carry.
struct TemplateKind
{
    using Record = TemplateVersion;
    static constexpr char group[] = "templates";
    static constexpr char folder[] = "templates";
    static constexpr auto download = &Rest::IRestService::downloadTemplate;

    static QString folderName(const TemplateVersion& version)
    {
        // The version is joined as it stands, without the fromUtf8() that the addon or tool
        // records need: name report with version 4 gives report_template_4.
        return version.name + QStringLiteral("_template_") + version.version;
    }
    // The version's own name serves here, as the template's title cannot be had from this record.
    static QString uninstallName(const TemplateVersion& version) { return version.name; }
    static qulonglong installSize(const TemplateVersion& version)
    {
        return version.size + version.uncompressedSize;
    }
};

struct ToolKind
{
    using Record = Tool;
    using Catalogue = Rest::ToolDict;
    static constexpr char group[] = "tools";
    static constexpr char folder[] = "tools";
    static constexpr auto download = &Rest::IRestService::downloadTool;
    static constexpr auto catalogue = &Rest::IRestService::tools;

    static QString folderName(const Tool& tool)
    {
        return tool.name + QStringLiteral("_tool_") + QString::fromUtf8(tool.version);
    }
    static QString displayName(const Tool& tool) { return tool.title; }
    // The title, not the name as with addons and assets, so a tool reads the same in both entries.
    static QString uninstallName(const Tool& tool) { return tool.title; }
    static qulonglong installSize(const Tool& tool) { return tool.size + tool.uncompressedSize; }
};

// The program's own releases.
struct QuillaneKind
{
    using Record = Quillane;
    static constexpr char group[] = "updates";
    static constexpr char folder[] = "updates";
    static constexpr auto download = &Rest::IRestService::downloadQuillane;

    // The id alone names the folder, with no infix or version, so two updates with one id would
    // share it.
    static QString folderName(const Quillane& update) { return QString::fromLatin1(update.id); }
    static QString displayName(const Quillane& update) { return update.name; }
    static QString uninstallName(const Quillane& update) { return update.name; }
    static qulonglong installSize(const Quillane& update)
    {
        return update.size + update.uncompressedSize;
    }
};

struct SdkKind
{
    using Record = Sdk;
    static constexpr char group[] = "sdk";
    static constexpr char folder[] = "sdks";
    static constexpr auto download = &Rest::IRestService::downloadSdk;

    // Name and version do not settle an SDK's folder: edition, system and type go in, and the
    // SDK's name does not.
    static QString folderName(const Sdk& sdk) { return sdkFolderName(sdk); }
    static QString displayName(const Sdk& sdk) { return sdk.name; }
    static QString uninstallName(const Sdk& sdk) { return sdk.name; }
    // This record spells the field uncompressed_size; going through installSize() hides that from
    // the templates.
    static qulonglong installSize(const Sdk& sdk) { return sdk.size + sdk.uncompressed_size; }
};

} // namespace Pk
