-- The pictures of the top banner of the search page that are switched on; the program rotates them in
-- the order of INCKEYNO.
CREATE OR ALTER PROCEDURE dbo.ap_GetBanner
AS
BEGIN
  SET NOCOUNT ON;
  SELECT INCKEYNO, RESIM, ARAMATEXT, MARKA, LINK, ISLINK
  FROM dbo.tb_banner
  WHERE YERI = N'U' AND AKTIF = N'E'
  ORDER BY INCKEYNO;
END;
