-- Marking: the two Arabic masters named by their SysTerm and one other master,
-- an ayah with two word-index rows for one word, and texts holding markup.
INSERT INTO AP_TypesMaster_TAB VALUES (1, 'Arabic text', 'MATAN'), (2, 'Translation', 'TRANSLATION'), (4, 'Recitation', 'VOICE');
INSERT INTO AP_Master_TAB (MasterID, MasterTypeID, Master, SysTerm, UserSelection, DefaultSelection, SortOrderUser, SortOrderDef,
                           FontName, FontSize, FontBold, TextDirection) VALUES
  (1, 1, 'Uthmani', 'TESSARVOLIN', 1, 1, 0, 0, 'Amiri', '26px', 'normal', 'rtl'),
  (2, 2, 'Simple', 'tessarvenda', 1, 1, 1, 1, 'Amiri', '20px', 'normal', 'rtl'),
  (3, 2, 'Plain', NULL, 1, 1, 2, 2, 'Tahoma', '16px', 'normal', 'ltr'),
  (4, 2, 'English', NULL, 1, 1, 3, 3, 'Tahoma', '16px', 'normal', 'ltr');
INSERT INTO MD_Ayah_TAB VALUES (1, 112, 1, 30), (2, 112, 2, 30);
INSERT INTO AP_Detail_TAB (DetailID, AyahRef, MasterID, Data, DataPos, DataRef, DataSearchable) VALUES
  (1, 1, 1, 'قُلْ هُوَ ٱللَّهُ أَحَدٌ لِلَّهِ', NULL, NULL, 'قل هو الله احد لله'),
  (2, 1, 2, 'قل هو الله أحد لله', NULL, NULL, 'قل هو الله احد لله'),
  (3, 1, 3, 'الله هو الله', NULL, NULL, NULL),
  (4, 1, 4, 'Say: He is Allah, the One; His Mercy', NULL, NULL, 'say he is allah the one his mercy'),
  (5, 2, 1, 'ٱللَّهُ ٱلصَّمَدُ', NULL, NULL, 'الله الصمد'),
  (6, 2, 4, '<span title="mercy">Allah, the Eternal</span>', NULL, NULL, NULL);
INSERT INTO RF_Word_TAB VALUES (1, 'الله', 'ٱللَّهُ', 'الله', 'اله'), (1, 'الله', 'لِلَّهِ', 'لله', 'اله'),
                               (2, 'الله', 'ٱللَّهُ', 'الله', 'اله'), (2, 'صمد', 'ٱلصَّمَدُ', 'الصمد', 'صمد');
