<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>App::SdkPresenter</name>
    <message>
        <source>This SDK is already added.</source>
        <translation>Ce SDK a déjà été ajouté.</translation>
    </message>
    <message>
        <source>The SDK folder is invalid.</source>
        <translation>Le dossier du SDK n&apos;est pas valide.</translation>
    </message>
    <message>
        <source>This SDK is intended for another OS.</source>
        <translation>Ce SDK est destiné à un autre système d&apos;exploitation.</translation>
    </message>
</context>
<context>
    <name>BackButton</name>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
</context>
<context>
    <name>EditableText</name>
    <message>
        <source>Double click to rename</source>
        <translation>Double-cliquez pour renommer</translation>
    </message>
</context>
<context>
    <name>Launcher</name>
    <message>
        <source>SDK Quillane cannot receive links from later starts: its single-instance channel could not be opened (%1).</source>
        <translation>SDK Quillane ne peut pas recevoir les liens des lancements suivants : son canal d’instance unique n’a pas pu être ouvert (%1).</translation>
    </message>
</context>
<context>
    <name>SystemTray</name>
    <message>
        <source>Open SDK Quillane</source>
        <translation>Ouvrir SDK Quillane</translation>
    </message>
    <message>
        <source>Minimize to tray</source>
        <translation>Réduire dans la zone de notification</translation>
    </message>
    <message>
        <source>Quit SDK Quillane</source>
        <translation>Quitter SDK Quillane</translation>
    </message>
</context>
</TS>
