-- What the program's ERP layer needs beyond the order tables: its own document series and
-- ERP users, the ERP's sales parameters, and what the program keeps of an ERP order line
-- beside the ERP's own columns.

-- The ERP's sales parameters per branch; C_YEDEK16 = 'E' when condition pricing is in use.
EXEC dbo.b2b_ErpBekle N'TBLSFATUPRM', N'SUBE_KODU, C_YEDEK16';
GO

-- Document numbers are handed out per series; the counter is the last number taken. The
-- program's own table, whatever its ERP-like name.
CREATE TABLE dbo.TBLBELGESERI (
  SERI nvarchar(20) NOT NULL CONSTRAINT pk_belgeseri PRIMARY KEY,
  SAYAC int NOT NULL CONSTRAINT df_belgeseri_sayac DEFAULT (0)
);

-- The program's own ERP users; the password is kept only as a salted SHA-256 digest
-- (hex). A user name is one name however it is written, so two users may not differ only
-- in case (the upper-cased name is kept unique).
CREATE TABLE dbo.TBLERPKULLANICI (
  KULLANICI nvarchar(50) NOT NULL CONSTRAINT pk_erpkullanici PRIMARY KEY,
  TUZ nvarchar(64) NOT NULL,
  SIFRE_OZET nvarchar(64) NOT NULL,
  kullanici_buyuk AS UPPER(KULLANICI COLLATE Latin1_General_100_CI_AS) PERSISTED CONSTRAINT ux_erpkullanici_buyuk UNIQUE
);

-- An ERP order line's own note and the price-list and condition values it was priced
-- with, kept by the program beside the ERP's line (the ERP's table is not altered):
-- STHAR_ACIKLAMA carries the customer code the balance queries join on, so the note needs
-- a column of its own. A line the ERP wrote itself has no row here.
CREATE TABLE dbo.tb_sipatra_ek (
  INCKEYNO int NOT NULL CONSTRAINT pk_sipatra_ek PRIMARY KEY,
  SATIR_NOTU nvarchar(1000) NOT NULL CONSTRAINT df_sipatra_ek_satir_notu DEFAULT (N''),
  LISTE_NO int NOT NULL CONSTRAINT df_sipatra_ek_liste_no DEFAULT (0),
  LISTE_SIRA int NOT NULL CONSTRAINT df_sipatra_ek_liste_sira DEFAULT (0),
  LISTE_FIYATI float NOT NULL CONSTRAINT df_sipatra_ek_liste_fiyati DEFAULT (0),
  KOSUL_SIRA int NOT NULL CONSTRAINT df_sipatra_ek_kosul_sira DEFAULT (0),
  KOSUL_FIYATI float NOT NULL CONSTRAINT df_sipatra_ek_kosul_fiyati DEFAULT (0)
);
GO

-- The ERP's order lines as the program's statements read and write them: the ERP's
-- columns with the program's own beside them, under the ERP table's name (the
-- workstations' default schema is b2b). Reads and changes of the ERP's columns go
-- straight to the ERP's table.
CREATE OR ALTER VIEW b2b.TBLSIPATRA (INCKEYNO, SUBE_KODU, STHAR_FTIRSIP, FISNO, STRA_SIPKONT, STOK_KODU, STHAR_TARIH,
                                     STHAR_TESTAR, STHAR_GCKOD, STHAR_HTUR, STHAR_GCMIK, STHAR_GCMIK2, FIRMA_DOVTUT,
                                     STHAR_MALFISK, FIRMA_DOVMAL, KKMALF, L_YEDEK9, C_YEDEK6, STHAR_BF, STHAR_NF,
                                     STHAR_KDV, STHAR_SATISK, STHAR_SATISK2, STRA_SATISK3, STRA_SATISK4, STRA_SATISK5,
                                     STRA_SATISK6, DEPO_KODU, STHAR_ACIKLAMA, STHAR_CARIKOD, PLASIYER_KODU, KOSULKODU,
                                     SATIR_NOTU, LISTE_NO, LISTE_SIRA, LISTE_FIYATI, KOSUL_SIRA, KOSUL_FIYATI)
AS
SELECT t.INCKEYNO, t.SUBE_KODU, t.STHAR_FTIRSIP, t.FISNO, t.STRA_SIPKONT, t.STOK_KODU, t.STHAR_TARIH, t.STHAR_TESTAR,
       t.STHAR_GCKOD, t.STHAR_HTUR, t.STHAR_GCMIK, t.STHAR_GCMIK2, t.FIRMA_DOVTUT, t.STHAR_MALFISK, t.FIRMA_DOVMAL,
       t.KKMALF, t.L_YEDEK9, t.C_YEDEK6, t.STHAR_BF, t.STHAR_NF, t.STHAR_KDV, t.STHAR_SATISK, t.STHAR_SATISK2,
       t.STRA_SATISK3, t.STRA_SATISK4, t.STRA_SATISK5, t.STRA_SATISK6, t.DEPO_KODU, t.STHAR_ACIKLAMA, t.STHAR_CARIKOD,
       t.PLASIYER_KODU, t.KOSULKODU, COALESCE(e.SATIR_NOTU, N''), COALESCE(e.LISTE_NO, 0), COALESCE(e.LISTE_SIRA, 0),
       COALESCE(e.LISTE_FIYATI, 0), COALESCE(e.KOSUL_SIRA, 0), COALESCE(e.KOSUL_FIYATI, 0)
FROM dbo.TBLSIPATRA AS t
LEFT JOIN dbo.tb_sipatra_ek AS e ON e.INCKEYNO = t.INCKEYNO;
GO

-- A line written through the view goes into the ERP's table, and what the program keeps
-- of it into its side row, keyed by the number the ERP's table gave the line.
CREATE TRIGGER b2b.tr_sipatra_ekle ON b2b.TBLSIPATRA INSTEAD OF INSERT
AS
BEGIN
  SET NOCOUNT ON;
  DECLARE @yeni TABLE (INCKEYNO int NOT NULL, SATIR_NOTU nvarchar(1000) NULL, LISTE_NO int NULL, LISTE_SIRA int NULL,
                       LISTE_FIYATI float NULL, KOSUL_SIRA int NULL, KOSUL_FIYATI float NULL);
  MERGE dbo.TBLSIPATRA AS t
  USING inserted AS i ON 1 = 0
  WHEN NOT MATCHED THEN
    INSERT (SUBE_KODU, STHAR_FTIRSIP, FISNO, STRA_SIPKONT, STOK_KODU, STHAR_TARIH, STHAR_TESTAR, STHAR_GCKOD, STHAR_HTUR,
            STHAR_GCMIK, STHAR_GCMIK2, STHAR_BF, STHAR_NF, STHAR_KDV, STHAR_SATISK, STHAR_SATISK2, STRA_SATISK3,
            STRA_SATISK4, STRA_SATISK5, STRA_SATISK6, DEPO_KODU, STHAR_ACIKLAMA, STHAR_CARIKOD, PLASIYER_KODU, KOSULKODU)
    VALUES (COALESCE(i.SUBE_KODU, 0), COALESCE(i.STHAR_FTIRSIP, N'6'), i.FISNO, COALESCE(i.STRA_SIPKONT, 0), i.STOK_KODU,
            i.STHAR_TARIH, i.STHAR_TESTAR, COALESCE(i.STHAR_GCKOD, N'C'), COALESCE(i.STHAR_HTUR, N'H'),
            COALESCE(i.STHAR_GCMIK, 0), COALESCE(i.STHAR_GCMIK2, 0), COALESCE(i.STHAR_BF, 0), COALESCE(i.STHAR_NF, 0),
            COALESCE(i.STHAR_KDV, 0), COALESCE(i.STHAR_SATISK, 0), COALESCE(i.STHAR_SATISK2, 0),
            COALESCE(i.STRA_SATISK3, 0), COALESCE(i.STRA_SATISK4, 0), COALESCE(i.STRA_SATISK5, 0),
            COALESCE(i.STRA_SATISK6, 0), COALESCE(i.DEPO_KODU, 0), COALESCE(i.STHAR_ACIKLAMA, N''),
            COALESCE(i.STHAR_CARIKOD, N''), COALESCE(i.PLASIYER_KODU, N''), COALESCE(i.KOSULKODU, N''))
  OUTPUT inserted.INCKEYNO, i.SATIR_NOTU, i.LISTE_NO, i.LISTE_SIRA, i.LISTE_FIYATI, i.KOSUL_SIRA, i.KOSUL_FIYATI
    INTO @yeni (INCKEYNO, SATIR_NOTU, LISTE_NO, LISTE_SIRA, LISTE_FIYATI, KOSUL_SIRA, KOSUL_FIYATI);
  INSERT INTO dbo.tb_sipatra_ek (INCKEYNO, SATIR_NOTU, LISTE_NO, LISTE_SIRA, LISTE_FIYATI, KOSUL_SIRA, KOSUL_FIYATI)
  SELECT INCKEYNO, COALESCE(SATIR_NOTU, N''), COALESCE(LISTE_NO, 0), COALESCE(LISTE_SIRA, 0), COALESCE(LISTE_FIYATI, 0),
         COALESCE(KOSUL_SIRA, 0), COALESCE(KOSUL_FIYATI, 0)
  FROM @yeni;
END;
GO
