-- PARAMS: PLASIYERKODU, COMPANY
-- "Online Müşteri": the customers of the salesman (NULL: every salesman) whose program is
-- connected now to this installation's service (COMPANY, the brand short name; NULL:
-- every brand). A session counts as connected while its keep-alive, sent every minute,
-- is less than two minutes old. SORGU_SAYISI counts the customer's searches since the
-- session began; AKTIF_SURE is the session's minutes up to its last keep-alive, PERIOD the
-- time since it began as hours:minutes.
SELECT o.CARI_KOD AS cari_kod, IFNULL(c.cari_isim, '') AS cari_isim, o.UIP AS UIP, o.UTERM AS UTERM,
       o.UVERSIYON AS UVERSIYON,
       (SELECT COUNT(*) FROM TB_ARAMA a WHERE a.KULLID = o.CARI_KOD AND a.TARIH >= o.UTIME) AS SORGU_SAYISI,
       CAST(ROUND((strftime('%s', o.SONPING) - strftime('%s', o.UTIME)) / 60.0) AS INTEGER) AS AKTIF_SURE,
       o.UTIME AS UTIME,
       printf('%02d:%02d', (strftime('%s', GETDATE()) - strftime('%s', o.UTIME)) / 3600,
              (strftime('%s', GETDATE()) - strftime('%s', o.UTIME)) / 60 % 60) AS PERIOD
FROM TB_OTURUM o
LEFT JOIN tb_carisabit c ON c.cari_kod = o.CARI_KOD
WHERE CAST(strftime('%s', o.SONPING) AS INTEGER) > CAST(strftime('%s', GETDATE()) AS INTEGER) - 120
  AND (:PLASIYERKODU IS NULL OR c.plasiyer_kodu = :PLASIYERKODU)
  AND (IFNULL(:COMPANY, '') = '' OR o.FIRMA = :COMPANY)
ORDER BY o.UTIME
