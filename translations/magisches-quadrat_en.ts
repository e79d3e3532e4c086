<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>texts</name>
    <message>
        <source>Symmetrieoperationen</source>
        <translation>Symmetry operations</translation>
    </message>
</context>
</TS>
