-- PARAMS: KOD
-- The customer's card payments on the virtual POS, the newest first, with what the
-- printed receipt needs.
SELECT m.islem_tarihi AS ISLEMTARIHI, m.banka_adi AS BANKAADI, m.taksit_sayisi AS TAKSITSAYISI,
       m.kart_uzerindeki_isim AS KARTUZERINDEKIISIM, m.onay_kodu AS ONAYKODU, m.islem_no AS ISLEMNO,
       m.komisyonlu_tutar AS KOMISYONLUTUTAR, m.cari_kod AS CARI_KOD, IFNULL(c.cari_isim, '') AS CARI_ISIM,
       m.kart_no AS KARTNO, m.ip_adres AS IPADRES, m.tutar AS TUTAR
FROM tb_posmakbuz m
LEFT JOIN tb_carisabit c ON c.cari_kod = m.cari_kod
WHERE m.cari_kod = :KOD
ORDER BY m.islem_tarihi DESC, m.inc_key_no DESC
