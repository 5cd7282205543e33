-- One customer's orders of one state, newest first. "H" also brings the orders whose
-- transfer failed ("X"): for the customer they are just as much not yet posted. Deleted
-- orders ("S") are in neither list.
CREATE OR ALTER PROCEDURE dbo.ap_Siparis
  @CARIKOD nvarchar(4000),
  @ONAY nvarchar(4000)
AS
BEGIN
  SET NOCOUNT ON;
  SELECT s.siparis_no AS siparis_no, s.tarih AS tarih, s.genel_toplam AS genel_toplam, s.siparis_not AS siparis_not,
         s.entegre_no AS entegre_no, s.onaylayan AS onaylayan, s.aktaran AS AKTARAN, s.onay_tarih AS onay_tarih,
         s.siparis_yanit AS siparis_yanit
  FROM dbo.tb_siparis s
  WHERE s.cari_kodu = @CARIKOD
    AND (s.onaylanmis = @ONAY OR (@ONAY = N'H' AND s.onaylanmis = N'X'))
  ORDER BY s.siparis_no DESC;
END;
