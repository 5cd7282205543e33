-- PARAMS: CARIKOD text, ONAY text
-- The lines of the orders ap_Siparis lists for the same values, by part name.
SELECT d.inckeyno AS inckeyno, d.siparis_no AS siparis_no, d.stok_kodu AS stok_kodu,
       COALESCE(k.stok_adi, '') AS stok_adi, d.miktar AS miktar, d.netfiyat AS net_fiat,
       d.netfiyat * d.miktar AS nettutar, d.netfiyat * d.miktar * (1 + d.kdv_orani / 100) AS kdvnettutar,
       d.kayit_id AS KAYIT_ID, d.gonderen_id AS GONDEREN_ID
FROM tb_siparisdetay d
JOIN tb_siparis s ON s.siparis_no = d.siparis_no
LEFT JOIN tb_stoksabit k ON k.stok_kodu = d.stok_kodu
WHERE s.cari_kodu = :CARIKOD
  AND (s.onaylanmis = :ONAY OR (:ONAY = 'H' AND s.onaylanmis = 'X'))
ORDER BY COALESCE(k.stok_adi, ''), d.inckeyno
