-- Puts a part into the customer's open quotation, opening one dated today in the adding
-- salesman's name when he has none. A part the open quotation already holds (added from
-- another workstation since this one looked) has its line changed instead of doubled.
-- The open quotation's header row is taken first with an update lock, as the quotation's
-- save takes it: a line added while another workstation saves either goes in before the
-- save reads the lines, or waits and then opens the customer's next quotation.
CREATE OR ALTER PROCEDURE dbo.ap_TeklifEkle
  @CARI_KOD nvarchar(4000),
  @KULLID nvarchar(4000),
  @STOKKODU nvarchar(4000),
  @MIKTAR float,
  @FIYAT float,
  @ISKONTO float
AS
BEGIN
  SET NOCOUNT ON;
  SET XACT_ABORT ON;
  DECLARE @teklif int;
  BEGIN TRANSACTION;
  SELECT @teklif = ID FROM dbo.TB_TEKLIF WITH (UPDLOCK, HOLDLOCK) WHERE CARI_KODU = @CARI_KOD AND DURUMU = N'A';
  IF @teklif IS NULL
  BEGIN
    INSERT INTO dbo.TB_TEKLIF (TARIH, CARI_KODU, DURUMU, KULLID)
    VALUES (CAST(GETDATE() AS date), @CARI_KOD, N'A', COALESCE(@KULLID, N''));
    SET @teklif = SCOPE_IDENTITY();
  END;
  UPDATE dbo.TB_TEKLIFDETAY WITH (UPDLOCK, HOLDLOCK)
  SET KTARIH = CAST(GETDATE() AS date), MIKTAR = COALESCE(@MIKTAR, 0), FIYAT = COALESCE(@FIYAT, 0),
      ISKONTO = COALESCE(@ISKONTO, 0), KAYITID = COALESCE(@KULLID, N'')
  WHERE TEKLIFID = @teklif AND STOK_KODU = @STOKKODU;
  IF @@ROWCOUNT = 0
    INSERT INTO dbo.TB_TEKLIFDETAY (TEKLIFID, STOK_KODU, CARI_KODU, KTARIH, MIKTAR, FIYAT, ISKONTO, KAYITID)
    VALUES (@teklif, @STOKKODU, @CARI_KOD, CAST(GETDATE() AS date), COALESCE(@MIKTAR, 0), COALESCE(@FIYAT, 0),
            COALESCE(@ISKONTO, 0), COALESCE(@KULLID, N''));
  COMMIT TRANSACTION;
END;
