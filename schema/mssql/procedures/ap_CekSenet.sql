-- The customer's cheques and notes still waiting to be cashed, the nearest due date first.
CREATE OR ALTER PROCEDURE dbo.ap_CekSenet
  @CARIKOD nvarchar(4000)
AS
BEGIN
  SET NOCOUNT ON;
  SELECT evrak_tipi AS EVRAK_TIPI, evrak_no AS EVRAKNO, vade_tarih AS VADETARIH, asil_borclu AS ASIL_BORCLU,
         tutar AS TUTAR, evrak_bilgi AS EVRAK_BILGI, serino AS SERINO
  FROM dbo.tb_ceksenet
  WHERE cari_kod = @CARIKOD AND durum = N'B'
  ORDER BY vade_tarih, inc_key_no;
END;
