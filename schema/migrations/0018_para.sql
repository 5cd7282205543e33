-- One money rule for every amount (the program's Para module): the basket prices its lines
-- with it through af_SatirTutari and af_KdvTutari, which the program registers, and the
-- ERP's order headers keep the order's general discounts, so that the ERP document and
-- what is delivered of it carry the amount the order was approved at.
-- PROCEDURES: ap_Sepet, ap_SiparisKaydet, ap_SiparisDetay, ap_SiparisAnalizDetay, ap_MSiparisBak
-- PROCEDURES: ap_PlsSiparisBakiye, ap_SevkeHazirStok, ap_SevkEdilemeyenStok

ALTER TABLE TBLSIPAMAS ADD COLUMN GEN_ISK1O REAL NOT NULL DEFAULT 0;
ALTER TABLE TBLSIPAMAS ADD COLUMN GEN_ISK2O REAL NOT NULL DEFAULT 0;
ALTER TABLE TBLSIPAMAS ADD COLUMN GEN_ISK3O REAL NOT NULL DEFAULT 0;
ALTER TABLE TBLSIPAMAS ADD COLUMN GEN_ISK1T REAL NOT NULL DEFAULT 0;
ALTER TABLE TBLSIPAMAS ADD COLUMN GEN_ISK2T REAL NOT NULL DEFAULT 0;
ALTER TABLE TBLSIPAMAS ADD COLUMN GEN_ISK3T REAL NOT NULL DEFAULT 0;

DROP VIEW VW_SEPET;
DROP VIEW VW_SEPETFIYAT;

-- Basket lines priced for their customer: the price and the six discounts of VW_SATIS,
-- the pocket discount compounded into the fourth (ISK4), as the order keeps it. A line
-- whose part or customer has no price row (a part taken out of the catalogue) still
-- shows, at no price, so that it can be seen and removed.
CREATE VIEW VW_SEPETFIYAT AS
SELECT b.inckeyno AS inckeyno, b.cari_kodu AS cari_kodu, b.stok_kodu AS stok_kodu, b.miktar AS miktar,
       b.plasiyermi AS plasiyermi, b.plasiyer_kodu AS plasiyer_kodu, b.terminal_no AS terminal_no,
       b.cep_isk AS cep_isk, b.kayit_id AS kayit_id, b.sp_not AS sp_not, b.ACILSEVK AS ACILSEVK,
       b.sp_onay AS sp_onay, b.kayit_zamani AS kayit_zamani,
       v.STOK_ADI AS STOK_ADI, l.uretici_kodu AS uretici_kodu, l.MARKA AS marka, l.stok_durum AS stok_durum,
       l.olcu_br1 AS olcu_br1, l.stok_bakiye AS STOK_BAKIYE, l.liste_fiat AS katalog_fiat, l.doviz_tipi AS doviz_tipi,
       v.LISTE_FIAT AS Liste_fiat, v.ORAN1 AS ORAN1, v.ORAN2 AS ORAN2, v.ORAN3 AS ORAN3, v.ORAN4 AS ORAN4,
       v.ORAN5 AS ORAN5, v.ORAN6 AS ORAN6, v.KDV_ORANI AS KDV_ORANI,
       v.LISTE_FIAT * (1 - v.ORAN1 / 100) * (1 - v.ORAN2 / 100) * (1 - v.ORAN3 / 100) * (1 - v.ORAN4 / 100)
         * (1 - v.ORAN5 / 100) * (1 - v.ORAN6 / 100) * (1 - b.cep_isk / 100) AS NETMALIYET,
       CASE WHEN b.cep_isk = 0 THEN v.ORAN4 ELSE 100 - (100 - v.ORAN4) * (100 - b.cep_isk) / 100 END AS ISK4
FROM tb_sepet b
JOIN VW_SATIS v ON v.CARI_KOD = b.cari_kodu AND v.STOK_KODU = b.stok_kodu
JOIN VW_LISTE l ON l.stok_kodu = b.stok_kodu
UNION ALL
SELECT b.inckeyno, b.cari_kodu, b.stok_kodu, b.miktar, b.plasiyermi, b.plasiyer_kodu, b.terminal_no, b.cep_isk,
       b.kayit_id, b.sp_not, b.ACILSEVK, b.sp_onay, b.kayit_zamani,
       IFNULL(l.stok_adi, ''), IFNULL(l.uretici_kodu, ''), IFNULL(l.MARKA, ''), IFNULL(l.stok_durum, '5YOK'),
       IFNULL(l.olcu_br1, ''), IFNULL(l.stok_bakiye, 0.0), 0.0, IFNULL(l.doviz_tipi, 0),
       0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, IFNULL(l.KDV_ORANI, 0.0), 0.0,
       CASE WHEN b.cep_isk = 0 THEN 0.0 ELSE 100 - 100 * (100 - b.cep_isk) / 100 END
FROM tb_sepet b
LEFT JOIN VW_LISTE l ON l.stok_kodu = b.stok_kodu
WHERE NOT EXISTS (SELECT 1 FROM VW_SATIS v WHERE v.CARI_KOD = b.cari_kodu AND v.STOK_KODU = b.stok_kodu);

-- The amounts of each line by the money rule, each rounded to the kuruş: gross, net after
-- the discounts (there are no general discounts in a basket), the VAT of that net at the
-- line's rate, and the two added. sepet_kayit names who put the line into the basket: its
-- writer, or for a line written without one (moved in from the watch list) the user whose
-- basket it is.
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
