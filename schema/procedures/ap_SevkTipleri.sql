-- PARAMS:
-- The ways of shipment for the order dialog. The dialog keeps its first row for "nothing
-- chosen yet" and refuses to send it, so that row is put first here; with no shipment
-- types at all nothing comes back and the dialog takes a typed text instead.
SELECT SEVKTIPI, ACIK
FROM (SELECT 0 AS grup, 0 AS SIRA, 'SEÇİNİZ' AS SEVKTIPI, 'Sevkiyat şeklini seçiniz' AS ACIK
      WHERE EXISTS (SELECT 1 FROM TB_SEVKTIPLERI)
      UNION ALL
      SELECT 1, SIRA, SEVKTIPI, ACIK FROM TB_SEVKTIPLERI)
ORDER BY grup, SIRA, SEVKTIPI
