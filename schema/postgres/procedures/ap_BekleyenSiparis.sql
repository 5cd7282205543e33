-- PARAMS: KILIT text
-- Orders waiting for the office: not yet posted, failed transfers included. With KILIT
-- only the orders in that lock state, without it all of them. Oldest first, so that the
-- last row is the newest order.
SELECT CASE WHEN s.kilitli = 'H' THEN ''
            ELSE COALESCE(s.kilit_kullanici, '') || ': ' || COALESCE(s.kilit_aciklama, '') END AS KILIT_SEBEP,
       s.siparis_no AS siparis_no, s.tarih AS tarih, s.SEVKTIPI AS SEVKTIPI, s.SEVKFIRMA AS SEVKFIRMA,
       s.kilitli AS kilitli, s.cari_kodu AS cari_kodu, s.muhasebe_onay AS muhasebe_onay,
       COALESCE(c.cari_isim, '') AS cari_isim, s.genel_toplam AS genel_toplam, s.siparis_not AS siparis_not,
       s.onaylanmis AS ONAYLANMIS, COALESCE(s.kilit_sifre, '') AS kilit_sifre,
       COALESCE(s.kilit_aciklama, '') AS KILIT_ACIKLAMA, COALESCE(s.HATAACK, '') AS HATAACK
FROM tb_siparis s
LEFT JOIN tb_carisabit c ON c.cari_kod = s.cari_kodu
WHERE s.onaylanmis IN ('H', 'X')
  AND (:KILIT IS NULL OR s.kilitli = :KILIT)
ORDER BY s.siparis_no
