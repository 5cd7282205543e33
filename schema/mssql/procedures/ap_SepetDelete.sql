-- "Sepet Sil": removes one user's basket, or with TUMU the customer's whole basket. The
-- page has logged the lines it showed before it calls this.
CREATE OR ALTER PROCEDURE dbo.ap_SepetDelete
  @CARIKOD nvarchar(50),
  @PLASIYERMI nvarchar(1),
  @PLASIYERKODU nvarchar(50),
  @TERMINALNO int,
  @TUMU int
AS
BEGIN
  SET NOCOUNT ON;
  DELETE FROM dbo.tb_sepet
  WHERE cari_kodu = @CARIKOD
    AND (COALESCE(@TUMU, 0) <> 0
         OR (plasiyermi = COALESCE(@PLASIYERMI, N'') AND plasiyer_kodu = COALESCE(@PLASIYERKODU, N'')
             AND terminal_no = @TERMINALNO));
END;
