-- Order processing: the lists of placed orders and of the ERP's open order lines, and the
-- lookups of waiting deliveries and customer orders.
-- PROCEDURES: ap_Siparis, ap_SiparisDetay, ap_MSiparisBak, ap_BekleyenSiparis, ap_PlsSiparisBakiye

-- ERP customer orders with at least one line still to be delivered.
CREATE OR ALTER VIEW dbo.VW_SIPARIS_TESLIM (sipno, cari_kod, cari_isim, Tarih)
AS
SELECT m.FATIRS_NO, m.CARI_KODU, COALESCE(c.cari_isim, N''), m.TARIH
FROM dbo.TBLSIPAMAS AS m
LEFT JOIN dbo.tb_carisabit AS c ON c.cari_kod = m.CARI_KODU
WHERE m.FTIRSIP = N'6'
  AND EXISTS (SELECT 1 FROM dbo.TBLSIPATRA AS t
              WHERE t.FISNO = m.FATIRS_NO AND t.STHAR_FTIRSIP = m.FTIRSIP AND t.STHAR_HTUR = N'H'
                AND t.STHAR_GCMIK > t.FIRMA_DOVTUT);
GO

-- Every ERP customer order, delivered or not.
CREATE OR ALTER VIEW dbo.VW_MUSTERI_SIPARIS (FATIRS_NO, CARI_KOD, CARI_ISIM, TARIH)
AS
SELECT m.FATIRS_NO, m.CARI_KODU, COALESCE(c.cari_isim, N''), m.TARIH
FROM dbo.TBLSIPAMAS AS m
LEFT JOIN dbo.tb_carisabit AS c ON c.cari_kod = m.CARI_KODU
WHERE m.FTIRSIP = N'6';
GO
