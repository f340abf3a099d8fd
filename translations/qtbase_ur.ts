<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- Qt's own words for its standard buttons in Urdu, for which Qt ships no
     translation; written by hand (lupdate does not manage this file). -->
<TS version="2.1" language="ur">
<context>
    <name>QPlatformTheme</name>
    <message><source>OK</source><translation>ٹھیک ہے</translation></message>
    <message><source>Save</source><translation>محفوظ کریں</translation></message>
    <message><source>Save All</source><translation>سب محفوظ کریں</translation></message>
    <message><source>Open</source><translation>کھولیں</translation></message>
    <message><source>&amp;Yes</source><translation>&amp;ہاں</translation></message>
    <message><source>Yes to &amp;All</source><translation>سب کے لیے &amp;ہاں</translation></message>
    <message><source>&amp;No</source><translation>&amp;نہیں</translation></message>
    <message><source>N&amp;o to All</source><translation>سب کے لیے &amp;نہیں</translation></message>
    <message><source>Abort</source><translation>ختم کریں</translation></message>
    <message><source>Retry</source><translation>دوبارہ کوشش</translation></message>
    <message><source>Ignore</source><translation>نظر انداز کریں</translation></message>
    <message><source>Close</source><translation>بند کریں</translation></message>
    <message><source>Cancel</source><translation>منسوخ</translation></message>
    <message><source>Discard</source><translation>رد کریں</translation></message>
    <message><source>Help</source><translation>مدد</translation></message>
    <message><source>Apply</source><translation>لاگو کریں</translation></message>
    <message><source>Reset</source><translation>پہلے جیسا کریں</translation></message>
    <message><source>Restore Defaults</source><translation>اصل ترتیب بحال کریں</translation></message>
</context>
</TS>
