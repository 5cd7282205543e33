-- PARAMS:
-- The ways of shipment for the order dialog. The dialog keeps its first row for "nothing
-- chosen yet" and refuses to send it, so that row is put first here. With no shipment
-- types at all nothing comes back and the dialog takes a typed text instead.
SELECT SEVKTIPI, ACIK
FROM (SELECT 0 AS grup, 0 AS SIRA, CAST('SEÇİNİZ' AS text) AS SEVKTIPI, CAST('Sevkiyat şeklini seçiniz' AS text) AS ACIK
      WHERE EXISTS (SELECT 1 FROM TB_SEVKTIPLERI)
      UNION ALL
      SELECT 1, SIRA, SEVKTIPI, ACIK FROM TB_SEVKTIPLERI) AS tipler
ORDER BY grup, SIRA, SEVKTIPI
