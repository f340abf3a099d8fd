-- A small program folder: two surahs, five ayahs, three text masters switched
-- on in slots 0 to 2, one switched off, and two voices.
INSERT INTO AP_TypesMaster_TAB VALUES (1, 'Arabic text', 'MATAN'), (2, 'Translation', 'TRANSLATION'),
                                      (3, 'Commentary', 'TAFSEER'), (4, 'Recitation', 'VOICE');
INSERT INTO AP_Master_TAB (MasterID, MasterTypeID, Master, Description, SysTerm, Data, UserSelection, DefaultSelection,
                           SortOrderUser, SortOrderDef, FontName, FontSize, FontBold, TextDirection) VALUES
  (1, 1, 'Arabic', NULL, 'TESSARVOLIN', NULL, 1, 1, 0, 0, 'Amiri Quran', '26px', 'normal', 'rtl'),
  (2, 2, 'English', NULL, NULL, NULL, 1, 1, 1, 1, 'Tahoma', '16px', 'normal', 'ltr'),
  (3, 3, 'Notes', NULL, NULL, NULL, 1, 1, 2, 2, 'Georgia', '14px', 'bold', 'ltr'),
  (4, 2, 'Russian', NULL, NULL, NULL, 0, 0, 0, 0, 'Tahoma', '16px', 'normal', 'ltr'),
  (5, 4, 'Reciter A', 'Reciter A', NULL, '/media/a', 1, 1, 0, 0, NULL, NULL, NULL, NULL),
  (6, 4, 'Reciter B', 'Reciter B', NULL, NULL, 0, 0, 1, 1, NULL, NULL, NULL, NULL);
INSERT INTO MD_Surah_TAB VALUES (1, 'Al-Fatiha', 3), (2, 'Al-Baqara', 2);
INSERT INTO MD_Ayah_TAB VALUES (1, 1, 1, 1), (2, 1, 2, 1), (3, 1, 3, 1), (4, 2, 1, 1), (5, 2, 2, 2);
INSERT INTO AP_Detail_TAB (DetailID, AyahRef, MasterID, Data, DataPos, DataRef, DataSearchable) VALUES
  (101, 1, 1, 'بِسْمِ ٱللَّهِ', NULL, NULL, 'بسم الله'),
  (102, 1, 2, 'In the name of God', NULL, NULL, 'in the name of god'),
  (103, 1, 3, 'The opening words', NULL, NULL, NULL),
  (104, 1, 4, 'Во имя Бога', NULL, NULL, 'во имя бога'),
  (105, 2, 1, 'ٱلْحَمْدُ لِلَّهِ', NULL, NULL, 'الحمد لله'),
  (106, 2, 2, 'Praise be to God', NULL, NULL, 'praise be to god'),
  (107, 3, 2, 'The Merciful', NULL, NULL, 'the merciful'),
  (108, 4, 1, 'الٓمٓ', NULL, NULL, 'الم'),
  (109, 4, 2, 'Alif Lam Mim', NULL, NULL, 'alif lam mim'),
  (110, 5, 2, 'That is the Book', NULL, NULL, 'that is the book'),
  (201, 1, 5, '001001.mp3', '0', NULL, NULL),
  (202, 2, 5, '001002.mp3', ' 12.5 ', NULL, NULL);
INSERT INTO RF_Word_TAB VALUES (1, 'الله', 'ٱللَّهِ', 'الله', 'اله'), (2, 'الله', 'لِلَّهِ', 'لله', 'اله'),
                               (2, 'حمد', 'ٱلْحَمْدُ', 'الحمد', 'حمد');
INSERT INTO RF_Subject_TAB VALUES (1, 1), (1, 2);
INSERT INTO RF_SubjectName_TAB VALUES (1, 'Praise');
