<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>App::SdkPresenter</name>
    <message>
        <source>This SDK is already added.</source>
        <translation>Этот SDK уже добавлен.</translation>
    </message>
    <message>
        <source>The SDK folder is invalid.</source>
        <translation>Папка SDK недействительна.</translation>
    </message>
    <message>
        <source>This SDK is intended for another OS.</source>
        <translation>Этот SDK предназначен для другой ОС.</translation>
    </message>
</context>
<context>
    <name>BackButton</name>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
</context>
<context>
    <name>EditableText</name>
    <message>
        <source>Double click to rename</source>
        <translation>Дважды щёлкните, чтобы переименовать</translation>
    </message>
</context>
<context>
    <name>Launcher</name>
    <message>
        <source>SDK Quillane cannot receive links from later starts: its single-instance channel could not be opened (%1).</source>
        <translation>SDK Quillane не может получать ссылки от последующих запусков: не удалось открыть канал единственного экземпляра (%1).</translation>
    </message>
</context>
<context>
    <name>SystemTray</name>
    <message>
        <source>Open SDK Quillane</source>
        <translation>Открыть SDK Quillane</translation>
    </message>
    <message>
        <source>Minimize to tray</source>
        <translation>Свернуть в трей</translation>
    </message>
    <message>
        <source>Quit SDK Quillane</source>
        <translation>Выйти из SDK Quillane</translation>
    </message>
</context>
</TS>
