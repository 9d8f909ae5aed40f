<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>App::SdkPresenter</name>
    <message>
        <source>This SDK is already added.</source>
        <translation>This SDK is already added.</translation>
    </message>
    <message>
        <source>The SDK folder is invalid.</source>
        <translation>The SDK folder is invalid.</translation>
    </message>
    <message>
        <source>This SDK is intended for another OS.</source>
        <translation>This SDK is intended for another OS.</translation>
    </message>
</context>
<context>
    <name>BackButton</name>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
</context>
<context>
    <name>EditableText</name>
    <message>
        <source>Double click to rename</source>
        <translation>Double click to rename</translation>
    </message>
</context>
<context>
    <name>Launcher</name>
    <message>
        <source>SDK Quillane cannot receive links from later starts: its single-instance channel could not be opened (%1).</source>
        <translation>SDK Quillane cannot receive links from later starts: its single-instance channel could not be opened (%1).</translation>
    </message>
</context>
<context>
    <name>SystemTray</name>
    <message>
        <source>Open SDK Quillane</source>
        <translation>Open SDK Quillane</translation>
    </message>
    <message>
        <source>Minimize to tray</source>
        <translation>Minimize to tray</translation>
    </message>
    <message>
        <source>Quit SDK Quillane</source>
        <translation>Quit SDK Quillane</translation>
    </message>
</context>
</TS>
