-- The basket's views read each table that holds a customer's rows once. Every such read
-- carries its row check, worked out once per read, so a view that reads the basket twice
-- and the customer's discounts twice per price pays for each check twice on every basket
-- page and every order sent. The rows and amounts are the same as before.

DROP VIEW VW_SEPET;
DROP VIEW VW_SEPETFIYAT;

-- The customer's discounts for a part: those of the part's brand where the customer has
-- them, else his general ones (brand ''), else none. One read of the discounts picks the
-- row: the brand's sorts before the general one.
CREATE OR REPLACE VIEW VW_SATIS AS
SELECT c.cari_kod AS CARI_KOD,
       s.stok_kodu AS STOK_KODU,
       s.stok_adi AS STOK_ADI,
       s.marka AS MARKA,
       CASE WHEN k.KAMPANYA_TIPI = 1 THEN k.NET_FIAT ELSE s.satis_fiat1 END AS LISTE_FIAT,
       CASE WHEN k.KAMPANYA_TIPI = 1 THEN 0 ELSE COALESCE(i.ORAN1, 0) END::double precision AS ORAN1,
       CASE WHEN k.KAMPANYA_TIPI = 1 THEN 0 ELSE COALESCE(i.ORAN2, 0) END::double precision AS ORAN2,
       CASE WHEN k.KAMPANYA_TIPI = 1 THEN 0 ELSE COALESCE(i.ORAN3, 0) END::double precision AS ORAN3,
       CASE WHEN k.KAMPANYA_TIPI = 1 THEN 0 ELSE COALESCE(i.ORAN4, 0) END::double precision AS ORAN4,
       CASE WHEN k.KAMPANYA_TIPI = 1 THEN 0 ELSE COALESCE(i.ORAN5, 0) END::double precision AS ORAN5,
       CASE k.KAMPANYA_TIPI WHEN 1 THEN 0 WHEN 2 THEN k.ISKONTO ELSE COALESCE(i.ORAN6, 0) END::double precision
         AS ORAN6,
       s.kdv_orani AS KDV_ORANI,
       COALESCE(k.KAMPANYA_TIPI, 0) AS KAMPANYA,
       s.stok_durum AS STOK_DURUM,
       s.olcu_br1 AS OLCU_BR1,
       s.br1_payda AS BR1_PAYDA,
       s.br2_payda AS BR2_PAYDA,
       CASE WHEN EXISTS (SELECT 1 FROM TBLEVRAK e WHERE e.KOD = s.stok_kodu) THEN 1 ELSE 0 END AS IMG
FROM tb_carisabit c
CROSS JOIN tb_stoksabit s
LEFT JOIN LATERAL (SELECT d.ORAN1, d.ORAN2, d.ORAN3, d.ORAN4, d.ORAN5, d.ORAN6
                   FROM TB_CARIISKONTO d
                   WHERE d.CARI_KOD = c.cari_kod AND d.MARKA IN (s.marka, '')
                   ORDER BY d.MARKA = ''
                   LIMIT 1) i ON true
LEFT JOIN TB_KAMPANYA k ON k.STOK_KODU = s.stok_kodu;

-- Basket lines priced for their customer: the price and the six discounts of VW_SATIS,
-- the pocket discount compounded into the fourth (ISK4), as the order keeps it. A line
-- whose part or customer has no price row (a part taken out of the catalogue) still
-- shows, at no price, so that it can be seen and removed.
CREATE VIEW VW_SEPETFIYAT AS
SELECT b.inckeyno AS inckeyno, b.cari_kodu AS cari_kodu, b.stok_kodu AS stok_kodu, b.miktar AS miktar,
       b.plasiyermi AS plasiyermi, b.plasiyer_kodu AS plasiyer_kodu, b.terminal_no AS terminal_no,
       b.cep_isk AS cep_isk, b.kayit_id AS kayit_id, b.sp_not AS sp_not, b.ACILSEVK AS ACILSEVK,
       b.sp_onay AS sp_onay, b.kayit_zamani AS kayit_zamani,
       COALESCE(v.STOK_ADI, l.stok_adi, '') AS STOK_ADI, COALESCE(l.uretici_kodu, '') AS uretici_kodu,
       COALESCE(l.MARKA, '') AS marka, COALESCE(l.stok_durum, '5YOK') AS stok_durum,
       COALESCE(l.olcu_br1, '') AS olcu_br1, COALESCE(l.stok_bakiye, 0) AS STOK_BAKIYE,
       CASE WHEN v.STOK_KODU IS NULL THEN 0 ELSE l.liste_fiat END AS katalog_fiat,
       COALESCE(l.doviz_tipi, 0) AS doviz_tipi,
       COALESCE(v.LISTE_FIAT, 0) AS Liste_fiat, COALESCE(v.ORAN1, 0) AS ORAN1, COALESCE(v.ORAN2, 0) AS ORAN2,
       COALESCE(v.ORAN3, 0) AS ORAN3, COALESCE(v.ORAN4, 0) AS ORAN4, COALESCE(v.ORAN5, 0) AS ORAN5,
       COALESCE(v.ORAN6, 0) AS ORAN6, COALESCE(v.KDV_ORANI, l.KDV_ORANI, 0) AS KDV_ORANI,
       COALESCE(v.LISTE_FIAT * (1 - v.ORAN1 / 100) * (1 - v.ORAN2 / 100) * (1 - v.ORAN3 / 100)
                  * (1 - v.ORAN4 / 100) * (1 - v.ORAN5 / 100) * (1 - v.ORAN6 / 100) * (1 - b.cep_isk / 100), 0)
         AS NETMALIYET,
       CASE WHEN b.cep_isk = 0 THEN COALESCE(v.ORAN4, 0)
            ELSE 100 - (100 - COALESCE(v.ORAN4, 0)) * (100 - b.cep_isk) / 100 END AS ISK4
FROM tb_sepet b
LEFT JOIN VW_SATIS v ON v.CARI_KOD = b.cari_kodu AND v.STOK_KODU = b.stok_kodu
LEFT JOIN VW_LISTE l ON l.stok_kodu = b.stok_kodu;

-- The amounts of each line by the money rule, each exactly its kuruş: gross, net after the
-- discounts (there are no general discounts in a basket), the VAT of that net at the line's
-- rate, and the two added. sepet_kayit names who put the line into the basket: its writer,
-- or for a line written without one (moved in from the watch list) the user whose basket
-- it is.
CREATE VIEW VW_SEPET AS
SELECT t.*,
       af_KdvTutari(t.NETTOPLAM, t.KDV_ORANI) AS KDVTUTARI,
       t.NETTOPLAM + af_KdvTutari(t.NETTOPLAM, t.KDV_ORANI) AS KDVLINETTOPLAM
FROM (SELECT f.*,
             CASE WHEN f.kayit_id <> '' THEN f.kayit_id
                  WHEN f.plasiyermi = 'E' THEN f.plasiyer_kodu
                  ELSE f.cari_kodu END AS sepet_kayit,
             f.NETMALIYET * (1 + f.KDV_ORANI / 100) AS KDVNETMALIYET,
             af_SatirTutari(f.miktar, f.Liste_fiat, 0, 0, 0, 0, 0, 0, 0, 0, 0) AS BRUTTOPLAM,
             af_SatirTutari(f.miktar, f.Liste_fiat, f.ORAN1, f.ORAN2, f.ORAN3, f.ISK4, f.ORAN5, f.ORAN6, 0, 0, 0)
               AS NETTOPLAM
      FROM VW_SEPETFIYAT f) t;

-- Views read their tables with the rights and the session of whoever reads them (a view
-- replaced loses the setting).
ALTER VIEW VW_SATIS SET (security_invoker = true);
ALTER VIEW VW_SEPETFIYAT SET (security_invoker = true);
ALTER VIEW VW_SEPET SET (security_invoker = true);

-- An order line and a quotation line belong to their header's customer: checked once per
-- statement over all the lines it wrote, at its end, when it also sees a header written by
-- the same statement. Checked line by line, an order of many lines paid the session's check
-- and a read of the header for each of them.
CREATE FUNCTION tf_satirlar_cari_kontrol() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
  IF (SELECT (af_OturumBaglantim()).merkez) THEN
    RETURN NULL;
  END IF;
  IF TG_TABLE_NAME = 'tb_siparisdetay' THEN
    IF EXISTS (SELECT 1 FROM yeni n LEFT JOIN tb_siparis s ON s.siparis_no = n.siparis_no
               WHERE s.cari_kodu IS DISTINCT FROM n.cari_kodu) THEN
      RAISE EXCEPTION USING ERRCODE = '42501', MESSAGE = 'Sipariş satırı siparişin carisine ait olmalı.';
    END IF;
  ELSIF EXISTS (SELECT 1 FROM yeni n LEFT JOIN TB_TEKLIF t ON t.ID = n.TEKLIFID
                WHERE t.CARI_KODU IS DISTINCT FROM n.CARI_KODU) THEN
    RAISE EXCEPTION USING ERRCODE = '42501', MESSAGE = 'Teklif satırı teklifin carisine ait olmalı.';
  END IF;
  RETURN NULL;
END
$$;
DROP TRIGGER tr_siparisdetay_cari ON tb_siparisdetay;
DROP TRIGGER tr_teklifdetay_cari ON TB_TEKLIFDETAY;
DROP FUNCTION tf_satir_cari_kontrol();
CREATE TRIGGER tr_siparisdetay_cari_ekleme AFTER INSERT ON tb_siparisdetay
REFERENCING NEW TABLE AS yeni FOR EACH STATEMENT EXECUTE FUNCTION tf_satirlar_cari_kontrol();
CREATE TRIGGER tr_siparisdetay_cari_degisiklik AFTER UPDATE ON tb_siparisdetay
REFERENCING NEW TABLE AS yeni FOR EACH STATEMENT EXECUTE FUNCTION tf_satirlar_cari_kontrol();
CREATE TRIGGER tr_teklifdetay_cari_ekleme AFTER INSERT ON TB_TEKLIFDETAY
REFERENCING NEW TABLE AS yeni FOR EACH STATEMENT EXECUTE FUNCTION tf_satirlar_cari_kontrol();
CREATE TRIGGER tr_teklifdetay_cari_degisiklik AFTER UPDATE ON TB_TEKLIFDETAY
REFERENCING NEW TABLE AS yeni FOR EACH STATEMENT EXECUTE FUNCTION tf_satirlar_cari_kontrol();
