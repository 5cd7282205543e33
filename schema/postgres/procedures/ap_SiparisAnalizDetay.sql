-- PARAMS: PLASIYERKODU text, BASLANGIC timestamp(3), BITIS timestamp(3)
-- The lines of the orders of ap_SiparisAnaliz (same parameters, same orders), each with
-- its net unit price, net amount and net amount with VAT: the money rule's amounts after
-- all nine discounts (its order's general discounts too).
SELECT x.siparis_no, x.stok_kodu, x.stok_adi, x.miktar, x.stok_durum, x.net_fiat, x.nettutar,
       x.nettutar + af_KdvTutari(x.nettutar, x.kdv_orani) AS kdvnettutar
FROM (SELECT d.siparis_no AS siparis_no, d.inckeyno AS inckeyno, d.stok_kodu AS stok_kodu,
             COALESCE(k.stok_adi, '') AS stok_adi, d.miktar AS miktar, COALESCE(k.stok_durum, '5YOK') AS stok_durum,
             d.netfiyat AS net_fiat, d.kdv_orani AS kdv_orani,
             af_SatirTutari(d.miktar, d.brutfiyat, d.isk1, d.isk2, d.isk3, d.isk4, d.isk5, d.isk6, s.genel_isk1o,
                            s.genel_isk2o, s.genel_isk3o) AS nettutar
      FROM tb_siparisdetay d
      JOIN tb_siparis s ON s.siparis_no = d.siparis_no
      JOIN tb_carisabit c ON upper(c.cari_kod) = upper(s.cari_kodu)
      LEFT JOIN tb_stoksabit k ON upper(k.stok_kodu) = upper(d.stok_kodu)
      WHERE s.onaylanmis <> 'S' AND (:PLASIYERKODU IS NULL OR c.plasiyer_kodu = :PLASIYERKODU)
        AND s.tarih BETWEEN CAST(:BASLANGIC AS date) AND CAST(:BITIS AS date)) x
ORDER BY x.siparis_no DESC, x.inckeyno
