-- PARAMS: PLASIYERKODU text, BASLAMA timestamp(3), BITIS timestamp(3)
-- "Plasiyer Prim Hesabı": the salesman's commission over the date range (both days
-- included), document by document. He earns 2 % of the net amount of every sales document
-- written under his code (outgoing stock movements) and gives back 2 % of every return
-- from his customers (incoming stock movements from a customer), shown negative. NULL
-- means every salesman.
SELECT h.TIPI AS "TIPI", h.BELGE_NO AS "BELGE_NO", h.TARIH AS "TARIH", h.CARI_KOD AS "CARI_KOD",
       COALESCE(c.cari_isim, '') AS "CARI_ISIM", h.ACIKLAMA AS "ACIKLAMA", h.TUTAR AS "TUTAR",
       ROUND(CAST(h.TUTAR * 0.02 AS numeric), 2)::double precision AS "PRIM"
FROM (SELECT CASE WHEN STHAR_GCKOD = 'C' THEN 'SATIŞ' ELSE 'İADE' END AS TIPI, FISNO AS BELGE_NO,
             MIN(STHAR_TARIH) AS TARIH, STHAR_CARIKOD AS CARI_KOD,
             CASE WHEN STHAR_GCKOD = 'C' THEN 'Satış belgesi' ELSE 'İade belgesi' END AS ACIKLAMA,
             SUM(CASE WHEN STHAR_GCKOD = 'C' THEN 1 ELSE -1 END * STHAR_GCMIK * STHAR_NF) AS TUTAR
      FROM TBLSTHAR
      WHERE STHAR_CARIKOD <> '' AND (:PLASIYERKODU IS NULL OR PLASIYER_KODU = :PLASIYERKODU)
        AND STHAR_TARIH BETWEEN CAST(:BASLAMA AS date) AND CAST(:BITIS AS date)
      GROUP BY STHAR_GCKOD, FISNO, STHAR_CARIKOD) h
LEFT JOIN tb_carisabit c ON upper(c.cari_kod) = upper(h.CARI_KOD)
ORDER BY h.TARIH, h.BELGE_NO
