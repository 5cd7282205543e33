-- PARAMS: PLASIYERKODU text, SECIM integer
-- ERP order lines still to be delivered to the customers of one salesman (of every
-- salesman without a code), by customer and order. SECIM is kept for the callers: 0 is
-- the only selection there is.
-- The amount still to be delivered is the money rule's for the remaining quantity, after
-- the line's discounts and its order's general discounts, before VAT.
SELECT c.plasiyer_kodu AS PLASIYER_KODU, c.cari_isim AS cari_isim, c.il AS IL, c.ilce AS ILCE, t.FISNO AS fisno,
       t.STHAR_TARIH AS tarih, t.STOK_KODU AS STOK_KODU, COALESCE(k.stok_adi, '') AS stok_adi,
       COALESCE(k.marka, '') AS MARKA, COALESCE(k.stok_bakiye, 0) AS STOK_BAKIYE, t.STHAR_GCMIK AS miktar,
       t.FIRMA_DOVTUT AS TESLIMMIK, t.STHAR_GCMIK - t.FIRMA_DOVTUT AS KALANMIK,
       af_SatirTutari(t.STHAR_GCMIK - t.FIRMA_DOVTUT, t.STHAR_BF, t.STHAR_SATISK * 100000, t.STHAR_SATISK2,
                      t.STRA_SATISK3, t.STRA_SATISK4, t.STRA_SATISK5, t.STRA_SATISK6, m.GEN_ISK1O, m.GEN_ISK2O, m.GEN_ISK3O)
         AS kalantutar
FROM TBLSIPATRA t
JOIN TBLSIPAMAS m ON m.FATIRS_NO = t.FISNO AND m.FTIRSIP = t.STHAR_FTIRSIP AND m.SUBE_KODU = t.SUBE_KODU
JOIN tb_carisabit c ON c.cari_kod = m.CARI_KODU
LEFT JOIN VW_LISTE k ON k.stok_kodu = t.STOK_KODU
WHERE (:PLASIYERKODU IS NULL OR c.plasiyer_kodu = :PLASIYERKODU)
  AND t.STHAR_FTIRSIP = '6' AND t.STHAR_GCKOD = 'C' AND t.STHAR_HTUR = 'H'
  AND t.STHAR_GCMIK > t.FIRMA_DOVTUT
ORDER BY c.cari_isim, t.FISNO, t.STRA_SIPKONT
