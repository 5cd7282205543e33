-- Ends a catalogue load (see tb_toplu_yukleme). The search's folded texts are kept with
-- each part and the result summaries are worked out when read, so nothing is left to
-- build: the load's row is taken away.
CREATE OR ALTER PROCEDURE dbo.ap_KatalogIndeksi
AS
BEGIN
  SET NOCOUNT ON;
  DELETE FROM dbo.tb_toplu_yukleme;
END;
