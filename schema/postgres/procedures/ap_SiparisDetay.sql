-- PARAMS: CARIKOD text, ONAY text
-- The lines of the orders ap_Siparis lists for the same values, by part name. A line's
-- amounts are the money rule's after all nine discounts (its order's general discounts
-- too), with and without the line's VAT, so that the lines add up to the order's totals.
SELECT x.inckeyno, x.siparis_no, x.stok_kodu, x.stok_adi, x.miktar, x.net_fiat, x.nettutar,
       x.nettutar + af_KdvTutari(x.nettutar, x.kdv_orani) AS kdvnettutar, x.KAYIT_ID, x.GONDEREN_ID
FROM (SELECT d.inckeyno AS inckeyno, d.siparis_no AS siparis_no, d.stok_kodu AS stok_kodu,
             COALESCE(k.stok_adi, '') AS stok_adi, d.miktar AS miktar, d.netfiyat AS net_fiat,
             af_SatirTutari(d.miktar, d.brutfiyat, d.isk1, d.isk2, d.isk3, d.isk4, d.isk5, d.isk6, s.genel_isk1o,
                            s.genel_isk2o, s.genel_isk3o) AS nettutar,
             d.kdv_orani AS kdv_orani, d.kayit_id AS KAYIT_ID, d.gonderen_id AS GONDEREN_ID
      FROM tb_siparisdetay d
      JOIN tb_siparis s ON s.siparis_no = d.siparis_no
      LEFT JOIN tb_stoksabit k ON k.stok_kodu = d.stok_kodu
      WHERE s.cari_kodu = :CARIKOD
        AND (s.onaylanmis = :ONAY OR (:ONAY = 'H' AND s.onaylanmis = 'X'))) x
ORDER BY x.stok_adi, x.inckeyno
