-- Every customer's watch list for the salesmen: who waits for which part, since when, and
-- what the part's stock and price are now. A salesman restricted to his own customers
-- (PLASIYERKODU) sees only theirs; NULL means every customer.
CREATE OR ALTER PROCEDURE dbo.ap_TakipListesiTum
  @PLASIYERKODU nvarchar(4000)
AS
BEGIN
  SET NOCOUNT ON;
  SELECT t.INCKEYNO AS inckeyno, t.CARI_KODU AS cari_kod, COALESCE(c.cari_isim, N'') AS cari_isim,
         t.STOK_KODU AS stok_kodu, COALESCE(l.stok_adi, N'') AS stok_adi, t.KAYIT_ZAMANI AS KAYIT_ZAMANI,
         COALESCE(l.MARKA, N'') AS marka, COALESCE(l.stok_bakiye, 0) AS STOK_BAKIYE,
         COALESCE(l.liste_fiat, 0) AS LISTE_FIAT, t.MIKTAR AS miktar, COALESCE(l.stok_durum, N'') AS stok_durum
  FROM dbo.tb_stoktakiplistesi AS t
  LEFT JOIN dbo.tb_carisabit AS c ON c.cari_kod = t.CARI_KODU
  LEFT JOIN dbo.VW_LISTE AS l ON l.stok_kodu = t.STOK_KODU
  WHERE @PLASIYERKODU IS NULL OR c.plasiyer_kodu = @PLASIYERKODU
  ORDER BY t.CARI_KODU, t.KAYIT_ZAMANI, t.INCKEYNO;
END;
