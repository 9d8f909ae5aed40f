<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>App::SdkPresenter</name>
    <message>
        <source>This SDK is already added.</source>
        <translation>Dieses SDK wurde bereits hinzugefügt.</translation>
    </message>
    <message>
        <source>The SDK folder is invalid.</source>
        <translation>Der SDK-Ordner ist ungültig.</translation>
    </message>
    <message>
        <source>This SDK is intended for another OS.</source>
        <translation>Dieses SDK ist für ein anderes Betriebssystem bestimmt.</translation>
    </message>
</context>
<context>
    <name>BackButton</name>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
</context>
<context>
    <name>EditableText</name>
    <message>
        <source>Double click to rename</source>
        <translation>Zum Umbenennen doppelklicken</translation>
    </message>
</context>
<context>
    <name>Launcher</name>
    <message>
        <source>SDK Quillane cannot receive links from later starts: its single-instance channel could not be opened (%1).</source>
        <translation>SDK Quillane kann keine Links von späteren Starts empfangen: Der Kanal für die Einzelinstanz konnte nicht geöffnet werden (%1).</translation>
    </message>
</context>
<context>
    <name>SystemTray</name>
    <message>
        <source>Open SDK Quillane</source>
        <translation>SDK Quillane öffnen</translation>
    </message>
    <message>
        <source>Minimize to tray</source>
        <translation>In den Infobereich minimieren</translation>
    </message>
    <message>
        <source>Quit SDK Quillane</source>
        <translation>SDK Quillane beenden</translation>
    </message>
</context>
</TS>
