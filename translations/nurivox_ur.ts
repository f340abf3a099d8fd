<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ur">
<context>
    <name>Bookmarks</name>
    <message>
        <source>.:: Nurivox ::. Bookmarks</source>
        <translation>.:: نوریووکس ::. بک مارکس</translation>
    </message>
    <message>
        <source>%1 bookmark(s) read from %2: %3 new, %4 already there.</source>
        <translation>%2 سے %1 بک مارکس پڑھے گئے: %3 نئے، %4 پہلے سے موجود۔</translation>
    </message>
    <message>
        <source>%1 blank note(s) took the file&apos;s note.</source>
        <translation>%1 خالی نوٹ فائل کے نوٹ سے بھرے گئے۔</translation>
    </message>
    <message>
        <source>%1 note(s) of yours kept as they were.</source>
        <translation>آپ کے %1 نوٹ جوں کے توں رکھے گئے۔</translation>
    </message>
    <message>
        <source>%1 note(s) of yours replaced by the file&apos;s.</source>
        <translation>آپ کے %1 نوٹ فائل کے نوٹ سے بدل دیے گئے۔</translation>
    </message>
    <message>
        <source>%1 note(s) of yours joined with the file&apos;s.</source>
        <translation>آپ کے %1 نوٹ فائل کے نوٹ کے ساتھ جوڑ دیے گئے۔</translation>
    </message>
</context>
<context>
    <name>ControlCommands</name>
    <message>
        <source>The control page has no choice named &quot;%1&quot;.</source>
        <translation>کنٹرول صفحے میں &quot;%1&quot; نام کا کوئی انتخاب نہیں۔</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not one of the choices the control page offers for %2.</source>
        <translation>&quot;%1&quot; ان انتخابات میں سے نہیں جو کنٹرول صفحہ %2 کے لیے دیتا ہے۔</translation>
    </message>
    <message>
        <source>Nothing was changed.</source>
        <translation>کچھ نہیں بدلا گیا۔</translation>
    </message>
    <message>
        <source>.:: Nurivox ::. Control command refused</source>
        <translation>.:: نوریووکس ::. کنٹرول کا حکم رد ہوا</translation>
    </message>
</context>
<context>
    <name>Memorisation</name>
    <message>
        <source>%1 review card(s) read: %2 new, %3 reviewed later than yours taken, %4 of yours kept.</source>
        <translation>%1 دہرائی کارڈ پڑھے گئے: %2 نئے، %3 آپ کے کارڈوں کے بعد دہرائے جانے کی وجہ سے لیے گئے، آپ کے %4 رکھے گئے۔</translation>
    </message>
</context>
<context>
    <name>PageMaker</name>
    <message>
        <source>Application is processing the request, do you want to cancel?</source>
        <translation>پروگرام درخواست پر کام کر رہا ہے، کیا آپ اسے منسوخ کرنا چاہتے ہیں؟</translation>
    </message>
    <message>
        <source>.:: Nurivox ::. Program intruptted...</source>
        <translation>.:: نوریووکس ::. پروگرام کا کام رکا...</translation>
    </message>
</context>
<context>
    <name>Playback</name>
    <message>
        <source>Cannot Access the specified Media File</source>
        <translation>مخصوص میڈیا فائل تک رسائی نہیں ہو سکتی</translation>
    </message>
    <message>
        <source>Make sure that the Media Files folder exists in the same application folder !</source>
        <translation>یقینی بنائیں کہ میڈیا فائلوں کا فولڈر پروگرام ہی کے فولڈر میں موجود ہے!</translation>
    </message>
    <message>
        <source>.:: Nurivox ::.</source>
        <translation>.:: نوریووکس ::.</translation>
    </message>
    <message>
        <source>No Data found in the Database for selected record...</source>
        <translation>منتخب ریکارڈ کے لیے ڈیٹا بیس میں کوئی ڈیٹا نہیں ملا...</translation>
    </message>
    <message>
        <source>Invalid Programs / Speakers added to database without related Data !</source>
        <translation>ڈیٹا بیس میں غلط پروگرام / قاری اپنے ڈیٹا کے بغیر شامل کیے گئے ہیں!</translation>
    </message>
    <message>
        <source>.:: Nurivox ::.  ProgramID : </source>
        <translation>.:: نوریووکس ::.  پروگرام نمبر : </translation>
    </message>
    <message>
        <source>This recitation has no file for %1.</source>
        <translation>اس تلاوت میں %1 کی کوئی فائل نہیں۔</translation>
    </message>
    <message>
        <source>Media File %1 is not present at the specified path...</source>
        <translation>میڈیا فائل %1 مخصوص راستے پر موجود نہیں...</translation>
    </message>
    <message>
        <source>Current Path : %1</source>
        <translation>موجودہ راستہ : %1</translation>
    </message>
    <message>
        <source>Please Specify a valid path for Media Files (using the Controls Menu) and retry !</source>
        <translation>براہ کرم میڈیا فائلوں کا درست راستہ (کنٹرول مینو سے) مقرر کریں اور دوبارہ کوشش کریں!</translation>
    </message>
    <message>
        <source>.:: Nurivox ::. Media Files not found</source>
        <translation>.:: نوریووکس ::. میڈیا فائلیں نہیں ملیں</translation>
    </message>
    <message>
        <source>The sample recitation has no files here.</source>
        <translation>نمونے کی تلاوت کی یہاں کوئی فائل نہیں۔</translation>
    </message>
    <message>
        <source>The sample recitation covers surahs %1 only.</source>
        <translation>نمونے کی تلاوت میں صرف سورتیں %1 ہیں۔</translation>
    </message>
    <message>
        <source>For a whole recitation, download a reciter with Controls &gt; Download Reciters.</source>
        <translation>پوری تلاوت کے لیے کنٹرول &gt; قاری ڈاؤن لوڈ کریں سے کوئی قاری ڈاؤن لوڈ کریں۔</translation>
    </message>
    <message>
        <source>.:: Nurivox ::. Sample recitation</source>
        <translation>.:: نوریووکس ::. نمونے کی تلاوت</translation>
    </message>
</context>
<context>
    <name>Reader</name>
    <message>
        <source>Please specify atleast 3 characters to search...</source>
        <translation>تلاش کے لیے براہ کرم کم از کم 3 حروف لکھیں...</translation>
    </message>
    <message>
        <source>.:: Nurivox ::. Search criteria not valid!</source>
        <translation>.:: نوریووکس ::. تلاش کی شرط درست نہیں!</translation>
    </message>
    <message>
        <source>A search keyword can have at most %1 characters, and at most %2 of them can be the wildcards % and _.</source>
        <translation>تلاش کا لفظ زیادہ سے زیادہ %1 حروف کا ہو سکتا ہے، اور ان میں سے زیادہ سے زیادہ %2 وائلڈ کارڈ % اور _ ہو سکتے ہیں۔</translation>
    </message>
    <message>
        <source>Remove the reciter %1 and its %2 files?</source>
        <translation>قاری %1 اور اس کی %2 فائلیں ہٹا دیں؟</translation>
    </message>
    <message>
        <source>.:: Nurivox ::. Remove a reciter</source>
        <translation>.:: نوریووکس ::. قاری ہٹائیں</translation>
    </message>
    <message>
        <source>Remove the imported text %1 and its rows?</source>
        <translation>درآمد شدہ متن %1 اور اس کی قطاریں ہٹا دیں؟</translation>
    </message>
    <message>
        <source>.:: Nurivox ::. Remove an imported text</source>
        <translation>.:: نوریووکس ::. درآمد شدہ متن ہٹائیں</translation>
    </message>
</context>
<context>
    <name>ResultPage</name>
    <message>
        <source>Search Result(s):</source>
        <translation>تلاش کے نتائج:</translation>
    </message>
    <message>
        <source>Page stopped:</source>
        <translation>صفحہ روک دیا گیا:</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>براہ کرم انتظار کریں...</translation>
    </message>
</context>
<context>
    <name>VoiceMenu</name>
    <message>
        <source>Specified path is invalid and cannot be mapped properly...</source>
        <translation>مخصوص راستہ درست نہیں اور اسے ٹھیک سے جوڑا نہیں جا سکتا...</translation>
    </message>
    <message>
        <source>.:: Nurivox ::. Mapping Path exception</source>
        <translation>.:: نوریووکس ::. راستہ جوڑنے میں خرابی</translation>
    </message>
</context>
<context>
    <name>nurivox::window::AboutDialog</name>
    <message>
        <source>About Us...</source>
        <translation>ہمارے بارے میں...</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Nurivox&lt;/h2&gt;&lt;p&gt;Version %1&lt;/p&gt;&lt;p&gt;A reader of the Quran: the Arabic text with up to three translations or commentaries beside it, read by surah, para, word, root or subject, searched, and recited ayah by ayah with a right-click.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;نوریووکس&lt;/h2&gt;&lt;p&gt;ورژن %1&lt;/p&gt;&lt;p&gt;قرآن پڑھنے کا پروگرام: عربی متن کے ساتھ تین تک تراجم یا تفاسیر، سورت، پارے، لفظ، مادے یا موضوع کے لحاظ سے پڑھیں، تلاش کریں، اور دائیں کلک سے آیت بہ آیت تلاوت سنیں۔&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>nurivox::window::BookmarksDialog</name>
    <message>
        <source>Bookmarks</source>
        <translation>بک مارکس</translation>
    </message>
    <message>
        <source>Surah</source>
        <translation>سورت</translation>
    </message>
    <message>
        <source>Ayah</source>
        <translation>آیت</translation>
    </message>
    <message>
        <source>Beginning</source>
        <translation>آغاز</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>نوٹ</translation>
    </message>
    <message>
        <source>Double-click a bookmark (or press Enter) to open its ayah; type in its note to change it.</source>
        <translation>آیت کھولنے کے لیے بک مارک پر دو بار کلک کریں (یا Enter دبائیں)؛ نوٹ بدلنے کے لیے اس میں لکھیں۔</translation>
    </message>
    <message>
        <source>Ctrl+D bookmarks the ayah you read, or takes its bookmark off.</source>
        <translation>Ctrl+D پڑھی جانے والی آیت پر بک مارک لگاتا یا ہٹاتا ہے۔</translation>
    </message>
    <message>
        <source>&amp;Go To</source>
        <translation>جائیں (&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>ہٹائیں (&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>برآمد (&amp;E)...</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>درآمد (&amp;I)...</translation>
    </message>
    <message>
        <source>Export Bookmarks</source>
        <translation>بک مارکس برآمد کریں</translation>
    </message>
    <message>
        <source>Bookmarks (*.json)</source>
        <translation>بک مارکس (*.json)</translation>
    </message>
    <message>
        <source>Import Bookmarks</source>
        <translation>بک مارکس درآمد کریں</translation>
    </message>
    <message>
        <source>%1 bookmark(s) of yours have a note, and the file has another note for them. What becomes of your notes?</source>
        <translation>آپ کے %1 بک مارکس پر نوٹ ہے، اور فائل میں ان کے لیے دوسرا نوٹ ہے۔ آپ کے نوٹوں کا کیا کیا جائے؟</translation>
    </message>
    <message>
        <source>Keep &amp;Mine</source>
        <translation>میرے رکھیں (&amp;M)</translation>
    </message>
    <message>
        <source>Take &amp;Theirs</source>
        <translation>فائل کے لیں (&amp;T)</translation>
    </message>
    <message>
        <source>Keep &amp;Both, Joined</source>
        <translation>دونوں جوڑ کر رکھیں (&amp;B)</translation>
    </message>
    <message>
        <source>The file holds %1 bookmarks, more than anyone keeps by hand. Add them all?</source>
        <translation>فائل میں %1 بک مارکس ہیں، اس سے زیادہ جتنے کوئی ہاتھ سے رکھتا ہے۔ کیا سب شامل کیے جائیں؟</translation>
    </message>
</context>
<context>
    <name>nurivox::window::DownloadDialog</name>
    <message>
        <source>&amp;Download</source>
        <translation>ڈاؤن لوڈ (&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>وقفہ (&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>منسوخ (&amp;C)</translation>
    </message>
    <message>
        <source>Download a Reciter</source>
        <translation>قاری ڈاؤن لوڈ کریں</translation>
    </message>
    <message>
        <source>A surah (1), surahs (1-3), paras (para:30), pages of the mushaf (page:1-3), or all</source>
        <translation>ایک سورت (1)، سورتیں (1-3)، پارے (para:30)، مصحف کے صفحات (page:1-3)، یا سب کے لیے all</translation>
    </message>
    <message>
        <source>%1
%2</source>
        <translation>%1
%2</translation>
    </message>
    <message>
        <source>&amp;Reciter:</source>
        <translation>قاری (&amp;R):</translation>
    </message>
    <message>
        <source>R&amp;ange:</source>
        <translation>حد (&amp;A):</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>ماخذ:</translation>
    </message>
    <message>
        <source>This file:</source>
        <translation>یہ فائل:</translation>
    </message>
    <message>
        <source>All files:</source>
        <translation>تمام فائلیں:</translation>
    </message>
    <message>
        <source>&amp;Resume</source>
        <translation>جاری رکھیں (&amp;R)</translation>
    </message>
    <message>
        <source>%1 of %2 files, %3 missing · %4 KB/s · %5</source>
        <translation>%2 میں سے %1 فائلیں، %3 غائب · %4 ک ب/سیکنڈ · %5</translation>
    </message>
    <message>
        <source>time left unknown</source>
        <translation>باقی وقت معلوم نہیں</translation>
    </message>
    <message>
        <source>%1:%2 left</source>
        <translation>%1:%2 باقی</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: %2 file(s) came, %3 did not.</source>
        <translation>%1: %2 فائلیں آئیں، %3 نہیں آئیں۔</translation>
    </message>
    <message>
        <source>%1: %2 file(s) came.</source>
        <translation>%1: %2 فائلیں آئیں۔</translation>
    </message>
    <message>
        <source>%1: the download stopped: %2</source>
        <translation>%1: ڈاؤن لوڈ رک گیا: %2</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>اور %1 مزید</translation>
    </message>
</context>
<context>
    <name>nurivox::window::FindBar</name>
    <message>
        <source>Find in this page</source>
        <translation>اس صفحے میں تلاش</translation>
    </message>
    <message>
        <source>Where the find stands</source>
        <translation>تلاش کہاں تک پہنچی</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>تلاش</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>صاف کریں</translation>
    </message>
    <message>
        <source>Previous place</source>
        <translation>پچھلی جگہ</translation>
    </message>
    <message>
        <source>The place before (Shift+Enter)</source>
        <translation>پچھلی جگہ (Shift+Enter)</translation>
    </message>
    <message>
        <source>Next place</source>
        <translation>اگلی جگہ</translation>
    </message>
    <message>
        <source>The next place (Enter)</source>
        <translation>اگلی جگہ (Enter)</translation>
    </message>
    <message>
        <source>Close the find bar</source>
        <translation>تلاش کی پٹی بند کریں</translation>
    </message>
    <message>
        <source>Close (Esc)</source>
        <translation>بند کریں (Esc)</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%2 میں سے %1</translation>
    </message>
    <message>
        <source>not found</source>
        <translation>نہیں ملا</translation>
    </message>
</context>
<context>
    <name>nurivox::window::FolderChooser</name>
    <message>
        <source>Specify / Select a valid Path...</source>
        <translation>درست راستہ بتائیں / منتخب کریں...</translation>
    </message>
    <message>
        <source>Please browse the path of the Media Files Folder :</source>
        <translation>براہ کرم آڈیو فائلوں کے فولڈر کا راستہ منتخب کریں:</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>قبول کریں</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>منسوخ</translation>
    </message>
</context>
<context>
    <name>nurivox::window::ImportDialog</name>
    <message>
        <source>Import a Translation or Commentary</source>
        <translation>ترجمہ یا تفسیر درآمد کریں</translation>
    </message>
    <message>
        <source>Lines of surah|ayah|text (# starts a comment), or CSV or TSV with surah, ayah and text columns; UTF-8</source>
        <translation>سورت|آیت|متن کی سطریں (# سے تبصرہ شروع ہوتا ہے)، یا سورت، آیت اور متن کے کالموں والی CSV یا TSV؛ UTF-8 میں</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>ترجمہ</translation>
    </message>
    <message>
        <source>Commentary</source>
        <translation>تفسیر</translation>
    </message>
    <message>
        <source>en, ur, ar, fr-CA</source>
        <translation>ur، ar، en، fr-CA</translation>
    </message>
    <message>
        <source>From the language</source>
        <translation>زبان کے مطابق</translation>
    </message>
    <message>
        <source>Right to left</source>
        <translation>دائیں سے بائیں</translation>
    </message>
    <message>
        <source>Left to right</source>
        <translation>بائیں سے دائیں</translation>
    </message>
    <message>
        <source>The reader&apos;s own for the direction</source>
        <translation>سمت کے مطابق پروگرام کا اپنا فونٹ</translation>
    </message>
    <message>
        <source>C&amp;hoose...</source>
        <translation>منتخب کریں (&amp;H)...</translation>
    </message>
    <message>
        <source>A Translation or Commentary</source>
        <translation>ترجمہ یا تفسیر</translation>
    </message>
    <message>
        <source>Texts (*.txt *.csv *.tsv);;All files (*)</source>
        <translation>متن (*.txt *.csv *.tsv);;تمام فائلیں (*)</translation>
    </message>
    <message>
        <source>&amp;File:</source>
        <translation>فائل (&amp;F):</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>نام (&amp;N):</translation>
    </message>
    <message>
        <source>&amp;Type:</source>
        <translation>قسم (&amp;T):</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>زبان (&amp;L):</translation>
    </message>
    <message>
        <source>&amp;Direction:</source>
        <translation>سمت (&amp;D):</translation>
    </message>
    <message>
        <source>F&amp;ont:</source>
        <translation>فونٹ (&amp;O):</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>درآمد (&amp;I)</translation>
    </message>
    <message>
        <source>One ayah a line, surah|ayah|text, for example:
1|1|In the name of God, the Most Gracious, the Most Merciful
or CSV or TSV with surah, ayah and text columns (a first line may name them). UTF-8; a line that begins with # is a comment.</source>
        <translation>ہر سطر میں ایک آیت، سورت|آیت|متن، مثلاً:
1|1|اللہ کے نام سے جو بڑا مہربان نہایت رحم والا ہے
یا CSV یا TSV فائل جس میں سورت، آیت اور متن کے کالم ہوں (پہلی سطر ان کے نام بتا سکتی ہے)۔ UTF-8؛ # سے شروع ہونے والی سطر تبصرہ ہے۔</translation>
    </message>
    <message>
        <source>%1 came in: %2 ayahs have a text in it, %3 have none.
Choose it for a row of the control page to read it beside the other texts.</source>
        <translation>%1 شامل ہو گیا: %2 آیات کا متن اس میں ہے، %3 کا نہیں۔
اسے دوسرے متون کے ساتھ پڑھنے کے لیے کنٹرول صفحے کی کسی قطار کے لیے چنیں۔</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>منسوخ (&amp;C)</translation>
    </message>
    <message>
        <source>%p% of the file read</source>
        <translation>فائل کا %p% پڑھا گیا</translation>
    </message>
    <message>
        <source>Cancelled: nothing was imported.</source>
        <translation>منسوخ کر دیا گیا: کچھ بھی درآمد نہیں ہوا۔</translation>
    </message>
</context>
<context>
    <name>nurivox::window::MainWindow</name>
    <message>
        <source> .:: Nurivox (version %1) ::.</source>
        <translation> .:: نوریووکس (ورژن %1) ::.</translation>
    </message>
    <message>
        <source>  Search Result(s):  </source>
        <translation>  تلاش کے نتائج:  </translation>
    </message>
    <message>
        <source>Search results statistics...</source>
        <translation>تلاش کے نتائج کے اعداد...</translation>
    </message>
    <message>
        <source>How many ayahs the page on show holds</source>
        <translation>دکھائے گئے صفحے میں آیات کی تعداد</translation>
    </message>
    <message>
        <source>.:: Nurivox ::.</source>
        <translation>.:: نوریووکس ::.</translation>
    </message>
    <message>
        <source>Nurivox</source>
        <translation>نوریووکس</translation>
    </message>
    <message>
        <source>Nurivox emblem</source>
        <translation>نوریووکس کا نشان</translation>
    </message>
    <message>
        <source>Type your search keyword and press [Enter]. Add asterik (*) to search in whole Quran.</source>
        <translation>تلاش کا لفظ لکھ کر [Enter] دبائیں۔ پورے قرآن میں تلاش کے لیے ستارہ (*) لگائیں۔</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>تلاش</translation>
    </message>
    <message>
        <source>Click to slide the control panel...</source>
        <translation>کنٹرول پینل سرکانے کے لیے کلک کریں...</translation>
    </message>
    <message>
        <source>Show or hide the texts and voices</source>
        <translation>متن اور آوازیں دکھائیں یا چھپائیں</translation>
    </message>
    <message>
        <source>&amp;Controls</source>
        <translation>کنٹرول (&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Go to...</source>
        <translation>جائیں (&amp;G)...</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>پیچھے (&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>آگے (&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Open Where I Left Off</source>
        <translation>جہاں چھوڑا تھا وہیں کھولیں (&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Remember My Texts and Voice</source>
        <translation>میرے متن اور آواز یاد رکھیں (&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Next Ayah</source>
        <translation>اگلی آیت (&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Previous Ayah</source>
        <translation>پچھلی آیت (&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Recite Ayah</source>
        <translation>آیت کی تلاوت (&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Memorise a Range...</source>
        <translation>حصہ حفظ کریں (&amp;M)...</translation>
    </message>
    <message>
        <source>&amp;Hide the Ayahs Ahead</source>
        <translation>اگلی آیات چھپائیں (&amp;H)</translation>
    </message>
    <message>
        <source>Re&amp;veal the Next Ayah</source>
        <translation>اگلی آیت ظاہر کریں (&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Copy Ayah with Reference</source>
        <translation>آیت حوالے کے ساتھ نقل کریں (&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Bookmark Ayah</source>
        <translation>آیت پر بک مارک (&amp;B)</translation>
    </message>
    <message>
        <source>Show Book&amp;marks...</source>
        <translation>بک مارکس دکھائیں (&amp;M)...</translation>
    </message>
    <message>
        <source>Recitation &amp;Speed</source>
        <translation>تلاوت کی رفتار (&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Theme</source>
        <translation>تھیم (&amp;T)</translation>
    </message>
    <message>
        <source>Follow the &amp;Desktop</source>
        <translation>ڈیسک ٹاپ کے مطابق (&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Light</source>
        <translation>روشن (&amp;L)</translation>
    </message>
    <message>
        <source>D&amp;ark</source>
        <translation>گہرا (&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Hide/Show Control Pane</source>
        <translation>کنٹرول پین چھپائیں/دکھائیں (&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Download Reciters...</source>
        <translation>قاری ڈاؤن لوڈ کریں (&amp;D)...</translation>
    </message>
    <message>
        <source>&amp;Remove a Downloaded Reciter...</source>
        <translation>ڈاؤن لوڈ شدہ قاری ہٹائیں (&amp;R)...</translation>
    </message>
    <message>
        <source>No reciter was downloaded.</source>
        <translation>کوئی قاری ڈاؤن لوڈ نہیں کیا گیا۔</translation>
    </message>
    <message>
        <source>Remove a Downloaded Reciter</source>
        <translation>ڈاؤن لوڈ شدہ قاری ہٹائیں</translation>
    </message>
    <message>
        <source>Reciter:</source>
        <translation>قاری:</translation>
    </message>
    <message>
        <source>&amp;Import a Translation or Commentary...</source>
        <translation>ترجمہ یا تفسیر درآمد کریں (&amp;I)...</translation>
    </message>
    <message>
        <source>Remove an Imported &amp;Text...</source>
        <translation>درآمد شدہ متن ہٹائیں (&amp;T)...</translation>
    </message>
    <message>
        <source>No translation or commentary was imported.</source>
        <translation>کوئی ترجمہ یا تفسیر درآمد نہیں کی گئی۔</translation>
    </message>
    <message>
        <source>Remove an Imported Text</source>
        <translation>درآمد شدہ متن ہٹائیں</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>متن:</translation>
    </message>
    <message>
        <source>Set Data &amp;Path</source>
        <translation>آواز کا راستہ مقرر کریں (&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>مدد (&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts...</source>
        <translation>کی بورڈ شارٹ کٹس (&amp;K)...</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>تعارف (&amp;A)</translation>
    </message>
    <message>
        <source>This page was stopped at your request: it shows %1 of %2 ayahs.</source>
        <translation>یہ صفحہ آپ کے کہنے پر روکا گیا: اس میں %2 میں سے %1 آیات ہیں۔</translation>
    </message>
    <message>
        <source>No ayah of the Quran holds “%1”.</source>
        <translation>قرآن کی کسی آیت میں «%1» نہیں ہے۔</translation>
    </message>
    <message>
        <source>No ayah of the page that was on show holds “%1”.</source>
        <translation>دکھائے گئے صفحے کی کسی آیت میں «%1» نہیں ہے۔</translation>
    </message>
    <message>
        <source>Memorise a Range</source>
        <translation>حصہ حفظ کریں</translation>
    </message>
    <message>
        <source>Hide the Arabic of the ayahs ahead until I reveal each (a click, or Ctrl+R)</source>
        <translation>اگلی آیات کا عربی متن چھپائیں جب تک میں ہر ایک کو ظاہر نہ کروں (کلک یا Ctrl+R)</translation>
    </message>
    <message>
        <source>&amp;From ayah:</source>
        <translation>آیت سے (&amp;F):</translation>
    </message>
    <message>
        <source>&amp;To ayah:</source>
        <translation>آیت تک (&amp;T):</translation>
    </message>
    <message>
        <source>The &amp;range, times:</source>
        <translation>پورا حصہ، کتنی بار (&amp;R):</translation>
    </message>
    <message>
        <source>Surah %1, ayah %2</source>
        <translation>سورۃ %1، آیت %2</translation>
    </message>
    <message>
        <source>right to left</source>
        <translation>دائیں سے بائیں</translation>
    </message>
    <message>
        <source>left to right</source>
        <translation>بائیں سے دائیں</translation>
    </message>
    <message>
        <source>, </source>
        <translation>، </translation>
    </message>
    <message>
        <source>.:: Nurivox ::. Go to</source>
        <translation>.:: نوریووکس ::. جائیں</translation>
    </message>
    <message>
        <source>Please use [right-click] to listen audio files linked to Ayah...</source>
        <translation>آیت کی تلاوت سننے کے لیے اس پر [دایاں کلک] کریں...</translation>
    </message>
    <message>
        <source>The ayahs</source>
        <translation>آیات</translation>
    </message>
    <message>
        <source>Texts and voices</source>
        <translation>متن اور آوازیں</translation>
    </message>
    <message>
        <source>Please type in your search keyword and press [Enter], add asterik (*) to search in whole Quran.</source>
        <translation>تلاش کا لفظ لکھ کر [Enter] دبائیں، پورے قرآن میں تلاش کے لیے ستارہ (*) لگائیں۔</translation>
    </message>
    <message>
        <source>Select the relevant list to do filter-search in Quran</source>
        <translation>قرآن میں چھانٹ کر تلاش کے لیے متعلقہ فہرست منتخب کریں</translation>
    </message>
    <message>
        <source>Surahs, paras and roots</source>
        <translation>سورتیں، پارے اور مادے</translation>
    </message>
    <message>
        <source>Select the relevant list to do filter-search in Quran on Words</source>
        <translation>الفاظ کے لحاظ سے قرآن میں تلاش کے لیے فہرست منتخب کریں</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>الفاظ</translation>
    </message>
    <message>
        <source>Select the relevant list to do filter-search in Quran on Subjects</source>
        <translation>موضوعات کے لحاظ سے قرآن میں تلاش کے لیے فہرست منتخب کریں</translation>
    </message>
    <message>
        <source>Subjects</source>
        <translation>موضوعات</translation>
    </message>
    <message>
        <source>Read a page of the mushaf, a quarter of a hizb or a ruku</source>
        <translation>مصحف کا صفحہ، حزب کا ربع یا رکوع پڑھیں</translation>
    </message>
    <message>
        <source>Mushaf pages, hizb quarters and rukus</source>
        <translation>مصحف کے صفحات، حزب کے ربع اور رکوع</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>زبان (&amp;L)</translation>
    </message>
    <message>
        <source>Follow the Desktop</source>
        <translation>ڈیسک ٹاپ کے مطابق</translation>
    </message>
    <message>
        <source>the desktop&apos;s language</source>
        <translation>ڈیسک ٹاپ کی زبان</translation>
    </message>
    <message>
        <source>Nurivox speaks %1 from its next start.</source>
        <translation>نوریووکس اگلی بار کھلنے سے %1 بولے گا۔</translation>
    </message>
    <message>
        <source>Search Result(s):</source>
        <translation>تلاش کے نتائج:</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>براہ کرم انتظار کریں...</translation>
    </message>
    <message>
        <source>Surah</source>
        <translation>سورت</translation>
    </message>
    <message>
        <source>Para</source>
        <translation>پارہ</translation>
    </message>
    <message>
        <source>Root</source>
        <translation>مادہ</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>لفظ</translation>
    </message>
    <message>
        <source>Choose a subject</source>
        <translation>موضوع منتخب کریں</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>صفحہ</translation>
    </message>
    <message>
        <source>Hizb</source>
        <translation>حزب</translation>
    </message>
    <message>
        <source>Ruku</source>
        <translation>رکوع</translation>
    </message>
    <message>
        <source>Search…</source>
        <translation>تلاش…</translation>
    </message>
    <message>
        <source>in the whole Quran</source>
        <translation>پورے قرآن میں</translation>
    </message>
    <message>
        <source>in this page</source>
        <translation>اس صفحے میں</translation>
    </message>
    <message>
        <source>At least 3 letters. A * in the keyword (*mercy) always searches the whole Quran.</source>
        <translation>کم از کم 3 حروف۔ لفظ میں * (*رحمت) ہمیشہ پورے قرآن میں تلاش کرتا ہے۔</translation>
    </message>
    <message>
        <source>Where to search: every text of the whole Quran, or the ayahs of the page on show</source>
        <translation>کہاں تلاش کریں: پورے قرآن کے تمام متن، یا دکھائے گئے صفحے کی آیات</translation>
    </message>
    <message>
        <source>Search where the list says</source>
        <translation>فہرست میں بتائی گئی جگہ تلاش کریں</translation>
    </message>
    <message>
        <source>Read a surah</source>
        <translation>ایک سورت پڑھیں</translation>
    </message>
    <message>
        <source>Read a para (juz)</source>
        <translation>ایک پارہ پڑھیں</translation>
    </message>
    <message>
        <source>Every ayah with a word of this root</source>
        <translation>ہر وہ آیت جس میں اس مادے کا لفظ ہو</translation>
    </message>
    <message>
        <source>Every ayah with this word</source>
        <translation>ہر وہ آیت جس میں یہ لفظ ہو</translation>
    </message>
    <message>
        <source>Every ayah on this subject</source>
        <translation>اس موضوع کی ہر آیت</translation>
    </message>
    <message>
        <source>Read a page of the mushaf (the common Madani print)</source>
        <translation>مصحف کا ایک صفحہ پڑھیں (عام مدنی طباعت)</translation>
    </message>
    <message>
        <source>Read a ruku</source>
        <translation>ایک رکوع پڑھیں</translation>
    </message>
    <message>
        <source>The folder of %1</source>
        <translation>%1 کا فولڈر</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>بڑا کریں (&amp;I)</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>چھوٹا کریں (&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>اصل سائز (&amp;A)</translation>
    </message>
    <message>
        <source>Surah and ayah (2:255), a surah (2), a surah&apos;s name (Al-Kahf 10, الكهف), or a page of the mushaf (p 50):</source>
        <translation>سورت اور آیت (2:255)، سورت (2)، سورت کا نام (الکہف 10، Al-Kahf)، یا مصحف کا صفحہ (p 50):</translation>
    </message>
    <message>
        <source>The first number counts what the search found: the places of the word or root,
the ayahs of the subject, or the ayahs whose texts (shown or not) hold the keyword;
it is 0 on a surah, para or mushaf page, where nothing is searched.
The second number counts the ayahs on the page.</source>
        <translation>پہلا عدد وہ ہے جو تلاش کو ملا: لفظ یا مادے کے مقامات،
موضوع کی آیات، یا وہ آیات جن کے متون (دکھائے گئے ہوں یا نہیں) میں تلاش کا لفظ ہے؛
سورت، پارے یا مصحف کے صفحے پر یہ 0 ہوتا ہے، کیونکہ وہاں کچھ تلاش نہیں کیا جاتا۔
دوسرا عدد صفحے پر آیات کی تعداد ہے۔</translation>
    </message>
    <message>
        <source>Read a hizb or a quarter of a hizb</source>
        <translation>کوئی حزب یا حزب کا چوتھائی حصہ پڑھیں</translation>
    </message>
    <message>
        <source>%1 is being downloaded: wait for it or cancel it first.</source>
        <translation>%1 ڈاؤن لوڈ ہو رہا ہے: پہلے اس کا انتظار کریں یا اسے منسوخ کریں۔</translation>
    </message>
    <message>
        <source>%1 is being downloaded: cancel the download first.</source>
        <translation>%1 ڈاؤن لوڈ ہو رہا ہے: پہلے ڈاؤن لوڈ منسوخ کریں۔</translation>
    </message>
    <message>
        <source>Bookmarked %1</source>
        <translation>%1 پر بک مارک لگا دیا گیا</translation>
    </message>
    <message>
        <source>Bookmark removed from %1</source>
        <translation>%1 سے بک مارک ہٹا دیا گیا</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>بند کریں (&amp;Q)</translation>
    </message>
    <message>
        <source>Memorising %1 to %2: the Arabic is hidden until you click an ayah or press Ctrl+R. To leave, untick %3.</source>
        <translation>%1 سے %2 تک حفظ: عربی متن چھپا ہے جب تک آپ کسی آیت پر کلک نہ کریں یا Ctrl+R نہ دبائیں۔ باہر نکلنے کے لیے %3 کا نشان ہٹائیں۔</translation>
    </message>
    <message>
        <source>The Arabic from %1 on is hidden until you click an ayah or press Ctrl+R. To leave, untick %2.</source>
        <translation>%1 سے آگے عربی متن چھپا ہے جب تک آپ کسی آیت پر کلک نہ کریں یا Ctrl+R نہ دبائیں۔ باہر نکلنے کے لیے %2 کا نشان ہٹائیں۔</translation>
    </message>
    <message>
        <source>Surah %1, %2</source>
        <translation>سورۃ %1، %2</translation>
    </message>
    <message>
        <source>Bookmarked</source>
        <translation>بک مارک شدہ</translation>
    </message>
    <message>
        <source>Found in %1, not shown (%2 ayahs).</source>
        <translation>یہ لفظ %1 میں ملا، جو دکھایا نہیں جا رہا (%2 آیات)۔</translation>
    </message>
    <message>
        <source>Where the top of the ayahs is</source>
        <translation>دکھائی گئی آیات کا اوپری مقام</translation>
    </message>
    <message>
        <source>Surah %1 (%2) · Para %3 · Page %4</source>
        <translation>سورہ %1 (%2) · پارہ %3 · صفحہ %4</translation>
    </message>
    <message>
        <source>Surah %1 (%2) · Para %3</source>
        <translation>سورہ %1 (%2) · پارہ %3</translation>
    </message>
    <message>
        <source>&amp;Memorise</source>
        <translation>حفظ (&amp;M)</translation>
    </message>
    <message>
        <source>each ayah in turn</source>
        <translation>ہر آیت باری باری</translation>
    </message>
    <message>
        <source>1, 2, 1-2, 3, 2-3 ...</source>
        <translation>1، 2، 1-2، 3، 2-3 ...</translation>
    </message>
    <message>
        <source>1, 2, 1-2, 3, 1-3 ...</source>
        <translation>1، 2، 1-2، 3، 1-3 ...</translation>
    </message>
    <message>
        <source>the nth ayah n times</source>
        <translation>n ویں آیت n بار</translation>
    </message>
    <message>
        <source>The order the ayahs are recited in; each piece of it is recited the times below</source>
        <translation>آیات کس ترتیب سے پڑھی جائیں؛ اس کا ہر حصہ نیچے دی گئی تعداد میں پڑھا جاتا ہے</translation>
    </message>
    <message>
        <source>&amp;Method:</source>
        <translation>طریقہ (&amp;M):</translation>
    </message>
    <message>
        <source>&amp;Each ayah or piece, times:</source>
        <translation>ہر آیت یا حصہ، کتنی بار (&amp;E):</translation>
    </message>
    <message>
        <source>&amp;Today...</source>
        <translation>آج (&amp;T)...</translation>
    </message>
    <message>
        <source>Again</source>
        <translation>دوبارہ</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>مشکل</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>اچھا</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>آسان</translation>
    </message>
    <message>
        <source>Recalling %1 (ayah %2 of %3)</source>
        <translation>%1 کا اعادہ (آیت %2 از %3)</translation>
    </message>
    <message>
        <source>%1 of %2 words shown</source>
        <translation>%2 میں سے %1 الفاظ ظاہر</translation>
    </message>
    <message>
        <source>%1 marked mistaken</source>
        <translation>غلط نشان زدہ: %1</translation>
    </message>
    <message>
        <source>Space or a click: the next word; Enter: the whole ayah; Esc: leave</source>
        <translation>اسپیس یا کلک: اگلا لفظ؛ Enter: پوری آیت؛ Esc: باہر نکلیں</translation>
    </message>
    <message>
        <source>A click on a word marks it mistaken; grade: 1 Again, 2 Hard, 3 Good, 4 Easy</source>
        <translation>کسی لفظ پر کلک اسے غلط نشان زد کرتا ہے؛ درجہ: 1 دوبارہ، 2 مشکل، 3 اچھا، 4 آسان</translation>
    </message>
    <message>
        <source>mistaken</source>
        <translation>غلط</translation>
    </message>
    <message>
        <source>%1 taken as Hard: 1 mistake</source>
        <translation>%1 کو مشکل مانا گیا: ایک غلطی</translation>
    </message>
    <message>
        <source>%1 taken as Hard: %2 mistakes</source>
        <translation>%1 کو مشکل مانا گیا: غلطیاں %2</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Recall left; ayahs graded: %1</source>
        <translation>اعادہ چھوڑ دیا گیا؛ درجہ دی گئی آیات: %1</translation>
    </message>
    <message>
        <source>Recall done; ayahs graded: %1</source>
        <translation>اعادہ مکمل؛ درجہ دی گئی آیات: %1</translation>
    </message>
    <message>
        <source>&amp;Plan...</source>
        <translation>منصوبہ (&amp;P)...</translation>
    </message>
    <message>
        <source>Pro&amp;gress...</source>
        <translation>پیش رفت (&amp;G)...</translation>
    </message>
    <message>
        <source>Word Study</source>
        <translation>الفاظ کا مطالعہ</translation>
    </message>
    <message>
        <source>Close the word study</source>
        <translation>الفاظ کا مطالعہ بند کریں</translation>
    </message>
    <message>
        <source>Word &amp;Glosses on Hover</source>
        <translation>پوائنٹر رکھنے پر لفظ کا معنی (&amp;G)</translation>
    </message>
    <message>
        <source>Word study needs the full content: this program folder&apos;s content has no word study data.</source>
        <translation>الفاظ کے مطالعے کے لیے پورا مواد چاہیے: اس پروگرام فولڈر کے مواد میں الفاظ کے مطالعے کا ڈیٹا نہیں ہے۔</translation>
    </message>
    <message>
        <source>Lemma</source>
        <translation>لغوی اصل</translation>
    </message>
    <message>
        <source>Every ayah with a word of this lemma</source>
        <translation>ہر وہ آیت جس میں اس لغوی اصل کا کوئی لفظ ہو</translation>
    </message>
</context>
<context>
    <name>nurivox::window::PlanDialog</name>
    <message>
        <source>Memorisation Plan</source>
        <translation>حفظ کا منصوبہ</translation>
    </message>
    <message>
        <source>ayahs</source>
        <translation>آیات</translation>
    </message>
    <message>
        <source>pages</source>
        <translation>صفحات</translation>
    </message>
    <message>
        <source>78:1, s:78 or p:582</source>
        <translation>78:1، s:78 یا p:582</translation>
    </message>
    <message>
        <source>s:114, 1:1-7 or p:604 (may be empty)</source>
        <translation>s:114، 1:1-7 یا p:604 (خالی چھوڑا جا سکتا ہے)</translation>
    </message>
    <message>
        <source>&amp;New each day:</source>
        <translation>روزانہ نیا (&amp;N):</translation>
    </message>
    <message>
        <source>&amp;Counted in:</source>
        <translation>گنتی کی اکائی (&amp;C):</translation>
    </message>
    <message>
        <source>&amp;From:</source>
        <translation>آغاز (&amp;F):</translation>
    </message>
    <message>
        <source>&amp;Revising what I hold:</source>
        <translation>جو یاد ہے اس کی دہرائی (&amp;R):</translation>
    </message>
    <message>
        <source>Desired re&amp;tention:</source>
        <translation>مطلوبہ یادداشت (&amp;T):</translation>
    </message>
    <message>
        <source>New ayahs are given each day from where you start, in the Quran&apos;s order; a day missed does not add to the next day&apos;s portion. What you revise is taken as known and reviewed when it is due.</source>
        <translation>ہر روز نئی آیات وہاں سے دی جاتی ہیں جہاں سے آپ شروع کریں، قرآن کی ترتیب میں؛ چھوٹا ہوا دن اگلے دن کے حصے میں نہیں جڑتا۔ جو آپ دہراتے ہیں وہ یاد شدہ مانا جاتا ہے اور وقت آنے پر دہرایا جاتا ہے۔</translation>
    </message>
    <message>
        <source>Re&amp;move Plan</source>
        <translation>منصوبہ ہٹائیں (&amp;M)</translation>
    </message>
</context>
<context>
    <name>nurivox::window::ProgressDialog</name>
    <message>
        <source>Memorisation Progress</source>
        <translation>حفظ کی پیش رفت</translation>
    </message>
    <message>
        <source>Ayahs memorised: %1 · held at 90 % or more: %2 · due today: %3 · new: %4</source>
        <translation>حفظ شدہ آیات: %1 · 90 % یا زیادہ یاد: %2 · آج دہرائی کے لیے: %3 · نئی: %4</translation>
    </message>
    <message>
        <source>none memorised</source>
        <translation>کچھ حفظ نہیں</translation>
    </message>
    <message>
        <source>under 50 %</source>
        <translation>50 % سے کم</translation>
    </message>
    <message>
        <source>50–70 %</source>
        <translation>50–70 %</translation>
    </message>
    <message>
        <source>70–80 %</source>
        <translation>70–80 %</translation>
    </message>
    <message>
        <source>80–90 %</source>
        <translation>80–90 %</translation>
    </message>
    <message>
        <source>90 % or more</source>
        <translation>90 % یا زیادہ</translation>
    </message>
    <message>
        <source>%1: %2 of %3 ayahs memorised, held %4 % on average today</source>
        <translation>%1: %3 میں سے %2 آیات حفظ، آج اوسطاً %4 % یاد</translation>
    </message>
    <message>
        <source>%1: %2 ayahs, none memorised</source>
        <translation>%1: %2 آیات، کوئی حفظ نہیں</translation>
    </message>
    <message>
        <source>None memorised.</source>
        <translation>کچھ حفظ نہیں۔</translation>
    </message>
    <message>
        <source>Surah %1, %2</source>
        <translation>سورہ %1، %2</translation>
    </message>
    <message>
        <source>Surahs</source>
        <translation>سورتیں</translation>
    </message>
    <message>
        <source>Pages of the mushaf</source>
        <translation>مصحف کے صفحات</translation>
    </message>
    <message>
        <source>This program folder&apos;s content does not know the mushaf&apos;s pages.</source>
        <translation>اس پروگرام فولڈر کا مواد مصحف کے صفحات نہیں جانتا۔</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>صفحہ %1</translation>
    </message>
</context>
<context>
    <name>nurivox::window::ShortcutsDialog</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>کی بورڈ شارٹ کٹس</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>کلیدیں</translation>
    </message>
    <message>
        <source>What they do</source>
        <translation>ان کا کام</translation>
    </message>
    <message>
        <source>Enter, Space</source>
        <translation>Enter، اسپیس</translation>
    </message>
    <message>
        <source>Recite the ayah that has the focus</source>
        <translation>منتخب آیت کی تلاوت</translation>
    </message>
    <message>
        <source>Right-click</source>
        <translation>دایاں کلک</translation>
    </message>
    <message>
        <source>Recite the ayah under the pointer</source>
        <translation>پوائنٹر کے نیچے والی آیت کی تلاوت</translation>
    </message>
    <message>
        <source>Ctrl+F, F3</source>
        <translation>Ctrl+F، F3</translation>
    </message>
    <message>
        <source>Find in the page, find the next</source>
        <translation>صفحے میں تلاش، اگلا تلاش کریں</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Mouse back, forward</source>
        <translation>ماؤس کے پیچھے، آگے بٹن</translation>
    </message>
    <message>
        <source>Back, Forward</source>
        <translation>پیچھے، آگے</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>اسپیس</translation>
    </message>
    <message>
        <source>Play or pause the recitation (outside a text box)</source>
        <translation>تلاوت چلائیں یا روکیں (ٹیکسٹ باکس کے باہر)</translation>
    </message>
    <message>
        <source>Stop the page being made, else the recitation</source>
        <translation>بنتا ہوا صفحہ روکیں، ورنہ تلاوت</translation>
    </message>
    <message>
        <source>Space, Enter, 1-4, Esc</source>
        <translation>اسپیس، Enter، 1-4، Esc</translation>
    </message>
    <message>
        <source>Recalling: the next word, the whole ayah, its grade, leave</source>
        <translation>اعادہ: اگلا لفظ، پوری آیت، اس کا درجہ، باہر نکلیں</translation>
    </message>
    <message>
        <source>Ctrl+Left, Ctrl+Right</source>
        <translation>Ctrl+Left، Ctrl+Right</translation>
    </message>
    <message>
        <source>Word study: the next word of the focused ayah (Arabic reads from the right), the one before</source>
        <translation>الفاظ کا مطالعہ: منتخب آیت کا اگلا لفظ (عربی دائیں سے پڑھی جاتی ہے)، اور پچھلا</translation>
    </message>
    <message>
        <source>Click, Enter on a word</source>
        <translation>لفظ پر کلک، یا اس پر Enter</translation>
    </message>
    <message>
        <source>Word study: open the word beside the page</source>
        <translation>الفاظ کا مطالعہ: لفظ کو صفحے کے ساتھ کھولیں</translation>
    </message>
</context>
<context>
    <name>nurivox::window::Splash</name>
    <message>
        <source>version </source>
        <translation>ورژن </translation>
    </message>
    <message>
        <source>[Release Date: May 2009]</source>
        <translation>[اجرا کی تاریخ: مئی 2009]</translation>
    </message>
    <message>
        <source>Progress Indicator</source>
        <translation>پیش رفت کا اشارہ</translation>
    </message>
    <message>
        <source>A reader of the Quran with translations, commentaries and recitation.</source>
        <translation>تراجم، تفاسیر اور تلاوت کے ساتھ قرآن پڑھنے کا پروگرام۔</translation>
    </message>
    <message>
        <source>Opening the database and the pages...</source>
        <translation>ڈیٹا بیس اور صفحات کھل رہے ہیں...</translation>
    </message>
</context>
<context>
    <name>nurivox::window::TodayDialog</name>
    <message>
        <source>Trouble spots (the words you mistook, the latest first):</source>
        <translation>مشکل مقامات (وہ الفاظ جن میں آپ سے غلطی ہوئی، تازہ ترین پہلے):</translation>
    </message>
    <message>
        <source>&amp;Recite each ayah once it is revealed</source>
        <translation>ہر آیت ظاہر ہوتے ہی اس کی تلاوت کریں (&amp;R)</translation>
    </message>
    <message>
        <source>Memorise: Today</source>
        <translation>حفظ: آج</translation>
    </message>
    <message>
        <source>Due today</source>
        <translation>آج کے لیے</translation>
    </message>
    <message>
        <source>Ayah</source>
        <translation>آیت</translation>
    </message>
    <message>
        <source>Words mistaken (times)</source>
        <translation>غلط الفاظ (بار)</translation>
    </message>
    <message>
        <source>Trouble spots</source>
        <translation>مشکل مقامات</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>کھولیں (&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Add Ayahs...</source>
        <translation>آیات شامل کریں (&amp;A)...</translation>
    </message>
    <message>
        <source>Overdue (%1)</source>
        <translation>تاخیر شدہ (%1)</translation>
    </message>
    <message>
        <source>Review (%1)</source>
        <translation>دہرائی (%1)</translation>
    </message>
    <message>
        <source>New (%1)</source>
        <translation>نئی (%1)</translation>
    </message>
    <message>
        <source>word %1 (%2)</source>
        <translation>لفظ %1 (%2)</translation>
    </message>
    <message>
        <source>word %1</source>
        <translation>لفظ %1</translation>
    </message>
    <message>
        <source>%1; last on %2</source>
        <translation>%1؛ آخری بار %2</translation>
    </message>
    <message>
        <source>, </source>
        <translation>، </translation>
    </message>
    <message>
        <source>Nothing is due today. To learn new ayahs, press Add Ayahs and name a range (2:1-5, a surah s:67 or a mushaf page p:50); they are listed here under New.</source>
        <translation>آج کچھ بھی باقی نہیں۔ نئی آیات یاد کرنے کے لیے «آیات شامل کریں» دبائیں اور حصہ لکھیں (2:1-5، سورت s:67 یا مصحف کا صفحہ p:50)؛ وہ یہاں «نئی» کے تحت آئیں گی۔</translation>
    </message>
    <message>
        <source>Open a passage (a double-click, Enter or Open) to recall it ayah by ayah.</source>
        <translation>کوئی حصہ کھولیں (ڈبل کلک، Enter یا «کھولیں») تاکہ اسے آیت بہ آیت دہرائیں۔</translation>
    </message>
    <message>
        <source>Add Ayahs</source>
        <translation>آیات شامل کریں</translation>
    </message>
    <message>
        <source>The ayahs to memorise (2:1-5, 2:255, a surah s:67 or a mushaf page p:50):</source>
        <translation>یاد کرنے کی آیات (2:1-5، 2:255، سورت s:67 یا مصحف کا صفحہ p:50):</translation>
    </message>
</context>
<context>
    <name>nurivox::window::TransportBar</name>
    <message>
        <source> Nurivox - Control Toolbar...</source>
        <translation> نوریووکس - کنٹرول ٹول بار...</translation>
    </message>
    <message>
        <source>Recitation</source>
        <translation>تلاوت</translation>
    </message>
    <message>
        <source>Play or pause</source>
        <translation>چلائیں یا روکیں</translation>
    </message>
    <message>
        <source>Play / pause (Space)</source>
        <translation>چلائیں / روکیں (اسپیس)</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>بند کریں</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>مقام</translation>
    </message>
    <message>
        <source>Position in the recitation</source>
        <translation>تلاوت میں مقام</translation>
    </message>
    <message>
        <source>Time played of the recitation&apos;s length</source>
        <translation>تلاوت کی کل مدت میں سے گزرا وقت</translation>
    </message>
    <message>
        <source>⚠ No sound device</source>
        <translation>⚠ کوئی آواز کا آلہ نہیں</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>آواز بند</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>آواز کی سطح</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>جاری</translation>
    </message>
    <message>
        <source>After an ayah, recite the next ayah of the page</source>
        <translation>ایک آیت کے بعد صفحے کی اگلی آیت کی تلاوت</translation>
    </message>
    <message>
        <source>How often each ayah is recited</source>
        <translation>ہر آیت کی تلاوت کتنی بار ہو</translation>
    </message>
    <message>
        <source>Times each ayah is recited</source>
        <translation>ہر آیت کی تلاوت کی تعداد</translation>
    </message>
    <message>
        <source>A pause after each ayah, to recite it after the reciter</source>
        <translation>ہر آیت کے بعد وقفہ، تاکہ قاری کے بعد دہرائیں</translation>
    </message>
    <message>
        <source>Pause after each ayah</source>
        <translation>ہر آیت کے بعد وقفہ</translation>
    </message>
    <message>
        <source>No pause</source>
        <translation>کوئی وقفہ نہیں</translation>
    </message>
    <message>
        <source>Pause to repeat</source>
        <translation>دہرانے کے لیے وقفہ</translation>
    </message>
    <message>
        <source>The recitation plays, but this computer has no sound device to play it on. Connect speakers or headphones: the reader uses them as soon as the system has them.</source>
        <translation>تلاوت چل رہی ہے، لیکن اس کمپیوٹر میں اسے سنانے کے لیے کوئی آواز کا آلہ نہیں۔ اسپیکر یا ہیڈ فون لگائیں: نظام کے پہچانتے ہی پروگرام انہیں استعمال کرے گا۔</translation>
    </message>
    <message>
        <source>Stop (Esc)</source>
        <translation>روکیں (Esc)</translation>
    </message>
    <message>
        <source>Repeat:</source>
        <translation>تکرار:</translation>
    </message>
    <message>
        <source>The speed the recitation is played at</source>
        <translation>تلاوت چلنے کی رفتار</translation>
    </message>
    <message>
        <source>Recitation speed</source>
        <translation>تلاوت کی رفتار</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>رفتار:</translation>
    </message>
    <message>
        <source>Memorise...</source>
        <translation>حفظ کریں...</translation>
    </message>
    <message>
        <source>Recite a range to learn it: each ayah repeated, linking, cumulative or stepping</source>
        <translation>حفظ کے لیے آیات کا حصہ پڑھیں: ہر آیت دہرا کر، جوڑ کر، جمع کر کے یا درجہ بدرجہ</translation>
    </message>
    <message>
        <source>The ayah being recited to memorise, and how far the recitation is</source>
        <translation>حفظ کے لیے پڑھی جانے والی آیت، اور تلاوت کہاں تک پہنچی</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>دہرانا</translation>
    </message>
    <message>
        <source>Linking</source>
        <translation>جوڑنا</translation>
    </message>
    <message>
        <source>Cumulative</source>
        <translation>جمع کرنا</translation>
    </message>
    <message>
        <source>Stepping</source>
        <translation>درجہ بدرجہ</translation>
    </message>
    <message>
        <source>%1: %2:%3 (%4 of %5)</source>
        <translation>%1: %2:%3 (%5 میں سے %4)</translation>
    </message>
</context>
<context>
    <name>nurivox::window::WordPanel</name>
    <message>
        <source>prefix</source>
        <translation>سابقہ</translation>
    </message>
    <message>
        <source>suffix</source>
        <translation>لاحقہ</translation>
    </message>
    <message>
        <source>stem</source>
        <translation>تنا</translation>
    </message>
    <message>
        <source>%1 words in %2 ayahs</source>
        <translation>%2 آیات میں %1 الفاظ</translation>
    </message>
    <message>
        <source>Word study</source>
        <translation>الفاظ کا مطالعہ</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>لفظ</translation>
    </message>
    <message>
        <source>Place:</source>
        <translation>مقام:</translation>
    </message>
    <message>
        <source>Meaning:</source>
        <translation>معنی:</translation>
    </message>
    <message>
        <source>Part of speech:</source>
        <translation>کلمے کی قسم:</translation>
    </message>
    <message>
        <source>Segments:</source>
        <translation>اجزا:</translation>
    </message>
    <message>
        <source>Lemma:</source>
        <translation>لغوی اصل:</translation>
    </message>
    <message>
        <source>Lemma occurs:</source>
        <translation>لغوی اصل کتنی بار:</translation>
    </message>
    <message>
        <source>Root:</source>
        <translation>مادہ:</translation>
    </message>
    <message>
        <source>Root occurs:</source>
        <translation>مادہ کتنی بار:</translation>
    </message>
    <message>
        <source>All ayahs with this &amp;root</source>
        <translation>اس مادے والی سب آیات (&amp;R)</translation>
    </message>
    <message>
        <source>All ayahs with this &amp;lemma</source>
        <translation>اس لغوی اصل والی سب آیات (&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Next word</source>
        <translation>اگلا لفظ (&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Previous word</source>
        <translation>پچھلا لفظ (&amp;P)</translation>
    </message>
    <message>
        <source>%1:%2, word %3</source>
        <translation>%1:%2، لفظ %3</translation>
    </message>
    <message>
        <source>none</source>
        <translation>کوئی نہیں</translation>
    </message>
</context>
</TS>
