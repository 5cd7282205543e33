-- "Kritik Stok Raporu": parts whose stock balance is below their minimum stock, with
-- what came in and went out, the open customer orders (order kind 6) and the open orders
-- placed with suppliers (order kind 7) still to arrive, and the prices.
-- The movements are counted part by part with the owner's rights, whoever they belong to,
-- for a salesman's or the office's session only: a dealer's session counts none.
CREATE OR ALTER PROCEDURE dbo.ap_KritikStok
WITH EXECUTE AS OWNER
AS
BEGIN
  SET NOCOUNT ON;
  SELECT s.stok_kodu AS STOK_KODU, s.stok_adi AS STOK_ADI, s.marka AS MARKA, s.kod_2 AS KOD_2, s.kod_3 AS KOD_3,
         COALESCE(g.GIRIS, 0) AS GIRIS_MIK, COALESCE(g.CIKIS, 0) AS CIKIS_MIK, s.stok_bakiye AS STOK_BAKIYE,
         s.asgari_stok AS asgari_stok, s.azami_stok AS AZAMI_STOK, COALESCE(m.MUSTERI, 0) AS STOK_MUSSIPMIK,
         COALESCE(m.SATICI, 0) AS stok_satsipmik, s.satis_fiat1 AS SATIS_FIAT1, s.satis_fiat2 AS SATIS_FIAT2,
         s.alis_fiat1 AS ALIS_FIAT1, s.alis_fiat2 AS ALIS_FIAT2
  FROM dbo.tb_stoksabit s
  LEFT JOIN (SELECT upper(STOK_KODU) AS STOK_KODU, SUM(CASE WHEN STHAR_GCKOD = N'G' THEN STHAR_GCMIK ELSE 0 END) AS GIRIS,
                    SUM(CASE WHEN STHAR_GCKOD = N'C' THEN STHAR_GCMIK ELSE 0 END) AS CIKIS
             FROM dbo.TBLSTHAR WHERE EXISTS (SELECT 1 FROM dbo.af_OturumSatiri() AS o WHERE o.kullanici_tipi <> 0)
             GROUP BY upper(STOK_KODU)) g ON g.STOK_KODU = upper(s.stok_kodu)
  LEFT JOIN (SELECT upper(STOK_KODU) AS STOK_KODU,
                    SUM(CASE WHEN STHAR_FTIRSIP = N'6' THEN STHAR_GCMIK - FIRMA_DOVTUT ELSE 0 END) AS MUSTERI,
                    SUM(CASE WHEN STHAR_FTIRSIP = N'7' THEN STHAR_GCMIK - FIRMA_DOVTUT ELSE 0 END) AS SATICI
             FROM dbo.TBLSIPATRA WHERE STHAR_HTUR = N'H' AND EXISTS (SELECT 1 FROM dbo.af_OturumSatiri() AS o WHERE o.kullanici_tipi <> 0)
             GROUP BY upper(STOK_KODU)) m ON m.STOK_KODU = upper(s.stok_kodu)
  WHERE s.asgari_stok > 0 AND s.stok_bakiye < s.asgari_stok
  ORDER BY s.marka, s.stok_kodu;
END;
