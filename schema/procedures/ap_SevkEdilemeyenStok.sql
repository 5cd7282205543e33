-- PARAMS:
-- "Sevk Edilemeyen": the open customer-order lines whose part is out of stock, with what
-- is on order from suppliers (open order lines of kind 7) for the part.
-- The amount still to be delivered is the money rule's for the remaining quantity, after
-- the line's discounts and its order's general discounts, before VAT.
SELECT IFNULL(m.KOD1, '') AS kod1, IFNULL(c.plasiyer_kodu, '') AS PLASIYER_KODU, IFNULL(c.cari_isim, '') AS cari_isim,
       t.FISNO AS fisno, m.TARIH AS tarih, t.STOK_KODU AS stok_kodu, k.stok_adi AS stok_adi, k.grup_kodu AS GRUP_KODU,
       k.kod_1 AS KOD_1, k.kod_2 AS KOD_2, k.kod_3 AS KOD_3,
       t.STHAR_GCMIK AS miktar, t.FIRMA_DOVTUT AS TESLIMMIK, t.STHAR_GCMIK - t.FIRMA_DOVTUT AS KALANMIK,
       IFNULL((SELECT SUM(s.STHAR_GCMIK - s.FIRMA_DOVTUT) FROM TBLSIPATRA s WHERE s.STHAR_FTIRSIP = '7'
                 AND s.STHAR_HTUR = 'H' AND s.STOK_KODU = k.stok_kodu), 0) AS stok_satsipmik,
       af_SatirTutari(t.STHAR_GCMIK - t.FIRMA_DOVTUT, t.STHAR_BF, t.STHAR_SATISK * 100000, t.STHAR_SATISK2,
                      t.STRA_SATISK3, t.STRA_SATISK4, t.STRA_SATISK5, t.STRA_SATISK6, IFNULL(m.GEN_ISK1O, 0),
                      IFNULL(m.GEN_ISK2O, 0), IFNULL(m.GEN_ISK3O, 0))
         AS kalantutar
FROM TBLSIPATRA t
JOIN tb_stoksabit k ON k.stok_kodu = t.STOK_KODU
LEFT JOIN TBLSIPAMAS m ON m.SUBE_KODU = t.SUBE_KODU AND m.FTIRSIP = t.STHAR_FTIRSIP AND m.FATIRS_NO = t.FISNO
LEFT JOIN tb_carisabit c ON c.cari_kod = t.STHAR_ACIKLAMA
WHERE t.STHAR_FTIRSIP = '6' AND t.STHAR_GCKOD = 'C' AND t.STHAR_HTUR = 'H' AND t.STHAR_GCMIK > t.FIRMA_DOVTUT
  AND k.stok_bakiye <= 0
ORDER BY IFNULL(c.plasiyer_kodu, ''), cari_isim, t.FISNO, t.STRA_SIPKONT
