<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>App::SdkPresenter</name>
    <message>
        <source>This SDK is already added.</source>
        <translation>此 SDK 已添加。</translation>
    </message>
    <message>
        <source>The SDK folder is invalid.</source>
        <translation>SDK 文件夹无效。</translation>
    </message>
    <message>
        <source>This SDK is intended for another OS.</source>
        <translation>此 SDK 适用于其他操作系统。</translation>
    </message>
</context>
<context>
    <name>BackButton</name>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
</context>
<context>
    <name>EditableText</name>
    <message>
        <source>Double click to rename</source>
        <translation>双击以重命名</translation>
    </message>
</context>
<context>
    <name>Launcher</name>
    <message>
        <source>SDK Quillane cannot receive links from later starts: its single-instance channel could not be opened (%1).</source>
        <translation>SDK Quillane 无法接收之后启动传来的链接：无法打开其单实例通道（%1）。</translation>
    </message>
</context>
<context>
    <name>SystemTray</name>
    <message>
        <source>Open SDK Quillane</source>
        <translation>打开 SDK Quillane</translation>
    </message>
    <message>
        <source>Minimize to tray</source>
        <translation>最小化到托盘</translation>
    </message>
    <message>
        <source>Quit SDK Quillane</source>
        <translation>退出 SDK Quillane</translation>
    </message>
</context>
</TS>
