<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>Bookmarks</name>
    <message>
        <source>.:: Nurivox ::. Bookmarks</source>
        <translation>.:: نوريفوكس ::. العلامات</translation>
    </message>
    <message>
        <source>%1 bookmark(s) read from %2: %3 new, %4 already there.</source>
        <translation>قُرئت %1 علامة من %2: %3 جديدة، و%4 موجودة من قبل.</translation>
    </message>
    <message>
        <source>%1 blank note(s) took the file&apos;s note.</source>
        <translation>أخذت %1 ملاحظة فارغة ملاحظة الملف.</translation>
    </message>
    <message>
        <source>%1 note(s) of yours kept as they were.</source>
        <translation>بقيت %1 من ملاحظاتك كما كانت.</translation>
    </message>
    <message>
        <source>%1 note(s) of yours replaced by the file&apos;s.</source>
        <translation>استُبدلت ملاحظة الملف بـ %1 من ملاحظاتك.</translation>
    </message>
    <message>
        <source>%1 note(s) of yours joined with the file&apos;s.</source>
        <translation>ضُمّت %1 من ملاحظاتك إلى ملاحظة الملف.</translation>
    </message>
</context>
<context>
    <name>ControlCommands</name>
    <message>
        <source>The control page has no choice named &quot;%1&quot;.</source>
        <translation>لا تحوي صفحة التحكم خيارًا اسمه &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not one of the choices the control page offers for %2.</source>
        <translation>&quot;%1&quot; ليس من الخيارات التي تعرضها صفحة التحكم لـ %2.</translation>
    </message>
    <message>
        <source>Nothing was changed.</source>
        <translation>لم يُغيَّر شيء.</translation>
    </message>
    <message>
        <source>.:: Nurivox ::. Control command refused</source>
        <translation>.:: نوريفوكس ::. رُفض أمر التحكم</translation>
    </message>
</context>
<context>
    <name>Memorisation</name>
    <message>
        <source>%1 review card(s) read: %2 new, %3 reviewed later than yours taken, %4 of yours kept.</source>
        <translation>قُرئت %1 بطاقة مراجعة: %2 جديدة، و%3 أُخذت لأنها روجعت بعد بطاقاتك، و%4 من بطاقاتك أُبقيت.</translation>
    </message>
</context>
<context>
    <name>PageMaker</name>
    <message>
        <source>Application is processing the request, do you want to cancel?</source>
        <translation>البرنامج يعالج الطلب، هل تريد إلغاءه؟</translation>
    </message>
    <message>
        <source>.:: Nurivox ::. Program intruptted...</source>
        <translation>.:: نوريفوكس ::. قُطع عمل البرنامج...</translation>
    </message>
</context>
<context>
    <name>Playback</name>
    <message>
        <source>Cannot Access the specified Media File</source>
        <translation>لا يمكن الوصول إلى ملف الوسائط المحدد</translation>
    </message>
    <message>
        <source>Make sure that the Media Files folder exists in the same application folder !</source>
        <translation>تأكد من وجود مجلد ملفات الوسائط في مجلد البرنامج نفسه!</translation>
    </message>
    <message>
        <source>.:: Nurivox ::.</source>
        <translation>.:: نوريفوكس ::.</translation>
    </message>
    <message>
        <source>No Data found in the Database for selected record...</source>
        <translation>لم تُوجد بيانات في قاعدة البيانات للسجل المحدد...</translation>
    </message>
    <message>
        <source>Invalid Programs / Speakers added to database without related Data !</source>
        <translation>أُضيف إلى قاعدة البيانات برامج أو قرّاء غير صالحين دون بياناتهم!</translation>
    </message>
    <message>
        <source>.:: Nurivox ::.  ProgramID : </source>
        <translation>.:: نوريفوكس ::.  رقم البرنامج : </translation>
    </message>
    <message>
        <source>This recitation has no file for %1.</source>
        <translation>لا ملف في هذه التلاوة للآية %1.</translation>
    </message>
    <message>
        <source>Media File %1 is not present at the specified path...</source>
        <translation>ملف الوسائط %1 غير موجود في المسار المحدد...</translation>
    </message>
    <message>
        <source>Current Path : %1</source>
        <translation>المسار الحالي : %1</translation>
    </message>
    <message>
        <source>Please Specify a valid path for Media Files (using the Controls Menu) and retry !</source>
        <translation>يرجى تحديد مسار صالح لملفات الوسائط (من قائمة تحكم) ثم المحاولة مجددًا!</translation>
    </message>
    <message>
        <source>.:: Nurivox ::. Media Files not found</source>
        <translation>.:: نوريفوكس ::. لم تُوجد ملفات الوسائط</translation>
    </message>
    <message>
        <source>The sample recitation has no files here.</source>
        <translation>ليس للتلاوة النموذجية ملفات هنا.</translation>
    </message>
    <message>
        <source>The sample recitation covers surahs %1 only.</source>
        <translation>التلاوة النموذجية لا تشمل إلا السور %1.</translation>
    </message>
    <message>
        <source>For a whole recitation, download a reciter with Controls &gt; Download Reciters.</source>
        <translation>لتلاوة كاملة، نزّل قارئًا من تحكم &gt; تنزيل القرّاء.</translation>
    </message>
    <message>
        <source>.:: Nurivox ::. Sample recitation</source>
        <translation>.:: نوريفوكس ::. التلاوة النموذجية</translation>
    </message>
</context>
<context>
    <name>Reader</name>
    <message>
        <source>Please specify atleast 3 characters to search...</source>
        <translation>يرجى كتابة 3 أحرف على الأقل للبحث...</translation>
    </message>
    <message>
        <source>.:: Nurivox ::. Search criteria not valid!</source>
        <translation>.:: نوريفوكس ::. شرط البحث غير صالح!</translation>
    </message>
    <message>
        <source>A search keyword can have at most %1 characters, and at most %2 of them can be the wildcards % and _.</source>
        <translation>يمكن أن تكون كلمة البحث %1 حرفًا على الأكثر، ولا يزيد ما فيها من حرفي البدل % و _ على %2.</translation>
    </message>
    <message>
        <source>Remove the reciter %1 and its %2 files?</source>
        <translation>هل تحذف القارئ %1 وملفاته (%2)؟</translation>
    </message>
    <message>
        <source>.:: Nurivox ::. Remove a reciter</source>
        <translation>.:: نوريفوكس ::. حذف قارئ</translation>
    </message>
    <message>
        <source>Remove the imported text %1 and its rows?</source>
        <translation>هل تحذف النص المستورد %1 وصفوفه؟</translation>
    </message>
    <message>
        <source>.:: Nurivox ::. Remove an imported text</source>
        <translation>.:: نوريفوكس ::. حذف نص مستورد</translation>
    </message>
</context>
<context>
    <name>ResultPage</name>
    <message>
        <source>Search Result(s):</source>
        <translation>نتائج البحث:</translation>
    </message>
    <message>
        <source>Page stopped:</source>
        <translation>توقفت الصفحة:</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>يرجى الانتظار...</translation>
    </message>
</context>
<context>
    <name>VoiceMenu</name>
    <message>
        <source>Specified path is invalid and cannot be mapped properly...</source>
        <translation>المسار المحدد غير صالح ولا يمكن ربطه كما ينبغي...</translation>
    </message>
    <message>
        <source>.:: Nurivox ::. Mapping Path exception</source>
        <translation>.:: نوريفوكس ::. خطأ في ربط المسار</translation>
    </message>
</context>
<context>
    <name>nurivox::window::AboutDialog</name>
    <message>
        <source>About Us...</source>
        <translation>من نحن...</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Nurivox&lt;/h2&gt;&lt;p&gt;Version %1&lt;/p&gt;&lt;p&gt;A reader of the Quran: the Arabic text with up to three translations or commentaries beside it, read by surah, para, word, root or subject, searched, and recited ayah by ayah with a right-click.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;نوريفوكس&lt;/h2&gt;&lt;p&gt;الإصدار %1&lt;/p&gt;&lt;p&gt;قارئ للقرآن الكريم: النص العربي ومعه حتى ثلاث تراجم أو تفاسير، يُقرأ بالسورة أو الجزء أو الكلمة أو الجذر أو الموضوع، ويُبحث فيه، وتُتلى آياته آيةً آيةً بالنقر بالزر الأيمن.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>nurivox::window::BookmarksDialog</name>
    <message>
        <source>Bookmarks</source>
        <translation>العلامات</translation>
    </message>
    <message>
        <source>Surah</source>
        <translation>السورة</translation>
    </message>
    <message>
        <source>Ayah</source>
        <translation>الآية</translation>
    </message>
    <message>
        <source>Beginning</source>
        <translation>البداية</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>ملاحظة</translation>
    </message>
    <message>
        <source>Double-click a bookmark (or press Enter) to open its ayah; type in its note to change it.</source>
        <translation>انقر مرتين على علامة (أو اضغط Enter) لفتح آيتها؛ واكتب في ملاحظتها لتغييرها.</translation>
    </message>
    <message>
        <source>Ctrl+D bookmarks the ayah you read, or takes its bookmark off.</source>
        <translation>Ctrl+D يضع علامة على الآية التي تقرؤها أو يزيلها.</translation>
    </message>
    <message>
        <source>&amp;Go To</source>
        <translation>اذهب إليها (&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>إزالة (&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>تصدير (&amp;E)...</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>استيراد (&amp;I)...</translation>
    </message>
    <message>
        <source>Export Bookmarks</source>
        <translation>تصدير العلامات</translation>
    </message>
    <message>
        <source>Bookmarks (*.json)</source>
        <translation>العلامات (*.json)</translation>
    </message>
    <message>
        <source>Import Bookmarks</source>
        <translation>استيراد العلامات</translation>
    </message>
    <message>
        <source>%1 bookmark(s) of yours have a note, and the file has another note for them. What becomes of your notes?</source>
        <translation>لـ %1 من علاماتك ملاحظة، وفي الملف ملاحظة أخرى لها. ماذا تريد أن يحدث لملاحظاتك؟</translation>
    </message>
    <message>
        <source>Keep &amp;Mine</source>
        <translation>أبقِ ملاحظاتي (&amp;M)</translation>
    </message>
    <message>
        <source>Take &amp;Theirs</source>
        <translation>خذ ملاحظات الملف (&amp;T)</translation>
    </message>
    <message>
        <source>Keep &amp;Both, Joined</source>
        <translation>أبقِ الاثنتين مضمومتين (&amp;B)</translation>
    </message>
    <message>
        <source>The file holds %1 bookmarks, more than anyone keeps by hand. Add them all?</source>
        <translation>في الملف %1 علامة، أكثر مما يحفظه أحد بيده. أتضيفها كلها؟</translation>
    </message>
</context>
<context>
    <name>nurivox::window::DownloadDialog</name>
    <message>
        <source>&amp;Download</source>
        <translation>تنزيل (&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>إيقاف مؤقت (&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>إلغاء (&amp;C)</translation>
    </message>
    <message>
        <source>Download a Reciter</source>
        <translation>تنزيل قارئ</translation>
    </message>
    <message>
        <source>A surah (1), surahs (1-3), paras (para:30), pages of the mushaf (page:1-3), or all</source>
        <translation>سورة (1)، سور (1-3)، أجزاء (para:30)، صفحات المصحف (page:1-3)، أو all للكل</translation>
    </message>
    <message>
        <source>%1
%2</source>
        <translation>%1
%2</translation>
    </message>
    <message>
        <source>&amp;Reciter:</source>
        <translation>القارئ (&amp;R):</translation>
    </message>
    <message>
        <source>R&amp;ange:</source>
        <translation>النطاق (&amp;A):</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>المصدر:</translation>
    </message>
    <message>
        <source>This file:</source>
        <translation>هذا الملف:</translation>
    </message>
    <message>
        <source>All files:</source>
        <translation>كل الملفات:</translation>
    </message>
    <message>
        <source>&amp;Resume</source>
        <translation>استئناف (&amp;R)</translation>
    </message>
    <message>
        <source>%1 of %2 files, %3 missing · %4 KB/s · %5</source>
        <translation>%1 من %2 ملفًا، %3 مفقودة · %4 ك.ب/ث · %5</translation>
    </message>
    <message>
        <source>time left unknown</source>
        <translation>الوقت المتبقي غير معروف</translation>
    </message>
    <message>
        <source>%1:%2 left</source>
        <translation>بقي %1:%2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: %2 file(s) came, %3 did not.</source>
        <translation>%1: وصل %2 ملفًا، ولم يصل %3.</translation>
    </message>
    <message>
        <source>%1: %2 file(s) came.</source>
        <translation>%1: وصل %2 ملفًا.</translation>
    </message>
    <message>
        <source>%1: the download stopped: %2</source>
        <translation>%1: توقف التنزيل: %2</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>و%1 غيرها</translation>
    </message>
</context>
<context>
    <name>nurivox::window::FindBar</name>
    <message>
        <source>Find in this page</source>
        <translation>البحث في هذه الصفحة</translation>
    </message>
    <message>
        <source>Where the find stands</source>
        <translation>موضع البحث الحالي</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>بحث</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>مسح</translation>
    </message>
    <message>
        <source>Previous place</source>
        <translation>الموضع السابق</translation>
    </message>
    <message>
        <source>The place before (Shift+Enter)</source>
        <translation>الموضع السابق (Shift+Enter)</translation>
    </message>
    <message>
        <source>Next place</source>
        <translation>الموضع التالي</translation>
    </message>
    <message>
        <source>The next place (Enter)</source>
        <translation>الموضع التالي (Enter)</translation>
    </message>
    <message>
        <source>Close the find bar</source>
        <translation>إغلاق شريط البحث في الصفحة</translation>
    </message>
    <message>
        <source>Close (Esc)</source>
        <translation>إغلاق (Esc)</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 من %2</translation>
    </message>
    <message>
        <source>not found</source>
        <translation>غير موجود</translation>
    </message>
</context>
<context>
    <name>nurivox::window::FolderChooser</name>
    <message>
        <source>Specify / Select a valid Path...</source>
        <translation>حدد / اختر مسارًا صالحًا...</translation>
    </message>
    <message>
        <source>Please browse the path of the Media Files Folder :</source>
        <translation>يرجى تصفح مسار مجلد ملفات الصوت:</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>قبول</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>nurivox::window::ImportDialog</name>
    <message>
        <source>Import a Translation or Commentary</source>
        <translation>استيراد ترجمة أو تفسير</translation>
    </message>
    <message>
        <source>Lines of surah|ayah|text (# starts a comment), or CSV or TSV with surah, ayah and text columns; UTF-8</source>
        <translation>أسطر بالصيغة سورة|آية|نص (# تبدأ تعليقًا)، أو CSV أو TSV بأعمدة السورة والآية والنص؛ بترميز UTF-8</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>ترجمة</translation>
    </message>
    <message>
        <source>Commentary</source>
        <translation>تفسير</translation>
    </message>
    <message>
        <source>en, ur, ar, fr-CA</source>
        <translation>ar، ur، en، fr-CA</translation>
    </message>
    <message>
        <source>From the language</source>
        <translation>حسب اللغة</translation>
    </message>
    <message>
        <source>Right to left</source>
        <translation>من اليمين إلى اليسار</translation>
    </message>
    <message>
        <source>Left to right</source>
        <translation>من اليسار إلى اليمين</translation>
    </message>
    <message>
        <source>The reader&apos;s own for the direction</source>
        <translation>خط البرنامج المناسب للاتجاه</translation>
    </message>
    <message>
        <source>C&amp;hoose...</source>
        <translation>اختر (&amp;H)...</translation>
    </message>
    <message>
        <source>A Translation or Commentary</source>
        <translation>ترجمة أو تفسير</translation>
    </message>
    <message>
        <source>Texts (*.txt *.csv *.tsv);;All files (*)</source>
        <translation>نصوص (*.txt *.csv *.tsv);;كل الملفات (*)</translation>
    </message>
    <message>
        <source>&amp;File:</source>
        <translation>الملف (&amp;F):</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>الاسم (&amp;N):</translation>
    </message>
    <message>
        <source>&amp;Type:</source>
        <translation>النوع (&amp;T):</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>اللغة (&amp;L):</translation>
    </message>
    <message>
        <source>&amp;Direction:</source>
        <translation>الاتجاه (&amp;D):</translation>
    </message>
    <message>
        <source>F&amp;ont:</source>
        <translation>الخط (&amp;O):</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>استيراد (&amp;I)</translation>
    </message>
    <message>
        <source>One ayah a line, surah|ayah|text, for example:
1|1|In the name of God, the Most Gracious, the Most Merciful
or CSV or TSV with surah, ayah and text columns (a first line may name them). UTF-8; a line that begins with # is a comment.</source>
        <translation>آية في كل سطر، سورة|آية|نص، مثلًا:
1|1|بسم الله الرحمن الرحيم
أو ملف CSV أو TSV فيه أعمدة السورة والآية والنص (وقد يسمّيها السطر الأول). ترميز UTF-8؛ والسطر الذي يبدأ بـ # تعليق.</translation>
    </message>
    <message>
        <source>%1 came in: %2 ayahs have a text in it, %3 have none.
Choose it for a row of the control page to read it beside the other texts.</source>
        <translation>أُضيف %1: لـ %2 آية نص فيه، و%3 بلا نص.
اختره لصف من صفوف صفحة التحكم لتقرأه بجانب النصوص الأخرى.</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>إلغاء (&amp;C)</translation>
    </message>
    <message>
        <source>%p% of the file read</source>
        <translation>قُرئ %p% من الملف</translation>
    </message>
    <message>
        <source>Cancelled: nothing was imported.</source>
        <translation>أُلغي: لم يُستورد شيء.</translation>
    </message>
</context>
<context>
    <name>nurivox::window::MainWindow</name>
    <message>
        <source> .:: Nurivox (version %1) ::.</source>
        <translation> .:: نوريفوكس (الإصدار %1) ::.</translation>
    </message>
    <message>
        <source>  Search Result(s):  </source>
        <translation>  نتائج البحث:  </translation>
    </message>
    <message>
        <source>Search results statistics...</source>
        <translation>إحصاء نتائج البحث...</translation>
    </message>
    <message>
        <source>How many ayahs the page on show holds</source>
        <translation>عدد الآيات في الصفحة المعروضة</translation>
    </message>
    <message>
        <source>.:: Nurivox ::.</source>
        <translation>.:: نوريفوكس ::.</translation>
    </message>
    <message>
        <source>Nurivox</source>
        <translation>نوريفوكس</translation>
    </message>
    <message>
        <source>Nurivox emblem</source>
        <translation>شعار نوريفوكس</translation>
    </message>
    <message>
        <source>Type your search keyword and press [Enter]. Add asterik (*) to search in whole Quran.</source>
        <translation>اكتب كلمة البحث واضغط [Enter]. أضف النجمة (*) للبحث في القرآن كله.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>بحث</translation>
    </message>
    <message>
        <source>Click to slide the control panel...</source>
        <translation>انقر لإظهار لوحة التحكم أو إخفائها...</translation>
    </message>
    <message>
        <source>Show or hide the texts and voices</source>
        <translation>إظهار النصوص والأصوات أو إخفاؤها</translation>
    </message>
    <message>
        <source>&amp;Controls</source>
        <translation>تحكم (&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Go to...</source>
        <translation>اذهب إلى (&amp;G)...</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>رجوع (&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>تقدم (&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Open Where I Left Off</source>
        <translation>افتح حيث توقفت (&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Remember My Texts and Voice</source>
        <translation>تذكّر نصوصي وصوتي (&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Next Ayah</source>
        <translation>الآية التالية (&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Previous Ayah</source>
        <translation>الآية السابقة (&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Recite Ayah</source>
        <translation>تلاوة الآية (&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Memorise a Range...</source>
        <translation>حفظ مقطع (&amp;M)...</translation>
    </message>
    <message>
        <source>&amp;Hide the Ayahs Ahead</source>
        <translation>إخفاء الآيات التالية (&amp;H)</translation>
    </message>
    <message>
        <source>Re&amp;veal the Next Ayah</source>
        <translation>إظهار الآية التالية (&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Copy Ayah with Reference</source>
        <translation>نسخ الآية مع مرجعها (&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Bookmark Ayah</source>
        <translation>علامة على الآية (&amp;B)</translation>
    </message>
    <message>
        <source>Show Book&amp;marks...</source>
        <translation>عرض العلامات (&amp;M)...</translation>
    </message>
    <message>
        <source>Recitation &amp;Speed</source>
        <translation>سرعة التلاوة (&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Theme</source>
        <translation>المظهر (&amp;T)</translation>
    </message>
    <message>
        <source>Follow the &amp;Desktop</source>
        <translation>اتباع سطح المكتب (&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Light</source>
        <translation>فاتح (&amp;L)</translation>
    </message>
    <message>
        <source>D&amp;ark</source>
        <translation>داكن (&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Hide/Show Control Pane</source>
        <translation>إخفاء/إظهار لوحة التحكم (&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Download Reciters...</source>
        <translation>تنزيل القرّاء (&amp;D)...</translation>
    </message>
    <message>
        <source>&amp;Remove a Downloaded Reciter...</source>
        <translation>إزالة قارئ منزَّل (&amp;R)...</translation>
    </message>
    <message>
        <source>No reciter was downloaded.</source>
        <translation>لم يُنزَّل أي قارئ.</translation>
    </message>
    <message>
        <source>Remove a Downloaded Reciter</source>
        <translation>إزالة قارئ منزَّل</translation>
    </message>
    <message>
        <source>Reciter:</source>
        <translation>القارئ:</translation>
    </message>
    <message>
        <source>&amp;Import a Translation or Commentary...</source>
        <translation>استيراد ترجمة أو تفسير (&amp;I)...</translation>
    </message>
    <message>
        <source>Remove an Imported &amp;Text...</source>
        <translation>إزالة نص مستورد (&amp;T)...</translation>
    </message>
    <message>
        <source>No translation or commentary was imported.</source>
        <translation>لم تُستورد أي ترجمة أو تفسير.</translation>
    </message>
    <message>
        <source>Remove an Imported Text</source>
        <translation>إزالة نص مستورد</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>النص:</translation>
    </message>
    <message>
        <source>Set Data &amp;Path</source>
        <translation>تحديد مسار الصوت (&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>مساعدة (&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts...</source>
        <translation>اختصارات لوحة المفاتيح (&amp;K)...</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>حول (&amp;A)</translation>
    </message>
    <message>
        <source>This page was stopped at your request: it shows %1 of %2 ayahs.</source>
        <translation>أُوقفت هذه الصفحة بطلبك: تعرض %1 من %2 آية.</translation>
    </message>
    <message>
        <source>No ayah of the Quran holds “%1”.</source>
        <translation>لا توجد آية في القرآن فيها «%1».</translation>
    </message>
    <message>
        <source>No ayah of the page that was on show holds “%1”.</source>
        <translation>لا توجد آية في الصفحة المعروضة فيها «%1».</translation>
    </message>
    <message>
        <source>Memorise a Range</source>
        <translation>حفظ مقطع</translation>
    </message>
    <message>
        <source>Hide the Arabic of the ayahs ahead until I reveal each (a click, or Ctrl+R)</source>
        <translation>إخفاء النص العربي للآيات التالية حتى أكشف كلًّا منها (بنقرة أو Ctrl+R)</translation>
    </message>
    <message>
        <source>&amp;From ayah:</source>
        <translation>من الآية (&amp;F):</translation>
    </message>
    <message>
        <source>&amp;To ayah:</source>
        <translation>إلى الآية (&amp;T):</translation>
    </message>
    <message>
        <source>The &amp;range, times:</source>
        <translation>مرات المقطع (&amp;R):</translation>
    </message>
    <message>
        <source>Surah %1, ayah %2</source>
        <translation>سورة %1، الآية %2</translation>
    </message>
    <message>
        <source>right to left</source>
        <translation>من اليمين إلى اليسار</translation>
    </message>
    <message>
        <source>left to right</source>
        <translation>من اليسار إلى اليمين</translation>
    </message>
    <message>
        <source>, </source>
        <translation>، </translation>
    </message>
    <message>
        <source>.:: Nurivox ::. Go to</source>
        <translation>.:: نوريفوكس ::. اذهب إلى</translation>
    </message>
    <message>
        <source>Please use [right-click] to listen audio files linked to Ayah...</source>
        <translation>انقر [بالزر الأيمن] على الآية لسماع تلاوتها...</translation>
    </message>
    <message>
        <source>The ayahs</source>
        <translation>الآيات</translation>
    </message>
    <message>
        <source>Texts and voices</source>
        <translation>النصوص والأصوات</translation>
    </message>
    <message>
        <source>Please type in your search keyword and press [Enter], add asterik (*) to search in whole Quran.</source>
        <translation>اكتب كلمة البحث واضغط [Enter]، وأضف النجمة (*) للبحث في القرآن كله.</translation>
    </message>
    <message>
        <source>Select the relevant list to do filter-search in Quran</source>
        <translation>اختر من القائمة المناسبة لتصفية آيات القرآن</translation>
    </message>
    <message>
        <source>Surahs, paras and roots</source>
        <translation>السور والأجزاء والجذور</translation>
    </message>
    <message>
        <source>Select the relevant list to do filter-search in Quran on Words</source>
        <translation>اختر من القائمة لتصفية آيات القرآن حسب الكلمة</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>الكلمات</translation>
    </message>
    <message>
        <source>Select the relevant list to do filter-search in Quran on Subjects</source>
        <translation>اختر من القائمة لتصفية آيات القرآن حسب الموضوع</translation>
    </message>
    <message>
        <source>Subjects</source>
        <translation>الموضوعات</translation>
    </message>
    <message>
        <source>Read a page of the mushaf, a quarter of a hizb or a ruku</source>
        <translation>اقرأ صفحة من المصحف أو ربع حزب أو ركوعًا</translation>
    </message>
    <message>
        <source>Mushaf pages, hizb quarters and rukus</source>
        <translation>صفحات المصحف وأرباع الأحزاب والركوعات</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>اللغة (&amp;L)</translation>
    </message>
    <message>
        <source>Follow the Desktop</source>
        <translation>اتباع سطح المكتب</translation>
    </message>
    <message>
        <source>the desktop&apos;s language</source>
        <translation>لغة سطح المكتب</translation>
    </message>
    <message>
        <source>Nurivox speaks %1 from its next start.</source>
        <translation>سيتحدث نوريفوكس %1 بدءًا من تشغيله القادم.</translation>
    </message>
    <message>
        <source>Search Result(s):</source>
        <translation>نتائج البحث:</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>يرجى الانتظار...</translation>
    </message>
    <message>
        <source>Surah</source>
        <translation>السورة</translation>
    </message>
    <message>
        <source>Para</source>
        <translation>الجزء</translation>
    </message>
    <message>
        <source>Root</source>
        <translation>الجذر</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>الكلمة</translation>
    </message>
    <message>
        <source>Choose a subject</source>
        <translation>اختر موضوعًا</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>الصفحة</translation>
    </message>
    <message>
        <source>Hizb</source>
        <translation>الحزب</translation>
    </message>
    <message>
        <source>Ruku</source>
        <translation>الركوع</translation>
    </message>
    <message>
        <source>Search…</source>
        <translation>بحث…</translation>
    </message>
    <message>
        <source>in the whole Quran</source>
        <translation>في القرآن كله</translation>
    </message>
    <message>
        <source>in this page</source>
        <translation>في هذه الصفحة</translation>
    </message>
    <message>
        <source>At least 3 letters. A * in the keyword (*mercy) always searches the whole Quran.</source>
        <translation>3 أحرف على الأقل. علامة * في الكلمة (*رحمة) تبحث في القرآن كله دائمًا.</translation>
    </message>
    <message>
        <source>Where to search: every text of the whole Quran, or the ayahs of the page on show</source>
        <translation>أين يكون البحث: في كل نصوص القرآن، أو في آيات الصفحة المعروضة</translation>
    </message>
    <message>
        <source>Search where the list says</source>
        <translation>ابحث حيث تحدد القائمة</translation>
    </message>
    <message>
        <source>Read a surah</source>
        <translation>اقرأ سورة</translation>
    </message>
    <message>
        <source>Read a para (juz)</source>
        <translation>اقرأ جزءًا</translation>
    </message>
    <message>
        <source>Every ayah with a word of this root</source>
        <translation>كل آية فيها كلمة من هذا الجذر</translation>
    </message>
    <message>
        <source>Every ayah with this word</source>
        <translation>كل آية فيها هذه الكلمة</translation>
    </message>
    <message>
        <source>Every ayah on this subject</source>
        <translation>كل آية في هذا الموضوع</translation>
    </message>
    <message>
        <source>Read a page of the mushaf (the common Madani print)</source>
        <translation>اقرأ صفحة من المصحف (طبعة المدينة المعتادة)</translation>
    </message>
    <message>
        <source>Read a ruku</source>
        <translation>اقرأ ركوعًا</translation>
    </message>
    <message>
        <source>The folder of %1</source>
        <translation>مجلد %1</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>تكبير (&amp;I)</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>تصغير (&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>الحجم الأصلي (&amp;A)</translation>
    </message>
    <message>
        <source>Surah and ayah (2:255), a surah (2), a surah&apos;s name (Al-Kahf 10, الكهف), or a page of the mushaf (p 50):</source>
        <translation>سورة وآية (2:255)، أو سورة (2)، أو اسم سورة (الكهف 10، Al-Kahf)، أو صفحة من المصحف (p 50):</translation>
    </message>
    <message>
        <source>The first number counts what the search found: the places of the word or root,
the ayahs of the subject, or the ayahs whose texts (shown or not) hold the keyword;
it is 0 on a surah, para or mushaf page, where nothing is searched.
The second number counts the ayahs on the page.</source>
        <translation>العدد الأول هو ما وجده البحث: مواضع الكلمة أو الجذر،
أو آيات الموضوع، أو الآيات التي تحوي نصوصها (المعروضة وغير المعروضة) الكلمة المبحوث عنها؛
وهو 0 في صفحة سورة أو جزء أو صفحة مصحف، إذ لا بحث فيها.
والعدد الثاني هو عدد الآيات في الصفحة.</translation>
    </message>
    <message>
        <source>Read a hizb or a quarter of a hizb</source>
        <translation>اقرأ حزبًا أو ربع حزب</translation>
    </message>
    <message>
        <source>%1 is being downloaded: wait for it or cancel it first.</source>
        <translation>يجري تنزيل %1: انتظر انتهاءه أو ألغه أولًا.</translation>
    </message>
    <message>
        <source>%1 is being downloaded: cancel the download first.</source>
        <translation>يجري تنزيل %1: ألغِ التنزيل أولًا.</translation>
    </message>
    <message>
        <source>Bookmarked %1</source>
        <translation>وُضعت علامة على %1</translation>
    </message>
    <message>
        <source>Bookmark removed from %1</source>
        <translation>أُزيلت العلامة عن %1</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>خروج (&amp;Q)</translation>
    </message>
    <message>
        <source>Memorising %1 to %2: the Arabic is hidden until you click an ayah or press Ctrl+R. To leave, untick %3.</source>
        <translation>حفظ من %1 إلى %2: النص العربي مخفي حتى تنقر على آية أو تضغط Ctrl+R. للخروج، ألغِ تحديد %3.</translation>
    </message>
    <message>
        <source>The Arabic from %1 on is hidden until you click an ayah or press Ctrl+R. To leave, untick %2.</source>
        <translation>النص العربي من %1 فما بعدها مخفي حتى تنقر على آية أو تضغط Ctrl+R. للخروج، ألغِ تحديد %2.</translation>
    </message>
    <message>
        <source>Surah %1, %2</source>
        <translation>سورة %1، %2</translation>
    </message>
    <message>
        <source>Bookmarked</source>
        <translation>عليها علامة</translation>
    </message>
    <message>
        <source>Found in %1, not shown (%2 ayahs).</source>
        <translation>وُجدت الكلمة في %1، وهو نص غير معروض (%2 آية).</translation>
    </message>
    <message>
        <source>Where the top of the ayahs is</source>
        <translation>موضع أعلى الآيات المعروضة</translation>
    </message>
    <message>
        <source>Surah %1 (%2) · Para %3 · Page %4</source>
        <translation>سورة %1 (%2) · الجزء %3 · الصفحة %4</translation>
    </message>
    <message>
        <source>Surah %1 (%2) · Para %3</source>
        <translation>سورة %1 (%2) · الجزء %3</translation>
    </message>
    <message>
        <source>&amp;Memorise</source>
        <translation>الحفظ (&amp;M)</translation>
    </message>
    <message>
        <source>each ayah in turn</source>
        <translation>كل آية بدورها</translation>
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
        <translation>الآية رقم n تُكرَّر n مرة</translation>
    </message>
    <message>
        <source>The order the ayahs are recited in; each piece of it is recited the times below</source>
        <translation>ترتيب تلاوة الآيات؛ يُتلى كل جزء منه عدد المرات أدناه</translation>
    </message>
    <message>
        <source>&amp;Method:</source>
        <translation>الطريقة (&amp;M):</translation>
    </message>
    <message>
        <source>&amp;Each ayah or piece, times:</source>
        <translation>مرات كل آية أو جزء (&amp;E):</translation>
    </message>
    <message>
        <source>&amp;Today...</source>
        <translation>اليوم (&amp;T)...</translation>
    </message>
    <message>
        <source>Again</source>
        <translation>مرة أخرى</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>صعب</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>جيد</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>سهل</translation>
    </message>
    <message>
        <source>Recalling %1 (ayah %2 of %3)</source>
        <translation>استذكار %1 (الآية %2 من %3)</translation>
    </message>
    <message>
        <source>%1 of %2 words shown</source>
        <translation>ظهرت %1 من %2 كلمة</translation>
    </message>
    <message>
        <source>%1 marked mistaken</source>
        <translation>عدد الكلمات المعلَّمة خطأً: %1</translation>
    </message>
    <message>
        <source>Space or a click: the next word; Enter: the whole ayah; Esc: leave</source>
        <translation>المسافة أو النقر: الكلمة التالية؛ Enter: الآية كاملة؛ Esc: الخروج</translation>
    </message>
    <message>
        <source>A click on a word marks it mistaken; grade: 1 Again, 2 Hard, 3 Good, 4 Easy</source>
        <translation>النقر على كلمة يعلّمها خطأً؛ التقدير: 1 مرة أخرى، 2 صعب، 3 جيد، 4 سهل</translation>
    </message>
    <message>
        <source>mistaken</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>%1 taken as Hard: 1 mistake</source>
        <translation>عُدَّت %1 صعبة: خطأ واحد</translation>
    </message>
    <message>
        <source>%1 taken as Hard: %2 mistakes</source>
        <translation>عُدَّت %1 صعبة: عدد الأخطاء %2</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Recall left; ayahs graded: %1</source>
        <translation>تُرك الاستذكار؛ الآيات المقدَّرة: %1</translation>
    </message>
    <message>
        <source>Recall done; ayahs graded: %1</source>
        <translation>تمّ الاستذكار؛ الآيات المقدَّرة: %1</translation>
    </message>
    <message>
        <source>&amp;Plan...</source>
        <translation>الخطة (&amp;P)...</translation>
    </message>
    <message>
        <source>Pro&amp;gress...</source>
        <translation>التقدم (&amp;G)...</translation>
    </message>
    <message>
        <source>Word Study</source>
        <translation>دراسة الكلمات</translation>
    </message>
    <message>
        <source>Close the word study</source>
        <translation>إغلاق دراسة الكلمات</translation>
    </message>
    <message>
        <source>Word &amp;Glosses on Hover</source>
        <translation>معاني الكلمات عند التمرير (&amp;G)</translation>
    </message>
    <message>
        <source>Word study needs the full content: this program folder&apos;s content has no word study data.</source>
        <translation>تحتاج دراسة الكلمات إلى المحتوى الكامل: محتوى مجلد البرنامج هذا ليس فيه بيانات دراسة الكلمات.</translation>
    </message>
    <message>
        <source>Lemma</source>
        <translation>الأصل المعجمي</translation>
    </message>
    <message>
        <source>Every ayah with a word of this lemma</source>
        <translation>كل آية فيها كلمة من هذا الأصل المعجمي</translation>
    </message>
</context>
<context>
    <name>nurivox::window::PlanDialog</name>
    <message>
        <source>Memorisation Plan</source>
        <translation>خطة الحفظ</translation>
    </message>
    <message>
        <source>ayahs</source>
        <translation>آيات</translation>
    </message>
    <message>
        <source>pages</source>
        <translation>صفحات</translation>
    </message>
    <message>
        <source>78:1, s:78 or p:582</source>
        <translation>78:1 أو s:78 أو p:582</translation>
    </message>
    <message>
        <source>s:114, 1:1-7 or p:604 (may be empty)</source>
        <translation>s:114 أو 1:1-7 أو p:604 (يجوز تركه فارغًا)</translation>
    </message>
    <message>
        <source>&amp;New each day:</source>
        <translation>الجديد كل يوم (&amp;N):</translation>
    </message>
    <message>
        <source>&amp;Counted in:</source>
        <translation>يُعدّ بـ (&amp;C):</translation>
    </message>
    <message>
        <source>&amp;From:</source>
        <translation>ابدأ من (&amp;F):</translation>
    </message>
    <message>
        <source>&amp;Revising what I hold:</source>
        <translation>مراجعة ما أحفظه (&amp;R):</translation>
    </message>
    <message>
        <source>Desired re&amp;tention:</source>
        <translation>نسبة التذكر المطلوبة (&amp;T):</translation>
    </message>
    <message>
        <source>New ayahs are given each day from where you start, in the Quran&apos;s order; a day missed does not add to the next day&apos;s portion. What you revise is taken as known and reviewed when it is due.</source>
        <translation>تُعطى آيات جديدة كل يوم من حيث تبدأ، بترتيب المصحف؛ واليوم الفائت لا يُضاف إلى حصة اليوم التالي. وما تراجعه يُعدّ محفوظًا ويُراجَع عند حلول موعده.</translation>
    </message>
    <message>
        <source>Re&amp;move Plan</source>
        <translation>إزالة الخطة (&amp;M)</translation>
    </message>
</context>
<context>
    <name>nurivox::window::ProgressDialog</name>
    <message>
        <source>Memorisation Progress</source>
        <translation>تقدم الحفظ</translation>
    </message>
    <message>
        <source>Ayahs memorised: %1 · held at 90 % or more: %2 · due today: %3 · new: %4</source>
        <translation>الآيات المحفوظة: %1 · المتذكَّرة بنسبة 90 % فأكثر: %2 · المستحقة اليوم: %3 · الجديدة: %4</translation>
    </message>
    <message>
        <source>none memorised</source>
        <translation>لا شيء محفوظ</translation>
    </message>
    <message>
        <source>under 50 %</source>
        <translation>أقل من 50 %</translation>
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
        <translation>90 % فأكثر</translation>
    </message>
    <message>
        <source>%1: %2 of %3 ayahs memorised, held %4 % on average today</source>
        <translation>%1: %2 من %3 آية محفوظة، بنسبة تذكر %4 % في المتوسط اليوم</translation>
    </message>
    <message>
        <source>%1: %2 ayahs, none memorised</source>
        <translation>%1: %2 آية، لا شيء منها محفوظ</translation>
    </message>
    <message>
        <source>None memorised.</source>
        <translation>لا شيء محفوظ.</translation>
    </message>
    <message>
        <source>Surah %1, %2</source>
        <translation>سورة %1، %2</translation>
    </message>
    <message>
        <source>Surahs</source>
        <translation>السور</translation>
    </message>
    <message>
        <source>Pages of the mushaf</source>
        <translation>صفحات المصحف</translation>
    </message>
    <message>
        <source>This program folder&apos;s content does not know the mushaf&apos;s pages.</source>
        <translation>محتوى مجلد البرنامج هذا لا يعرف صفحات المصحف.</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>صفحة %1</translation>
    </message>
</context>
<context>
    <name>nurivox::window::ShortcutsDialog</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>اختصارات لوحة المفاتيح</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>المفاتيح</translation>
    </message>
    <message>
        <source>What they do</source>
        <translation>وظيفتها</translation>
    </message>
    <message>
        <source>Enter, Space</source>
        <translation>Enter، مسافة</translation>
    </message>
    <message>
        <source>Recite the ayah that has the focus</source>
        <translation>تلاوة الآية المحددة</translation>
    </message>
    <message>
        <source>Right-click</source>
        <translation>النقر بالزر الأيمن</translation>
    </message>
    <message>
        <source>Recite the ayah under the pointer</source>
        <translation>تلاوة الآية تحت المؤشر</translation>
    </message>
    <message>
        <source>Ctrl+F, F3</source>
        <translation>Ctrl+F، F3</translation>
    </message>
    <message>
        <source>Find in the page, find the next</source>
        <translation>البحث في الصفحة، والبحث عن التالي</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Mouse back, forward</source>
        <translation>زرا الفأرة للرجوع والتقدم</translation>
    </message>
    <message>
        <source>Back, Forward</source>
        <translation>رجوع، تقدم</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>مسافة</translation>
    </message>
    <message>
        <source>Play or pause the recitation (outside a text box)</source>
        <translation>تشغيل التلاوة أو إيقافها مؤقتًا (خارج مربعات النص)</translation>
    </message>
    <message>
        <source>Stop the page being made, else the recitation</source>
        <translation>إيقاف إعداد الصفحة، وإلا فإيقاف التلاوة</translation>
    </message>
    <message>
        <source>Space, Enter, 1-4, Esc</source>
        <translation>المسافة، Enter، 1-4، Esc</translation>
    </message>
    <message>
        <source>Recalling: the next word, the whole ayah, its grade, leave</source>
        <translation>الاستذكار: الكلمة التالية، الآية كاملة، تقديرها، الخروج</translation>
    </message>
    <message>
        <source>Ctrl+Left, Ctrl+Right</source>
        <translation>Ctrl+Left، Ctrl+Right</translation>
    </message>
    <message>
        <source>Word study: the next word of the focused ayah (Arabic reads from the right), the one before</source>
        <translation>دراسة الكلمات: الكلمة التالية من الآية المحددة (العربية تُقرأ من اليمين)، والسابقة</translation>
    </message>
    <message>
        <source>Click, Enter on a word</source>
        <translation>النقر على كلمة، أو Enter عليها</translation>
    </message>
    <message>
        <source>Word study: open the word beside the page</source>
        <translation>دراسة الكلمات: فتح الكلمة بجانب الصفحة</translation>
    </message>
</context>
<context>
    <name>nurivox::window::Splash</name>
    <message>
        <source>version </source>
        <translation>الإصدار </translation>
    </message>
    <message>
        <source>[Release Date: May 2009]</source>
        <translation>[تاريخ الإصدار: مايو 2009]</translation>
    </message>
    <message>
        <source>Progress Indicator</source>
        <translation>مؤشر التقدم</translation>
    </message>
    <message>
        <source>A reader of the Quran with translations, commentaries and recitation.</source>
        <translation>قارئ للقرآن الكريم مع التراجم والتفاسير والتلاوة.</translation>
    </message>
    <message>
        <source>Opening the database and the pages...</source>
        <translation>جارٍ فتح قاعدة البيانات والصفحات...</translation>
    </message>
</context>
<context>
    <name>nurivox::window::TodayDialog</name>
    <message>
        <source>Trouble spots (the words you mistook, the latest first):</source>
        <translation>مواضع التعثر (الكلمات التي أخطأت فيها، الأحدث أولاً):</translation>
    </message>
    <message>
        <source>&amp;Recite each ayah once it is revealed</source>
        <translation>تلاوة كل آية حين تظهر كاملة (&amp;R)</translation>
    </message>
    <message>
        <source>Memorise: Today</source>
        <translation>الحفظ: اليوم</translation>
    </message>
    <message>
        <source>Due today</source>
        <translation>المستحق اليوم</translation>
    </message>
    <message>
        <source>Ayah</source>
        <translation>الآية</translation>
    </message>
    <message>
        <source>Words mistaken (times)</source>
        <translation>الكلمات المخطوءة (المرات)</translation>
    </message>
    <message>
        <source>Trouble spots</source>
        <translation>مواضع التعثر</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>فتح (&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Add Ayahs...</source>
        <translation>إضافة آيات (&amp;A)...</translation>
    </message>
    <message>
        <source>Overdue (%1)</source>
        <translation>متأخرة (%1)</translation>
    </message>
    <message>
        <source>Review (%1)</source>
        <translation>مراجعة (%1)</translation>
    </message>
    <message>
        <source>New (%1)</source>
        <translation>جديدة (%1)</translation>
    </message>
    <message>
        <source>word %1 (%2)</source>
        <translation>الكلمة %1 (%2)</translation>
    </message>
    <message>
        <source>word %1</source>
        <translation>الكلمة %1</translation>
    </message>
    <message>
        <source>%1; last on %2</source>
        <translation>%1؛ آخرها في %2</translation>
    </message>
    <message>
        <source>, </source>
        <translation>، </translation>
    </message>
    <message>
        <source>Nothing is due today. To learn new ayahs, press Add Ayahs and name a range (2:1-5, a surah s:67 or a mushaf page p:50); they are listed here under New.</source>
        <translation>لا شيء مستحق اليوم. لحفظ آيات جديدة اضغط «إضافة آيات» واذكر مقطعاً (2:1-5، أو سورة s:67، أو صفحة من المصحف p:50)؛ فتظهر هنا تحت «جديدة».</translation>
    </message>
    <message>
        <source>Open a passage (a double-click, Enter or Open) to recall it ayah by ayah.</source>
        <translation>افتح مقطعاً (بنقرة مزدوجة أو Enter أو «فتح») لتستذكره آية آية.</translation>
    </message>
    <message>
        <source>Add Ayahs</source>
        <translation>إضافة آيات</translation>
    </message>
    <message>
        <source>The ayahs to memorise (2:1-5, 2:255, a surah s:67 or a mushaf page p:50):</source>
        <translation>الآيات المراد حفظها (2:1-5، 2:255، أو سورة s:67، أو صفحة من المصحف p:50):</translation>
    </message>
</context>
<context>
    <name>nurivox::window::TransportBar</name>
    <message>
        <source> Nurivox - Control Toolbar...</source>
        <translation> نوريفوكس - شريط التحكم...</translation>
    </message>
    <message>
        <source>Recitation</source>
        <translation>التلاوة</translation>
    </message>
    <message>
        <source>Play or pause</source>
        <translation>تشغيل أو إيقاف مؤقت</translation>
    </message>
    <message>
        <source>Play / pause (Space)</source>
        <translation>تشغيل / إيقاف مؤقت (مسافة)</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>الموضع</translation>
    </message>
    <message>
        <source>Position in the recitation</source>
        <translation>الموضع في التلاوة</translation>
    </message>
    <message>
        <source>Time played of the recitation&apos;s length</source>
        <translation>الوقت المنقضي من مدة التلاوة</translation>
    </message>
    <message>
        <source>⚠ No sound device</source>
        <translation>⚠ لا يوجد جهاز صوت</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>كتم الصوت</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>مستوى الصوت</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>متابعة</translation>
    </message>
    <message>
        <source>After an ayah, recite the next ayah of the page</source>
        <translation>بعد الآية، تُتلى الآية التالية من الصفحة</translation>
    </message>
    <message>
        <source>How often each ayah is recited</source>
        <translation>عدد مرات تلاوة كل آية</translation>
    </message>
    <message>
        <source>Times each ayah is recited</source>
        <translation>مرات تلاوة كل آية</translation>
    </message>
    <message>
        <source>A pause after each ayah, to recite it after the reciter</source>
        <translation>توقف بعد كل آية لتكرارها بعد القارئ</translation>
    </message>
    <message>
        <source>Pause after each ayah</source>
        <translation>التوقف بعد كل آية</translation>
    </message>
    <message>
        <source>No pause</source>
        <translation>بلا توقف</translation>
    </message>
    <message>
        <source>Pause to repeat</source>
        <translation>توقف للتكرار</translation>
    </message>
    <message>
        <source>The recitation plays, but this computer has no sound device to play it on. Connect speakers or headphones: the reader uses them as soon as the system has them.</source>
        <translation>التلاوة تعمل، لكن هذا الحاسوب ليس فيه جهاز صوت لتشغيلها. صِل سماعات أو مكبرات صوت: يستعملها البرنامج بمجرد أن يتعرف عليها النظام.</translation>
    </message>
    <message>
        <source>Stop (Esc)</source>
        <translation>إيقاف (Esc)</translation>
    </message>
    <message>
        <source>Repeat:</source>
        <translation>التكرار:</translation>
    </message>
    <message>
        <source>The speed the recitation is played at</source>
        <translation>سرعة تشغيل التلاوة</translation>
    </message>
    <message>
        <source>Recitation speed</source>
        <translation>سرعة التلاوة</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>السرعة:</translation>
    </message>
    <message>
        <source>Memorise...</source>
        <translation>حفظ...</translation>
    </message>
    <message>
        <source>Recite a range to learn it: each ayah repeated, linking, cumulative or stepping</source>
        <translation>تلاوة مقطع لحفظه: تكرار كل آية، أو الربط، أو التراكم، أو التدرج</translation>
    </message>
    <message>
        <source>The ayah being recited to memorise, and how far the recitation is</source>
        <translation>الآية التي تُتلى للحفظ، وإلى أين وصلت التلاوة</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>التكرار</translation>
    </message>
    <message>
        <source>Linking</source>
        <translation>الربط</translation>
    </message>
    <message>
        <source>Cumulative</source>
        <translation>التراكم</translation>
    </message>
    <message>
        <source>Stepping</source>
        <translation>التدرج</translation>
    </message>
    <message>
        <source>%1: %2:%3 (%4 of %5)</source>
        <translation>%1: %2:%3 (%4 من %5)</translation>
    </message>
</context>
<context>
    <name>nurivox::window::WordPanel</name>
    <message>
        <source>prefix</source>
        <translation>سابقة</translation>
    </message>
    <message>
        <source>suffix</source>
        <translation>لاحقة</translation>
    </message>
    <message>
        <source>stem</source>
        <translation>الجذع</translation>
    </message>
    <message>
        <source>%1 words in %2 ayahs</source>
        <translation>%1 كلمة في %2 آية</translation>
    </message>
    <message>
        <source>Word study</source>
        <translation>دراسة الكلمات</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>الكلمة</translation>
    </message>
    <message>
        <source>Place:</source>
        <translation>الموضع:</translation>
    </message>
    <message>
        <source>Meaning:</source>
        <translation>المعنى:</translation>
    </message>
    <message>
        <source>Part of speech:</source>
        <translation>نوع الكلمة:</translation>
    </message>
    <message>
        <source>Segments:</source>
        <translation>الأجزاء:</translation>
    </message>
    <message>
        <source>Lemma:</source>
        <translation>الأصل المعجمي:</translation>
    </message>
    <message>
        <source>Lemma occurs:</source>
        <translation>ورود الأصل المعجمي:</translation>
    </message>
    <message>
        <source>Root:</source>
        <translation>الجذر:</translation>
    </message>
    <message>
        <source>Root occurs:</source>
        <translation>ورود الجذر:</translation>
    </message>
    <message>
        <source>All ayahs with this &amp;root</source>
        <translation>كل الآيات التي فيها هذا الجذر (&amp;R)</translation>
    </message>
    <message>
        <source>All ayahs with this &amp;lemma</source>
        <translation>كل الآيات التي فيها هذا الأصل المعجمي (&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Next word</source>
        <translation>الكلمة التالية (&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Previous word</source>
        <translation>الكلمة السابقة (&amp;P)</translation>
    </message>
    <message>
        <source>%1:%2, word %3</source>
        <translation>%1:%2، الكلمة %3</translation>
    </message>
    <message>
        <source>none</source>
        <translation>لا يوجد</translation>
    </message>
</context>
</TS>
