-- Order processing: the lists of placed orders and of the ERP's open order lines, and the
-- lookups of waiting deliveries and customer orders.
-- PROCEDURES: ap_Siparis, ap_SiparisDetay, ap_MSiparisBak, ap_BekleyenSiparis, ap_PlsSiparisBakiye

-- ERP customer orders with at least one line still to be delivered.
CREATE VIEW VW_SIPARIS_TESLIM AS
SELECT m.FATIRS_NO AS sipno, m.CARI_KODU AS cari_kod, COALESCE(c.cari_isim, '') AS cari_isim, m.TARIH AS Tarih
FROM TBLSIPAMAS m
LEFT JOIN tb_carisabit c ON c.cari_kod = m.CARI_KODU
WHERE m.FTIRSIP = '6'
  AND EXISTS (SELECT 1 FROM TBLSIPATRA t
              WHERE t.FISNO = m.FATIRS_NO AND t.STHAR_FTIRSIP = m.FTIRSIP AND t.STHAR_HTUR = 'H'
                AND t.STHAR_GCMIK > t.FIRMA_DOVTUT);

-- Every ERP customer order, delivered or not.
CREATE VIEW VW_MUSTERI_SIPARIS AS
SELECT m.FATIRS_NO AS FATIRS_NO, m.CARI_KODU AS CARI_KOD, COALESCE(c.cari_isim, '') AS CARI_ISIM, m.TARIH AS TARIH
FROM TBLSIPAMAS m
LEFT JOIN tb_carisabit c ON c.cari_kod = m.CARI_KODU
WHERE m.FTIRSIP = '6';
