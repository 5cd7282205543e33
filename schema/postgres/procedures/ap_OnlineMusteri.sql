-- PARAMS: PLASIYERKODU text, COMPANY text
-- "Online Müşteri": the customers of the salesman (NULL: every salesman) whose program is
-- connected now to this installation's service (COMPANY, the brand short name; NULL:
-- every brand). A session counts as connected while its keep-alive, sent every minute,
-- is less than two minutes old. SORGU_SAYISI counts the customer's searches since the
-- session began; AKTIF_SURE is the session's minutes up to its last keep-alive, PERIOD the
-- time since it began as hours:minutes.
SELECT o.CARI_KOD AS cari_kod, COALESCE(c.cari_isim, '') AS cari_isim, o.UIP AS "UIP", o.UTERM AS "UTERM",
       o.UVERSIYON AS "UVERSIYON",
       (SELECT COUNT(*) FROM TB_ARAMA a WHERE upper(a.KULLID) = upper(o.CARI_KOD) AND a.TARIH >= o.UTIME) AS "SORGU_SAYISI",
       CAST(ROUND(EXTRACT(EPOCH FROM o.SONPING - o.UTIME) / 60) AS integer) AS "AKTIF_SURE", o.UTIME AS "UTIME",
       lpad(CAST(FLOOR(EXTRACT(EPOCH FROM getdate() - o.UTIME) / 3600) AS integer)::text, 2, '0') || ':' ||
       lpad(CAST(MOD(CAST(FLOOR(EXTRACT(EPOCH FROM getdate() - o.UTIME) / 60) AS integer), 60) AS integer)::text, 2, '0')
         AS "PERIOD"
FROM TB_OTURUM o
LEFT JOIN tb_carisabit c ON upper(c.cari_kod) = upper(o.CARI_KOD)
WHERE o.SONPING > getdate() - interval '2 minutes'
  AND (:PLASIYERKODU IS NULL OR c.plasiyer_kodu = :PLASIYERKODU)
  AND (COALESCE(:COMPANY, '') = '' OR o.FIRMA = :COMPANY)
ORDER BY o.UTIME
