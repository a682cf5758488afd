<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>Texts</name>
    <message numerus="yes">
        <source>Send %n lines to %s?</source>
        <translation>
            <numerusform>Send %n line to %s?</numerusform>
            <numerusform>Send %n lines to %s?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>* %n lines are waiting to go out: the server takes about one every two seconds</source>
        <translation>
            <numerusform>* %n line is waiting to go out: the server takes about one every two seconds</numerusform>
            <numerusform>* %n lines are waiting to go out: the server takes about one every two seconds</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>* %n typed lines were not sent before the connection ended</source>
        <translation>
            <numerusform>* %n typed line was not sent before the connection ended</numerusform>
            <numerusform>* %n typed lines were not sent before the connection ended</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n new messages in %s</source>
        <translation>
            <numerusform>%n new message in %s</numerusform>
            <numerusform>%n new messages in %s</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>orvex::ChannelListWindow</name>
    <message numerus="yes">
        <source>%n channels</source>
        <translation>
            <numerusform>%n channel</numerusform>
            <numerusform>%n channels</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n channels</source>
        <translation>
            <numerusform>%1 of %n channel</numerusform>
            <numerusform>%1 of %n channels</numerusform>
        </translation>
    </message>
</context>
</TS>
