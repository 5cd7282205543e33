-- Every movement of the customer's account, oldest first, each with the balance after it:
-- the last row shows what the customer owes now, as the totals below the list do.
CREATE OR ALTER PROCEDURE dbo.ap_CariHareket
  @CARIKOD nvarchar(4000)
AS
BEGIN
  SET NOCOUNT ON;
  SELECT TARIH, BELGE_NO, ACIKLAMA, VADE_TARIHI, BORC, ALACAK, BAKIYE, HAREKET_TURU
  FROM (SELECT h.TARIH AS TARIH, h.BELGE_NO AS BELGE_NO, h.ACIKLAMA AS ACIKLAMA, h.VADE_TARIHI AS VADE_TARIHI,
               h.BORC AS BORC, h.ALACAK AS ALACAK,
               SUM(h.BORC - h.ALACAK) OVER (ORDER BY h.TARIH, h.INC_KEY_NUMBER) AS BAKIYE,
               h.HAREKET_TURU AS HAREKET_TURU, h.INC_KEY_NUMBER AS SIRA
        FROM dbo.TBLCAHAR h
        WHERE h.CARI_KOD = @CARIKOD) t
  ORDER BY TARIH, SIRA;
END;
