-- PARAMS: PLASIYERKODU, BASLANGIC, BITIS
-- The lines of the orders of ap_SiparisAnaliz (same parameters, same orders), each with
-- its net unit price, net amount and net amount with VAT.
SELECT d.siparis_no AS siparis_no, d.stok_kodu AS stok_kodu, IFNULL(k.stok_adi, '') AS stok_adi, d.miktar AS miktar,
       IFNULL(k.stok_durum, '5YOK') AS stok_durum, d.netfiyat AS net_fiat, d.netfiyat * d.miktar AS nettutar,
       d.netfiyat * d.miktar * (1 + d.kdv_orani / 100) AS kdvnettutar
FROM tb_siparisdetay d
JOIN tb_siparis s ON s.siparis_no = d.siparis_no
JOIN tb_carisabit c ON c.cari_kod = s.cari_kodu
LEFT JOIN tb_stoksabit k ON k.stok_kodu = d.stok_kodu
WHERE s.onaylanmis <> 'S' AND (:PLASIYERKODU IS NULL OR c.plasiyer_kodu = :PLASIYERKODU)
  AND date(s.tarih) BETWEEN date(:BASLANGIC) AND date(:BITIS)
ORDER BY d.siparis_no DESC, d.inckeyno
