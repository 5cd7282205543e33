-- The sources of the lookup window whose tables already exist: customers, the customers
-- with open basket lines, and the complementary-product groups.

-- Customers as the lookup lists them. plasiyer_kodu is what the salesman restriction
-- fragments filter on; cari_durumu lets a fragment leave closed accounts out.
CREATE OR ALTER VIEW dbo.VW_CARI (cari_kod, cari_isim, adres1, tel1, il, ilce, Kosul_Kodu, plasiyer_kodu, cari_durumu)
AS
SELECT cari_kod, cari_isim, adres1, tel1, il, ilce, kosul_kodu, plasiyer_kodu, cari_durumu
FROM dbo.tb_carisabit;
GO

-- Customers with basket lines written by salesmen, once per salesman; plasiyer_kodu is the
-- salesman who wrote the lines, so a salesman's lookup shows only his own open baskets.
CREATE OR ALTER VIEW dbo.vw_pls_aciksepet (cari_kodu, cari_isim, ilce, il, plasiyer_kodu)
AS
SELECT DISTINCT s.cari_kodu, c.cari_isim, c.ilce, c.il, s.plasiyer_kodu
FROM dbo.tb_sepet AS s
INNER JOIN dbo.tb_carisabit AS c ON c.cari_kod = s.cari_kodu
WHERE s.plasiyermi = N'E';
GO

-- Customers whose own users wrote basket lines. plasiyer_kodu is the customer's salesman,
-- so the salesman restriction fragments of the customer lookup apply here as well.
CREATE OR ALTER VIEW dbo.vw_musteri_aciksepet (cari_kodu, cari_isim, ilce, il, plasiyer_kodu)
AS
SELECT DISTINCT s.cari_kodu, c.cari_isim, c.ilce, c.il, c.plasiyer_kodu
FROM dbo.tb_sepet AS s
INNER JOIN dbo.tb_carisabit AS c ON c.cari_kod = s.cari_kodu
WHERE s.plasiyermi = N'H';
GO

CREATE TABLE dbo.TB_TAMAMLAYICI_URUN (
  TAMAMLAYICI_ID int IDENTITY (1, 1) NOT NULL CONSTRAINT pk_tamamlayici_urun PRIMARY KEY,
  ACIKLAMA nvarchar(200) NULL
);
GO
