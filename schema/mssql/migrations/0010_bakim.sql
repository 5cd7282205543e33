-- Catalogue maintenance and lookups: the ERP's stock movements by year and the external
-- catalogues. The part groups and the search-word dictionary the office maintains came
-- with the catalogue.
-- PROCEDURES: ap_GetStokHareket, ap_KatalogListesi

-- The ERP's stock movements of the years before, kept as the ERP closes a year: the same
-- columns as the current year's.
EXEC dbo.b2b_ErpBekle N'TBLSTHAR_ONCEKI', N'INCKEYNO, SUBE_KODU, STHAR_FTIRSIP, FISNO, SIRA, STOK_KODU, STHAR_TARIH, STHAR_GCKOD, STHAR_BGTIP, STHAR_GCMIK, STHAR_BF, STHAR_NF, STHAR_KDV, STHAR_SATISK, STHAR_SATISK2, STRA_SATISK3, STRA_SATISK4, STRA_SATISK5, STRA_SATISK6, DEPO_KODU, STHAR_CARIKOD, STHAR_ACIKLAMA, PLASIYER_KODU, STHAR_SIPNUM, STRA_SIPKONT, STHAR_SIP_TURU';
GO

-- What the movement lists show of a movement besides the ERP's own columns: the delivery
-- note's own number and date, the free-goods discount, the list price, the movement's
-- kind (STHAR_HTUR "N" marks one the lists leave out) and the days to payment. The program
-- keeps them beside the ERP's rows, one side table per movement table, and the views of
-- b2b give them under the ERP tables' names; a movement the ERP wrote itself reads the
-- defaults.
CREATE TABLE dbo.tb_sthar_ek (
  INCKEYNO int NOT NULL CONSTRAINT pk_sthar_ek PRIMARY KEY,
  IRSALIYE_NO nvarchar(50) NOT NULL CONSTRAINT df_sthar_ek_irsaliye_no DEFAULT (N''),
  IRSALIYE_TARIH date NULL,
  STHAR_MALFISK float NOT NULL CONSTRAINT df_sthar_ek_sthar_malfisk DEFAULT (0),
  LISTE_FIAT float NOT NULL CONSTRAINT df_sthar_ek_liste_fiat DEFAULT (0),
  STHAR_HTUR nvarchar(1) NOT NULL CONSTRAINT df_sthar_ek_sthar_htur DEFAULT (N'H'),
  STHAR_ODEGUN int NOT NULL CONSTRAINT df_sthar_ek_sthar_odegun DEFAULT (0)
);
GO

CREATE OR ALTER VIEW b2b.TBLSTHAR (
  INCKEYNO, SUBE_KODU, STHAR_FTIRSIP, FISNO, SIRA, STOK_KODU, STHAR_TARIH, STHAR_GCKOD, STHAR_BGTIP,
  STHAR_GCMIK, STHAR_BF, STHAR_NF, STHAR_KDV, STHAR_SATISK, STHAR_SATISK2, STRA_SATISK3, STRA_SATISK4,
  STRA_SATISK5, STRA_SATISK6, DEPO_KODU, STHAR_CARIKOD, STHAR_ACIKLAMA, PLASIYER_KODU, STHAR_SIPNUM,
  STRA_SIPKONT, STHAR_SIP_TURU, IRSALIYE_NO, IRSALIYE_TARIH, STHAR_MALFISK, LISTE_FIAT, STHAR_HTUR, STHAR_ODEGUN)
AS
SELECT t.INCKEYNO, t.SUBE_KODU, t.STHAR_FTIRSIP, t.FISNO, t.SIRA, t.STOK_KODU, t.STHAR_TARIH, t.STHAR_GCKOD,
       t.STHAR_BGTIP, t.STHAR_GCMIK, t.STHAR_BF, t.STHAR_NF, t.STHAR_KDV, t.STHAR_SATISK, t.STHAR_SATISK2,
       t.STRA_SATISK3, t.STRA_SATISK4, t.STRA_SATISK5, t.STRA_SATISK6, t.DEPO_KODU, t.STHAR_CARIKOD,
       t.STHAR_ACIKLAMA, t.PLASIYER_KODU, t.STHAR_SIPNUM, t.STRA_SIPKONT, t.STHAR_SIP_TURU,
       COALESCE(e.IRSALIYE_NO, N''), e.IRSALIYE_TARIH, COALESCE(e.STHAR_MALFISK, 0), COALESCE(e.LISTE_FIAT, 0),
       COALESCE(e.STHAR_HTUR, N'H'), COALESCE(e.STHAR_ODEGUN, 0)
FROM dbo.TBLSTHAR AS t
LEFT JOIN dbo.tb_sthar_ek AS e ON e.INCKEYNO = t.INCKEYNO;
GO

CREATE TABLE dbo.tb_sthar_onceki_ek (
  INCKEYNO int NOT NULL CONSTRAINT pk_sthar_onceki_ek PRIMARY KEY,
  IRSALIYE_NO nvarchar(50) NOT NULL CONSTRAINT df_sthar_onceki_ek_irsaliye_no DEFAULT (N''),
  IRSALIYE_TARIH date NULL,
  STHAR_MALFISK float NOT NULL CONSTRAINT df_sthar_onceki_ek_sthar_malfisk DEFAULT (0),
  LISTE_FIAT float NOT NULL CONSTRAINT df_sthar_onceki_ek_liste_fiat DEFAULT (0),
  STHAR_HTUR nvarchar(1) NOT NULL CONSTRAINT df_sthar_onceki_ek_sthar_htur DEFAULT (N'H'),
  STHAR_ODEGUN int NOT NULL CONSTRAINT df_sthar_onceki_ek_sthar_odegun DEFAULT (0)
);
GO

CREATE OR ALTER VIEW b2b.TBLSTHAR_ONCEKI (
  INCKEYNO, SUBE_KODU, STHAR_FTIRSIP, FISNO, SIRA, STOK_KODU, STHAR_TARIH, STHAR_GCKOD, STHAR_BGTIP,
  STHAR_GCMIK, STHAR_BF, STHAR_NF, STHAR_KDV, STHAR_SATISK, STHAR_SATISK2, STRA_SATISK3, STRA_SATISK4,
  STRA_SATISK5, STRA_SATISK6, DEPO_KODU, STHAR_CARIKOD, STHAR_ACIKLAMA, PLASIYER_KODU, STHAR_SIPNUM,
  STRA_SIPKONT, STHAR_SIP_TURU, IRSALIYE_NO, IRSALIYE_TARIH, STHAR_MALFISK, LISTE_FIAT, STHAR_HTUR, STHAR_ODEGUN)
AS
SELECT t.INCKEYNO, t.SUBE_KODU, t.STHAR_FTIRSIP, t.FISNO, t.SIRA, t.STOK_KODU, t.STHAR_TARIH, t.STHAR_GCKOD,
       t.STHAR_BGTIP, t.STHAR_GCMIK, t.STHAR_BF, t.STHAR_NF, t.STHAR_KDV, t.STHAR_SATISK, t.STHAR_SATISK2,
       t.STRA_SATISK3, t.STRA_SATISK4, t.STRA_SATISK5, t.STRA_SATISK6, t.DEPO_KODU, t.STHAR_CARIKOD,
       t.STHAR_ACIKLAMA, t.PLASIYER_KODU, t.STHAR_SIPNUM, t.STRA_SIPKONT, t.STHAR_SIP_TURU,
       COALESCE(e.IRSALIYE_NO, N''), e.IRSALIYE_TARIH, COALESCE(e.STHAR_MALFISK, 0), COALESCE(e.LISTE_FIAT, 0),
       COALESCE(e.STHAR_HTUR, N'H'), COALESCE(e.STHAR_ODEGUN, 0)
FROM dbo.TBLSTHAR_ONCEKI AS t
LEFT JOIN dbo.tb_sthar_onceki_ek AS e ON e.INCKEYNO = t.INCKEYNO;
GO

-- The years whose movements can be shown: SIRKET names the year's movement table.
CREATE TABLE dbo.TB_STOKTABLO (
  SIRKET nvarchar(128) NOT NULL CONSTRAINT pk_stoktablo PRIMARY KEY,
  YIL int NOT NULL
);
GO

-- Every year's movements with the name of their table, for the movement list that is
-- given the table's name (ap_GetStokHareket).
CREATE OR ALTER VIEW dbo.vw_stokhareket_yillar (SIRKET, INCKEYNO, STOK_KODU, SUBE_KODU, STHAR_TARIH, FISNO, STHAR_HTUR,
                                                STHAR_GCKOD, STHAR_GCMIK, STHAR_NF, STHAR_KDV, DEPO_KODU,
                                                STHAR_ACIKLAMA)
AS
SELECT N'TBLSTHAR', h.INCKEYNO, h.STOK_KODU, h.SUBE_KODU, h.STHAR_TARIH, h.FISNO, h.STHAR_HTUR, h.STHAR_GCKOD,
       h.STHAR_GCMIK, h.STHAR_NF, h.STHAR_KDV, h.DEPO_KODU, h.STHAR_ACIKLAMA
FROM b2b.TBLSTHAR AS h
UNION ALL
SELECT N'TBLSTHAR_ONCEKI', h.INCKEYNO, h.STOK_KODU, h.SUBE_KODU, h.STHAR_TARIH, h.FISNO, h.STHAR_HTUR, h.STHAR_GCKOD,
       h.STHAR_GCMIK, h.STHAR_NF, h.STHAR_KDV, h.DEPO_KODU, h.STHAR_ACIKLAMA
FROM b2b.TBLSTHAR_ONCEKI AS h;
GO

-- External catalogues: web addresses, or pages shipped with the program (a relative
-- address such as "kataloglar/fren.html").
CREATE TABLE dbo.tb_katalog (
  katalog_id int IDENTITY (1, 1) NOT NULL CONSTRAINT pk_katalog PRIMARY KEY,
  katalogisim nvarchar(200) NOT NULL,
  katalogadres nvarchar(1000) NOT NULL,
  sira int NOT NULL CONSTRAINT df_katalog_sira DEFAULT (0)
);
GO
