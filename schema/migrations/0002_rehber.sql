-- The sources of the lookup window whose tables already exist: customers, the customers
-- with open basket lines, and the complementary-product groups.

-- Customers as the lookup lists them. plasiyer_kodu is what the salesman restriction
-- fragments filter on; cari_durumu lets a fragment leave closed accounts out.
CREATE VIEW VW_CARI AS
SELECT cari_kod, cari_isim, adres1, tel1, il, ilce, kosul_kodu AS Kosul_Kodu, plasiyer_kodu, cari_durumu
FROM tb_carisabit;

-- Customers with basket lines written by salesmen, once per salesman; plasiyer_kodu is the
-- salesman who wrote the lines, so a salesman's lookup shows only his own open baskets.
CREATE VIEW vw_pls_aciksepet AS
SELECT DISTINCT s.cari_kodu AS cari_kodu, c.cari_isim AS cari_isim, c.ilce AS ilce, c.il AS il,
       s.plasiyer_kodu AS plasiyer_kodu
FROM tb_sepet s
JOIN tb_carisabit c ON c.cari_kod = s.cari_kodu
WHERE s.plasiyermi = 'E';

-- Customers whose own users wrote basket lines. plasiyer_kodu is the customer's salesman,
-- so the salesman restriction fragments of the customer lookup apply here as well.
CREATE VIEW vw_musteri_aciksepet AS
SELECT DISTINCT s.cari_kodu AS cari_kodu, c.cari_isim AS cari_isim, c.ilce AS ilce, c.il AS il,
       c.plasiyer_kodu AS plasiyer_kodu
FROM tb_sepet s
JOIN tb_carisabit c ON c.cari_kod = s.cari_kodu
WHERE s.plasiyermi = 'H';

CREATE TABLE TB_TAMAMLAYICI_URUN (
  TAMAMLAYICI_ID INTEGER PRIMARY KEY,
  ACIKLAMA       TEXT
);
