-- PARAMS: METIN, MARKA, CARIKOD, ANAGRUP, ALTGRUP1, ALTGRUP2, ARACMARKA, ARACMODEL, MUADIL, TAMAMLAYICI, STOKDURUM, KMP, YENI, ISPLASIYER, ILK, ADET
-- A stand-in with plain rules: the code prefix, the brand, the equivalent group and the
-- quoted code list, a window of the list as the real one gives it; it records the call first.
INSERT INTO t_liste_cagrisi (METIN, MARKA, CARIKOD, ANAGRUP, ALTGRUP1, ALTGRUP2, ARACMARKA, ARACMODEL, MUADIL, TAMAMLAYICI, STOKDURUM, KMP, YENI, ISPLASIYER)
VALUES (:METIN, :MARKA, :CARIKOD, :ANAGRUP, :ALTGRUP1, :ALTGRUP2, :ARACMARKA, :ARACMODEL, :MUADIL, :TAMAMLAYICI, :STOKDURUM, :KMP, :YENI, :ISPLASIYER);
SELECT VW_LISTE.*, count(*) OVER () AS toplam_satir FROM VW_LISTE
WHERE (:METIN = '' OR stok_kodu LIKE :METIN || '%')
  AND (:MARKA = '' OR MARKA = :MARKA)
  AND (:MUADIL = '' OR muadil_kod = :MUADIL)
  AND (:TAMAMLAYICI = '' OR instr(:TAMAMLAYICI, '''' || stok_kodu || '''') > 0)
ORDER BY stok_kodu
LIMIT CASE WHEN IFNULL(:ADET, 0) > 0 THEN :ADET ELSE -1 END OFFSET IFNULL(:ILK, 0)
