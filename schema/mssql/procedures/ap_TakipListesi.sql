-- One customer's watch list with each part's name and current stock state, oldest item
-- first.
CREATE OR ALTER PROCEDURE dbo.ap_TakipListesi
  @CARIKOD nvarchar(50)
AS
BEGIN
  SET NOCOUNT ON;
  SELECT t.INCKEYNO AS inckeyno, t.STOK_KODU AS stok_kodu, COALESCE(l.stok_adi, N'') AS stok_Adi, t.MIKTAR AS miktar,
         COALESCE(l.stok_durum, N'') AS stok_durum, COALESCE(l.MARKA, N'') AS marka, t.KAYIT_ZAMANI AS KAYIT_ZAMANI
  FROM dbo.tb_stoktakiplistesi AS t
  LEFT JOIN dbo.VW_LISTE AS l ON l.stok_kodu = t.STOK_KODU
  WHERE t.CARI_KODU = @CARIKOD
  ORDER BY t.INCKEYNO;
END;
