-- The pictures of the footer strip that are switched on; the program rotates them in
-- the order of INCKEYNO.
CREATE OR ALTER PROCEDURE dbo.ap_GetFooter
AS
BEGIN
  SET NOCOUNT ON;
  SELECT INCKEYNO, RESIM, ARAMATEXT, MARKA, LINK, ISLINK
  FROM dbo.tb_banner
  WHERE YERI = N'A' AND AKTIF = N'E'
  ORDER BY INCKEYNO;
END;
